// Language texts of the grid painter and the value formatters. A refill of a
// big grid asks for the same few texts hundreds of thousands of times; while a
// ScopedListTextCache lives, each key is read from the language file once.
#pragma once

#include <cstdint>
#include <string>

namespace vq {

// GetLangText(key, "OTHER"), served from the cache while one is active.
std::string ListLangText(int32_t key);

// Activates the cache for its lifetime (nested scopes share the outer one).
// Only for work that does not change the language in between.
class ScopedListTextCache {
public:
    ScopedListTextCache();
    ~ScopedListTextCache();
    ScopedListTextCache(const ScopedListTextCache&) = delete;
    ScopedListTextCache& operator=(const ScopedListTextCache&) = delete;

private:
    bool owner_;
};

}  // namespace vq
