/*
 * Sorts version numbers into the installer's system kinds and builds the label for the running
 * system. LinuxVersionProbe reports 10.0 to both version queries, so DetectWindowsVersion gives
 * VersionWin10 for it at the first one. The label does not depend on that: it joins the
 * distribution's name from an os-release file with the word size drawn from the machine name.
 */
#include "windows_version.h"

#include <sys/utsname.h>

#include <fstream>

namespace ypsetup {

int DetectWindowsVersion(VersionProbe& probe) {
    NtVersionNumbers nt;
    if (probe.GetNtVersionNumbers(nt)) {
        // Version 6.3 shares the Windows 8 kind with 6.2 below. Numbers not matched here go on to
        // the second query.
        if (nt.major == 6 && nt.minor == 3) return VersionWin8;
        if (nt.major == 10 && nt.minor == 0) return VersionWin10;
    }
    OsVersionInfoEx info;
    if (!probe.GetVersionEx(info)) return VersionOther;
    // Product type 1 is a workstation; servers share 6.1 and 6.2 with the desktop systems and end
    // as VersionOther.
    const bool workstation = info.productType == 1;
    if (info.major == 6 && info.minor == 2 && workstation) return VersionWin8;
    if (info.major == 6 && info.minor == 1 && workstation) return VersionWin7;
    if (info.major == 5 && info.minor == 1) return VersionXp;
    return VersionOther;
}

LinuxVersionProbe::LinuxVersionProbe(std::vector<std::string> osReleaseFiles, std::string machine)
    : osReleaseFiles_(std::move(osReleaseFiles)), machine_(std::move(machine)) {
    // A machine name given by the caller wins over uname().
    if (machine_.empty()) {
        utsname names{};
        if (::uname(&names) == 0) machine_ = names.machine;
    }
}

bool LinuxVersionProbe::GetNtVersionNumbers(NtVersionNumbers& version) {
    version = {10, 0, 0};
    return true;
}

bool LinuxVersionProbe::GetVersionEx(OsVersionInfoEx& info) {
    info = {10, 0, 1};
    return true;
}

namespace {

// The value of an os-release assignment: quotes removed, shell escapes undone.
std::string Unquote(const std::string& value) {
    // A value without a matching pair of quotes is returned as it stands.
    if (value.size() < 2 || (value[0] != '"' && value[0] != '\'') || value.back() != value[0]) return value;
    const std::string inner = value.substr(1, value.size() - 2);
    if (value[0] == '\'') return inner;
    std::string text;
    for (size_t i = 0; i < inner.size(); ++i) {
        // Drops the backslash and keeps the character after it, so an escaped quote becomes a
        // plain one.
        if (inner[i] == '\\' && i + 1 < inner.size()) ++i;
        text += inner[i];
    }
    return text;
}

std::string PrettyName(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        std::ifstream in(file);
        // The first file that opens decides; a later one is not tried even if this one has no
        // PRETTY_NAME.
        if (!in) continue;
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
            const std::string name = Unquote(line.substr(12));
            return name.empty() ? "Linux" : name;
        }
        return "Linux";
    }
    return "Linux";
}

bool Is64BitMachine(const std::string& machine) {
    // Finds x86_64, aarch64 and ppc64le by their "64"; the two names listed are 64-bit machines
    // without it.
    return machine.find("64") != std::string::npos || machine == "s390x" || machine == "alpha";
}

}  // namespace

std::string LinuxVersionProbe::SystemLabel() {
    return PrettyName(osReleaseFiles_) + (Is64BitMachine(machine_) ? " 64-bit" : " 32-bit");
}

}  // namespace ypsetup
