#include "listio/import/import_conflicts.h"

#include <algorithm>
#include <array>
#include <set>
#include <unordered_map>

#include "datamodel/conversions.h"
#include "datamodel/fixed_text.h"
#include "datamodel/progress.h"
#include "listio/columns/column_cells.h"
#include "listio/columns/list_columns.h"
#include "listio/columns/list_kinds.h"
#include "listio/columns/staged_lists.h"
#include "listio/import/import_texts.h"
#include "listio/import/list_import.h"
#include "lists/list_state.h"
#include "lists/list_text_cache.h"
#include "lists/record_lookups.h"
#include "platform/codepage.h"
#include "platform/message_box.h"

namespace vq {
namespace {

constexpr int32_t kConflictText = 99006;  // + code
constexpr int kNameBytes = 16;
constexpr int kCallTypeColumn = 8;

bool AsciiNames(int kind) { return kind == kPortContacts || kind == kPortDigitalContacts; }

// The name of staged entry i as the check compares it; false for an entry not
// in use or a kind without names.
bool StagedName(const ImportStaging& s, int kind, size_t i, std::u16string_view& name) {
    auto take = [&](const auto& list) {
        if (i >= list.size() || !IsUsed(list[i].Valid)) return false;
        name = list[i].Name.Trimmed();
        return true;
    };
    switch (kind) {
        case kPortChannels: return take(s.Channels);
        case kPortRadioIds: return take(s.RadioIds);
        case kPortZones: return take(s.Zones);
        case kPortScanLists: return take(s.ScanLists);
        case kPortContacts: return take(s.Contacts);
        case kPortDigitalContacts: return take(s.DigitalContacts);
        default: return false;
    }
}

bool StagedNumber(const ImportStaging& s, int kind, size_t i, int32_t& number) {
    auto take = [&](const auto& list) {
        if (i >= list.size() || !IsUsed(list[i].Valid)) return false;
        number = list[i].Radio_ID;
        return true;
    };
    switch (kind) {
        case kPortRadioIds: return take(s.RadioIds);
        case kPortContacts: return take(s.Contacts);
        default: return false;
    }
}

size_t StagedCount(int kind) {
    const int32_t limit = GetListRowLimit(kind);
    return limit > 0 ? static_cast<size_t>(limit) : 0;
}

std::u16string FieldName(int kind, std::string_view text);

// The staged names and numbers of one kind, each with the entries that hold
// it in ascending order, kept in step with the staging: a row is taken in
// when the next row is checked (it was stored in between), and the whole
// kind again when its staging was cleared. A file of n rows so costs n
// look-ups, not n * n / 2 comparisons.
class StagedKeys {
public:
    void Sync(const ImportStaging& s, int kind) {
        if (kind_ != kind || generation_ != s.generations[static_cast<size_t>(kind)]) {
            Rebuild(s, kind);
        } else if (pending_ >= 0) {
            Refresh(s, static_cast<size_t>(pending_));
        }
        pending_ = -1;
    }
    void RowStored(int32_t index) { pending_ = index; }
    // The name cell of the row that fills entry `index`, kept where the
    // list stores the name otherwise, so a question can show both.
    void NameCellStored(int32_t index, std::string_view cell) {
        if (Utf16ToUtf8(FieldName(kind_, cell)) == cell)
            cells_.erase(index);
        else
            cells_[index] = std::string(cell);
    }
    // The name cell that filled entry `index` as its file wrote it; the
    // stored name where the two are the same.
    std::string NameCell(int32_t index) const {
        auto it = cells_.find(index);
        if (it != cells_.end()) return it->second;
        return index >= 0 && static_cast<size_t>(index) < keys_.size() ? Utf16ToUtf8(keys_[index].name) : std::string();
    }

    int32_t FirstWithName(std::u16string_view name) const {
        auto it = names_.find(std::u16string(name));
        return it == names_.end() || it->second.empty() ? -1 : *it->second.begin();
    }
    int32_t FirstWithNumber(int32_t number) const {
        auto it = numbers_.find(number);
        return it == numbers_.end() || it->second.empty() ? -1 : *it->second.begin();
    }

private:
    struct Keys {
        bool hasName = false, hasNumber = false;
        std::u16string name;
        int32_t number = 0;
    };

