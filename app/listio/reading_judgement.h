// Which of the two readings of a list file's bytes holds names as people type
// them: the bytes as UTF-8, or in the system code page. Each cell whose two
// readings differ is judged on its own (ReadingWeigher): it clearly favours
// the reading that weighs clearly less, or it is a close call. The file
// follows its cells: where cells clearly favour one reading and none the
// other, that one is taken; where every cell is a close call, or cells
// clearly favour both, the file is a close call at any length, and a person
// should choose.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/codepage.h"

namespace vq {

// A cell favours a reading clearly when the other weighs at least this much
// more: about one odd sign.
inline constexpr int kClearlyLighter = 6;

struct ReadingWeights {
    // The cells whose readings differ that clearly favour each reading (the
    // names a "|" or a ";" parts in a cell count apart).
    int64_t clearlyUtf8 = 0;
    int64_t clearlyCodePage = 0;
    // How the cells lean: per cell its code-page reading's weight less its
    // UTF-8 reading's, no more than kClearlyLighter either way, summed.
    int64_t lean = 0;
    // Every byte sequence has a character in the code page.
    bool codePageWhole = true;
    // The bytes are well-formed UTF-8 (no overlong forms, no surrogates,
    // nothing beyond U+10FFFF); when not, the rest tells nothing.
    bool utf8Whole = true;
};

// Weighs both readings of `bytes`, whose first byte beyond ASCII is at
// `firstHigh`, cell by cell, and tells whether they are well-formed UTF-8
// (looked at in the same walk). Only the stretches beyond ASCII are decoded,
// one character at a time, with no buffer for the text. After the first byte
// sequence the code page has no character for, only the UTF-8 form is looked
// at.
ReadingWeights WeighReadings(std::string_view bytes, size_t firstHigh, CodePage cp);

struct ReadingChoice {
    bool utf8 = false;   // UTF-8 is the likelier reading
    bool close = false;  // the cells do not decide: a person should choose
};

// The reading the cells decide, or in a close call the likelier: where cells
// decide both ways, the one more of them favour; where none decides, a
// double-byte code page's (the program writes its list files so), or under a
// single-byte one the one the cells lean towards, UTF-8 where they lean
// neither way (spreadsheets and scripts write so).
ReadingChoice ChooseReading(const ReadingWeights& w, CodePage cp);

}  // namespace vq
