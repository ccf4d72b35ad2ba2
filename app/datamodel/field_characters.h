// The characters the document's number and code texts take: one rule per
// field, shared by list import (which refuses a cell holding another) and the
// load and the radio read (which cut a value before its first other
// character), and matching what the write packs, so the document never holds
// a number or code that the program itself refuses to write or import.
//
// The other numbers the radio keeps as decimal digits are whole numbers in
// the document and need no rule of characters: radio IDs and contact IDs (24
// bits in the data file, within the radio's 8 digits), the alarm's number
// (kAlarmNumbers, field_rules.h), two-tone tones, quick-call codes and
// one-touch keys (numbers within their bytes).
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace vq {

inline constexpr std::string_view kDecimalDigits = "0123456789";
// One tone a character: "E" and "F" are the DTMF keys * and #, "E" the
// five-tone repeat tone.
inline constexpr std::string_view kToneDigits = "0123456789ABCDEF";

enum class CodeField : uint8_t {
    AddressBookNumber,  // AddressBookRecord::Number, Number_Len digits sent
    DtmfCode,           // DtmfRecord: Dtmf_Codes and the four special codes, Code_Len sent
    DtmfOwnId,          // DtmfRecord::Own_ID, 3 digits sent (missing ones as 0)
    FiveToneCode,       // FiveToneData: Tone_Codes and the PTT-ID codes, Code_Len sent
    InfoCode,           // FiveToneData::Info_Codes, Code_Len sent
    FiveToneOwnId,      // FiveToneData::Own_ID, Own_ID_Len digits sent
};

// What the write makes of a length beyond the characters a code holds.
enum class LengthBeyond : uint8_t {
    None,         // no length: the write sends a fixed count
    Refused,      // it sends only characters held, so such a length fails it
    RepeatTones,  // it fills the code out with the repeat tone "E", up to
                  // the digits its record holds (as many as the field keeps)
    OneZero,      // it sends one missing digit as "0"; two or more fail it
};

struct CodeFieldCharacters {
    CodeField field;
    std::string_view allowed;
    // "a" to "f" stand for "A" to "F": the write sends them as those tones.
    bool smallLettersAsCapitals;
    // The text may end in the own-ID token "SelfID", which the write sends
    // as the own ID.
    bool ownIdToken;
    LengthBeyond lengthBeyond;
};

// In the order of CodeField.
inline constexpr CodeFieldCharacters kCodeFieldCharacters[] = {
    {CodeField::AddressBookNumber, kDecimalDigits, false, false, LengthBeyond::Refused},
    {CodeField::DtmfCode, kToneDigits, true, false, LengthBeyond::Refused},
    {CodeField::DtmfOwnId, kDecimalDigits, false, false, LengthBeyond::None},
    {CodeField::FiveToneCode, kToneDigits, true, true, LengthBeyond::RepeatTones},
    {CodeField::InfoCode, kToneDigits, true, false, LengthBeyond::RepeatTones},
    {CodeField::FiveToneOwnId, kDecimalDigits, false, false, LengthBeyond::OneZero},
};

// The five-tone own-ID digits the radio keeps, whatever Own_ID_Len says.
inline constexpr int kFiveToneOwnIdDigits = 5;

constexpr const CodeFieldCharacters& CharactersOf(CodeField field) {
    return kCodeFieldCharacters[static_cast<size_t>(field)];
}

// Whether `field` takes `text` as it is (TakenCode leaves it).
bool TakesCode(std::u16string_view text, CodeField field);
// The same for a UTF-8 text, as a list file's cell holds it.
bool TakesCode(std::string_view text, CodeField field);
// `text` as `field` takes it: small letters made capitals where the field
// takes them so, then cut before the first character the field does not
// take (an own-ID token at its end stays where the field takes one).
std::u16string TakenCode(std::u16string_view text, CodeField field);

// The length of a code of `field` whose characters `text` the field takes,
// in a field that keeps `room` characters, as the write sends it: `length`
// where the write sends what it says (it fills the code out, or the field
// has no length), the characters held where the write would refuse a longer
// one, the room where the write fills the code out and its record holds no
// more digits. A code ending in the own-ID token keeps its length: the write
// sends the own ID's instead.
int64_t LengthTheWriteSends(std::u16string_view text, CodeField field, int64_t length, size_t room);

// Whether the write can send a five-tone own ID of `held` digits with
// `length`: the first kFiveToneOwnIdDigits it says, one missing digit as 0.
constexpr bool FiveToneOwnIdSent(size_t held, int64_t length) {
    return std::min<int64_t>(length, kFiveToneOwnIdDigits) <= static_cast<int64_t>(held) + 1;
}

}  // namespace vq
