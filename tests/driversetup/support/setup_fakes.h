// Scripted stand-ins for the installer's outside world: the driver-package
// functions, the version probe and the message boxes.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "driver_setup.h"

namespace ypsetup::test {

class RecordedMessages : public MessageSink {
public:
    void Show(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

// Answers as scripted and records every call.
class ScriptedDriver : public DriverPackageFunctions {
public:
    bool loads = true;
    std::set<std::string> missing;  // functions not found
    DriverCallResult install{0, 0};
    DriverCallResult uninstall{0, 0};
    DriverPathResult path{0, 0};
    std::vector<std::string> calls;  // "load", "free", "install <inf> <flags>", ...
    std::function<void()> during;    // runs inside Install and Uninstall

    bool LoadLibrary() override {
        calls.push_back("load");
        return loads;
    }
    void FreeLibrary() override { calls.push_back("free"); }
    bool HasFunction(std::string_view name) override { return !missing.count(std::string(name)); }
    DriverCallResult Install(const std::string& inf, uint32_t flags) override {
        calls.push_back("install " + inf + " " + std::to_string(flags));
        if (during) during();
        return install;
    }
    DriverCallResult Uninstall(const std::string& inf, uint32_t flags) override {
        calls.push_back("uninstall " + inf + " " + std::to_string(flags));
        if (during) during();
        return uninstall;
    }
    DriverPathResult GetPath(const std::string& inf) override {
        calls.push_back("getpath " + inf);
        return path;
    }
};

class FakeProbe : public VersionProbe {
public:
    bool hasNt = true;
    NtVersionNumbers nt{10, 0, 19045};
    bool versionExWorks = true;
    OsVersionInfoEx ex{10, 0, 1};

    bool GetNtVersionNumbers(NtVersionNumbers& v) override {
        v = nt;
        return hasNt;
    }
    bool GetVersionEx(OsVersionInfoEx& i) override {
        i = ex;
        return versionExWorks;
    }
};

}  // namespace ypsetup::test
