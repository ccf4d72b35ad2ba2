// Texts quoted in messages with the characters a person cannot see written
// out, so the message says what to mend.
#pragma once

#include <string>
#include <string_view>

namespace vq {

// The UTF-8 text with every control code (0-31, 127-159) and the invisible
// format characters (soft hyphen, zero-width spaces and joiners, direction
// marks, line and paragraph separators, the byte-order mark) written as
// "<U+XXXX>"; other characters as they stand.
std::string VisibleText(std::string_view utf8);
std::string VisibleText(std::u16string_view text);

}  // namespace vq
