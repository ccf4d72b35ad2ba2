// The nearest 7-bit form of a text, for fields the radio keeps in ASCII.
#pragma once

#include <string>
#include <string_view>

namespace vq {

// Latin letters with accents and the other Latin letters become their nearest
// ASCII form ("München" "Munchen", "ß" "ss", "Ærø" "Aero", "Łukasz"
// "Lukasz"); any character that has none becomes one "?". `replaced` counts
// those "?". ASCII texts come back unchanged.
std::string AsciiForm(std::string_view text, size_t& replaced);
// The same; `formed` counts the characters that took a form of their own (a
// text of ASCII and "?" alone leaves it 0).
std::string AsciiForm(std::string_view text, size_t& replaced, size_t& formed);

}  // namespace vq
