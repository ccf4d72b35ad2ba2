// A symbolic link to a serial device, as udev keeps under /dev/serial/by-id
// for a USB adapter: the program is given the link, and an adapter plugged
// back in (a new simulated radio on a new pseudo-terminal) comes back behind
// the same path.
#pragma once

#include <string>

#include "support/temp_folder.h"

namespace vq::test {

class PortLink {
public:
    // A link in a fresh temporary folder, pointing at `device`.
    explicit PortLink(const std::string& device);
    const std::string& Path() const { return path_; }
    // Points the link at `device` in one step (a new link renamed over the
    // old one), so the path never names nothing meanwhile.
    void PointAt(const std::string& device);
    // The adapter is unplugged: udev removes its link with it.
    void Remove();

private:
    TempDir dir_;
    std::string path_;
};

}  // namespace vq::test
