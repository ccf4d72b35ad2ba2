// Which of the two readings of a list file's bytes holds names as people type
// them: the bytes as UTF-8, or in the system code page. Each reading is
// weighed over the whole file by what it holds that no one types, each sign
// by how sure it is, and the one that holds clearly less is taken; one odd
// cell does not outweigh a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/codepage.h"

namespace vq {

struct ReadingWeights {
    // What each reading holds that no one types in a name, summed over the
    // file: a character no one types or characters no word puts side by side
    // weigh most; a rarer character little.
    int64_t utf8 = 0;
    int64_t codePage = 0;
    // Every byte sequence has a character in the code page.
    bool codePageWhole = true;
    // The bytes are well-formed UTF-8 (no overlong forms, no surrogates,
    // nothing beyond U+10FFFF); when not, the weights tell nothing.
    bool utf8Whole = true;
};

// Weighs both readings of `bytes`, whose first byte beyond ASCII is at
// `firstHigh`, and tells whether they are well-formed UTF-8 (looked at in
// the same walk). Only the stretches beyond ASCII are decoded, one character
// at a time, with no buffer for the text; a stretch that repeats with the
// same neighbours is weighed once and counted each time. After the first
// byte sequence the code page has no character for, only the UTF-8 form is
// looked at.
ReadingWeights WeighReadings(std::string_view bytes, size_t firstHigh, CodePage cp);

struct ReadingChoice {
    bool utf8 = false;   // UTF-8 is the likelier reading
    bool close = false;  // neither is clearly likelier: a person should choose
};

// The likelier reading, the lighter. Readings whose weights lie closer than
// one odd sign (kOdd) are close: there a double-byte code page's reading is
// the likelier (the program writes its list files so), and at equal weights a
// single-byte code page's UTF-8 (spreadsheets and scripts write so).
ReadingChoice ChooseReading(const ReadingWeights& w, CodePage cp);

}  // namespace vq
