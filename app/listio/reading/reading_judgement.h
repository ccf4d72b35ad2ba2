// Which of the two readings of a list file's bytes holds names as people type
// them: the bytes as UTF-8, or in the system code page. Each cell whose two
// readings differ is judged on its own (ReadingWeigher): it clearly favours
// the reading that weighs clearly less (but never one that alone holds a
// sure sign), surely where only the other holds a sure sign, or it is a
// close call. The file weighs how much evidence its cells give either way,
// each cell once however often it repeats:
// - a file of a few such cells takes a reading with no question only where a
//   cell surely favours it and none clearly the other: the margin of one
//   ordinary name is no ground, as both readings are text somebody could
//   write;
// - a file of more takes the reading its cells favour where those outweigh
//   the contrary ones by far, and names the contrary ones; under a
//   double-byte code page only the cells that clearly favour it count for
//   that, as close calls there lean either way by chance; what UTF-8's
//   characters the data file cannot hold weigh against it is set aside
//   where no cell then leans to the code page; where no cell leans to the
//   other reading at all, clear cells one short of the evidence needed take
//   it beside close calls that make it up (the code page's beside cells
//   weighed alike too);
// - where cells lean both ways and the file is still a close call, the clear
//   cells of the code page take it where they outnumber UTF-8's (none sure)
//   by kCodePageOutnumbers (under a double-byte code page by
//   kCodePageOutnumbersDoubleByte), or by kCodePageSureOutnumbers where one
//   of them is sure and more cells lean to it, and under a double-byte code
//   page UTF-8's where they outnumber the code page's (none sure) by
//   kUtf8Outnumbers (under Windows-932 by kUtf8OutnumbersWindows932);
// - anything else is a close call: a person should choose, the likelier
//   reading offered first (in a file of more than a few cells the one more of
//   its cells lean to), beside the cell that makes the file doubtful.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/codepage.h"

