#include "mainwindow/radio_commands.h"

#include <vector>

#include "datamodel/conversions.h"
#include "datamodel/lang_text.h"
#include "lists/list_checks.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "radioimage/write_texts.h"
#include "radiolink/link_state.h"

namespace vq {

bool AnyTransferTarget() { return TransferTargets[0] >= 1 || TransferTargets[1] >= 1; }

namespace {

// The lists "Other Data" must hold an entry of, with the kind whose packer
// writes each and the text of the list's name.
struct NeededList {
    bool (*empty)(const Codeplug&);
    ImageKind kind;
    int32_t name;
};
constexpr NeededList kNeededLists[] = {
    {IsRadioIdListEmpty, KindRadioIds, 12001},
    {IsContactListEmpty, KindContacts, 12005},
    {IsZoneListEmpty, KindZones, 12002},
};

}  // namespace

std::string WriteRefusal(const Codeplug& cp, WritePacking& packing) {
    // Each empty list is named with the values the packers refuse, in the
    // order the kinds are packed, so one message names all there is to mend.
    std::vector<KindNote> empty;
    if (TransferTargets[1] >= 1)
        for (const NeededList& list : kNeededLists)
            if (list.empty(cp)) empty.push_back({list.kind, GetLangText(list.name) + " " + GetLangText(99125)});
    return packing.Pack(cp, TransferTargets, empty);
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
