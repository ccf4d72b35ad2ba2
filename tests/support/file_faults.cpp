#include "support/file_faults.h"

#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace vq::test {
namespace {

// The powers that let root read, write and change files whatever their
// permissions.
constexpr int kOverrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};

bool GetCaps(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capget, &header, data) == 0;
}

bool SetCaps(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

WithoutPermissionOverride::WithoutPermissionOverride() {
    __user_cap_data_struct data[2]{};
    if (!GetCaps(data)) return;
    effective_[0] = data[0].effective;
    effective_[1] = data[1].effective;
    for (int cap : kOverrides) data[cap / 32].effective &= ~(1u << (cap % 32));
    dropped_ = SetCaps(data);
}

WithoutPermissionOverride::~WithoutPermissionOverride() {
    __user_cap_data_struct data[2]{};
    if (!dropped_ || !GetCaps(data)) return;
    data[0].effective = effective_[0];
    data[1].effective = effective_[1];
    SetCaps(data);
}

SmallFileSystem::SmallFileSystem(const std::string& path, size_t bytes) : path_(path) {
    mkdir(path.c_str(), 0755);
    // The first mount moves the whole test program into a namespace of its
    // own whose mounts do not reach the system's.
    static const bool isolated =
        unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    if (!isolated) return;
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    mounted_ = mount("tmpfs", path.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

SmallFileSystem::~SmallFileSystem() {
    if (mounted_) umount2(path_.c_str(), MNT_DETACH);
}

}  // namespace vq::test
