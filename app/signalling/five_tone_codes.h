// Five-tone code texts as the editor shows and stores them. A code is a text
// of tone digits in which "E" repeats the tone before it; it may carry the
// own ID at its end (an ANI code, possibly as the token "SelfID" until the
// editor stores), or start with "E1" (a data call: called ID, separator, then
// the message as hexadecimal character codes), "E2" or "E6" (the own ID;
// "E6" is shown as a PTT-ID code).
#pragma once

#include <string>
#include <string_view>

#include "datamodel/settings_blocks.h"

namespace vq {

// Up to `length` characters of `text` from 1-based position `start`, each "E"
// replaced by the character before it in `text`; an "E" at position 1 has no
// character before it and stays "E".
std::string Mid5ToneNoE(std::string_view text, int start, int length);

// Columns 1 (the word of a special code, "" for a plain one) and 2 (the code)
// of a grid row whose entry is in use.
struct ShownCode {
    bool special = false;
    std::string word;
    std::string code;
};
// How the grid shows a code in use against the own-ID box's text. `dataCallWord`
// and `dataSeparator` are texts 60073 and 60084 of section OPTION.
ShownCode ShowListCode(const FiveToneCode& code, std::string_view ownIdBox, std::string_view dataCallWord,
                       std::string_view dataSeparator);
// The message of a data call's hexadecimal pairs; a pair that is not
// hexadecimal shows "?".
std::string DataCallMessage(std::string_view pairs);

// The store of a list code: "E2" and "E6" codes take the own ID, an own-ID
// code takes it in place of the one it carries (the token "SelfID" resolved as
// the radio image resolves it), then the repeat tones are written. `ownId` is
// the own ID as the box holds it. A length beyond the code stays where the
// store keeps the code's count of characters: the write fills it out.
void StoreListCode(FiveToneCode& code, std::string_view ownId);
// The store of a PTT-ID code from its box: repeat tones written. A box that
// still shows a code shorter than its length filled out leaves it as it is.
void StorePttIdCode(FiveToneCode& code, std::string_view boxText, std::string_view ownId);
// After the own ID changed from `previous` to `current`: "E2" and "E6" codes
// take the new ID, and so do the codes that carried the previous one. The
// code's length stays.
void ApplyOwnIdToCode(FiveToneCode& code, std::string_view previous, std::string_view current);

}  // namespace vq
