// The system-generation choice of the driver package, read through a small
// probe so tests can play any system.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ypsetup {

// Codes of DetectWindowsVersion.
inline constexpr int VersionXp = 0;
inline constexpr int VersionWin7 = 2;
inline constexpr int VersionWin8 = 4;
inline constexpr int VersionWin10 = 6;
inline constexpr int VersionOther = 7;

struct NtVersionNumbers {
    uint32_t major = 0, minor = 0, build = 0;
};

struct OsVersionInfoEx {
    uint32_t major = 0, minor = 0;
    uint8_t productType = 0;  // 1 workstation
};

class VersionProbe {
public:
    virtual ~VersionProbe() = default;
    // False when the system has no such function.
    virtual bool GetNtVersionNumbers(NtVersionNumbers& version) = 0;
    // False when the call fails.
    virtual bool GetVersionEx(OsVersionInfoEx& info) = 0;
    // The system's own name and word size ("Debian GNU/Linux 12 (bookworm)
    // 64-bit") for the version box; empty where the generation names it.
    virtual std::string SystemLabel() { return {}; }
};

int DetectWindowsVersion(VersionProbe& probe);

// Linux stands for the fixed version 10.0; the label comes from os-release
// (PRETTY_NAME, "Linux" when unreadable) and the machine type.
class LinuxVersionProbe : public VersionProbe {
public:
    // An empty `machine` is read from uname; the first readable os-release
    // file of `osReleaseFiles` is used.
    explicit LinuxVersionProbe(std::vector<std::string> osReleaseFiles = {"/etc/os-release", "/usr/lib/os-release"},
                               std::string machine = {});
    bool GetNtVersionNumbers(NtVersionNumbers& version) override;
    bool GetVersionEx(OsVersionInfoEx& info) override;
    std::string SystemLabel() override;

private:
    std::vector<std::string> osReleaseFiles_;
    std::string machine_;
};

}  // namespace ypsetup
