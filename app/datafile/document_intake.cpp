#include "datafile/document_intake.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "datafile/body_sections.h"
#include "datafile/file_body.h"
#include "datafile/list_values.h"
#include "datamodel/defaults.h"
#include "datamodel/lang_text.h"
#include "platform/message_box.h"

namespace vq {
namespace {

constexpr int kOneValueTaken = 97000;
constexpr int kValuesTaken = 97001;
constexpr int kMoreValues = 98261;  // "and %1 more"

constexpr int kOneWithoutDigits = 97002;
constexpr int kSomeWithoutDigits = 97003;
constexpr int kCheckWhatTheWriteSends = 97004;
constexpr int kShortOwnId = 97005;

std::string Fill(std::string text, const std::string& value) {
    if (const size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, value);
    return text;
}

// `first`, one a line, each after a line break, and "and N more" when they
// are fewer than `count`.
std::string NamedList(const std::vector<std::string>& first, int count) {
    std::string text;
    for (const std::string& where : first) text += "\n" + where;
    if (count > static_cast<int>(first.size()))
        text += "\n" + Fill(GetLangText(kMoreValues, "OTHER"), std::to_string(count - first.size()));
    return text;
}

// A new document, made only when a value needs it (most loads need none):
// the field at the same place in it holds what a new document holds there.
class NewDocumentValues : public NewValues {
public:
    explicit NewDocumentValues(const Codeplug& doc, const Codeplug* given = nullptr) : doc_(doc), given_(given) {}
    bool Find(const void* field, void* value, size_t size) override {
        const auto* base = reinterpret_cast<const unsigned char*>(static_cast<const CodeplugLists*>(&doc_));
        const auto* at = static_cast<const unsigned char*>(field);
        const auto end = reinterpret_cast<uintptr_t>(base) + sizeof(CodeplugLists);
        if (reinterpret_cast<uintptr_t>(at) < reinterpret_cast<uintptr_t>(base) ||
            reinterpret_cast<uintptr_t>(at) + size > end)
            return false;
        if (!given_) {
            made_ = NewDocument();
            given_ = made_.get();
        }
        const auto* freshBase = reinterpret_cast<const unsigned char*>(static_cast<const CodeplugLists*>(given_));
        std::memcpy(value, freshBase + (at - base), size);
        return true;
    }

private:
    const Codeplug& doc_;
    const Codeplug* given_;
    std::unique_ptr<Codeplug> made_;
};

UnstorableTexts Take(Codeplug& doc, NewDocumentValues& fresh, LongTexts* longTexts, bool listed = false) {
    UnstorableTexts taken;
    BodyWriter out;
    FieldIo io(out, kCurrentFileVersion);
    io.Mend(&taken, &fresh);
    io.NoteLongTexts(longTexts);
    for (const BodySection& s : BodySections()) {
        // A value mending cannot reach (one a section works out, or a new
        // document there is no memory for) ends its section here; the save
        // names it. The other sections are still mended.
        try {
            s.io(io, doc);
        } catch (const BodyError&) {
        } catch (const std::bad_alloc&) {
        }
        out.FileImage.clear();
        out.FileCursor = 0;
    }
    // Then what the lists cannot show or carry in their files, over the
    // lists as the sections left them.
    try {
        if (listed) TakeListedValues(io, doc);
    } catch (const std::bad_alloc&) {
    }
    // A text cut where the pass did not look (a section it could not finish)
    // is still named.
    if (longTexts)
        for (std::string& where : longTexts->Unclaimed()) taken.Add(std::move(where), UnstorableTexts::kTextCut);
    return taken;
}

}  // namespace

UnstorableTexts TakeAsTheFileHoldsIt(Codeplug& doc, LongTexts* longTexts) {
    NewDocumentValues fresh(doc);
    return Take(doc, fresh, longTexts);
}

UnstorableTexts TakeAsAFileOpens(Codeplug& doc, LongTexts* longTexts) {
    NewDocumentValues fresh(doc);
    return Take(doc, fresh, longTexts, true);
}

UnstorableTexts TakeAsTheFileHoldsIt(Codeplug& doc, const Codeplug& newDocument) {
    NewDocumentValues fresh(doc, &newDocument);
    return Take(doc, fresh, nullptr);
}

void TellWhatWasTaken(const UnstorableTexts& taken) {
    if (taken.Empty()) return;
    std::string text;
    if (taken.count > 0)
        text = (taken.count == 1 ? GetLangText(kOneValueTaken, "OTHER")
                                 : Fill(GetLangText(kValuesTaken, "OTHER"), std::to_string(taken.count))) +
               TakenValuesList(taken) + RadioValuesCheckText(taken);
    MsgBox(text + KeptValuesText(taken, !text.empty()), MsgButtons::Ok, MsgIcon::Exclamation);
}

std::string TakenValuesList(const UnstorableTexts& taken) { return NamedList(taken.first, taken.count); }

std::string RadioValuesCheckText(const UnstorableTexts& taken) {
    if (!(taken.kinds & UnstorableTexts::kRadioValue)) return {};
    return "\n\n" + GetLangText(kCheckWhatTheWriteSends, "OTHER");
}

std::string KeptValuesText(const UnstorableTexts& taken, bool after) {
    std::string text;
    if (taken.withoutDigits > 0)
        text = (taken.withoutDigits == 1
                    ? GetLangText(kOneWithoutDigits, "OTHER")
                    : Fill(GetLangText(kSomeWithoutDigits, "OTHER"), std::to_string(taken.withoutDigits))) +
               NamedList(taken.firstWithoutDigits, taken.withoutDigits);
    if (!taken.shortOwnId.empty())
        text += (text.empty() ? "" : "\n\n") + GetLangText(kShortOwnId, "OTHER") + "\n" + taken.shortOwnId;
    return (after && !text.empty() ? "\n\n" : "") + text;
}

}  // namespace vq
