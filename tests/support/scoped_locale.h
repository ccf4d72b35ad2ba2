// Runs part of a test as the program runs under a locale: LC_ALL names it and
// no code page set by a test stands in its way. The earlier LC_ALL comes back
// at destruction, and the system code page follows the locale again.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/codepage.h"

namespace vq::test {

class ScopedLocale {
public:
    explicit ScopedLocale(const std::string& name) {
        if (const char* old = std::getenv("LC_ALL")) old_ = old;
        setenv("LC_ALL", name.c_str(), 1);
        ResetSystemCodePage();
    }
    ~ScopedLocale() {
        if (old_)
            setenv("LC_ALL", old_->c_str(), 1);
        else
            unsetenv("LC_ALL");
        ResetSystemCodePage();
    }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    std::optional<std::string> old_;
};

}  // namespace vq::test
