// Small text helpers of the dialogs: the file name of a path and a number
// read from a text with a default.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vq {

// The part after the last path separator ("/" or "\"); the whole text when it
// has none; "" when it ends with a separator.
std::string FileNameOfPath(std::string_view path);
// The text as a whole number (halves to even); `fallback` for an empty text, a
// text that is not a number, or a number beyond 32 bits.
int32_t NumberOrDefault(std::string_view text, int32_t fallback);

}  // namespace vq
