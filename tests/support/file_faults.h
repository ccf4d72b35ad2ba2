// Faults of the file system that tests bring about for real: a folder the
// process may not write even when it runs as root, and a small file system
// that fills up.
#pragma once

#include <cstddef>
#include <string>

namespace vq::test {

// While it lives, the calling thread is held to the files' permissions as any
// user is: root's powers to override them are out of its effective set (a
// plain user has none to drop). They come back at destruction.
class WithoutPermissionOverride {
public:
    WithoutPermissionOverride();
    ~WithoutPermissionOverride();
    WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
    WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;

private:
    bool dropped_ = false;
    unsigned effective_[2] = {0, 0};
};

// A tmpfs of `bytes` mounted on the folder `path` (made if missing), in a
// mount namespace of the test program's own so that nothing outside sees it;
// unmounted at destruction. Where the program may not mount (no root),
// mounted() is false and the caller stands in for it.
class SmallFileSystem {
public:
    SmallFileSystem(const std::string& path, size_t bytes);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;
    bool mounted() const { return mounted_; }

private:
    std::string path_;
    bool mounted_ = false;
};

}  // namespace vq::test
