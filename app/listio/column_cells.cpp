/*
 * Converts between the text of list cells and the values of record fields. Numbers pass through
 * Whole, which rounds first and then throws ListCellError if the result is out of range. Text
 * passes through Fit, which replaces what the field cannot hold before cutting to the byte limit;
 * StorableText also reports the replacements, FittedText does not.
 */
#include "listio/column_cells.h"

#include <cmath>
#include <limits>

#include "datamodel/conversions.h"
#include "lists/list_text_cache.h"
#include "platform/ascii_form.h"

namespace vq {
namespace {

// The range applies to the rounded value: for a byte, 255.4 becomes 255, while 255.5 rounds to the
// even 256 and throws. Halves go to the even neighbour, so 2.5 gives 2.
double Whole(double value, double low, double high) {
    double v = RoundHalfEven(value);
    // Written as a negated test so that NaN, which fails both comparisons, throws as well.
    if (!(v >= low && v <= high)) throw ListCellError("the number does not fit its field");
    return v;
}

bool IsAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

}  // namespace

std::string CellText(int32_t key) { return ListLangText(key); }

bool IsCellText(std::string_view cell, int32_t key) { return cell == ListLangText(key); }

bool CellNumber(std::string_view cell, double& value) { return ReadNumber(cell, value) && std::isfinite(value); }

int16_t ToInteger(double value) {
    return static_cast<int16_t>(Whole(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

int32_t ToLong(double value) {
    return static_cast<int32_t>(Whole(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

uint8_t ToByte(double value) { return static_cast<uint8_t>(Whole(value, 0, 255)); }

std::string ReplaceUnstorableCharacters(std::string_view text, bool asciiOnly, size_t& replaced) {
    replaced = 0;
    if (IsAscii(text)) return std::string(text);
    // 7-bit fields take the nearest ASCII form of a letter before a "?".
    if (asciiOnly) return AsciiForm(text, replaced);
    const CodePage cp = SystemCodePage();
    if (CanEncode(text, cp)) return std::string(text);
    std::u16string wide = Utf8ToUtf16(text);
    std::u16string out;
    out.reserve(wide.size());
    for (size_t i = 0; i < wide.size(); ++i) {
        std::u16string_view unit(&wide[i], 1);
        // A high surrogate is taken together with the unit after it, so the pair is tested and
        // replaced as one character.
        if (wide[i] >= 0xD800 && wide[i] < 0xDC00 && i + 1 < wide.size()) unit = std::u16string_view(&wide[i], 2);
        if ((unit.size() == 1 && wide[i] < 0x80) || CanEncode(Utf16ToUtf8(unit), cp)) {
            out.append(unit);
        } else {
            // One "?" per character, whatever its length in bytes.
            out.push_back(u'?');
            ++replaced;
        }
        // Skips the second half of a pair, which would otherwise be tested as a character of its
        // own.
        i += unit.size() - 1;
    }
    return Utf16ToUtf8(out);
}

namespace {

std::u16string Fit(std::string_view text, bool asciiOnly, size_t bytes, size_t& replaced) {
    std::string t = ReplaceUnstorableCharacters(text, asciiOnly, replaced);
    // ASCII takes one byte per character, so its size can be compared directly. The UTF-8 size of
    // other text need not be its size in the field, so that text goes through the cut whatever its
    // length.
    if (t.size() > bytes || !IsAscii(t)) t = TruncateToBytes(t, static_cast<int>(bytes));
    return Utf8ToUtf16(t);
}

}  // namespace

std::u16string StorableText(std::string_view text, bool asciiOnly, size_t bytes) {
    size_t replaced = 0;
    std::u16string t = Fit(text, asciiOnly, bytes, replaced);
    if (replaced > 0) NoteReplacedCharacters(replaced);
    return t;
}

std::u16string FittedText(std::string_view text, bool asciiOnly, size_t bytes) {
    size_t replaced = 0;
    return Fit(text, asciiOnly, bytes, replaced);
}

std::vector<std::string> SplitMemberCell(std::string_view cell) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t bar = cell.find('|', start);
        // Empty parts are kept: "3|7|" gives "3", "7" and "", and an empty cell gives one empty
        // part, so the result has at least one element.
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

// The first match wins, so if two codes share a text in the current language, the cell reads back
// as the earlier one.
int16_t CodedValue(std::span<const CodeText> codes, std::string_view cell, int16_t other) {
    for (const CodeText& c : codes)
        if (IsCellText(cell, c.key)) return c.value;
    return other;
}

bool IsInAlphabet(std::string_view text, std::string_view alphabet) {
    // Empty text passes, as it holds nothing outside the alphabet.
    return text.find_first_not_of(alphabet) == std::string_view::npos;
}

}  // namespace vq
