#include "listio/columns/column_cells.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "datamodel/conversions.h"
#include "listio/reading/file_language.h"
#include "lists/list_text_cache.h"
#include "platform/ascii_form.h"

namespace vq {
namespace {

constexpr int32_t kAtMostText = 98283;
constexpr int32_t kMembersAtMostText = 98284;
constexpr int32_t kDecimalCommaText = 97106;
constexpr int32_t kThousandsText = 97107;

double Whole(double value, double low, double high) {
    double v = RoundHalfEven(value);
    if (!(v >= low && v <= high)) throw ListCellError(RangeText(low, high));
    return v;
}

// The shortest text of a limit: "15", "0.001", "251.1".
std::string LimitText(double v) {
    std::string t = FormatFixed(v, 5);
    while (!t.empty() && t.back() == '0') t.pop_back();
    if (!t.empty() && t.back() == '.') t.pop_back();
    return t;
}

bool IsAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

}  // namespace

std::string CellText(int32_t key) { return FileLangText(key); }

bool IsCellText(std::string_view cell, int32_t key) { return IsFileLangText(cell, key); }

std::string ReferenceCell(std::string_view cell, std::initializer_list<int32_t> keys) {
    for (const int32_t key : keys)
        if (IsCellText(cell, key)) return ListLangText(key);
    return std::string(cell);
}

namespace {

// Where the worked-out text of a cell begins, and how long it is.
std::pair<size_t, size_t> WorkedPart(std::string_view cell) {
    const size_t first = cell.find_first_not_of(' ');
    if (first == std::string_view::npos) return {0, 0};
    const std::string_view trimmed = cell.substr(first, cell.find_last_not_of(' ') + 1 - first);
    return {first, std::min(trimmed.size(), trimmed.find('\0'))};
}

}  // namespace

std::string_view WorkedCell(std::string_view cell) {
    const auto [first, size] = WorkedPart(cell);
    return cell.substr(first, size);
}

void WorkOutCell(std::string& cell) {
    const auto [first, size] = WorkedPart(cell);
    if (size == cell.size()) return;
    cell.erase(first + size);
    cell.erase(0, first);
}

bool CellNumber(std::string_view cell, double& value) { return ReadNumber(cell, value) && std::isfinite(value); }

NumberNotation ForeignNotation(std::string_view text, bool whole, std::string& plain) {
    size_t from = 0;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) from = 1;
    // The digit groups and the separator before each group after the first.
    std::vector<std::string_view> groups;
    std::string separators;
    size_t start = from;
    for (size_t i = from; i <= text.size(); ++i) {
        if (i < text.size() && text[i] >= '0' && text[i] <= '9') continue;
        if (i < text.size() && text[i] != ',' && text[i] != '.') return NumberNotation::Plain;
        if (i == start) return NumberNotation::Plain;  // a separator without digits on both sides
        groups.push_back(text.substr(start, i - start));
        if (i < text.size()) separators.push_back(text[i]);
        start = i + 1;
    }
    if (separators.empty()) return NumberNotation::Plain;
    const auto grouped = [&](size_t count) {
        if (groups[0].size() > 3) return false;
        for (size_t k = 1; k <= count; ++k)
            if (groups[k].size() != 3) return false;
        return true;
    };
    const auto compose = [&](size_t wholeGroups) {
        plain = std::string(text.substr(0, from));
        for (size_t k = 0; k < wholeGroups; ++k) plain += groups[k];
        if (wholeGroups < groups.size()) plain += "." + std::string(groups.back());
    };
    const char last = separators.back();
    const size_t commas = static_cast<size_t>(std::count(separators.begin(), separators.end(), ','));
    if (commas != 0 && commas != separators.size()) {
        // Both: the last one is the decimal separator, the others group the
        // thousands.
        if (separators.find(last) != separators.size() - 1 || !grouped(separators.size() - 1))
            return NumberNotation::Plain;
        compose(groups.size() - 1);
        return last == ',' ? NumberNotation::DecimalComma : NumberNotation::Thousands;
    }
    if ((separators.size() > 1 || (whole && last == ',')) && grouped(separators.size())) {
        compose(groups.size());
        return NumberNotation::Thousands;
    }
    if (separators.size() == 1 && last == ',') {
        compose(1);
        return NumberNotation::DecimalComma;
    }
    return NumberNotation::Plain;
}

