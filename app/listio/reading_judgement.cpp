#include "listio/reading_judgement.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "listio/reading_characters.h"
#include "listio/reading_weights.h"
#include "listio/utf8_bytes.h"

namespace vq {
namespace {

// The weights one stretch gives either reading.
struct StretchWeights {
    int utf8 = 0;
    int codePage = 0;
    bool whole = true;      // in the code page
    bool utf8Whole = true;  // well-formed UTF-8
};

// How many bytes each first byte takes in a code page, and what parts the
// names of a list file: the separators of cells and of a cell's members,
// and line ends.
struct Scanning {
    explicit Scanning(CodePage page) : cp(page), doubleByte(IsDoubleByte(page)), foreign(ForeignAlphabets(page)) {
        for (size_t b = 0; b < charBytes.size(); ++b)
            charBytes[b] = static_cast<uint8_t>(CharByteCount(static_cast<uint8_t>(b), cp));
        for (const char c : {',', ';', '|', '\t', '\r', '\n'}) parts[static_cast<unsigned char>(c)] = true;
    }
    CodePage cp;
    bool doubleByte;
    uint32_t foreign;
    std::array<uint8_t, 256> charBytes{};
    std::array<bool, 256> parts{};
};

// Weighs the stretch [start, end) of bytes beyond ASCII (and the ASCII trail
// bytes of the code page's characters) beside its ASCII neighbours.
StretchWeights WeighStretch(const unsigned char* bytes, size_t n, size_t start, size_t end, const Scanning& scan) {
    StretchWeights s;
    if (!IsWellFormedUtf8(std::string_view(reinterpret_cast<const char*>(bytes), end), start)) {
        s.utf8Whole = false;
        return s;
    }
    const uint8_t before = start > 0 ? bytes[start - 1] : 0;
    const uint8_t after = end < n ? bytes[end] : 0;
    ReadingWeigher inCp(scan.foreign);
    inCp.Begin(before);
    for (size_t i = start; i < end;) {
        const size_t len = scan.charBytes[bytes[i]];
        const CodePageChar c = CodePageCharacter(scan.cp, bytes[i], len == 2 ? bytes[i + 1] : 0);
        if (c.c == kNoCharacter) {
            s.whole = false;
            return s;
        }
        inCp.Next(c.c, ClassOf(c.c), c.level);
        i += len;
    }
    inCp.End(after);
    ReadingWeigher utf8(scan.foreign);
    utf8.Begin(before);
    for (size_t k = start; k < end;) {
        size_t len = 1;
        const int32_t c = bytes[k] < 0x80 ? bytes[k] : Utf8Character(bytes + k, len);
        const uint32_t bits = ClassOf(c);
        // ASCII here is a trail byte of the code page's reading.
        utf8.Next(c, bits, (bits & kCjk) ? Utf8CjkLevel(c, scan.cp) : kLetterWeight);
        k += len;
    }
    utf8.End(after);
    s.utf8 = utf8.Weight();
    s.codePage = inCp.Weight();
    return s;
}

// Texts repeat down a list's columns (a city, a country, a group) and names
// share their letters and the letters beside them: a stretch weighed once,
// with its neighbours, is looked up in a table. Keys of up to 16 bytes are
// kept, as their first and last eight bytes, and what the cells need of the
// stretch: how much lighter its UTF-8 reading is.
constexpr size_t kKeptStretch = 16;
struct WeighedStretch {
    uint64_t head = 0;
    // The last eight bytes of a key longer than eight (one is beyond ASCII),
    // else the key's length; 0: none kept.
    uint64_t tail = 0;
    int32_t lighterUtf8 = 0;
};

// The key of a stretch with its neighbours, `length` bytes from `key` (2 to
// 16); `room`: the bytes from `key` to the end of the text.
void KeyWords(const unsigned char* key, size_t length, size_t room, uint64_t& head, uint64_t& tail) {
    if (length > 8) {
        head = BytesWord(key);
        tail = BytesWord(key + length - 8);
        return;
    }
    tail = length;
    if (room >= 8) {
        head = length == 8 ? BytesWord(key) : BytesWord(key) & ((uint64_t{1} << (8 * length)) - 1);
        return;
    }
    head = 0;
    for (size_t k = 0; k < length; ++k) head |= uint64_t{key[k]} << (8 * k);
}

// The cells of a file, judged one by one as their stretches are weighed.
class CellTally {
public:
    explicit CellTally(ReadingWeights& w) : w_(w) {}
    void Add(int32_t lighterUtf8) {
        lighterUtf8_ += lighterUtf8;
        open_ = true;
    }
    void End() {
        if (!open_) return;
        const int64_t lighterUtf8 = lighterUtf8_;
        if (lighterUtf8 >= kClearlyLighter) ++w_.clearlyUtf8;
        if (lighterUtf8 <= -kClearlyLighter) ++w_.clearlyCodePage;
        w_.lean += std::clamp<int64_t>(lighterUtf8, -kClearlyLighter, kClearlyLighter);
        lighterUtf8_ = 0;
        open_ = false;
    }

private:
    ReadingWeights& w_;
    int64_t lighterUtf8_ = 0;
    bool open_ = false;
};

}  // namespace

ReadingWeights WeighReadings(std::string_view text, size_t firstHigh, CodePage cp) {
    ReadingWeights w;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    const Scanning scan(cp);
    // A table to suit the text: a few hundred bytes need no more than 64
    // entries, a file of 40,000 contacts 8192.
    int bits = 6;
    while (bits < 13 && (size_t{64} << bits) < n - firstHigh) ++bits;
    std::vector<WeighedStretch> weighed(size_t{1} << bits);
    const int shift = 64 - bits;
    CellTally cells(w);
    size_t i = firstHigh;
    // From the end of a stretch to the first byte of the next: a separator
    // between them ends the cell. The nearest to the next is looked for, so a
    // gap costs no more than the text between it and the next stretch.
    const auto SkipToNextStretch = [&] {
        const size_t next = NextHighByte(bytes, n, i);
        for (size_t k = next; k > i; --k)
            if (scan.parts[bytes[k - 1]]) {
                cells.End();
                break;
            }
        i = next;
    };
    while (i < n) {
        // A stretch from a byte beyond ASCII to the next ASCII byte that
        // begins a character of the code page; both readings have a
        // character boundary at either end (a trail byte of the code page
        // may be ASCII).
        const size_t start = i;
        if (scan.doubleByte) {
            while (i < n && bytes[i] >= 0x80) i += scan.charBytes[bytes[i]];
        } else {
            i = NextAsciiByte(bytes, n, i);
        }
        if (i > n) {
            w.codePageWhole = false;
            w.utf8Whole = IsWellFormedUtf8(text, start);
            return w;
        }
        // The key: the stretch with its neighbours, where it has both.
        const size_t length = i - start + 2;
        WeighedStretch* kept = nullptr;
        uint64_t head = 0, tail = 0;
        if (start > 0 && i < n && length <= kKeptStretch) {
            KeyWords(bytes + start - 1, length, n - start + 1, head, tail);
            kept = &weighed[((head * 0x9E3779B97F4A7C15u) ^ (tail * 0xC2B2AE3D27D4EB4Fu)) >> shift];
            if (kept->head == head && kept->tail == tail) {
                cells.Add(kept->lighterUtf8);
                SkipToNextStretch();
                continue;
            }
        }
        const StretchWeights s = WeighStretch(bytes, n, start, i, scan);
        if (!s.utf8Whole) {
            w.utf8Whole = false;
            return w;
        }
        if (!s.whole) {
            w.codePageWhole = false;
            w.utf8Whole = IsWellFormedUtf8(text, i);
            return w;
        }
        if (kept) *kept = {head, tail, s.codePage - s.utf8};
        cells.Add(s.codePage - s.utf8);
        SkipToNextStretch();
    }
    cells.End();
    return w;
}

ReadingChoice ChooseReading(const ReadingWeights& w, CodePage cp) {
    ReadingChoice choice;
    if (w.clearlyUtf8 > 0 && w.clearlyCodePage == 0) {
        choice.utf8 = true;
        return choice;
    }
    if (w.clearlyCodePage > 0 && w.clearlyUtf8 == 0) return choice;
    choice.close = true;
    if (w.clearlyUtf8 > 0) {
        // Cells decide both ways: the reading more of them favour.
        choice.utf8 = w.clearlyUtf8 > w.clearlyCodePage ||
                      (w.clearlyUtf8 == w.clearlyCodePage && !IsDoubleByte(cp) && w.lean >= 0);
        return choice;
    }
    // No cell decides. The program writes its list files in the code page:
    // a double-byte code page's reading is the likelier (its own characters
    // read as UTF-8 make letters people write too); under a single-byte one,
    // the reading the cells lean towards, UTF-8 where they lean neither way
    // (spreadsheets and scripts write so).
    choice.utf8 = !IsDoubleByte(cp) && w.lean >= 0;
    return choice;
}

}  // namespace vq
