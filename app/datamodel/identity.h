// The document's identity: the model and data version at the head of the
// radio settings, the check a data file's identity must pass, and the texts
// the dialogs make of them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "datamodel/settings_blocks.h"

namespace vq {

// The model text as shown: trailing blanks removed, cut at the first NUL.
std::string NormaliseModelName(std::string_view text);
// The trimmed version with a point before its last two characters ("V100"
// gives "V1.00"); a text shorter than two characters comes back unchanged.
std::string FormatVersion(std::string_view text);

// Stamps the working identity header: the product name, "V100" and the
// current BandVariant.
void FillIdentityHeader();
// The same stamp on any header.
void FillIdentityHeader(IdentityHeader& id);

enum : int16_t { kIdentityOk = 0, kIdentityWrongModel = 1, kIdentityWrongVersion = 2 };
// Whether a data file's model and data version (as read, fixed texts) belong
// to this program: 0 accepted, 1 wrong model, 2 wrong data version. Texts are
// compared exactly after trimming; the version is looked at only when the
// model is right, and "V100" and "V101" are accepted.
int16_t CheckDataIdentity(std::string_view model, std::string_view version);

}  // namespace vq
