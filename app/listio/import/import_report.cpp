/*
 * Gathers what an import run noted into one message. The Note functions each fill a record under
 * the run's notes.told: the commit's go through SetPlace, which turns a kind, row and column into
 * a file, line and caption, while the driver's pass their places in ready. TakeImportReport then
 * turns the records into paragraphs in a fixed order, joins them and empties the notes.
 * ReportImportNotes shows that text in a message box. Because taking the report clears the notes,
 * whichever caller takes them first is the one that tells them.
 */
#include "listio/import/import_report.h"

#include <functional>
#include <string>

#include "datamodel/conversions.h"
#include "datamodel/lang_text.h"
#include "listio/columns/list_columns.h"
#include "listio/import/import_texts.h"
#include "listio/reading/list_file_text.h"
#include "platform/codepage.h"
#include "platform/message_box.h"

namespace vq {
namespace {

// Ids for GetLangText. Most sorts of note use two: one labels the count, the other the first
// place. kFirstReplacedText serves four sorts: replaced characters, ASCII letters, replaced bytes
// and line breaks.
constexpr int32_t kReplacedCharactersText = 98222;
constexpr int32_t kFirstReplacedText = 98223;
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
constexpr int32_t kOtherReadingText = 97302;
constexpr int32_t kContraryCellsText = 97304;
constexpr int32_t kReplacedBytesText = 97315;
constexpr int32_t kKeptCellsText = 97108;
constexpr int32_t kFirstKeptText = 97109;
constexpr int32_t kNulCutsText = 97110;
constexpr int32_t kFirstNulCutText = 97111;
constexpr int32_t kUntakenCellsText = 97112;
constexpr int32_t kFirstUntakenText = 97113;
constexpr int32_t kDecidedByText = 97114;
constexpr int32_t kRoundedNumbersText = 97115;
constexpr int32_t kFirstRoundedText = 97116;
constexpr int32_t kOtherTypeWordsText = 97117;
constexpr int32_t kFirstOtherTypeWordText = 97118;
constexpr int32_t kHeaderlessFileText = 98297;
constexpr int32_t kLongHeaderLineText = 98298;
constexpr int32_t kLeftOutRowsText = 97170;
constexpr int32_t kFirstLeftOutText = 97171;
constexpr int32_t kEmptyCellRowText = 97172;
constexpr int32_t kRepeatedRowsText = 97173;
constexpr int32_t kFirstRepeatedText = 97174;
constexpr int32_t kUncaptionedCellsText = 97175;
constexpr int32_t kFirstUncaptionedText = 97176;
constexpr int32_t kCellWordText = 97177;
constexpr int32_t kAsciiLettersText = 97420;

}  // namespace

// A file that had only one reading leaves no note. Otherwise the two readings are UTF-8 and the
// code page of r, and tookUtf8 decides which is named as taken and which as the other.
void NoteReadings(ImportNotes& notes, const std::string& file, const ListFileReadings& r,
                  const std::function<std::string(size_t)>& captionOf) {
    if (!r.both) return;
    const std::string utf8 = "UTF-8", cp = CodePageName(r.codePage);
    // Filled by position, so the order here must follow the declaration of ReadingNote. The last
    // member starts empty and is filled by the loop below.
    ReadingNote note{file,
                     r.tookUtf8 ? utf8 : cp,
                     r.tookUtf8 ? cp : utf8,
                     r.bothLikely,
                     {r.line, captionOf(r.cell), r.taken, r.other},
                     r.contrary,
                     {}};
    // Captions are looked up now, so the report later needs only the note, not the readings or
    // captionOf. The number told comes from r.contrary, not from the length of this list.
    for (const ReadingCell& c : r.contraryCells)
        note.contraryCells.push_back({c.line, captionOf(c.cell), c.taken, c.other});
    notes.readings.push_back(std::move(note));
}

void NoteReplacedBytes(ImportNotes& notes, const std::string& file, size_t count, int32_t line, std::string caption,
                       const std::string& reading) {
    // Counts byte sequences, not calls, so one call can add many. The name of the reading goes
    // into value, which the report prints without quotes; text is not set.
    CountNote(notes.replacedBytes, count, [&](NotedCells& noted) {
        noted.file = file;
        noted.line = line;
        noted.caption = std::move(caption);
        noted.value = reading;
    });
}

namespace {

// Where a reference of a row stood: the file, line and caption of its cell;
// for an entry of the document (or staged by no file), the list and the
// entry's number, with the caption the list's files give the column.
void SetPlace(const ImportRun& run, NotedCells& noted, int kind, int32_t row, int16_t columnId, bool fromFile) {
    // The caption the list's files give the column is the default, and stays when the file's own
    // header offers none. It is empty for a kind without columns, a negative columnId or a column
    // that is not found.
    const ListKindColumns* columns = KindColumns(kind);
    const ListColumn* column = columns && columnId >= 0 ? StoringColumn(*columns, columnId) : nullptr;
    noted.caption = column ? column->caption.Text() : std::string();
    if (!fromFile || !IsListPortKind(kind) || run.places[static_cast<size_t>(kind)].file.empty()) {
        noted.file = KindName(kind) + " " + std::to_string(row);
        noted.line = 0;
        return;
    }
    const KindPlaces& places = run.places[static_cast<size_t>(kind)];
    noted.file = places.file;
    noted.line = ImportLineOfRow(run, kind, row);
    // The header may have lacked this column or ended before its id, so both the size and the text
    // are checked before the file's caption replaces the default.
    if (columnId >= 0 && static_cast<size_t>(columnId) < places.captions.size() &&
        !places.captions[static_cast<size_t>(columnId)].empty())
        noted.caption = places.captions[static_cast<size_t>(columnId)];
}

}  // namespace

void NoteDroppedList(ImportRun& run, int kind, int32_t row, bool fromFile, std::string_view name,
                     std::string_view members) {
    CountNote(run.notes.told.droppedLists, 1, [&](NotedCells& noted) {
        // Without a file the column is -1, so SetPlace leaves the caption empty. The report takes
        // that as the sign to leave out the members.
        SetPlace(run, noted, kind, row, fromFile ? kMemberNamesColumn : int16_t{-1}, fromFile);
        noted.text = std::string(fromFile ? members : std::string_view());
        noted.value = std::string(name);
    });
}

void NoteLostReference(ImportRun& run, int kind, int32_t row, int16_t columnId, bool fromFile, std::string_view name) {
    CountNote(run.notes.told.lostReferences, 1, [&](NotedCells& noted) {
        SetPlace(run, noted, kind, row, columnId, fromFile);
        // Copied, because the note is read at the end of the run, when the text behind the view
        // may be gone.
        noted.text = std::string(name);
    });
}

void NoteFilledReference(ImportRun& run, int kind, int32_t row, int16_t columnId, std::string_view value) {
    // The kind is checked here before it indexes places, and the column before its cast to an
    // unsigned index, where -1 would become a huge number.
    if (!IsListPortKind(kind) || columnId < 0 || value.empty()) return;
    const KindPlaces& places = run.places[static_cast<size_t>(kind)];
    const auto id = static_cast<size_t>(columnId);
    // Stricter than SetPlace, which would fall back to the default caption: here a column the
    // file's header did not name ends the call, and nothing is counted.
    if (places.file.empty() || id >= places.captions.size() || places.captions[id].empty()) return;
    CountNote(run.notes.told.filledCells, 1, [&](NotedCells& noted) {
        SetPlace(run, noted, kind, row, columnId, true);
        noted.text.clear();
        noted.value = std::string(value);
    });
}

void NoteLostSetting(ImportRun& run, std::string_view setting, std::string_view name) {
    CountNote(run.notes.told.lostReferences, 1, [&](NotedCells& noted) {
        noted.file = std::string(setting);
        noted.line = 0;
        noted.caption.clear();
        noted.text = std::string(name);
    });
}

// Only these four members are reset; the rest of run.notes, and the run's staging, conflicts and
// failed files, stay as they are.
void ForgetImportNotes(ImportRun& run) {
    run.notes.emptyCells = EmptyCells{};
    run.notes.keptCells = EmptyCells{};
    run.notes.decidedCell.clear();
    run.notes.told = ImportNotes{};
}

std::string TakeImportReport(ImportRun& run) {
    std::vector<std::string> parts;
    // A sort of note: how many, and its first place and texts.
    const auto part = [&](const NotedCells& noted, int32_t countKey, int32_t firstKey, const std::string& first) {
        // A sort with count 0 adds no paragraph, though its first text was already built from
        // empty fields by the caller. With count 3 the paragraph is the count label and "3", then
        // on a new line the first label and the place.
        if (noted.count > 0)
            parts.push_back(GetLangText(countKey) + " " + std::to_string(noted.count) + "\n" + GetLangText(firstKey) +
                            " " + first);
    };
    // A cell and what its field holds.
    const auto held = [](const NotedCells& n) {
        return PlaceText(n.file, n.line, n.caption) + ": " + Quoted(n.text) + " " + GetLangText(kFieldHoldsText) + " " +
               Quoted(n.value);
    };
    const ImportNotes& t = run.notes.told;
    // One paragraph for each such file, not a count with a first place, so every file is named.
    for (const std::string& file : t.headerlessFiles)
        parts.push_back(GetLangText(kHeaderlessFileText) + " " + file + "\n" + GetLangText(kLongHeaderLineText));
    part(t.replacedCharacters, kReplacedCharactersText, kFirstReplacedText, held(t.replacedCharacters));
    part(t.asciiLetters, kAsciiLettersText, kFirstReplacedText, held(t.asciiLetters));
    const NotedCells& bytes = t.replacedBytes;
    part(bytes, kReplacedBytesText, kFirstReplacedText,
         PlaceText(bytes.file, bytes.line, bytes.caption) + "; " + GetLangText(kOtherReadingText) + " " + bytes.value);
    const NotedCells& breaks = t.lineBreaks;
    part(breaks, kLineBreaksText, kFirstReplacedText, PlaceText(breaks.file, breaks.line, breaks.caption));
    for (const ReadingNote& r : t.readings) {
        const auto cell = [&](const ReadingNoteCell& c) {
            return PlaceText(r.file, c.line, c.caption) + ": " + Quoted(c.takenText) + "; " +
                   GetLangText(kOtherReadingText) + " " + r.other + ": " + Quoted(c.otherText);
        };
        // Each reading note gets a paragraph of its own. The doubtful flag only changes the label
        // before the shown cell; the contrary cells follow, one a line, after their count.
        std::string note = GetLangText(kTwoReadingsText) + " " + r.taken + ": " + r.file + "\n" +
                           GetLangText(r.doubtful ? kDoubtfulCellText : kFirstDifferingText) + " " + cell(r.shown);
        if (r.contrary > 0) {
            note += "\n" + GetLangText(kContraryCellsText) + " " + std::to_string(r.contrary);
            for (const ReadingNoteCell& c : r.contraryCells) note += "\n" + cell(c);
        }
        parts.push_back(std::move(note));
    }
    const NotedCells& cut = t.cutCells;
    part(cut, kCutCellsText, kFirstCutText, PlaceText(cut.file, cut.line, cut.caption));
    const NotedCells& nul = t.nulCuts;
    part(nul, kNulCutsText, kFirstNulCutText, PlaceText(nul.file, nul.line, nul.caption) + ": " + Quoted(nul.text));
    // A cell and the value it was read as.
    const auto readAs = [](const NotedCells& n) {
        return PlaceText(n.file, n.line, n.caption) + ": " + Quoted(n.text) + " " + GetLangText(kTakenAsText) + " " +
               Quoted(n.value);
    };
    part(t.unknownChoices, kUnknownChoicesText, kFirstUnknownText, readAs(t.unknownChoices));
    part(t.otherTypeWords, kOtherTypeWordsText, kFirstOtherTypeWordText, readAs(t.otherTypeWords));
    part(t.roundedNumbers, kRoundedNumbersText, kFirstRoundedText, readAs(t.roundedNumbers));
    const NotedCells& untaken = t.untakenCells;
    part(untaken, kUntakenCellsText, kFirstUntakenText,
         PlaceText(untaken.file, untaken.line, untaken.caption) + ": " + Quoted(untaken.text) + ", " +
             GetLangText(kDecidedByText) + " " + Quoted(untaken.value));
    const NotedCells& f = t.filledCells;
    part(f, kFilledCellsText, kFirstFilledText, PlaceText(f.file, f.line, f.caption) + ": " + Quoted(f.value));
    const NotedCells& kept = t.keptCells;
    part(kept, kKeptCellsText, kFirstKeptText,
         PlaceText(kept.file, kept.line, kept.caption) + ": " + Quoted(kept.value));
    // What rows of the files became.
    const NotedCells& uncaptioned = t.uncaptionedCells;
    // The caption is passed empty, since these cells have none; the value after the cell word
    // tells which cell is meant.
    part(uncaptioned, kUncaptionedCellsText, kFirstUncaptionedText,
         PlaceText(uncaptioned.file, uncaptioned.line, std::string()) + ", " + GetLangText(kCellWordText) + " " +
             uncaptioned.value + ": " + Quoted(uncaptioned.text));
    const NotedCells& leftOut = t.leftOutRows;
    part(leftOut, kLeftOutRowsText, kFirstLeftOutText,
         PlaceText(leftOut.file, leftOut.line, leftOut.caption) + " " + GetLangText(kEmptyCellRowText) + " " +
             leftOut.text);
    const NotedCells& repeated = t.repeatedRows;
    // Here value is the line number of the earlier row, so it follows the word for a line; text is
    // added without quotes.
    part(repeated, kRepeatedRowsText, kFirstRepeatedText,
         PlaceText(repeated.file, repeated.line, std::string()) + " " + GetLangText(kRepeatsText) + " " +
             GetLangText(kLineWordText) + " " + repeated.value + ": " + repeated.text);
    const NotedCells& d = t.droppedLists;
    // An empty caption means the list came from no file, and then only its name and place are
    // told. Otherwise the quoted members follow the place.
    part(d, kDroppedListsText, kFirstDroppedText,
         Quoted(d.value) + ", " + PlaceText(d.file, d.line, d.caption) +
             (d.caption.empty() ? std::string() : ": " + Quoted(d.text)));
    const NotedCells& lost = t.lostReferences;
    part(lost, kLostReferencesText, kFirstLostText,
         PlaceText(lost.file, lost.line, lost.caption) + ": " + Quoted(lost.text));
    if (!t.ignoredColumns.empty()) {
        std::string ignored = GetLangText(kIgnoredColumnsText);
        for (const auto& [file, captions] : t.ignoredColumns) ignored += "\n" + file + ": " + QuotedList(captions);
        parts.push_back(std::move(ignored));
    }
    std::string text;
    // The blank line goes only between paragraphs: parts A and B give A, an empty line, B. With no
    // parts the text stays empty, which callers read as nothing to tell.
    for (const std::string& p : parts) text += (text.empty() ? "" : "\n\n") + p;
    // Must come after the paragraphs are built, since t and the names bound to its members refer
    // into the notes being cleared. The text holds its own copy.
    ForgetImportNotes(run);
    return text;
}

void ReportImportNotes(ImportRun& run) {
    // A text already taken through TakeImportReport is not shown again, and an empty one opens no
    // box.
    if (const std::string text = TakeImportReport(run); !text.empty()) MsgBox(text);
}

}  // namespace vq
