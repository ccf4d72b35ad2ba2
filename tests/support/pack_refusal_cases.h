// Every way a packer refuses a value of the document, one case each: what to
// put into a document that packs, which targets send it, and the refusal its
// packer gives.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "datamodel/codeplug.h"
#include "radioimage/image_converter.h"

namespace vq::test {

struct PackRefusalCase {
    std::string refusal;  // as the packer shows it
    std::function<void(Codeplug&)> put;
    TransferTargetFlags targets{0, 1};
};

// Entries are taken in use where a case needs one; the address book's
// entries 1 and 2 stay as the document holds them.
std::vector<PackRefusalCase> PackRefusalCases();

}  // namespace vq::test
