// The three driver-package operations the installer calls, with the result
// code and the last error each leaves. "Loading the library" and "looking up
// a function" are part of the interface so a scripted fake can refuse them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ypsetup {

inline constexpr char kDriverLibraryName[] = "difxapi.dll";
inline constexpr char kGetPathFunction[] = "DriverPackageGetPathA";
inline constexpr char kInstallFunction[] = "DriverPackageInstallA";
inline constexpr char kUninstallFunction[] = "DriverPackageUninstallA";

inline constexpr uint32_t DRIVER_PACKAGE_FORCE = 0x4;
inline constexpr uint32_t DRIVER_PACKAGE_LEGACY_MODE = 0x10;

// Result codes the installer looks at.
inline constexpr uint32_t DriverResultSuccess = 0;
inline constexpr uint32_t DriverResultFileNotFound = 2;
inline constexpr uint32_t DriverResultAccessDenied = 5;
inline constexpr uint32_t DriverResultInstallFailure = 1603;

struct DriverCallResult {
    uint32_t result = 0;
    uint32_t lastError = 0;
    // A failure in plain words (what failed, why, and what was left), shown
    // beside the codes; empty where the codes are all there is. A call that
    // says why it failed has failed, whatever the package's state.
    std::string failure = {};
};

struct DriverPathResult {
    uint32_t count = 0;  // above 0: the package is installed
    uint32_t lastError = 0;
};

class DriverPackageFunctions {
public:
    virtual ~DriverPackageFunctions() = default;
    virtual bool LoadLibrary() = 0;
    virtual void FreeLibrary() = 0;
    virtual bool HasFunction(std::string_view name) = 0;
    virtual DriverCallResult Install(const std::string& infPath, uint32_t flags) = 0;
    virtual DriverCallResult Uninstall(const std::string& infPath, uint32_t flags) = 0;
    virtual DriverPathResult GetPath(const std::string& infPath) = 0;
};

}  // namespace ypsetup