    void Rebuild(const ImportStaging& s, int kind) {
        kind_ = kind;
        generation_ = s.generations[static_cast<size_t>(kind)];
        names_.clear();
        numbers_.clear();
        cells_.clear();
        keys_.assign(StagedCount(kind), Keys{});
        for (size_t i = 0; i < keys_.size(); ++i) Refresh(s, i);
    }

    void Refresh(const ImportStaging& s, size_t i) {
        if (i >= keys_.size()) return;
        Keys& k = keys_[i];
        const auto index = static_cast<int32_t>(i);
        if (k.hasName) names_[k.name].erase(index);
        if (k.hasNumber) numbers_[k.number].erase(index);
        std::u16string_view name;
        k.hasName = StagedName(s, kind_, i, name);
        if (k.hasName) {
            k.name.assign(name);
            names_[k.name].insert(index);
        }
        k.hasNumber = StagedNumber(s, kind_, i, k.number);
        if (k.hasNumber) numbers_[k.number].insert(index);
    }

    int kind_ = -1;
    uint32_t generation_ = 0;
    int32_t pending_ = -1;
    std::vector<Keys> keys_;
    std::unordered_map<std::u16string, std::set<int32_t>> names_;
    std::unordered_map<int32_t, std::set<int32_t>> numbers_;
    std::unordered_map<int32_t, std::string> cells_;
};

}  // namespace

// Per kind, the run's staged names and numbers.
struct ConflictKeys {
    std::array<StagedKeys, kListPortKindCount> kinds;
};

namespace {

// The kind's keys, in step with the run's staging.
StagedKeys& Keys(ImportRun& run, int kind) {
    if (!run.conflicts.keys) run.conflicts.keys = std::make_shared<ConflictKeys>();
    StagedKeys& keys = run.conflicts.keys->kinds[static_cast<size_t>(kind)];
    keys.Sync(run.Staging(), kind);
    return keys;
}

// A name as its field holds it, trimmed as stored names are read.
std::u16string FieldName(int kind, std::string_view text) {
    return TrimFixedString(FittedText(text, AsciiNames(kind), kNameBytes));
}

enum class Compared { Nothing, Name, Number };

Compared WhatIsCompared(int kind, int columnId) {
    const bool namesMayRepeat = SameName > 0;
    switch (kind) {
        case kPortChannels: return columnId == 1 && !namesMayRepeat ? Compared::Name : Compared::Nothing;
        case kPortRadioIds:
            if (columnId == 1) return Compared::Number;
            return columnId == 2 ? Compared::Name : Compared::Nothing;
        case kPortZones:
        case kPortScanLists: return columnId == 1 ? Compared::Name : Compared::Nothing;
        case kPortContacts:
            if (columnId == 1) return Compared::Number;
            return columnId == 3 && !namesMayRepeat ? Compared::Name : Compared::Nothing;
        default: return Compared::Nothing;
    }
}

bool AllDigits(std::u16string_view s) {
    for (char16_t c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

size_t DecimalDigits(int number) { return std::to_string(number).size(); }

// The number a row repeats as the user knows it: a contact's call type and
// radio ID, a radio ID's number.
std::string RepeatedValue(int kind, int callType, int32_t number) {
    if (kind != kPortContacts) return std::to_string(number);
    return "\"" + CodedValueText(kind, kCallTypeColumn, callType, 0) + "\" " + std::to_string(number);
}

// Where the repeated number is: the file, the line of this row and of the
// earlier one (staged entry `earlier`), and the value; a contact of another
// call type names the earlier one's too.
std::string RepeatedRowText(ImportRun& run, int kind, int32_t earlier, int32_t number, std::span<const int16_t> ids,
                            std::span<const std::string> cells) {
    int callType = 0;
    for (size_t i = 0; i < cells.size() && i < ids.size(); ++i)
        if (ids[i] == kCallTypeColumn) callType = std::max(0, CallTypeFromText(cells[i], CellText));
    const std::string line = ListLangText(kLineWordText) + " ";
    const std::string earlierLine = line + std::to_string(ImportLineOfRow(run, kind, earlier + 1));
    std::string text = run.notes.file + ", " + line + std::to_string(run.notes.line) + " " +
                       ListLangText(kRepeatsText) + " " + earlierLine + ": " + RepeatedValue(kind, callType, number);
    if (kind == kPortContacts) {
        const int earlierType = run.Staging().Contacts[static_cast<size_t>(earlier)].Call_Type;
        if (earlierType != callType) text += " (" + earlierLine + ": " + RepeatedValue(kind, earlierType, number) + ")";
    }
    return text;
}

// Where the repeated name is: the file, the line of this row and of the
// earlier one, and the name as the list stores it; where the cells write it
// otherwise (cut to the field, characters made "?"), how each does.
std::string RepeatedNameText(ImportRun& run, int kind, std::string_view cell) {
    const std::string text(cell);
    const std::u16string stored = FieldName(kind, text);
    const int32_t earlier = Keys(run, kind).FirstWithName(stored);
    const std::string line = ListLangText(kLineWordText) + " ";
    const std::string thisLine = line + std::to_string(run.notes.line);
    const std::string earlierLine = line + std::to_string(ImportLineOfRow(run, kind, earlier + 1));
    const std::string name = Utf16ToUtf8(stored);
    std::string t =
        run.notes.file + ", " + thisLine + " " + ListLangText(kRepeatsText) + " " + earlierLine + ": \"" + name + "\"";
    const std::string earlierCell = Keys(run, kind).NameCell(earlier);
    if (text != name || earlierCell != name)
        t += " (" + thisLine + ": \"" + text + "\", " + earlierLine + ": \"" + earlierCell + "\")";
    return t;
}

// A question about a repeated name, with where it is.
std::string QuestionText(int code, const std::string& place) {
    const std::string message = ConflictMessage(code);
    const size_t cut = message.find('\n');
    return message.substr(0, cut) + "\n" + place + message.substr(cut);
}

}  // namespace

ImportRun BeginCheckedImportRun() {
    ImportRun run = BeginImportRun();
    run.rowCheck = CheckImportRow;
    return run;
}

int CheckImportConflict(ImportRun& run, int kind, int32_t row, int columnId, std::string_view cellText) {
    if (!IsListPortKind(kind)) return kNoConflict;
    const Compared what = WhatIsCompared(kind, columnId);
    if (what == Compared::Nothing) return kNoConflict;
    const std::string text(cellText);
    StagedKeys& keys = Keys(run, kind);
    int code = kNoConflict;
    int32_t index = -1;
    if (what == Compared::Number) {
        int32_t number = 0;
        if (!NumberTextToLong(text, number)) return kNoConflict;
        index = keys.FirstWithNumber(number);
        code = kSameNumber;
    } else {
        index = keys.FirstWithName(FieldName(kind, text));
        code = kSameName;
    }
    if (index < 0) return kNoConflict;
    AddConflictLine(run, FormatConflictLine(code, kind, run.notes.line, ImportLineOfRow(run, kind, index + 1), text));
    return code;
}

std::string ConflictMessage(int code) {
    switch (code) {
        case kSameNumber: return ListLangText(99007);
        case kSameName: return ListLangText(99008) + "\n" + ListLangText(99010);
        case kAskRename: return ListLangText(99008) + "\n" + ListLangText(99009);
        default: return {};
    }
}

std::string FormatConflictLine(int code, int kind, int32_t line, int32_t earlierLine, std::string_view text) {
    const std::string lineWord = ListLangText(kLineWordText) + " ";
    return ListLangText(kConflictText + code) + "," + KindName(kind) + ":" + std::string(text) + "(" + lineWord +
           std::to_string(line) + "," + lineWord + std::to_string(earlierLine) + ")";
}

void AddConflictLine(ImportRun& run, const std::string& line) {
    if (run.conflicts.lines.size() < kMaxConflictLines) run.conflicts.lines.push_back(line);
}

int StagedNameLength(int kind) {
    switch (kind) {
        case kPortChannels:
        case kPortRadioIds:
        case kPortZones:
        case kPortScanLists:
        case kPortContacts:
        case kPortDigitalContacts: return kNameBytes;
        default: return 0;
    }
}

bool IsStagedNameFree(ImportRun& run, int kind, std::string_view name) {
    if (StagedNameLength(kind) == 0) return true;
    StagedKeys& keys = Keys(run, kind);
    return keys.FirstWithName(TrimFixedString(Utf8ToUtf16(name))) < 0;
}

std::string RenameForImport(ImportRun& run, int kind, std::string_view text) {
    const int maxLength = StagedNameLength(kind);
    const std::string trimmed = TrimAndCutNul(text);
    const std::string name = maxLength > 0 ? Utf16ToUtf8(FieldName(kind, trimmed)) : trimmed;
    return NumberedName(run, kind, name, 1, 1, maxLength);
}

std::string NumberedName(ImportRun& run, int kind, std::string_view name, int digits, int number, int maxLength) {
    std::u16string s = TrimFixedString(Utf8ToUtf16(name));
    const CodePage cp = SystemCodePage();
    while (true) {
        const auto width = static_cast<size_t>(digits);
        const char16_t fill = digits == 1 ? u'1' : u'0';
        if (s.size() < width) s.push_back(fill);
        if (!AllDigits(std::u16string_view(s).substr(s.size() - width))) s.push_back(fill);
        const std::u16string counter = Utf8ToUtf16(std::to_string(number));
        s = s.substr(0, s.size() - width) + counter;
        // The whole name stays within its field: characters go at the front,
        // never the counter.
        while (maxLength > 0 && s.size() > counter.size() &&
               EncodedLength(Utf16ToUtf8(s), cp) > static_cast<size_t>(maxLength))
            s.erase(0, s[0] >= 0xD800 && s[0] < 0xDC00 && s.size() > counter.size() + 1 ? 2 : 1);
        const std::string candidate = Utf16ToUtf8(s);
        if (IsStagedNameFree(run, kind, candidate)) return candidate;
        if (DecimalDigits(number + 1) > width) ++digits;
        ++number;
    }
}

bool CheckImportRow(ImportRun& run, int kind, int32_t row, std::span<const int16_t> ids, std::span<std::string> cells) {
    // The row checked before was stored since: take it in first.
    if (StagedNameLength(kind) > 0) Keys(run, kind);
    for (size_t i = 0; i < cells.size() && i < ids.size(); ++i) {
        const int code = CheckImportConflict(run, kind, row, ids[i], cells[i]);
        if (code == kSameNumber) {
            run.conflicts.stop = true;
            int32_t number = 0;
            NumberTextToLong(cells[i], number);
            const int32_t earlier = Keys(run, kind).FirstWithNumber(number);
            // The run ends here: the progress window goes before the message.
            EndShow_Progress();
            MsgBox(ConflictMessage(kSameNumber) + "\n" + RepeatedRowText(run, kind, earlier, number, ids, cells),
                   MsgButtons::Ok, MsgIcon::Exclamation);
            return false;
        }
        if (code != kSameName) continue;
        if (!run.conflicts.renameAsked) {
            run.conflicts.renameAsked = true;
            const std::string place = RepeatedNameText(run, kind, cells[i]);
            if (MsgBox(QuestionText(kSameName, place), MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes)
                return false;
            run.conflicts.renameChoice =
                MsgBox(QuestionText(kAskRename, place), MsgButtons::YesNo, MsgIcon::Question) == MsgResult::Yes ? 1 : 2;
        }
        if (run.conflicts.renameChoice == 1) {
            // The numbered name fits its field: what fitting the cell
            // changed is counted here, as storing it would have.
            NoteFittedCell(run.notes, cells[i], AsciiNames(kind), kNameBytes, ids[i]);
            cells[i] = RenameForImport(run, kind, cells[i]);
        }
    }
    if (StagedNameLength(kind) > 0) {
        StagedKeys& keys = Keys(run, kind);
        keys.RowStored(row - 1);
        for (size_t i = 0; i < cells.size() && i < ids.size(); ++i)
            if (WhatIsCompared(kind, ids[i]) == Compared::Name) keys.NameCellStored(row - 1, cells[i]);
    }
    return true;
}

}  // namespace vq