ListCellError NumberCellError(std::string_view text, const std::string& takes, bool whole) {
    std::string plain;
    switch (ForeignNotation(text, whole, plain)) {
        case NumberNotation::DecimalComma:
            return ListCellError(takes, -1, ListLangText(kDecimalCommaText) + " \"" + plain + "\"");
        case NumberNotation::Thousands:
            return ListCellError(takes, -1, ListLangText(kThousandsText) + " \"" + plain + "\"");
        case NumberNotation::Plain: break;
    }
    return ListCellError(takes);
}

int16_t ToInteger(double value) {
    return static_cast<int16_t>(Whole(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

int32_t ToLong(double value) {
    return static_cast<int32_t>(Whole(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

uint8_t ToByte(double value) { return static_cast<uint8_t>(Whole(value, 0, 255)); }

std::string RangeText(double low, double high) { return LimitText(low) + " - " + LimitText(high); }

bool RangedNumber(std::string_view text, double low, double high, double& value) {
    if (text.empty()) return false;
    double v = 0;
    if (!CellNumber(text, v)) throw NumberCellError(text, RangeText(low, high), false);
    if (!(v >= low && v <= high)) throw ListCellError(RangeText(low, high));
    value = v;
    return true;
}

double NotedWhole(CellNotes& notes, std::string_view text, double v, int16_t columnId, WholeNumberText textOf) {
    const double whole = RoundHalfEven(v);
    if (whole != v) {
        const auto n = static_cast<int64_t>(whole);
        notes.RoundedNumber(text, textOf ? textOf(static_cast<int32_t>(n)) : std::to_string(n), columnId);
    }
    return whole;
}

bool RangedWhole(CellNotes& notes, std::string_view text, WholeRange range, int32_t& value, WholeNumberText textOf) {
    if (text.empty()) return false;
    double v = 0;
    if (!CellNumber(text, v)) throw NumberCellError(text, RangeText(range.low, range.high), true);
    if (!range.Holds(RoundHalfEven(v))) throw ListCellError(RangeText(range.low, range.high));
    value = static_cast<int32_t>(NotedWhole(notes, text, v, -1, textOf));
    return true;
}

bool BandFrequency(std::string_view text, bool receive, double& mhz) {
    if (text.empty()) return false;
    double v = 0;
    if (!CellNumber(text, v)) throw NumberCellError(text, BandRangesText(receive), false);
    if (!IsInBand(v, receive)) throw ListCellError(BandRangesText(receive));
    mhz = v;
    return true;
}

namespace {

// The text of a 7-bit field: the nearest ASCII form of a letter before a
// "?"; `replaced` counts the "?" put in, and `letters` tells whether a
// character took a form of its own.
std::string AsciiFieldText(std::string_view text, size_t& replaced, bool& letters) {
    replaced = 0;
    letters = false;
    // The form tells which characters took one, so a cell whose characters
    // all became "?" is not read again to find out.
    size_t formed = 0;
    std::string t = IsAscii(text) ? std::string(text) : AsciiForm(text, replaced, formed);
    letters = formed > 0;
    // Code 127 is 7-bit, but the data file writes "?" in its place.
    for (char& c : t)
        if (c == '\x7F') {
            c = '?';
            ++replaced;
        }
    return t;
}

}  // namespace

std::string ReplaceUnstorableCharacters(std::string_view text, bool asciiOnly, size_t& replaced) {
    replaced = 0;
    if (asciiOnly) {
        bool letters = false;
        return AsciiFieldText(text, replaced, letters);
    }
    if (IsAscii(text)) return std::string(text);
    const CodePage cp = SystemCodePage();
    if (CanEncode(text, cp)) return std::string(text);
    std::u16string wide = Utf8ToUtf16(text);
    std::u16string out;
    out.reserve(wide.size());
    for (size_t i = 0; i < wide.size(); ++i) {
        std::u16string_view unit(&wide[i], 1);
        if (wide[i] >= 0xD800 && wide[i] < 0xDC00 && i + 1 < wide.size()) unit = std::u16string_view(&wide[i], 2);
        if ((unit.size() == 1 && wide[i] < 0x80) || CanEncode(Utf16ToUtf8(unit), cp)) {
            out.append(unit);
        } else {
            // One "?" per character, whatever its length in bytes.
            out.push_back(u'?');
            ++replaced;
        }
        i += unit.size() - 1;
    }
    return Utf16ToUtf8(out);
}

namespace {

// The part of a text that a field of `bytes` bytes could hold, and whether
// that leaves some of it out: every character takes at least one byte of the
// code page, or of ASCII once a letter took its form (a letter with up to
// three accents of its own counted as one). A cell longer than that is cut
// before anything of it is converted, so a cell of a million characters
// costs what a short one does.
std::string_view FieldPart(std::string_view text, bool asciiOnly, size_t bytes, bool& cut) {
    const size_t most = asciiOnly ? bytes * 4 : bytes;
    cut = false;
    // No more bytes than that: no more characters either.
    if (text.size() <= most) return text;
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (characters++ == most) {
            cut = true;
            return text.substr(0, i);
        }
    }
    return text;
}

// What a field of `bytes` bytes holds of a text. `part`: the part of the text
// that was worked on; `letters`: a 7-bit field's letters took their nearest
// ASCII form.
std::u16string Fit(std::string_view text, bool asciiOnly, size_t bytes, size_t& replaced, bool& cut, bool& letters,
                   std::string_view& part) {
    letters = false;
    part = FieldPart(text, asciiOnly, bytes, cut);
    std::string t =
        asciiOnly ? AsciiFieldText(part, replaced, letters) : ReplaceUnstorableCharacters(part, asciiOnly, replaced);
    if (t.size() > bytes || !IsAscii(t)) {
        std::string fitted = TruncateToBytes(t, static_cast<int>(bytes));
        cut = cut || fitted.size() < t.size();
        t = std::move(fitted);
    }
    return Utf8ToUtf16(t);
}

}  // namespace

std::u16string StorableText(CellNotes& notes, std::string_view text, bool asciiOnly, size_t bytes) {
    size_t replaced = 0;
    bool cut = false, letters = false;
    std::string_view part;
    std::u16string t = Fit(text, asciiOnly, bytes, replaced, cut, letters, part);
    if (replaced > 0) notes.ReplacedCharacters(replaced, part, t);
    if (cut) notes.CutCell();
    if (letters) notes.AsciiLetters(part, t);
    return t;
}

std::u16string FittedText(std::string_view text, bool asciiOnly, size_t bytes) {
    size_t replaced = 0;
    bool cut = false, letters = false;
    std::string_view part;
    return Fit(text, asciiOnly, bytes, replaced, cut, letters, part);
}

void NoteFittedCell(CellNotes& notes, std::string_view text, bool asciiOnly, size_t bytes, int16_t columnId) {
    size_t replaced = 0;
    bool cut = false, letters = false;
    std::string_view part;
    const std::u16string t = Fit(text, asciiOnly, bytes, replaced, cut, letters, part);
    if (replaced > 0) notes.ReplacedCharacters(replaced, part, t, columnId);
    if (cut) notes.CutCell(columnId);
    if (letters) notes.AsciiLetters(part, t, columnId);
}

std::vector<std::string> SplitMemberCell(std::string_view cell) {
    // Nothing after a NUL is imported, members after it included, as the
    // note of a cell cut there says.
    cell = cell.substr(0, cell.find('\0'));
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t bar = cell.find('|', start);
        parts.push_back(TrimAndCutNul(cell.substr(start, bar == std::string_view::npos ? bar : bar - start)));
        if (bar == std::string_view::npos) return parts;
        start = bar + 1;
    }
}

std::string CodedText(std::span<const CodeText> codes, int value, int32_t otherKey) {
    for (const CodeText& c : codes)
        if (c.value == value) return ListLangText(c.key);
    return ListLangText(otherKey);
}

int16_t CodedValue(CellNotes& notes, std::span<const CodeText> codes, std::string_view cell, int16_t other) {
    for (const CodeText& c : codes)
        if (IsCellText(cell, c.key)) return c.value;
    if (cell.empty())
        notes.EmptyCell(CodedText(codes, other, 0));
    else
        notes.UnknownChoice(cell, CodedText(codes, other, 0));
    return other;
}

std::string DigitsText(size_t length, std::string_view alphabet) {
    return std::string(alphabet) + ", " + ListLangText(kAtMostText) + " " + std::to_string(length);
}

std::string MembersText(size_t count) { return ListLangText(kMembersAtMostText) + " " + std::to_string(count); }

bool IsInAlphabet(std::string_view text, std::string_view alphabet) {
    return text.find_first_not_of(alphabet) == std::string_view::npos;
}

}  // namespace vq
