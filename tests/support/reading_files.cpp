/*
 * Makes the text of list files and draws the cells used to measure how the same bytes read in a
 * code page and as UTF-8. The two-way filters combine the code-page calls with two byte tests,
 * IsUtf8 and HasHighByte. The random draws advance the caller's generator, so their results depend
 * on the order of calls as well as on the seed. Results gathered in a std::set come back distinct
 * and sorted by their bytes, not in the order drawn.
 */
#include "support/reading_files.h"

#include <numeric>
#include <set>

#include "listio/reading/list_file_text.h"

namespace vq::test {

std::string ListFile(const std::vector<std::string>& names) {
    std::string f = "No.,Name\r\n";
    for (size_t i = 0; i < names.size(); ++i) {
        AppendCsvCell(f, std::to_string(i + 1));
        f += ',';
        AppendCsvCell(f, names[i]);
        f += "\r\n";
    }
    return f;
}

// Bytes count as UTF-8 when the trip through UTF-16 gives them back unchanged. Plain ASCII passes
// too, which is why ReadBothWays asks HasHighByte as well.
bool IsUtf8(const std::string& bytes) { return Utf16ToUtf8(Utf8ToUtf16(bytes)) == bytes; }

bool HasHighByte(const std::string& s) {
    for (const char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

std::vector<size_t> Indices(size_t n) {
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t{0});
    return order;
}

std::vector<std::string> Distinct(const std::vector<std::string>& names, std::vector<size_t>& order, size_t count,
                                  std::mt19937& random) {
    std::vector<std::string> picked(count);
    for (size_t i = 0; i < count; ++i) {
        // Place i takes an entry from places i to the end, so one already picked cannot come
        // again: with 5 names and i = 2, random() % 3 reaches places 2 to 4. `count` must not
        // exceed the size of `order`, or the modulus becomes zero.
        std::swap(order[i], order[i + random() % (order.size() - i)]);
        picked[i] = names[order[i]];
    }
    return picked;
}

std::vector<std::string> NationalSet(CodePage cp, const std::vector<ByteRanges>& ranges, int singleLow,
                                     int singleHigh) {
    std::set<std::string> chars;
    std::string text;
    const auto take = [&](std::string_view bytes) {
        if (!DecodeWholeBytes(bytes, cp, text)) return;
        const std::u16string u = Utf8ToUtf16(text);
        // Keeps a single UTF-16 unit beyond ASCII and outside the private use area; a character
        // that needs a surrogate pair has size 2 and is dropped.
        if (u.size() == 1 && u[0] >= 0x80 && !(u[0] >= 0xE000 && u[0] <= 0xF8FF)) chars.insert(text);
    };
    for (const ByteRanges& r : ranges)
        for (int lead = r.leadLow; lead <= r.leadHigh; ++lead)
            for (int trail = r.trailLow; trail <= r.trailHigh; ++trail) {
                const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
                take(std::string_view(pair, 2));
            }
    // The default bounds 0 and -1 skip this loop. An int counter can pass 0xFF and end it.
    for (int b = singleLow; b <= singleHigh; ++b) {
        const char single = static_cast<char>(b);
        take(std::string_view(&single, 1));
    }
    return {chars.begin(), chars.end()};
}

int Writing(const std::string& utf8) {
    // Only the first UTF-16 unit decides.
    const char16_t c = Utf8ToUtf16(utf8)[0];
    if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
        (c >= 0xF900 && c <= 0xFAFF))
        return 0;
    if (c >= 0xFF61 && c <= 0xFF9F) return 1;
    if (c >= 0x0370 && c <= 0x03FF) return 2;
    if (c >= 0x0400 && c <= 0x04FF) return 3;
    if ((c >= 0x00C0 && c <= 0x024F) || (c >= 0xFF21 && c <= 0xFF5A)) return 4;
    return 5;
}

std::vector<std::string> ReadBothWays(std::string (*make)(std::mt19937&, const CellFor&), std::mt19937& random,
                                      CodePage cp, bool exports, int draws, size_t most) {
    std::set<std::string> both;
    std::string text;
    // A repeated cell uses up a draw without growing the set, so fewer than `most` may come back.
    for (int k = 0; k < draws && both.size() < most; ++k) {
        const std::string cell = make(random, {cp, exports});
        if (!HasHighByte(cell)) continue;
        if (!exports) {
            // A cell whose decoded text equals itself has one reading, not two, and is left out.
            if (DecodeWholeBytes(cell, cp, text) && text != cell) both.insert(cell);
        } else if (Exportable(cell, cp)) {
            const std::string bytes = EncodeText(cell, cp);
            if (HasHighByte(bytes) && IsUtf8(bytes) && bytes != cell) both.insert(cell);
        }
    }
    return {both.begin(), both.end()};
}

bool ReadsBothWays(const std::string& name, CodePage cp, bool exports) {
    std::string text;
    if (!exports) return DecodeWholeBytes(name, cp, text);
    return CanEncode(name, cp) && IsUtf8(EncodeText(name, cp));
}

std::vector<std::string> DecoratedNames(const std::vector<std::string>& bases, CodePage cp, bool exports,
                                        std::mt19937& random, int draws, size_t most) {
    std::set<std::string> drawn;
    // The test for empty bases comes first because the modulus below would divide by zero.
    for (int d = 0; !bases.empty() && d < draws && drawn.size() < most; ++d) {
        const std::string& base = bases[random() % bases.size()];
        const std::string n = NameBesideSign(base, random, {cp, exports});
        if (!n.empty() && ReadsBothWays(n, cp, exports)) drawn.insert(n);
    }
    return std::vector<std::string>(drawn.begin(), drawn.end());
}

}  // namespace vq::test
