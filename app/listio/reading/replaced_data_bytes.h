// The byte sequences of a list file that read as no character of its code
// page and stand in its data. A file of the program's own written under
// another locale holds its header's captions and its choices in that
// language's bytes, which the import matches as such: those are no one's
// data. Every other such byte is a character of a cell lost to "?".
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "listio/reading/file_language.h"
#include "platform/codepage.h"

namespace vq {

// How many, and where the first stands: its record (1-based line) and its
// 0-based cell in the record, split at commas.
struct ReplacedDataBytes {
    size_t count = 0;
    int32_t line = 0;
    size_t cell = 0;
};

// Counts them in `bytes`, the file as read, whose reading in `cp` is `text`:
// all but those of the first record that holds anything where `afterHeader`,
// and in each record as many as the `ownTexts` (the file's language texts as
// they read here, with the bytes of each that read as no character) it holds
// carry. False when the bytes do not read as the text.
bool CountReplacedDataBytes(std::string_view bytes, std::string_view text, CodePage cp, bool afterHeader,
                            std::span<const FileLanguageScope::ReplacedText> ownTexts, ReplacedDataBytes& out);

}  // namespace vq
