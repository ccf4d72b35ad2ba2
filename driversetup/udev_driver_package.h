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

struct UdevSettings {
    std::string rulesFolder = kSystemRulesFolder;
    // True when the process may change the rules folder (the effective user
    // is root).
    std::function<bool()> isRoot;
    // Runs a command given as its argument vector; returns its exit status,
    // or -1 when it could not be started.
    std::function<int(const std::vector<std::string>&)> run;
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
    void Reload();
    UdevSettings settings_;
};

}  // namespace ypsetup
