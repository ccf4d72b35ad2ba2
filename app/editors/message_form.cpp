/*
 * Shows a message of one of four lists and stores only those of list 12. The list type selects
 * both the array and the status texts. ShowEntry copies the element into EditBuffer, and Free and
 * WriteBack put the whole buffer back, so fields they don't set keep their loaded values. The
 * viewed lists skip the store step and go straight to Move.
 */
#include "editors/message_form.h"

#include "datamodel/codeplug.h"
#include "datamodel/fixed_text.h"
#include "datamodel/lang_text.h"
#include "datamodel/text_filter.h"

namespace vq {
namespace {

constexpr int kPresetListType = 12;

MessageRecord& Element(int listType, int32_t row) {
    Codeplug& cp = WorkingData();
    auto& list = listType == 9    ? cp.Messages1
                 : listType == 10 ? cp.Messages2
                 : listType == 11 ? cp.Messages3
                                  : cp.PresetMessages;
    // Rows count from 1, so row 1 is element 0; row 0 would wrap to a huge index.
    return list[static_cast<size_t>(row - 1)];
}

// Blank once every CR LF pair is gone.
bool IsBlankText(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        // Only the pair counts as a line break: " \r\n " is blank, while a lone "\n" is text.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            continue;
        }
        if (text[i] != ' ') return false;
    }
    return true;
}

}  // namespace

MessageForm::MessageForm(int listType) : RecordForm(listType), ViewOnly(listType != kPresetListType) {}

void MessageForm::InitChoiceLists() {
    const int t = ListType();
    StatusVisible = t == 9 || t == 10;
    if (t == 9)
        Combo1 = {GetLangText(20950), GetLangText(20951)};
    else if (t == 10)
        Combo1 = {GetLangText(20952), GetLangText(20953)};
    else
        Combo1 = {"0", "1"};
    // ShowEntry returns early on an unused entry, which therefore shows this first choice.
    Combo1Index = 0;
}

void MessageForm::ShowEntry() {
    const int t = ListType();
    EditBuffer = Element(t, Row());
    if (!IsUsed(EditBuffer.Valid)) {
        Text1.clear();
        return;
    }
    Text1 = EditBuffer.Text.Str();
    // A status without an entry of its own, such as 2 with two texts, is shown as the first one.
    Combo1Index = EditBuffer.Status >= 0 && EditBuffer.Status < static_cast<int>(Combo1.size()) ? EditBuffer.Status : 0;
}

void MessageForm::Text1_Change(const std::string& text) { Text1 = LimitTextBytes(text, kTextBytes); }

StoreOutcome MessageForm::SaveEntry(EditMode mode) {
    // Skipping the base step means no checks, no freeing and no upkeep.
    if (ViewOnly) return Move(mode);
    return RecordForm::SaveEntry(mode);
}

EntryBefore MessageForm::NoteBefore() const { return {Element(ListType(), Row()).Valid}; }

bool MessageForm::IsEmptied() const { return IsBlankText(TrimFixedString(Text1)); }

// Number, status and send type stay as they were.
void MessageForm::Free() {
    EditBuffer.Valid = 0;
    Element(ListType(), Row()) = EditBuffer;
}

// A stored preset message always has number, status and send type 0; its
// line breaks stay.
void MessageForm::WriteBack() {
    EditBuffer.Number = 0;
    StoreFixedText(EditBuffer.Text, TrimFixedString(Text1));
    EditBuffer.Status = 0;
    EditBuffer.Send_Type = 0;
    EditBuffer.Valid = 1;
    Element(ListType(), Row()) = EditBuffer;
}

}  // namespace vq
