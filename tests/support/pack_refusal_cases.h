// Every place a packer refuses a value of the document, one case each (where
// a table or a loop checks like fields alike, one of them): what to put into
// a document that packs, which targets send it, and the refusal its packer
// gives. Fields a packer cannot refuse have none: the two-tone settings'
// bytes, for one, are bytes in the document too.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "datamodel/codeplug.h"
#include "datamodel/extended_switches.h"
#include "radioimage/image_converter.h"

namespace vq::test {

struct PackRefusalCase {
    std::string refusal;  // as the packer shows it
    std::function<void(Codeplug&)> put;
    TransferTargetFlags targets{0, 1};
};

// Entries are taken in use where a case needs one; the address book's
// entries 1 and 2 stay as the document holds them. A case may turn on an
// extended switch that its packer reads (the APRS beacon is sent as set only
// with the GPS options): run each within a ScopedExtendedSwitches.
std::vector<PackRefusalCase> PackRefusalCases();

// Puts the extended switches back as they were when it goes.
class ScopedExtendedSwitches {
public:
    ScopedExtendedSwitches() = default;
    ~ScopedExtendedSwitches() { ExtendedSwitches = kept_; }
    ScopedExtendedSwitches(const ScopedExtendedSwitches&) = delete;
    ScopedExtendedSwitches& operator=(const ScopedExtendedSwitches&) = delete;

private:
    std::array<uint8_t, kExtendedSwitchCount> kept_ = ExtendedSwitches;
};

}  // namespace vq::test
