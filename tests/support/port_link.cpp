#include "support/port_link.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace vq::test {

PortLink::PortLink(const std::string& device) : path_(dir_.File("usb-VQ_Programming_Cable-if00-port0")) {
    PointAt(device);
}

void PortLink::PointAt(const std::string& device) {
    const std::string fresh = path_ + ".new";
    ::unlink(fresh.c_str());
    if (::symlink(device.c_str(), fresh.c_str()) != 0 || std::rename(fresh.c_str(), path_.c_str()) != 0)
        throw std::runtime_error("cannot link " + path_ + " to " + device + ": " + std::strerror(errno));
}

void PortLink::Remove() { ::unlink(path_.c_str()); }

}  // namespace vq::test
