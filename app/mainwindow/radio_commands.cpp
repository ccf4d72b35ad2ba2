#include "mainwindow/radio_commands.h"

#include "datamodel/conversions.h"
#include "datamodel/lang_text.h"
#include "lists/list_checks.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "radioimage/write_texts.h"
#include "radiolink/link_state.h"

namespace vq {

bool AnyTransferTarget() { return TransferTargets[0] >= 1 || TransferTargets[1] >= 1; }

std::string WriteRefusal(const Codeplug& cp, WritePacking& packing) {
    if (TransferTargets[1] >= 1) {
        int listName = 0;
        if (IsRadioIdListEmpty(cp))
            listName = 12001;
        else if (IsContactListEmpty(cp))
            listName = 12005;
        else if (IsZoneListEmpty(cp))
            listName = 12002;
        if (listName != 0) return GetLangText(listName) + " " + GetLangText(99125);
    }
    return packing.Pack(cp, TransferTargets);
}

std::string WriteRefusal(const Codeplug& cp) {
    WritePacking check;
    return WriteRefusal(cp, check);
}

namespace {

// "and %1 more", as the messages that name values taken in end.
constexpr int32_t kMoreTexts = 98261;

std::string Fill(std::string text, const std::string& one, const std::string& two = {}) {
    if (const size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, one);
    if (const size_t at = text.find("%2"); at != std::string::npos) text.replace(at, 2, two);
    return text;
}

}  // namespace

bool ConfirmWriteTexts(const Codeplug& cp) {
    const ChangedWriteTexts changed = FindChangedWriteTexts(cp, TransferTargets);
    if (changed.count == 0) return true;
    // One text has wordings of its own ("1 text", "Write it").
    const bool one = changed.count == 1;
    std::string text =
        Fill(GetLangText(one ? 99151 : 99150), std::to_string(changed.count), CodePageName(ImageCodePage()));
    for (const ChangedWriteText& t : changed.first)
        text += "\n" + t.where + " \"" + t.text + "\" \xE2\x86\x92 \"" + t.radio + "\"";
    if (changed.count > static_cast<int64_t>(changed.first.size()))
        text += "\n" + Fill(GetLangText(kMoreTexts),
                            std::to_string(changed.count - static_cast<int64_t>(changed.first.size())));
    text += "\n\n" + GetLangText(one ? 99154 : 99153);
    // No, the answer that sends nothing, is the one Enter gives.
    return MsgBox(text, MsgButtons::YesNoDefaultNo, MsgIcon::Question) == MsgResult::Yes;
}

}  // namespace vq
