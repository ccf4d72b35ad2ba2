// The driver-package operations on Linux. The cable needs no driver here (the
// kernel's CDC-ACM and USB serial drivers serve it); what a user needs is
// access to its tty and no modem manager probing it. Install writes one udev
// rules file for the INF's hardware IDs that gives both, Uninstall removes
// it; each then has udev reload its rules and re-trigger tty devices.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "driver_package_functions.h"
#include "inf_hardware_ids.h"

namespace ypsetup {

inline constexpr char kSystemRulesFolder[] = "/etc/udev/rules.d";
inline constexpr char kRulesFileName[] = "70-yp32-virtual-com-port.rules";

// How a command ended.
struct CommandResult {
    // Its exit status; -1 when it could not be started or was ended by a
    // signal.
    int status = 0;
    int startError = 0;     // the system's error number when it could not be started
    int signal = 0;         // the signal that ended it
    std::string errorText;  // the first line it wrote to its error output
};

struct UdevSettings {
    std::string rulesFolder = kSystemRulesFolder;
    // True when the process may change the rules folder (the effective user
    // is root).
    std::function<bool()> isRoot;
    // Runs a command given as its argument vector and tells how it ended.
    std::function<CommandResult(const std::vector<std::string>&)> run;
};

// The defaults: the system rules folder, the effective user ID, and commands
// started directly (no shell).
UdevSettings SystemUdevSettings();

// The rules file's text for these hardware IDs.
std::string UdevRulesText(const std::vector<UsbHardwareId>& ids);

class UdevDriverPackage : public DriverPackageFunctions {
public:
    explicit UdevDriverPackage(UdevSettings settings = SystemUdevSettings());
    bool LoadLibrary() override { return true; }
    void FreeLibrary() override {}
    bool HasFunction(std::string_view name) override;
    DriverCallResult Install(const std::string& infPath, uint32_t flags) override;
    DriverCallResult Uninstall(const std::string& infPath, uint32_t flags) override;
    DriverPathResult GetPath(const std::string& infPath) override;

    std::string RulesPath() const;

private:
    // Has udev reload its rules and re-trigger tty devices; "" when both
    // commands succeeded, otherwise the first failure in plain words, with
    // `error` the system's error number when the command could not start.
    std::string Reload(int& error);
    UdevSettings settings_;
};

}  // namespace ypsetup
