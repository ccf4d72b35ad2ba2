#include "datafile/document_intake.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "datafile/body_sections.h"
#include "datafile/file_body.h"
#include "datafile/list_values.h"
#include "datamodel/defaults.h"
#include "datamodel/lang_text.h"
#include "datamodel/named_values.h"
#include "platform/message_box.h"

namespace vq {
namespace {

constexpr int kOneValueTaken = 97000;
constexpr int kValuesTaken = 97001;
constexpr int kAsItWas = 97016;
constexpr int kAsTheyWere = 97017;
constexpr int kEveryOneInDetails = 97018;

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
    return NamedAndCounted(first, count, UnstorableTexts::kNamed, NameJoin::Lines);
}

// The kinds of change, each named when a value of it was changed, in the
// order a user meets them most often.
struct KindLine {
    unsigned kind;
    int key;
};
constexpr KindLine kKindLines[] = {
    {UnstorableTexts::kTextCut, 97010}, {UnstorableTexts::kCode127, 97011},  {UnstorableTexts::kLengthCut, 97012},
    {UnstorableTexts::kCodeCut, 97013}, {UnstorableTexts::kNewValue, 97014}, {UnstorableTexts::kUnlisted, 97015},
};

// How many changes the text names, and the entries named of each.
constexpr size_t kChangesShown = 10;
constexpr size_t kEntriesShown = 3;

// One change ("2Tone ID = 25 -> 1") made in entries of one kind (the
// channels), and those entries ("Channel 26", "Channel 27").
struct Change {
    std::string what;
    std::vector<std::string> where;
};

// The kind of entry a place names: "Channel" of "Channel 26".
std::string_view KindOf(std::string_view where) {
    const size_t end = where.find_last_not_of("0123456789");
    return end != std::string_view::npos && end + 1 < where.size() && where[end] == ' ' ? where.substr(0, end) : where;
}

// The values named ("Channel 26: 2Tone ID = 25 -> 1"), the same change in
// entries of one kind given once, in the order first met: a file that
// holds one value wrong in many channels is told so in one line, and the
// other changes are not pushed out of the text by it.
std::vector<Change> Changes(const std::vector<std::string>& values) {
    std::vector<Change> changes;
    std::unordered_map<std::string, size_t> at;
    for (const std::string& value : values) {
        const size_t colon = value.find(": ");
        if (colon == std::string::npos) {
            changes.push_back({value, {}});
            continue;
        }
        const std::string_view where = std::string_view(value).substr(0, colon);
        std::string what = value.substr(colon + 2);
        std::string key = std::string(KindOf(where)) + '\0' + what;
        const auto [it, fresh] = at.try_emplace(std::move(key), changes.size());
        if (fresh) changes.push_back({std::move(what), {}});
        changes[it->second].where.emplace_back(where);
    }
    return changes;
}

std::string ChangeLine(const Change& c) {
    if (c.where.empty()) return c.what;
    return NamedAndCounted(c.where, static_cast<int64_t>(c.where.size()), kEntriesShown, NameJoin::Commas) + ": " +
           c.what;
}

// The changes as the text names them, and whether it leaves any value
// unnamed (counted only).
std::string ChangesText(const UnstorableTexts& taken, bool& unnamed) {
    const std::vector<Change> changes = Changes(taken.first);
    std::vector<std::string> lines;
    unnamed = taken.count > static_cast<int>(taken.first.size()) || changes.size() > kChangesShown;
    for (size_t k = 0; k < changes.size() && k < kChangesShown; ++k) {
        lines.push_back(ChangeLine(changes[k]));
        unnamed = unnamed || changes[k].where.size() > 1;
    }
    return NamedAndCounted(lines, static_cast<int64_t>(changes.size()), kChangesShown, NameJoin::Lines);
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
    // Every value is named: the message keeps all of them within reach.
    taken.naming = std::numeric_limits<size_t>::max();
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
    bool unnamed = false;
    if (taken.count > 0) {
        text = TakenValuesHeading(taken.count, taken.kinds) + ChangesText(taken, unnamed);
        if (unnamed) text += "\n\n" + GetLangText(kEveryOneInDetails, "OTHER");
        text += RadioValuesCheckText(taken);
    }
    MsgBoxWithDetails(text + KeptValuesText(taken, !text.empty()), unnamed ? TakenValuesDetails(taken) : std::string(),
                      MsgButtons::Ok, MsgIcon::Exclamation);
}

std::string TakenValuesHeading(int count, unsigned kinds) {
    const bool one = count == 1;
    std::string text =
        one ? GetLangText(kOneValueTaken, "OTHER") : Fill(GetLangText(kValuesTaken, "OTHER"), std::to_string(count));
    for (const KindLine& k : kKindLines)
        if (kinds & k.kind) text += "\n" + GetLangText(k.key, "OTHER");
    return text + "\n" + GetLangText(one ? kAsItWas : kAsTheyWere, "OTHER");
}

std::string TakenValuesList(const UnstorableTexts& taken) { return NamedList(taken.first, taken.count); }

std::string TakenValuesDetails(const UnstorableTexts& taken) {
    std::string text;
    for (const std::string& value : taken.first) text += (text.empty() ? "" : "\n") + value;
    return text;
}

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
