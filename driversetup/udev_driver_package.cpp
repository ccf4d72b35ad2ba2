#include "udev_driver_package.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

extern char** environ;

namespace ypsetup {

namespace {

int RunDirectly(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct InfRead {
    bool ok = false;
    int error = 0;
    std::string text;
};

InfRead ReadInf(const std::string& path) {
    InfRead read;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        read.error = errno;
        return read;
    }
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            read.error = errno;
            ::close(fd);
            return read;
        }
        if (n == 0) break;
        read.text.append(buffer, size_t(n));
    }
    ::close(fd);
    read.ok = true;
    return read;
}

std::string Hex(unsigned value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*x", digits, value);
    return text;
}

// Writes `text` to `path` through a temporary file in the same folder, so
// udev never reads half a rules file.
int WriteWhole(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) {
            const int error = n < 0 ? errno : EIO;
            ::close(fd);
            ::unlink(temporary.c_str());
            return error;
        }
        done += size_t(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return error;
    }
    return 0;
}

}  // namespace

UdevSettings SystemUdevSettings() {
    UdevSettings settings;
    settings.isRoot = [] { return ::geteuid() == 0; };
    settings.run = RunDirectly;
    return settings;
}

std::string UdevRulesText(const std::vector<UsbHardwareId>& ids) {
    std::string text =
        "# YP32 Virtual Com Port, written by YP_ComDriverSetup: the logged-in user may open the\n"
        "# programming cable's serial port, and the modem manager leaves it alone.\n";
    for (const UsbHardwareId& id : ids) {
        text += "SUBSYSTEM==\"tty\", ATTRS{idVendor}==\"" + Hex(id.vendor, 4) + "\", ATTRS{idProduct}==\"" +
                Hex(id.product, 4) + "\", ";
        if (id.interface >= 0) text += "ENV{ID_USB_INTERFACE_NUM}==\"" + Hex(unsigned(id.interface), 2) + "\", ";
        text += "TAG+=\"uaccess\", ENV{ID_MM_DEVICE_IGNORE}=\"1\"\n";
    }
    return text;
}

UdevDriverPackage::UdevDriverPackage(UdevSettings settings) : settings_(std::move(settings)) {}

bool UdevDriverPackage::HasFunction(std::string_view name) {
    return name == kGetPathFunction || name == kInstallFunction || name == kUninstallFunction;
}

std::string UdevDriverPackage::RulesPath() const { return settings_.rulesFolder + "/" + kRulesFileName; }

void UdevDriverPackage::Reload() {
    // A reload that fails or cannot start changes nothing that matters: the
    // rule applies at the next plug-in.
    if (!settings_.run) return;
    settings_.run({"udevadm", "control", "--reload-rules"});
    settings_.run({"udevadm", "trigger", "--subsystem-match=tty", "--action=change"});
}

DriverCallResult UdevDriverPackage::Install(const std::string& infPath, uint32_t) {
    if (!settings_.isRoot || !settings_.isRoot()) return {DriverResultAccessDenied, EPERM};
    const InfRead inf = ReadInf(infPath);
    if (!inf.ok)
        return {inf.error == ENOENT ? DriverResultFileNotFound : DriverResultInstallFailure, uint32_t(inf.error)};
    const std::vector<UsbHardwareId> ids = InfUsbHardwareIds(inf.text);
    if (ids.empty()) return {DriverResultInstallFailure, EINVAL};
    if (const int error = WriteWhole(RulesPath(), UdevRulesText(ids)))
        return {DriverResultInstallFailure, uint32_t(error)};
    Reload();
    return {DriverResultSuccess, 0};
}

DriverCallResult UdevDriverPackage::Uninstall(const std::string& infPath, uint32_t) {
    if (!settings_.isRoot || !settings_.isRoot()) return {DriverResultAccessDenied, EPERM};
    if (::access(infPath.c_str(), F_OK) != 0) {
        const int error = errno;
        return {error == ENOENT ? DriverResultFileNotFound : DriverResultInstallFailure, uint32_t(error)};
    }
    // Nothing to remove is as good as removed: Uninstall can be repeated.
    if (::unlink(RulesPath().c_str()) != 0 && errno != ENOENT) return {DriverResultInstallFailure, uint32_t(errno)};
    Reload();
    return {DriverResultSuccess, 0};
}

DriverPathResult UdevDriverPackage::GetPath(const std::string& infPath) {
    const InfRead inf = ReadInf(infPath);
    if (!inf.ok) return {0, uint32_t(inf.error)};
    const InfRead rules = ReadInf(RulesPath());
    if (!rules.ok) return {0, uint32_t(rules.error)};
    if (rules.text != UdevRulesText(InfUsbHardwareIds(inf.text))) return {0, 0};
    return {uint32_t(RulesPath().size() + 1), 0};
}

}  // namespace ypsetup
