// The rules of weighing one reading of a stretch of text: what it holds that
// no one types in a name, each sign by how sure it is, and what its
// characters weigh by how common they are. A reading that weighs clearly
// more than the other is the misreading.
//
// The signs, from the surest:
// - a character no one types (kNoOne): a C1 control, a letter of a script
//   none of the program's code pages holds, a phonetic letter, a mark on
//   nothing it could stand on;
// - a pair no typed name holds (kSure): letters of two alphabets side by
//   side, a symbol inside a word beyond ASCII ("MÃ¼ller"), a CJK character
//   right before "@" and the like;
// - a word of two or more Latin letters beyond ASCII and none in ASCII
//   ("õü", kAccentsOnly);
// - a letter or a symbol no code page of the program holds, a symbol of a
//   kind no name holds (mathematics, box drawing), a typed format character
//   (kRare);
// - odd (kOdd): a quote inside a word; a small Latin letter right before a
//   capital, one of them beyond ASCII ("urÄŤenie"); a symbol beside a CJK
//   character or an ASCII letter (not "®" or a unit after one); two signs
//   beyond ASCII side by side; half-width katakana beside a full-width CJK
//   character; a small letter beyond ASCII beside a CJK character ("β版" is
//   written, though);
// - unusual (kUnusual): a mark on a letter; a CJK character right before or
//   after an ASCII letter inside a word ("Caf茅"; people write "iPhone手机"
//   too);
// - seldom (kSeldom): a symbol beyond ASCII; a letter beyond ASCII standing
//   alone as a word ("é", "Ý Lan");
// - the first letter of a word of another alphabet (kWordStart; twice under
//   a locale whose code page lacks Hebrew, Arabic or Thai); a quote or dash
//   right after a capital beyond ASCII;
// - any character beyond ASCII (kLetterWeight): a reading that makes more
//   characters of the same bytes weighs more. Also a capital inside a word
//   of another alphabet ("кГц"), a dash between letters.
// Characters people type in names weigh nothing more: CJK punctuation and
// brackets, guillemets, dashes, modifier apostrophes, the schwa, a unit after
// a number ("50Ω", "1 kΩ").
#pragma once

#include <cstdint>

namespace vq {

// How much a sign weighs against a reading, in steps of about two bits of how
// seldom people type what it shows.
enum ReadingWeight : int {
    kNoOne = 32,
    kSure = 12,
    kAccentsOnly = 10,
    kRare = 8,
    kOdd = 6,
    kUnusual = 5,
    kSeldom = 4,
    kWordStart = 3,
    kLetterWeight = 2,
};

// What one reading of a stretch weighs, character by character.
class ReadingWeigher {
public:
    // `foreign`: the alphabets the locale's code page does not hold whose
    // words are seldom seen under it (ForeignAlphabets).
    explicit ReadingWeigher(uint32_t foreign) : foreign_(foreign) {}
    // What the characters weigh by how common they are, and the signs of
    // what no one types, which count for no more than two characters no one
    // types in one stretch.
    int Weight() const;
    // A stretch begins after this ASCII character (0: the start of a cell).
    void Begin(uint8_t before);
    // The next character, its kinds (ClassOf) and what it weighs by how
    // common it is (0 for none but a letter's).
    void Next(int32_t c, uint32_t bits, int level);
    // The ASCII character after the stretch (0: the end of a cell), which
    // only stands beside it.
    void End(uint8_t after);

private:
    int Pair(uint32_t a, uint32_t b) const;
    // `bits` of `c`, the character after the last (0: none).
    void Word(uint32_t bits, int32_t c);

    uint32_t foreign_;
    int levels_ = 0;
    int signs_ = 0;
    uint32_t previous_ = 0;
    uint32_t beforePrevious_ = 0;
    int32_t previousChar_ = 0;
    // The word the last character belongs to: its letters beyond ASCII,
    // whether it has ASCII letters, whether all are Latin.
    int letters_ = 0;
    bool asciiLetters_ = false;
    bool latinOnly_ = true;
};

}  // namespace vq
