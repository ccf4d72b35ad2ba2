// The columns of list files, one table per list kind, and the five per-kind
// operations that the import and export drivers call: which column a header
// caption names, storing one cell into the staging, the header and row lines
// of an export, and the texts of coded values.
//
// A kind's table lists its columns in file order. Each column has an id
// (0 the row number, above 0 the data columns), its caption, how the export
// writes it for an entry of WorkingData and how the import stores a cell of
// it. Captions and coded values are language texts: a file reads in the
// language of its header (file_language.h).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "listio/columns/cell_notes.h"
#include "listio/columns/staged_lists.h"

namespace vq {

// A language text (of section OTHER, or OPTION) or a fixed text.
struct TextRef {
    const char* fixed = nullptr;
    int32_t key = 0;
    bool option = false;
    std::string Text() const;
};
// A caption: one text, or two texts joined by `join`.
struct Caption {
    TextRef first;
    const char* join = nullptr;
    TextRef second;
    bool Empty() const { return first.fixed == nullptr && first.key == 0; }
    std::string Text() const;
};
constexpr Caption LangCaption(int32_t key) { return Caption{TextRef{nullptr, key, false}}; }
constexpr Caption OptionCaption(int32_t key) { return Caption{TextRef{nullptr, key, true}}; }
constexpr Caption FixedCaption(const char* text) { return Caption{TextRef{text, 0, false}}; }
constexpr Caption JoinedCaption(int32_t a, const char* join, int32_t b) {
    return Caption{TextRef{nullptr, a, false}, join, TextRef{nullptr, b, false}};
}

// The staging entry that the cells of one file row go to, and what the row
// leaves for its end.
struct ImportRowTarget {
    ImportStaging& staging;
    // What storing the row's cells changed or filled, at the cell's place.
    CellNotes& notes;
    int kind = 0;
    int32_t index = 0;  // 0-based entry: row - 1
    // Channels: the transmit cell, turned into direction and offset once the
    // whole row is stored (so it works whatever the column order).
    bool hasTx = false;
    double tx = 0;
    // Channels: the busy lock cell and the family of channel types whose
    // words it holds (0 analog, 1 digital, -1 neither), which the row's
    // check compares with the row's type once the whole row is stored.
    std::string_view busyLock;
    int8_t busyLockWords = -1;
    // Bit id: the file has column id, and the row's cell of it is not empty
    // (set by the driver).
    uint64_t present = 0;
    uint64_t given = 0;
    // The layout of the file's header (HeaderLayout): 0 the list's own.
    int layout = 0;
    bool Present(int id) const { return id >= 0 && id < 64 && (present >> id & 1) != 0; }
    bool Given(int id) const { return id >= 0 && id < 64 && (given >> id & 1) != 0; }
};

struct ListColumn {
    int16_t id = -1;
    // Written by the export and read by the import.
    Caption caption;
    // Read by the import too, and tried before every `caption` of the kind
    // (contacts: the language texts of the fixed English captions).
    Caption langCaption;
    // Written only when SameName is above 0.
    bool sameNameOnly = false;
    // Contacts: written only when this extended switch is on (-1 always).
    int8_t contactSwitch = -1;
    // The cell of entry `index` (0-based) of WorkingData; null: never written.
    std::string (*exportText)(int32_t index) = nullptr;
    // Stores a cell as worked out (WorkedCell), or as the file gives it
    // (wholeCell); null: the id has no action (the row number).
    void (*importCell)(ImportRowTarget& target, std::string_view cell) = nullptr;
    // A text field of plain ASCII (its letters take their nearest ASCII
    // form): its width in bytes; 0 for any other column.
    uint8_t asciiBytes = 0;
    // Stores the cell as the file gives it rather than worked out: a roaming
    // channel's name keeps its leading blanks, and a member cell is cut at
    // its NUL and split at "|" before each part is worked out.
    bool wholeCell = false;
};

// What a list kind plugs into the drivers.
struct ListKindColumns {
    std::span<const ListColumn> columns;  // file order
    // Whether entry `index` (0-based) of WorkingData has a row in the file.
    bool (*hasRow)(int32_t index) = nullptr;
    // The text of a coded value; null when the kind has none.
    std::string (*codedText)(int id, int value, int extra) = nullptr;
    // After every cell of a row was stored; null: nothing.
    void (*finishRow)(ImportRowTarget& target) = nullptr;
    // The layout a header line gives the file, for kinds whose captions
    // depend on the header (group lists); null: 0, the list's own.
    int (*headerLayout)(std::string_view headerLine) = nullptr;
    // Maps a caption of a header of the layout instead of the table (layouts
    // of its own); null: table.
    int (*mapHeader)(std::string_view caption, int layout) = nullptr;
    // Kind 5: columns marked with a contact switch follow ExtendedSwitches.
    bool honoursContactSwitches = false;
    // Whether the file can hold the row of entry `index` (member names must
    // not hold the "|" that goes between them); null: every row.
    bool (*rowFits)(int32_t index) = nullptr;
    // After finishRow, for a row of a whole file: what an entry in use needs
    // that an empty cell (or a missing column) left out. Throws ListCellError
    // with the column's id, or gives the value a new entry gets and says so
    // (NoteFilledCell). It also tells a cell that another column of the row
    // kept from being taken (CellNotes::UntakenCell); null: nothing.
    void (*checkRow)(ImportRowTarget& target) = nullptr;
};

// The table of a kind; null for a number that is no kind or a kind whose
// columns are not plugged in.
const ListKindColumns* KindColumns(int kind);
// The column of an id that stores cells; null for the row number and ids the
// kind does not have.
const ListColumn* StoringColumn(const ListKindColumns& kind, int id);
// Whether the extended switches leave the column out of the kind's files.
bool SwitchHides(const ListKindColumns& kind, const ListColumn& column);

// The layout of a group-list file with one column per member (its header
// line holds language text 11515).
inline constexpr int kGroupMembersByColumn = 1;
// The layout of a file of the kind whose header line is `headerLine`: 0 the
// list's own, kGroupMembersByColumn a group-list file of one column per
// member.
int HeaderLayout(int kind, std::string_view headerLine);
// The column id of a header caption (trimmed and cut at a NUL first) in a
// header of `layout`; -1 when the kind knows no such caption. Captions are
// compared exactly.
int MapImportHeader(int kind, std::string_view caption, int layout = 0);
// The column ids whose captions a header must hold to be a file of the kind:
// the columns without which a row makes no entry (channels: name and receive
// frequency; contacts: radio ID; zones, scan lists and group lists: name and
// members; other kinds their first data column).
std::span<const int16_t> IdentifyingColumns(int kind);
// How a header line reads as a file of `kind`.
struct HeaderMatch {
    bool identified = false;  // every identifying caption is there
    int known = 0;            // header cells that name a data column
    int mapped = 0;           // header cells that name a column, the row number's included
    // Another kind whose identifying captions are there too and that knows
    // more of the header's data columns, or as many and more of its other
    // cells (the file is that kind's); -1 none.
    int betterKind = -1;
    // The header's layout as the kind reads it (HeaderLayout).
    int layout = 0;
};
HeaderMatch MatchHeader(int kind, std::string_view headerLine, const std::vector<std::string>& cells);
// The caption of a kind's browse button without its "&", naming the list.
std::string KindName(int kind);

// Stores one cell of `row` (1-based), as a file gives it, into `staging` as
// the column `id` says, noting what it changed in `notes`. Throws ListCellError when the list
// cannot take the cell. An empty cell that took a value is not told: the
// cell is of no file's row.
void ImportCell(ImportStaging& staging, CellNotes& notes, int kind, int32_t row, int id, std::string_view cell);
// The header line of an export, each caption quoted, comma-separated.
std::string BuildExportHeader(int kind);
// The line of entry n (1-based) of WorkingData; "" for an entry without a row.
std::string BuildExportRow(int kind, int32_t n);
// The text of a coded value of column `id`; "" for an id without coded texts.
std::string CodedValueText(int kind, int id, int value, int extra);

// The standard names of five-tone codes in list files: 0-14 their fixed names,
// 15 language text 3102, anything else "".
std::string FiveToneStandardName(int number);
// The number of a standard name (right-trimmed, cut at a NUL); 0 when none is
// equal.
int FiveToneStandardIndex(std::string_view name);

// A text as the data file can hold it: with `asciiOnly` (contact texts) the
// nearest ASCII form of every character beyond 7-bit ASCII, "?" where there
// is none, and "?" for code 127, which the data file writes as "?";
// otherwise every character outside the system code page becomes one "?".
// `replaced` counts the "?" put in.
std::string ReplaceUnstorableCharacters(std::string_view text, bool asciiOnly, size_t& replaced);

}  // namespace vq
