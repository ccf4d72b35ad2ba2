/*
 * Tells the user what a read from the radio could not store as it was. NoteLongRead records a text
 * that exceeds its field, while TellWhatTheReadTook turns a collected set of such values into one
 * message box.
 */
#include "radioimage/read_texts.h"

#include <utility>

#include "datafile/document_intake.h"
#include "datafile/editor_names.h"
#include "datafile/field_io.h"
#include "datamodel/lang_text.h"
#include "platform/message_box.h"

namespace vq {
namespace {

constexpr int kOneValueRead = 97030;
constexpr int kValuesRead = 97031;
constexpr int kAsTheRadioHeldIt = 97036;
constexpr int kAsTheRadioHeldThem = 97037;

// `kind` is tested with & against the kinds found, so one message can carry several of these
// lines.
struct KindLine {
    unsigned kind;
    int key;
};
// In the order a user meets them most often.
constexpr KindLine kKindLines[] = {
    {UnstorableTexts::kTextCut, 97032},  {UnstorableTexts::kCode127, 97033}, {UnstorableTexts::kLengthCut, 97034},
    {UnstorableTexts::kNewValue, 97035}, {UnstorableTexts::kCodeCut, 97038}, {UnstorableTexts::kUnlisted, 97039},
};

}  // namespace

void TellWhatTheReadTook(const UnstorableTexts& taken) {
    if (taken.Empty()) return;
    std::string text;
    // With a count of 0 but a set that is not empty, `text` stays empty and KeptValuesText
    // supplies the whole message.
    if (taken.count > 0) {
        const bool one = taken.count == 1;
        text = GetLangText(one ? kOneValueRead : kValuesRead, "OTHER");
        if (const size_t at = text.find("%1"); at != std::string::npos)
            text.replace(at, 2, std::to_string(taken.count));
        for (const KindLine& k : kKindLines)
            if (taken.kinds & k.kind) text += "\n" + GetLangText(k.key, "OTHER");
        text += "\n" + GetLangText(one ? kAsTheRadioHeldIt : kAsTheRadioHeldThem, "OTHER") + TakenValuesList(taken) +
                RadioValuesCheckText(taken);
    }
    // Every value within reach where the text names only the first.
    const bool counted = taken.count > static_cast<int>(UnstorableTexts::kNamed);
    // The details are filled only when there are more values than kNamed; otherwise an empty
    // string is passed.
    MsgBoxWithDetails(text + KeptValuesText(taken, !text.empty()), counted ? TakenValuesDetails(taken) : std::string(),
                      MsgButtons::Ok, MsgIcon::Exclamation);
}

// Does nothing when the job collects no long texts. The length is judged after trimming, and a
// text of exactly `room` units fits and is not noted.
void NoteLongRead(ImageJob& job, const void* field, std::u16string_view read, size_t room, const TextPlace& place) {
    if (!job.longTexts) return;
    std::u16string whole = TrimFixedString(read);
    if (whole.size() <= room) return;
    job.longTexts->Add(field, std::move(whole), room, FieldAsTheEditors(place.label, place.number, place.field));
}

}  // namespace vq
