// Five-tone signalling in the image: 100 code records with a use bitmap, 16
// information codes, the user tone set, the settings and the PTT-ID codes.
#pragma once

#include <cstdint>
#include <string>

#include "datamodel/settings_blocks.h"
#include "radioimage/image_encodings.h"

namespace vq {

// One 32-byte code record: standard, length, period and the digits two to a
// byte (at most 40, the rest of a longer length is not sent); with text, the
// first 7 characters of Text. False when a digit is not hexadecimal or a
// character of Text takes more than one byte; `refused` then names the field
// and its value ("Code "12G"", "Text "Ab中"").
bool FiveToneCodeToImage(const FiveToneCode& code, ImageBytes image, uint32_t address, bool withText,
                         std::string* refused = nullptr);
// Changes only the fields the record carries (not ID, Valid, or Text without
// text).
void FiveToneCodeFromImage(FiveToneCode& code, ConstImageBytes image, uint32_t address, bool withText);

// One 32-byte information code record: function, answer, length, the digits
// one to a byte (at most 13) and the first 7 characters of the name; false,
// naming the field as above, for a digit that is not hexadecimal or a name
// character that takes more than one byte.
bool InfoCodeToImage(const InfoCode& code, ImageBytes image, uint32_t address, std::string* refused = nullptr);
void InfoCodeFromImage(InfoCode& code, ConstImageBytes image, uint32_t address);

}  // namespace vq