namespace vq {

// A cell favours a reading clearly when the other weighs at least this much
// more: about one odd sign.
inline constexpr int kClearlyLighter = 6;
// Under a double-byte code page, the program's own exports are the commonest
// list file: in a close call of a few cells, UTF-8 is the likelier only
// where its cells weigh this much less.
inline constexpr int kClearlyLighterThanExport = 8;
// Under Big5, UTF-8's Hangul, CJK characters and letters of alphabets
// beside Latin (the leads C9 and above) read as ideographs of its second
// level, which names seldom hold: a cell of them is more often UTF-8 than an
// export, and this much less is enough (Korean and Chinese names in UTF-8
// are offered as written first).
inline constexpr int kClearlyLighterThanBig5Export = 6;
inline int ClearlyLighterThanExport(CodePage cp) {
    return cp == CodePage::Big5 ? kClearlyLighterThanBig5Export : kClearlyLighterThanExport;
}
// A file of at most this many distinct cells whose readings differ is a few:
// only a sure sign takes it with no question.
inline constexpr int64_t kFewCells = 3;
// What a cell that surely favours a reading counts, against one that clearly
// does (1).
inline constexpr int64_t kSureCellEvidence = 3;
// A file of more cells takes a reading with no question where the evidence
// for it is at least this much, and where some cells favour the other, at
// least kFarOutweighs times their number and this much more.
inline constexpr int64_t kEnoughEvidence = 4;
inline constexpr int64_t kFarOutweighs = 5;
// Where cells lean both ways, how many more clear cells than the other
// reading's (none sure) take the file. The code page's own text read as
// UTF-8 makes a cell that clearly favours UTF-8 now and then (a letter glued
// to a sign reads as one letter); under a double-byte code page UTF-8's
// letters read as the code page's ideographs and syllables make cells that
// clearly favour the code page as well (up to three more of them than of
// UTF-8's own in a file of ten), while under a single-byte one UTF-8's text
// holds a sure sign in nearly every cell.
inline constexpr int64_t kUtf8Outnumbers = 2;
// Windows-932's own text of a kanji before a Greek or Cyrillic letter makes
// a cell that clearly favours UTF-8 now and then (in a file of ten, up to
// three more such cells than cells that clearly favour the code page).
inline constexpr int64_t kUtf8OutnumbersWindows932 = 4;
// The code page's clear cells take the file where they outnumber UTF-8's by
// the evidence a file needs: under a single-byte code page a UTF-8 file's
// sure signs bar it anyway. Under a double-byte one by one more than a UTF-8
// file of ten makes by chance: its letters beside signs make up to five more
// cells that clearly favour the code page than UTF-8's own ("¹ر¹" reads as
// Windows-949's syllables, seven such cells against two).
inline constexpr int64_t kCodePageOutnumbers = kEnoughEvidence;
inline constexpr int64_t kCodePageOutnumbersDoubleByte = 6;
// A cell that surely favours the code page is no chance (UTF-8's reading
// holds what nobody types): where one does, none surely favours UTF-8 and
// more cells lean to the code page (under a double-byte one, or more lean to
// it clearly: its close calls lean either way by chance), its clear cells take
// the file where they outnumber UTF-8's by this much, the sure one counting
// kSureCellEvidence.
inline constexpr int64_t kCodePageSureOutnumbers = 2;
// How many of the cells that favour each reading are kept by their place.
inline constexpr size_t kKeptCellPlaces = 5;

// The cells that favour one reading.
struct CellsFavouring {
    // Distinct cells that clearly favour it; of those, the ones that surely do.
    int64_t clear = 0;
    int64_t sure = 0;
    // How far the close calls that lean to it lean, summed: so many of them
    // count as one clear cell as lean kClearlyLighter in all.
    int64_t closeLean = 0;
    // The cells that lean to it, clearly or in a close call.
    int64_t leaning = 0;
    // The first of the clear ones, by the byte where the cell's first
    // differing stretch begins.
    std::vector<size_t> firstPlaces;
    int64_t ClearEvidence() const { return clear + (kSureCellEvidence - 1) * sure; }
    int64_t Evidence() const { return ClearEvidence() + closeLean / kClearlyLighter; }
    bool operator==(const CellsFavouring&) const = default;
};

struct ReadingWeights {
    // Distinct cells whose readings differ (the names a "|" or a ";" parts in
    // a cell count apart; a cell repeated counts once).
    int64_t cells = 0;
    CellsFavouring utf8;
    CellsFavouring codePage;
    // Of the cells that favour UTF-8, those by ClearlyLighterThanExport or
    // surely, and those the code page reads in a form its own text seldom
    // takes (Big5's and GB2312's second level, Windows-949's syllables
    // beyond KS X 1001 whose lead is a continuation byte of UTF-8,
    // Windows-932's kanji glued to a half-width katakana and its half-width
    // katakana of UTF-8's Greek and Cyrillic) by kClearlyLighterThanExport,
    // or seldomest (Windows-949's and Windows-932's signs among ideographs
    // and syllables) by kClearlyLighter, with what the data file cannot hold
    // set aside.
    int64_t utf8BeyondExports = 0;
    // The cells whose code page's reading takes the form of an export of a
    // name decorated with a sign (StretchWeights::codePageExportForm).
    int64_t codePageExportForm = 0;
    // Under a double-byte code page, how far the close calls that lean to
    // UTF-8 lean where the code page's reading takes a form its own text
    // seldom takes (SeldomCodePageForm), summed.
    int64_t utf8SeldomFormCloseLean = 0;
    // The cells that favour UTF-8 with the weight of the characters of its
    // reading the data file cannot hold set aside (under a single-byte code
    // page only in a cell where they are two or more), and how many cells
    // then lean to the code page.
    CellsFavouring utf8Held;
    int64_t codePageLeaningHeld = 0;
    // How the cells lean: per cell its code-page reading's weight less its
    // UTF-8 reading's, no more than kClearlyLighter either way, summed.
    int64_t lean = 0;
    // Of the close calls, those whose code page's reading alone holds a sure
    // sign, less those whose UTF-8 reading alone does.
    int64_t closeSureAgainstCodePage = 0;
    // The cells that lean furthest to the code page and to UTF-8 (the
    // lowest and the highest of the differences above), by their place as
    // above.
    size_t furthestToCodePage = 0;
    size_t furthestToUtf8 = 0;
    // Every byte sequence has a character in the code page.
    bool codePageWhole = true;
    // The bytes are well-formed UTF-8 (no overlong forms, no surrogates,
    // nothing beyond U+10FFFF); when not, the rest tells nothing.
    bool utf8Whole = true;
    bool operator==(const ReadingWeights&) const = default;
};

// Whether weighed stretches are kept and looked up: the judgement is the same
// either way, only the time differs.
enum class StretchTable { Kept, None };

// Weighs both readings of `bytes`, whose first byte beyond ASCII is at
// `firstHigh`, cell by cell, and tells whether they are well-formed UTF-8
// (looked at in the same walk). Only the stretches beyond ASCII are decoded,
// one character at a time, with no buffer for the text. After the first byte
// sequence the code page has no character for, only the UTF-8 form is looked
// at.
ReadingWeights WeighReadings(std::string_view bytes, size_t firstHigh, CodePage cp,
                             StretchTable table = StretchTable::Kept);

struct ReadingChoice {
    bool utf8 = false;   // UTF-8 is the likelier reading
    bool close = false;  // the cells do not decide: a person should choose
    // The cell that makes the file doubtful (the one that leans furthest to
    // the other reading, a contrary cell or the closest call), by its place.
    size_t doubtful = 0;
    // The cells that clearly favour the other reading: how many, and the
    // places of the first.
    int64_t contrary = 0;
    std::vector<size_t> contraryPlaces;
    bool operator==(const ReadingChoice&) const = default;
};

// The reading the cells decide, or in a close call the likelier: in a file
// of more than a few cells the one more of its cells lean to; else, or where
// as many lean each way, the one whose cells give more evidence; where
// neither's do, a double-byte code page's (the program writes its list files
// so), or under a single-byte one the one fewer close calls hold a sure sign
// against, else the one the cells lean towards, UTF-8 where they lean neither
// way (spreadsheets and scripts write so).
ReadingChoice ChooseReading(const ReadingWeights& w, CodePage cp);

}  // namespace vq
