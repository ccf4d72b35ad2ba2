// What a write does to the document's texts before anything is sent. Record
// texts reach the radio in the image code page, cut to their field's room on
// whole characters: a character that code page lacks arrives as "?", and a
// text that takes more bytes there than the field holds arrives shorter. (The
// settings texts go one byte per character in the system code page, and a
// character without such a byte is refused by its packer: PackRefusal.)
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "datamodel/codeplug.h"
#include "radioimage/image_converter.h"

namespace vq {

// A record text that the radio will hold in another form than the document.
struct ChangedWriteText {
    std::string where;  // "Zone 3: Name"
    std::string text;   // as the document holds it
    std::string radio;  // as the radio will hold it (and a read bring back)
};

// How many texts change, and the first few in the document's order.
struct ChangedWriteTexts {
    static constexpr size_t kNamed = 5;
    int64_t count = 0;
    std::vector<ChangedWriteText> first;
};

// The form in which the radio keeps a text written into a field of `width`
// bytes, trailing blanks left out as the document leaves them out.
std::u16string RadioFormOfText(std::u16string_view text, int width);
// Whether RadioFormOfText(text, width) is the text itself, found by the
// characters' lengths in the image code page (a table built at the first
// call) rather than by converting the text.
bool ReachesRadioAsItStands(std::u16string_view text, int width);

// Every record text the packers send for `targets` (the same entries and
// fields, with the same rooms) whose radio form differs from the text; the
// first `named` of them are named.
ChangedWriteTexts FindChangedWriteTexts(const Codeplug& doc, const TransferTargetFlags& targets,
                                        size_t named = ChangedWriteTexts::kNamed);

}  // namespace vq
