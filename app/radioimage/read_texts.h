// Texts a read finds longer than the document's fields that take them: the
// radio's room for a name is wider than the document's field in several
// kinds. The field keeps the first characters; the text, as the radio held
// it, is named to the user with the other values the read took in.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "datamodel/fixed_text.h"
#include "radioimage/image_converter.h"

namespace vq {

struct UnstorableTexts;

// Tells the user, when `taken` names any, that values read from the radio
// were changed so the document can be saved and written back: one line for
// each kind of change met (a text cut to its field, code 127 made "?", a
// length cut to the characters of its number or code, a number a new
// document's, a number or code cut before a character the radio does not
// take, a value the lists neither show nor carry taken as a new entry holds
// it), then the first few values as the radio held them and as they are
// now, what to check of the numbers and codes the next write sends; and the
// values kept that no write can send (address-book entries without digits, a
// five-tone own ID too short for its length).
void TellWhatTheReadTook(const UnstorableTexts& taken);

// Where a text of the read lands, as messages name it ("Zone 3: Name"); a
// negative number names no entry ("APRS: Path").
struct TextPlace {
    const char* label;
    int number;
    const char* field;
};

// Notes `read` for `field` of the job's document when, trailing blanks
// dropped and cut at a NUL, it has more than `room` characters. Jobs that do
// not collect such texts note nothing.
void NoteLongRead(ImageJob& job, const void* field, std::u16string_view read, size_t room, const TextPlace& place);

// Stores a text read from the image in `field` (its first characters, as
// SetU16 keeps them), noting it when it was longer.
template <size_t N>
void KeepReadText(ImageJob& job, FixedText<N>& field, std::u16string_view read, const TextPlace& place) {
    if (read.size() > N) [[unlikely]]
        NoteLongRead(job, &field, read, N, place);
    field.SetU16(read);
}
template <size_t N>
void KeepReadText(ImageJob& job, FixedText<N>& field, std::string_view utf8, const TextPlace& place) {
    KeepReadText(job, field, std::u16string_view(Utf8ToU16ForField(utf8)), place);
}

}  // namespace vq
