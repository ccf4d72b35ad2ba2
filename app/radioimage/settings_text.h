// Texts of the settings areas (power-on lines, GPS and APRS texts, signalling
// names): one byte per character, the character's code in the system code
// page, unlike the record texts, which use the image code page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "radioimage/image_encodings.h"
#include "radioimage/pack_refusals.h"

namespace vq {

// The one-byte code of a character; false when it takes more than one byte
// in the system code page or the code page lacks it.
bool SettingsCharCode(char16_t c, uint8_t& code);
// The character of a one-byte code.
char16_t SettingsCodeChar(uint8_t code);

// Writes the text's codes from `address`, then `pad` up to `width` bytes. A
// text longer than `width` is cut to `width` characters. False, writing
// nothing, when a character takes more than one byte in the system code page
// or the code page lacks it.
bool WriteSettingsText(ImageBytes image, uint32_t address, std::u16string_view text, int width, uint8_t pad = 0x00);
// The same, naming a text that cannot go in `refused` as `where`, a blank
// and the text in quotes ("Options: Power_On_Text2 "你好"").
bool WriteSettingsText(ImageBytes image, uint32_t address, std::u16string_view text, int width, PackRefusals& refused,
                       std::string_view where, uint8_t pad = 0x00);
// The characters of up to `width` bytes, ending before the first 0x00 or 0xFF.
std::u16string ReadSettingsText(ConstImageBytes image, uint32_t address, int width);

}  // namespace vq
