// What the column tables share: reading numbers from cells with the range of
// their field, storing texts into fixed fields as the data file can hold
// them, coded values, and the failure that ends a file's import.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "datamodel/field_rules.h"
#include "datamodel/fixed_text.h"
#include "datamodel/listed_choices.h"
#include "listio/columns/cell_notes.h"
#include "platform/codepage.h"

namespace vq {

// A cell the list cannot take (a number beyond its field or not readable by
// its column, a code with characters outside its alphabet, a row outside the
// list): the file that holds it is not imported. The text says, in the
// user's words, what the field takes ("0 - 15", the band ranges).
// A check of the whole row names the column (its id) whose cell was left
// empty; a check of one cell leaves it -1 (the cell being stored).
class ListCellError : public std::runtime_error {
public:
    explicit ListCellError(const std::string& takes, int16_t columnId = -1, std::string why = {})
        : std::runtime_error(takes), column(columnId), reason(std::move(why)) {}
    int16_t column;
    // Why the cell was refused where what the field takes does not tell
    // ("" when it does).
    std::string reason;
};

// Language texts that stand for no entry in a reference cell: "None" (a
// one-touch key's target, a quick call's code), and the text for no scan or
// group list of a channel.
inline constexpr int32_t kNoneText = kNoneChoiceText;
inline constexpr int32_t kNoListText = 20089;

// The language text of `key` in section OTHER (cached while the drivers run):
// while a file is read, as that file holds it (FileLangText).
std::string CellText(int32_t key);
bool IsCellText(std::string_view cell, int32_t key);
// A cell as the import works it out once, before anything reads it: without
// the blanks around it and cut at a NUL (TrimAndCutNul), as a view of the
// cell; WorkOutCell makes a cell so in place. Every cell that the columns
// store and check, and that this file's helpers take, is worked out.
std::string_view WorkedCell(std::string_view cell);
void WorkOutCell(std::string& cell);

// A reference cell as the commit looks it up: the file's text of one of
// `keys` (what stands for no entry, or for another value than an entry's
// name) becomes the current language's.
std::string ReferenceCell(std::string_view cell, std::initializer_list<int32_t> keys);

// A cell that reads as a decimal number ("." separator, sign, exponent,
// blanks around).
bool CellNumber(std::string_view cell, double& value);

// How a spreadsheet in many settings writes a number that list files write
// plainly: with a decimal comma ("87,5", "1.087,5") or with thousands
// separators ("7,690,297", "7.690.297", "1,234.5"). A single comma between
// digits is a decimal comma, except in a whole-number field where three
// digits follow it ("7,690").
enum class NumberNotation { Plain, DecimalComma, Thousands };
// The notation of a text that reads as no number, and the number as list
// files write it; Plain (and `plain` untouched) when it is none of these.
NumberNotation ForeignNotation(std::string_view text, bool whole, std::string& plain);
// The refusal of a number cell that reads as no number: `takes` is what the
// field takes; a number written with a decimal comma or thousands separators
// also says so and how list files write it.
ListCellError NumberCellError(std::string_view text, const std::string& takes, bool whole);

// The value rounded to a whole number (halves to even) within the field's
// range; ListCellError beyond it.
int16_t ToInteger(double value);
int32_t ToLong(double value);
uint8_t ToByte(double value);

// ---- Numeric columns ----
// A numeric cell is empty (the staged value stays as the caller decides), a
// number within its field, or refused with ListCellError: a text that is no
// number ("1e999" included) or a number beyond the field.

// "low - high" as the refusal names a range.
std::string RangeText(double low, double high);
// The cell's number within low..high; false for an empty cell.
bool RangedNumber(std::string_view cell, double low, double high, double& value);
// The text a column writes for a whole number where that is not its digits
// (a code of 0 as none); null where it writes the digits.
using WholeNumberText = std::string (*)(int32_t whole);
// The same for a whole-number field: the number rounded half to even first,
// and a fraction so rounded away noted with the number it became, as
// `textOf` writes it.
bool RangedWhole(CellNotes& notes, std::string_view cell, WholeRange range, int32_t& value,
                 WholeNumberText textOf = nullptr);
// The whole number of a cell's number (half to even), a fraction noted as
// rounded away (`columnId` as CellNotes names a column).
double NotedWhole(CellNotes& notes, std::string_view text, double v, int16_t columnId = -1,
                  WholeNumberText textOf = nullptr);
// A frequency within the receive (or transmit) ranges of the band variant,
// as the editors check it; false for an empty cell.
bool BandFrequency(std::string_view cell, bool receive, double& mhz);

// A number the entry a row fills already holds comes back as it is, even
// beyond what the editors offer (a radio or a file may hold such a tone or
// frequency, and the radio takes it): `take` stores the cell, or throws
// ListCellError when its field does not take it. A cell so refused that
// reads as a number (`read`: a plain number, or what its column reads, such
// as a unit behind it) that is the entry's own (`held(v)`, false when the
// entry is not in use) runs `keep` instead, which stores the entry's own
// value. The number decides, not its spelling: a spreadsheet that saved the
// export writes 5000 where the export wrote "5000.0".
using CellReader = bool (*)(std::string_view cell, double& value);
template <class Take, class Held, class Keep>
void TakeOrKeepHeld(std::string_view cell, Take take, Held held, Keep keep, CellReader read = CellNumber) {
    try {
        take();
    } catch (const ListCellError&) {
        double v = 0;
        if (!read(cell, v) || !held(v)) throw;
        keep();
    }
}

// Whether `v` is the number `held` at the resolution its column writes (the
// frequency's 10 Hz, the FM channel's kHz): `text` is the column's writer,
// whose "" stands for no number.
template <class Text>
bool SameAsWritten(double v, double held, Text text) {
    const std::string written = text(held);
    return !written.empty() && text(v) == written;
}

// The text as the data file holds it (characters replaced, cut to `bytes`
// bytes of the system code page at a character boundary), as UTF-16; what
// was replaced or cut is noted.
std::u16string StorableText(CellNotes& notes, std::string_view text, bool asciiOnly, size_t bytes);

// The same text without counting it as a changed cell: what a field of
// `bytes` bytes would hold, for comparing a cell with stored names and
// showing what a field will hold.
std::u16string FittedText(std::string_view text, bool asciiOnly, size_t bytes);

// Counts what storing the text would count (characters replaced, a cut),
// naming column `columnId` of the row being checked: for a cell that the
// check replaces by a text that fits (a repeated name numbered), so that the
// change is counted all the same.
void NoteFittedCell(CellNotes& notes, std::string_view text, bool asciiOnly, size_t bytes, int16_t columnId);

// Stores a cell into a fixed text field, cut to the field's width in bytes;
// `withNul` adds one NUL behind a text shorter than the field.
template <std::size_t N>
void StoreCellText(CellNotes& notes, FixedText<N>& field, std::string_view text, bool asciiOnly, bool withNul) {
    std::u16string t = StorableText(notes, text, asciiOnly, N);
    if (withNul) t.push_back(u'\0');
    field.SetU16(t);
}

// Coded values: a value and the language text that stands for it, as the
// lists' choices are kept (listed_choices.h).
using CodeText = ChoiceText;
// The text of `value`, or of `otherKey` when no pair has the value.
std::string CodedText(std::span<const CodeText> codes, int value, int32_t otherKey);
// The value of the first pair whose text equals the cell, else `other`; a
// cell that equals no text is counted with the text of `other`'s pair, as
// an empty cell or an unknown choice.
int16_t CodedValue(CellNotes& notes, std::span<const CodeText> codes, std::string_view cell, int16_t other);

// The parts of a "|"-joined cell cut at its first NUL (as every cell is),
// each trimmed; empty parts keep their places.
std::vector<std::string> SplitMemberCell(std::string_view cell);

// What a code or number field of up to `length` characters of `alphabet`
// takes, in the user's words.
std::string DigitsText(size_t length, std::string_view alphabet = "0-9");
// What a member list of up to `count` members takes.
std::string MembersText(size_t count);

// Whether every character of the text is one of `alphabet`.
bool IsInAlphabet(std::string_view text, std::string_view alphabet);

// The trimmed text of a fixed field, as UTF-8.
template <std::size_t N>
std::string FieldText(const FixedText<N>& field) {
    return Utf16ToUtf8(field.Trimmed());
}

}  // namespace vq
