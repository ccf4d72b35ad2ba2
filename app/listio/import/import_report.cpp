#include "listio/import/import_report.h"

#include <functional>
#include <string>

#include "datamodel/conversions.h"
#include "datamodel/lang_text.h"
#include "listio/columns/column_cells.h"
#include "listio/columns/list_columns.h"
#include "listio/import/import_run.h"
#include "listio/import/import_texts.h"
#include "listio/reading/list_file_text.h"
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
constexpr int32_t kContraryCellsText = 97304;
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

// Adds `count` to a sort of note; the first of them gives its place.
void AddNoted(NotedCells& noted, size_t count, const std::string& file, int32_t line, std::string caption,
              std::string value = {}) {
    if (noted.count == 0) {
        noted.file = file;
        noted.line = line;
        noted.caption = std::move(caption);
        noted.value = std::move(value);
    }
    noted.count += static_cast<int32_t>(count);
}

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
    AddNoted(g_run.tally.lineBreaks, count, g_run.file, g_run.line, caption);
}

// A file read one of two ways: which, the cell shown, and the cells that
// favour the other reading.
void NoteReadings(const std::string& file, const ListFileReadings& r,
                  const std::function<std::string(size_t)>& captionOf) {
    if (!r.both) return;
    const std::string utf8 = "UTF-8", cp = CodePageName(r.codePage);
    ReadingNote note{file,
                     r.tookUtf8 ? utf8 : cp,
                     r.tookUtf8 ? cp : utf8,
                     r.bothLikely,
                     {r.line, captionOf(r.cell), r.taken, r.other},
                     r.contrary,
                     {}};
    for (const ReadingCell& c : r.contraryCells)
        note.contraryCells.push_back({c.line, captionOf(c.cell), c.taken, c.other});
    g_run.tally.readings.push_back(std::move(note));
}

// `count` byte sequences of a file that were no character of its reading:
// counted, and the first place (`line`, the column's caption) named with the
// reading.
void NoteReplacedBytes(const std::string& file, size_t count, int32_t line, std::string caption,
                       const std::string& reading) {
    if (count == 0) return;
    AddNoted(g_run.tally.replacedBytes, count, file, line, std::move(caption), reading);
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
    if (rowInUse && e.count > 0)
        AddNoted(g_run.tally.filledCells, static_cast<size_t>(e.count), g_run.file, g_run.line, std::move(e.caption),
                 std::move(e.value));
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
    // A sort of note: how many, and its first place and texts.
    const auto part = [&](int64_t count, int32_t countKey, int32_t firstKey, const std::string& first) {
        if (count > 0)
            parts.push_back(GetLangText(countKey) + " " + std::to_string(count) + "\n" + GetLangText(firstKey) + " " +
                            first);
    };
    const ReplacedCharacterTally& t = g_run.tally;
    part(t.characters, kReplacedCharactersText, kFirstReplacedText,
         PlaceText(t.firstFile, t.firstLine, t.firstCaption) + ": " + Quoted(t.firstText) + " " +
             GetLangText(kFieldHoldsText) + " " + Quoted(t.firstHeld));
    const NotedCells& a = t.asciiLetters;
    part(a.count, kAsciiLettersText, kFirstReplacedText,
         PlaceText(a.file, a.line, a.caption) + ": " + Quoted(a.text) + " " + GetLangText(kFieldHoldsText) + " " +
             Quoted(a.value));
    const NotedCells& bytes = t.replacedBytes;
    part(bytes.count, kReplacedBytesText, kFirstReplacedText,
         PlaceText(bytes.file, bytes.line, bytes.caption) + "; " + GetLangText(kOtherReadingText) + " " + bytes.value);
    const NotedCells& breaks = t.lineBreaks;
    part(breaks.count, kLineBreaksText, kFirstReplacedText, PlaceText(breaks.file, breaks.line, breaks.caption));
    for (const ReadingNote& r : t.readings) {
        const auto cell = [&](const ReadingNoteCell& c) {
            return PlaceText(r.file, c.line, c.caption) + ": " + Quoted(c.takenText) + "; " +
                   GetLangText(kOtherReadingText) + " " + r.other + ": " + Quoted(c.otherText);
        };
        std::string note = GetLangText(kTwoReadingsText) + " " + r.taken + ": " + r.file + "\n" +
                           GetLangText(r.doubtful ? kDoubtfulCellText : kFirstDifferingText) + " " + cell(r.shown);
        if (r.contrary > 0) {
            note += "\n" + GetLangText(kContraryCellsText) + " " + std::to_string(r.contrary);
            for (const ReadingNoteCell& c : r.contraryCells) note += "\n" + cell(c);
        }
        parts.push_back(std::move(note));
    }
    part(t.cutCells, kCutCellsText, kFirstCutText, PlaceText(t.firstCutFile, t.firstCutLine, t.firstCutCaption));
    const NotedCells& u = t.unknownChoices;
    part(u.count, kUnknownChoicesText, kFirstUnknownText,
         PlaceText(u.file, u.line, u.caption) + ": " + Quoted(u.text) + " " + GetLangText(kTakenAsText) + " " +
             Quoted(u.value));
    const NotedCells& f = t.filledCells;
    part(f.count, kFilledCellsText, kFirstFilledText, PlaceText(f.file, f.line, f.caption) + ": " + Quoted(f.value));
    // What rows of the files became.
    const NotedCells& uncaptioned = t.uncaptionedCells;
    part(uncaptioned.count, kUncaptionedCellsText, kFirstUncaptionedText,
         PlaceText(uncaptioned.file, uncaptioned.line, std::string()) + ", " + GetLangText(kCellWordText) + " " +
             uncaptioned.value + ": " + Quoted(uncaptioned.text));
    const NotedCells& leftOut = t.leftOutRows;
    part(leftOut.count, kLeftOutRowsText, kFirstLeftOutText,
         PlaceText(leftOut.file, leftOut.line, leftOut.caption) + " " + GetLangText(kEmptyCellRowText) + " " +
             leftOut.text);
    const NotedCells& repeated = t.repeatedRows;
    part(repeated.count, kRepeatedRowsText, kFirstRepeatedText,
         PlaceText(repeated.file, repeated.line, std::string()) + " " + GetLangText(kRepeatsText) + " " +
             GetLangText(kLineWordText) + " " + repeated.value + ": " + repeated.text);
    const NotedCells& d = t.droppedLists;
    part(d.count, kDroppedListsText, kFirstDroppedText,
         Quoted(d.value) + ", " + PlaceText(d.file, d.line, d.caption) +
             (d.caption.empty() ? std::string() : ": " + Quoted(d.text)));
    const NotedCells& lost = t.lostReferences;
    part(lost.count, kLostReferencesText, kFirstLostText,
         PlaceText(lost.file, lost.line, lost.caption) + ": " + Quoted(lost.text));
    if (!g_run.ignoredColumns.empty()) {
        std::string ignored = GetLangText(kIgnoredColumnsText);
        for (const auto& [file, captions] : g_run.ignoredColumns) ignored += "\n" + file + ": " + QuotedList(captions);
        parts.push_back(std::move(ignored));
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
