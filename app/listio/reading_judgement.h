// Which of the two readings of a list file's bytes holds names as people type
// them: the bytes as UTF-8, or in the system code page.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/codepage.h"

namespace vq {

// How a reading of a whole file looks as typed names.
enum class ReadingGrade {
    Likely,
    // Nothing no one types, but a character few type: one that no code page
    // of the program holds, or a rarer character of a double-byte code page.
    Rare,
    // A character no one types in a name, a character of the code page
    // outside its common set, or characters that no word puts side by side.
    Unlikely,
};

struct ReadingGrades {
    ReadingGrade utf8 = ReadingGrade::Likely;
    ReadingGrade codePage = ReadingGrade::Likely;
    // Every byte sequence has a character in the code page.
    bool codePageWhole = true;
    // The bytes are well-formed UTF-8 (no overlong forms, no surrogates,
    // nothing beyond U+10FFFF); when not, the grades tell nothing.
    bool utf8Whole = true;
};

// Grades both readings of `bytes`, whose first byte beyond ASCII is at
// `firstHigh`, and tells whether they are well-formed UTF-8 (looked at in
// the same walk). Only the stretches beyond
// ASCII are decoded, one character at a time, with no buffer for the text;
// a stretch that repeats with the same neighbours is judged once. After the
// first byte sequence the code page has no character for, only the UTF-8
// form is looked at.
ReadingGrades JudgeReadings(std::string_view bytes, size_t firstHigh, CodePage cp);

// The likelier reading: the lower grade; at equal grades a double-byte code
// page's (the program writes its list files so) and a single-byte code page's
// UTF-8 (spreadsheets and scripts write so).
bool Utf8IsLikelier(const ReadingGrades& g, CodePage cp);

}  // namespace vq
