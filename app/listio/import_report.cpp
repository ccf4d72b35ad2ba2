#include "listio/import_report.h"

#include <functional>
#include <string>

#include "datamodel/conversions.h"
#include "datamodel/lang_text.h"
#include "listio/column_cells.h"
#include "listio/import_run.h"
#include "listio/import_texts.h"
#include "listio/list_columns.h"
#include "listio/list_file_text.h"
#include "platform/codepage.h"
#include "platform/message_box.h"

namespace vq {
namespace {

constexpr int32_t kReplacedCharactersText = 98222;
constexpr int32_t kFirstReplacedText = 98223;
constexpr int32_t kLineWordText = 98224;
constexpr int32_t kLineBreaksText = 98226;
constexpr int32_t kIgnoredColumnsText = 98290;
constexpr int32_t kCutCellsText = 98291;
constexpr int32_t kFirstCutText = 98292;
constexpr int32_t kFilledCellsText = 97100;
constexpr int32_t kFirstFilledText = 97101;
constexpr int32_t kUnknownChoicesText = 97102;
constexpr int32_t kFirstUnknownText = 97103;
constexpr int32_t kTakenAsText = 97104;
constexpr int32_t kDroppedListsText = 97130;
constexpr int32_t kFirstDroppedText = 97131;
constexpr int32_t kLostReferencesText = 97132;
constexpr int32_t kFirstLostText = 97133;
constexpr int32_t kTwoReadingsText = 97300;
constexpr int32_t kFirstDifferingText = 97301;
constexpr int32_t kOtherReadingText = 97302;
constexpr int32_t kReplacedBytesText = 97315;
constexpr int32_t kRepeatsText = 97105;
constexpr int32_t kLeftOutRowsText = 97170;
constexpr int32_t kFirstLeftOutText = 97171;
constexpr int32_t kEmptyCellRowText = 97172;
constexpr int32_t kRepeatedRowsText = 97173;
constexpr int32_t kFirstRepeatedText = 97174;
constexpr int32_t kUncaptionedCellsText = 97175;
constexpr int32_t kFirstUncaptionedText = 97176;
constexpr int32_t kCellWordText = 97177;
constexpr int32_t kAsciiLettersText = 97420;
constexpr int32_t kFieldHoldsText = 97421;

void NoteCut(const std::string& caption) {
    if (g_run.tally.cutCells++ == 0) {
        g_run.tally.firstCutFile = g_run.file;
        g_run.tally.firstCutLine = g_run.line;
        g_run.tally.firstCutCaption = caption;
    }
}

}  // namespace

void Note(NotedCells& noted, std::string caption, std::string_view text, const std::string& value) {
    if (noted.count++ > 0) return;
    noted.file = g_run.file;
    noted.line = g_run.line;
    noted.caption = std::move(caption);
    noted.text = std::string(text);
    noted.value = value;
}

// Line breaks that a cell held and that became blanks: counted, and the
// first place named.
void NoteLineBreaks(size_t count, const std::string& caption) {
    if (count == 0) return;
    NotedCells& noted = g_run.tally.lineBreaks;
    if (noted.count == 0) {
        noted.file = g_run.file;
        noted.line = g_run.line;
        noted.caption = caption;
    }
    noted.count += static_cast<int32_t>(count);
}

// A file read one of two ways: which, and its first differing cell.
void NoteReadings(const std::string& file, const ListFileReadings& r, std::string caption) {
    if (!r.both) return;
    const std::string utf8 = "UTF-8", cp = CodePageName(r.codePage);
    g_run.tally.readings.push_back(
        {file, r.tookUtf8 ? utf8 : cp, r.tookUtf8 ? cp : utf8, r.line, std::move(caption), r.taken, r.other});
}

// `count` byte sequences of a file that were no character of its reading:
// counted, and the first place (`line`, the column's caption) named with the
// reading.
void NoteReplacedBytes(const std::string& file, size_t count, int32_t line, std::string caption,
                       const std::string& reading) {
    if (count == 0) return;
    NotedCells& noted = g_run.tally.replacedBytes;
    if (noted.count == 0) {
        noted.file = file;
        noted.line = line;
        noted.caption = std::move(caption);
        noted.value = reading;
    }
    noted.count += static_cast<int32_t>(count);
}

namespace {

void NoteCharacters(const std::function<std::string()>& caption, size_t count, std::string_view cell,
                    std::u16string_view held) {
    if (count == 0) return;
    ReplacedCharacterTally& t = g_run.tally;
    const bool first = t.characters == 0;
    t.characters += static_cast<int64_t>(count);
    if (!first) return;
    t.firstFile = g_run.file;
    t.firstLine = g_run.line;
    t.firstCaption = caption();
    t.firstText = std::string(cell);
    t.firstHeld = Utf16ToUtf8(held);
}

}  // namespace

void NoteReplacedCharacters(size_t count, std::string_view cell, std::u16string_view held) {
    NoteCharacters([] { return g_run.caption ? *g_run.caption : std::string(); }, count, cell, held);
}

void NoteReplacedCharacters(int16_t columnId, size_t count, std::string_view cell, std::u16string_view held) {
    NoteCharacters([&] { return g_run.captionOfId ? g_run.captionOfId(columnId) : std::string(); }, count, cell, held);
}

void NoteCutCell() {
    // A cell already cut at a NUL is one cut cell, whatever its field cuts.
    if (g_run.cellCut) return;
    g_run.cellCut = true;
    NoteCut(g_run.caption ? *g_run.caption : std::string());
}

void NoteCutAtNul() { NoteCutCell(); }

void NoteEmptyCell(const std::string& value) {
    // What the list's files write as nothing is what the cell held.
    if (value.empty()) return;
    EmptyCells& e = g_run.emptyCells;
    if (e.count++ > 0) return;
    e.caption = g_run.caption ? *g_run.caption : std::string();
    e.value = value;
}

void TellEmptyCells(bool rowInUse) {
    EmptyCells& e = g_run.emptyCells;
    if (rowInUse && e.count > 0) {
        NotedCells& noted = g_run.tally.filledCells;
        if (noted.count == 0) {
            noted.file = g_run.file;
            noted.line = g_run.line;
            noted.caption = std::move(e.caption);
            noted.value = std::move(e.value);
        }
        noted.count += e.count;
    }
    e = EmptyCells{};
}

void NoteCutCell(int16_t columnId) { NoteCut(g_run.captionOfId ? g_run.captionOfId(columnId) : std::string()); }

void NoteUnknownChoice(std::string_view cell, const std::string& taken) {
    Note(g_run.tally.unknownChoices, g_run.caption ? *g_run.caption : std::string(), cell, taken);
}

namespace {

// Every cell of a large contact file may pass here: only the first one's
// texts are made.
template <typename CaptionFn>
void NoteLetters(const CaptionFn& caption, std::string_view cell, std::u16string_view held) {
    NotedCells& noted = g_run.tally.asciiLetters;
    if (noted.count > 0) {
        ++noted.count;
        return;
    }
    Note(noted, caption(), cell, Utf16ToUtf8(held));
}

}  // namespace

void NoteAsciiLetters(std::string_view cell, std::u16string_view held) {
    NoteLetters([] { return g_run.caption ? *g_run.caption : std::string(); }, cell, held);
}

void NoteAsciiLetters(int16_t columnId, std::string_view cell, std::u16string_view held) {
    NoteLetters([&] { return g_run.captionOfId ? g_run.captionOfId(columnId) : std::string(); }, cell, held);
}

void NoteFilledCell(int16_t columnId, const std::string& value) {
    Note(g_run.tally.filledCells, g_run.captionOfId ? g_run.captionOfId(columnId) : std::string(), std::string_view(),
         value);
}

const ReplacedCharacterTally& ReplacedCharacters() { return g_run.tally; }

namespace {

// Where a reference of a row stood: the file, line and caption of its cell;
// for an entry of the document (or staged by no file), the list and the
// entry's number, with the caption the list's files give the column.
void SetPlace(NotedCells& noted, int kind, int32_t row, int16_t columnId, bool fromFile) {
    const ListKindColumns* columns = KindColumns(kind);
    const ListColumn* column = columns && columnId >= 0 ? StoringColumn(*columns, columnId) : nullptr;
    noted.caption = column ? column->caption.Text() : std::string();
    if (!fromFile || !IsListPortKind(kind) || g_run.places[static_cast<size_t>(kind)].file.empty()) {
        noted.file = KindName(kind) + " " + std::to_string(row);
        noted.line = 0;
        return;
    }
    const KindPlaces& places = g_run.places[static_cast<size_t>(kind)];
    noted.file = places.file;
    noted.line = ImportLineOfRow(kind, row);
    if (columnId >= 0 && static_cast<size_t>(columnId) < places.captions.size() &&
        !places.captions[static_cast<size_t>(columnId)].empty())
        noted.caption = places.captions[static_cast<size_t>(columnId)];
}

}  // namespace

void NoteDroppedList(int kind, int32_t row, bool fromFile, std::string_view name, std::string_view members) {
    NotedCells& noted = g_run.tally.droppedLists;
    if (noted.count++ > 0) return;
    SetPlace(noted, kind, row, fromFile ? kMemberNamesColumn : int16_t{-1}, fromFile);
    noted.text = std::string(fromFile ? members : std::string_view());
    noted.value = std::string(name);
}

void NoteLostReference(int kind, int32_t row, int16_t columnId, bool fromFile, std::string_view name) {
    NotedCells& noted = g_run.tally.lostReferences;
    if (noted.count++ > 0) return;
    SetPlace(noted, kind, row, columnId, fromFile);
    noted.text = std::string(name);
}

void NoteFilledReference(int kind, int32_t row, int16_t columnId, std::string_view value) {
    if (!IsListPortKind(kind) || columnId < 0 || value.empty()) return;
    const KindPlaces& places = g_run.places[static_cast<size_t>(kind)];
    const auto id = static_cast<size_t>(columnId);
    if (places.file.empty() || id >= places.captions.size() || places.captions[id].empty()) return;
    NotedCells& noted = g_run.tally.filledCells;
    if (noted.count++ > 0) return;
    SetPlace(noted, kind, row, columnId, true);
    noted.text.clear();
    noted.value = std::string(value);
}

void NoteLostSetting(std::string_view setting, std::string_view name) {
    NotedCells& noted = g_run.tally.lostReferences;
    if (noted.count++ > 0) return;
    noted.file = std::string(setting);
    noted.line = 0;
    noted.caption.clear();
    noted.text = std::string(name);
}

void ForgetImportNotes() {
    g_run.emptyCells = EmptyCells{};
    g_run.tally = ReplacedCharacterTally{};
    g_run.ignoredColumns.clear();
}

const std::vector<std::pair<std::string, std::vector<std::string>>>& IgnoredColumns() { return g_run.ignoredColumns; }

std::string TakeImportReport() {
    std::vector<std::string> parts;
    if (g_run.tally.characters > 0) {
        const ReplacedCharacterTally& t = g_run.tally;
        parts.push_back(GetLangText(kReplacedCharactersText) + " " + std::to_string(t.characters) + "\n" +
                        GetLangText(kFirstReplacedText) + " " + PlaceText(t.firstFile, t.firstLine, t.firstCaption) +
                        ": " + Quoted(t.firstText) + " " + GetLangText(kFieldHoldsText) + " " + Quoted(t.firstHeld));
    }
    if (g_run.tally.asciiLetters.count > 0) {
        const NotedCells& a = g_run.tally.asciiLetters;
        parts.push_back(GetLangText(kAsciiLettersText) + " " + std::to_string(a.count) + "\n" +
                        GetLangText(kFirstReplacedText) + " " + PlaceText(a.file, a.line, a.caption) + ": " +
                        Quoted(a.text) + " " + GetLangText(kFieldHoldsText) + " " + Quoted(a.value));
    }
    if (g_run.tally.replacedBytes.count > 0) {
        const NotedCells& b = g_run.tally.replacedBytes;
        parts.push_back(GetLangText(kReplacedBytesText) + " " + std::to_string(b.count) + "\n" +
                        GetLangText(kFirstReplacedText) + " " + PlaceText(b.file, b.line, b.caption) + "; " +
                        GetLangText(kOtherReadingText) + " " + b.value);
    }
    if (g_run.tally.lineBreaks.count > 0) {
        const NotedCells& b = g_run.tally.lineBreaks;
        parts.push_back(GetLangText(kLineBreaksText) + " " + std::to_string(b.count) + "\n" +
                        GetLangText(kFirstReplacedText) + " " + PlaceText(b.file, b.line, b.caption));
    }
    for (const ReadingNote& r : g_run.tally.readings)
        parts.push_back(GetLangText(kTwoReadingsText) + " " + r.taken + ": " + r.file + "\n" +
                        GetLangText(kFirstDifferingText) + " " + PlaceText(r.file, r.line, r.caption) + ": " +
                        Quoted(r.takenText) + "; " + GetLangText(kOtherReadingText) + " " + r.other + ": " +
                        Quoted(r.otherText));
    if (g_run.tally.cutCells > 0)
        parts.push_back(GetLangText(kCutCellsText) + " " + std::to_string(g_run.tally.cutCells) + "\n" +
                        GetLangText(kFirstCutText) + " " +
                        PlaceText(g_run.tally.firstCutFile, g_run.tally.firstCutLine, g_run.tally.firstCutCaption));
    if (g_run.tally.unknownChoices.count > 0) {
        const NotedCells& u = g_run.tally.unknownChoices;
        parts.push_back(GetLangText(kUnknownChoicesText) + " " + std::to_string(u.count) + "\n" +
                        GetLangText(kFirstUnknownText) + " " + PlaceText(u.file, u.line, u.caption) + ": " +
                        Quoted(u.text) + " " + GetLangText(kTakenAsText) + " " + Quoted(u.value));
    }
    if (g_run.tally.filledCells.count > 0) {
        const NotedCells& f = g_run.tally.filledCells;
        parts.push_back(GetLangText(kFilledCellsText) + " " + std::to_string(f.count) + "\n" +
                        GetLangText(kFirstFilledText) + " " + PlaceText(f.file, f.line, f.caption) + ": " +
                        Quoted(f.value));
    }
    // What rows of the files became.
    const auto rows = [&](const NotedCells& n, int32_t countKey, int32_t firstKey, const std::string& first) {
        if (n.count > 0)
            parts.push_back(GetLangText(countKey) + " " + std::to_string(n.count) + "\n" + GetLangText(firstKey) + " " +
                            first);
    };
    const NotedCells& uncaptioned = g_run.tally.uncaptionedCells;
    rows(uncaptioned, kUncaptionedCellsText, kFirstUncaptionedText,
         PlaceText(uncaptioned.file, uncaptioned.line, std::string()) + ", " + GetLangText(kCellWordText) + " " +
             uncaptioned.value + ": " + Quoted(uncaptioned.text));
    const NotedCells& leftOut = g_run.tally.leftOutRows;
    rows(leftOut, kLeftOutRowsText, kFirstLeftOutText,
         PlaceText(leftOut.file, leftOut.line, leftOut.caption) + " " + GetLangText(kEmptyCellRowText) + " " +
             leftOut.text);
    const NotedCells& repeated = g_run.tally.repeatedRows;
    rows(repeated, kRepeatedRowsText, kFirstRepeatedText,
         PlaceText(repeated.file, repeated.line, std::string()) + " " + GetLangText(kRepeatsText) + " " +
             GetLangText(kLineWordText) + " " + repeated.value + ": " + repeated.text);
    if (g_run.tally.droppedLists.count > 0) {
        const NotedCells& d = g_run.tally.droppedLists;
        std::string t = GetLangText(kDroppedListsText) + " " + std::to_string(d.count) + "\n" +
                        GetLangText(kFirstDroppedText) + " " + Quoted(d.value) + ", " +
                        PlaceText(d.file, d.line, d.caption);
        if (!d.caption.empty()) t += ": " + Quoted(d.text);
        parts.push_back(std::move(t));
    }
    if (g_run.tally.lostReferences.count > 0) {
        const NotedCells& r = g_run.tally.lostReferences;
        parts.push_back(GetLangText(kLostReferencesText) + " " + std::to_string(r.count) + "\n" +
                        GetLangText(kFirstLostText) + " " + PlaceText(r.file, r.line, r.caption) + ": " +
                        Quoted(r.text));
    }
    if (!g_run.ignoredColumns.empty()) {
        std::string t = GetLangText(kIgnoredColumnsText);
        for (const auto& [file, captions] : g_run.ignoredColumns) t += "\n" + file + ": " + QuotedList(captions);
        parts.push_back(std::move(t));
    }
    std::string text;
    for (const std::string& p : parts) text += (text.empty() ? "" : "\n\n") + p;
    ForgetImportNotes();
    return text;
}

void ReportReplacedCharacters() {
    if (const std::string text = TakeImportReport(); !text.empty()) MsgBox(text);
}

}  // namespace vq
