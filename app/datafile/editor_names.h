// How the editors name a field of an entry and its values, for the messages
// that name values an open or a read changed: the column heading its list
// grid and list file use, and the value as its cell shows it (a choice by its
// text, a code or an entry by the number the editors give it, a frequency
// with its unit).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vq {

struct EditorsName {
    std::string caption;
    std::string before;
    std::string now;
};

// What a channel's transmit frequency is made of: the editors show its
// offset and the offset's direction only within that frequency.
struct TxParts {
    double rx;
    int direction;
    double offset;
};

// The field `field` of an entry of the kind `label` ("Channel", as a data
// file's sections name it), with its value as it was and as it is now, as
// the editors show them; false where they show no such field. A channel's
// offset and direction need `tx`, the channel as it is apart from them.
bool NameAsTheEditors(std::string_view label, std::string_view field, double before, double now, EditorsName& out,
                      const TxParts* tx = nullptr);

// The kind of entry `label` ("Channel") in the words of the current
// language; `label` itself where the language has none.
std::string EntryKindAsTheEditors(std::string_view label);

// A number or code in quotes with the count of its characters the write
// sends, as the messages that name a code show it: "\"12A\" (length 3)".
std::string CodeWithLength(const std::string& quoted, int64_t length);

// A field of an entry as the open's and the read's messages name it: the
// kind of entry in the words of the language, its number (none below 0),
// the column heading or else `field` ("Channel 5: Channel Name").
std::string FieldAsTheEditors(std::string_view label, int number, std::string_view field);

// The same code named by its entry and column heading, as an open names it
// ("Five-tone: Own ID \"12\" (length 5)"), for messages that name it with
// the very line an open gives it; `number` below 0 for an entry without one.
std::string CodeAsTheEditors(std::string_view label, int number, std::string_view field, const std::string& quoted,
                             int64_t length);

// The column heading of the text `field` of an entry of the kind `label`;
// empty where the editors show no such text.
std::string TextCaptionAsTheEditors(std::string_view label, std::string_view field);

}  // namespace vq
