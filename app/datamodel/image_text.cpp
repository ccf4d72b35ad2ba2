// Texts in the radio's memory image.
#include <algorithm>
#include <array>

#include "datamodel/conversions.h"

namespace vq {
namespace {

constexpr uint32_t kBankSize = 0x40000;
constexpr uint32_t kBankUsed = 100000;

bool IsStopByte(uint8_t b) { return b == 0x00 || b == 0xFF; }

// Decodes the bytes of one field; a lone lead byte that the field's width cut
// off from its trail byte is dropped rather than shown as a stray character.
std::string DecodeField(const std::string& bytes, bool tookWholeWidth) {
    std::string_view v(bytes);
    if (tookWholeWidth) {
        while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
    }
    v = v.substr(0, FitToCharBoundary(v, v.size(), ImageCodePage()));
    std::string text = DecodeBytes(v, ImageCodePage());
    text.push_back('\0');
    return text;
}

// Collects the bytes of a field until a stop byte, the width or the image end;
// `at(i)` gives the address of byte i. Returns whether a stop byte ended it.
template <typename AddressOf>
bool CollectField(std::span<const uint8_t> image, int width, AddressOf at, std::string& bytes, int& taken) {
    bytes.clear();
    for (taken = 0; taken < width; ++taken) {
        uint64_t a = at(static_cast<uint32_t>(taken));
        if (a >= image.size()) return true;  // the image ends like a stop byte
        uint8_t b = image[a];
        if (IsStopByte(b)) return true;
        bytes.push_back(static_cast<char>(b));
    }
    return false;
}

// The longest field the straight conversions gather on the stack; a wider
// one goes through a text.
constexpr int kMostDirectBytes = 64;

bool AllAscii(const uint8_t* bytes, size_t n) {
    uint8_t any = 0;
    for (size_t i = 0; i < n; ++i) any |= bytes[i];
    return any < 0x80;
}

bool AllAscii(std::u16string_view text) {
    char16_t any = 0;
    for (char16_t ch : text) any |= ch;
    return any < 0x80;
}

// Stores `text` in `field` as FixedText::SetU16 does: the first characters
// that fit (never half of a surrogate pair), blanks after.
void StoreChars(std::span<char16_t> field, std::u16string_view text) {
    const size_t width = field.size();
    size_t n = std::min(text.size(), width);
    if (n == width && n > 0 && text.size() > width && text[n - 1] >= 0xD800 && text[n - 1] < 0xDC00) --n;
    std::copy_n(text.begin(), n, field.begin());
    std::fill(field.begin() + static_cast<std::ptrdiff_t>(n), field.end(), u' ');
}

// Whether a decoded text, and the NUL it ends with, has more characters
// than `field` keeps.
bool Cut(std::span<char16_t> field, std::u16string_view textAndNul) { return textAndNul.size() > field.size() + 1; }

// The bytes of one field, read as CollectField reads them, into `field` as
// Set(DecodeField(...)) would store them; true when the text had more
// characters than the field keeps. Plain ASCII, the common case, is copied
// as it stands: the decoded text is the bytes and a NUL.
bool StoreField(std::span<char16_t> field, std::span<const uint8_t> gathered, bool tookWholeWidth) {
    const uint8_t* bytes = gathered.data();
    size_t n = gathered.size();
    if (tookWholeWidth)
        while (n > 0 && bytes[n - 1] == ' ') --n;
    if (AllAscii(bytes, n)) {
        const size_t width = field.size();
        const size_t kept = std::min(n, width);
        for (size_t i = 0; i < kept; ++i) field[i] = bytes[i];
        if (kept < width) field[kept] = u'\0';
        for (size_t i = kept + 1; i < width; ++i) field[i] = u' ';
        return n > width;
    }
    // Decoded straight into characters on the stack, with the NUL the
    // decoded text ends with.
    const std::string_view view(reinterpret_cast<const char*>(bytes), n);
    std::array<char16_t, kMostDirectBytes + 1> chars;
    const size_t units = DecodeBytesToUtf16(view.substr(0, FitToCharBoundary(view, n, ImageCodePage())),
                                            ImageCodePage(), chars.data(), kMostDirectBytes);
    if (units == kNotConverted) {
        const std::u16string text = Utf8ToUtf16(DecodeField(std::string(view), false));
        StoreChars(field, text);
        return Cut(field, text);
    }
    chars[units] = u'\0';
    StoreChars(field, std::u16string_view(chars.data(), units + 1));
    return units > field.size();
}

// The text's bytes in the image code page, cut before the first character
// that would pass `width`, into `out`; kNotConverted when the text must take
// the road through a text (a width beyond the stack buffer, no converter).
size_t EncodeField(std::u16string_view text, int width, std::array<uint8_t, kMostDirectBytes + 2>& out) {
    if (width > kMostDirectBytes) return kNotConverted;
    if (AllAscii(text)) {
        // ASCII is its own encoding, one byte a character.
        const size_t n = std::min(text.size(), static_cast<size_t>(width));
        for (size_t i = 0; i < n; ++i) out[i] = static_cast<uint8_t>(text[i]);
        return n;
    }
    // Encoding two bytes past the width is enough to see where it cuts. The
    // converter writes whole characters only, so bytes within the width need
    // no cut (most texts fit their room).
    char* bytes = reinterpret_cast<char*>(out.data());
    const size_t n = EncodeUtf16Prefix(text, ImageCodePage(), bytes, static_cast<size_t>(width) + 2);
    if (n == kNotConverted || n <= static_cast<size_t>(width)) return n;
    return FitToCharBoundary(std::string_view(bytes, n), static_cast<size_t>(width), ImageCodePage());
}

// Gathers a field's bytes on the stack and stores them; the bytes consumed as
// ReadBankedImageText counts them.
template <typename AddressOf>
int32_t ReadField(std::span<char16_t> field, std::span<const uint8_t> image, int width, AddressOf at, bool* cut) {
    std::array<uint8_t, kMostDirectBytes> bytes;
    int taken = 0;
    bool stopped = false;
    for (; taken < width; ++taken) {
        const uint64_t a = at(static_cast<uint32_t>(taken));
        if (a >= image.size() || IsStopByte(image[a])) {
            stopped = true;
            break;
        }
        bytes[static_cast<size_t>(taken)] = image[a];
    }
    const bool longer = StoreField(field, std::span<const uint8_t>(bytes.data(), static_cast<size_t>(taken)), !stopped);
    if (cut) *cut = longer;
    return stopped ? taken + 1 : width;
}

// Whether `width` bytes from `start` all lie in the used part of one bank,
// where the banked addresses are the plain ones.
bool InOneBank(uint32_t start, int width) { return start % kBankSize + static_cast<uint32_t>(width) <= kBankUsed; }

}  // namespace

CodePage ImageCodePage() { return CodePage::Gbk; }

uint32_t NextBankedAddress(uint32_t address, uint32_t step) {
    uint32_t next = address + step;
    if (next % kBankSize < kBankUsed) return next;
    return next + (kBankSize - kBankUsed);
}

std::string ReadImageTextField(std::span<const uint8_t> image, uint32_t offset, int width) {
    std::string bytes;
    int taken = 0;
    bool stopped = CollectField(
        image, width, [&](uint32_t i) { return uint64_t{offset} + i; }, bytes, taken);
    return DecodeField(bytes, !stopped);
}

int32_t ReadBankedImageText(std::string& text, std::span<const uint8_t> image, uint32_t start, int width) {
    std::string bytes;
    int taken = 0;
    bool stopped = CollectField(
        image, width, [&](uint32_t i) { return uint64_t{NextBankedAddress(start, i)}; }, bytes, taken);
    text = DecodeField(bytes, !stopped);
    return stopped ? taken + 1 : width;
}

void ReadImageTextField(std::span<char16_t> field, std::span<const uint8_t> image, uint32_t offset, int width,
                        bool* cut) {
    if (width > kMostDirectBytes) {
        const std::u16string text = Utf8ToUtf16(ReadImageTextField(image, offset, width));
        StoreChars(field, text);
        if (cut) *cut = Cut(field, text);
        return;
    }
    ReadField(
        field, image, width, [&](uint32_t i) { return uint64_t{offset} + i; }, cut);
}

int32_t ReadBankedImageText(std::span<char16_t> field, std::span<const uint8_t> image, uint32_t start, int width,
                            bool* cut) {
    if (width > kMostDirectBytes) {
        std::string text;
        const int32_t consumed = ReadBankedImageText(text, image, start, width);
        const std::u16string chars = Utf8ToUtf16(text);
        StoreChars(field, chars);
        if (cut) *cut = Cut(field, chars);
        return consumed;
    }
    if (InOneBank(start, width))
        return ReadField(
            field, image, width, [&](uint32_t i) { return uint64_t{start} + i; }, cut);
    return ReadField(
        field, image, width, [&](uint32_t i) { return uint64_t{NextBankedAddress(start, i)}; }, cut);
}

void WriteImageTextPadded(std::span<uint8_t> image, uint32_t offset, std::u16string_view text, int width) {
    if (width <= 0) return;
    std::array<uint8_t, kMostDirectBytes + 2> bytes;
    const size_t n = EncodeField(text, width, bytes);
    if (n == kNotConverted) {
        WriteImageTextPadded(image, offset, Utf16ToUtf8(text), width);
        return;
    }
    for (int i = 0; i < width; ++i) {
        const uint64_t a = uint64_t{offset} + static_cast<uint32_t>(i);
        if (a >= image.size()) return;
        image[a] = static_cast<size_t>(i) < n ? bytes[static_cast<size_t>(i)] : uint8_t{0x00};
    }
}

int32_t WriteBankedImageText(std::span<uint8_t> image, uint32_t start, std::u16string_view text, int width) {
    if (width <= 0) return 0;
    std::array<uint8_t, kMostDirectBytes + 2> bytes;
    const size_t n = EncodeField(text, width, bytes);
    if (n == kNotConverted) return WriteBankedImageText(image, start, Utf16ToUtf8(text), width);
    if (InOneBank(start, width) && uint64_t{start} + n <= image.size()) {
        std::copy_n(bytes.begin(), n, image.begin() + start);
        return static_cast<int32_t>(n);
    }
    for (size_t i = 0; i < n; ++i) {
        const uint32_t a = NextBankedAddress(start, static_cast<uint32_t>(i));
        if (a < image.size()) image[a] = bytes[i];
    }
    return static_cast<int32_t>(n);
}

void WriteImageTextPadded(std::span<uint8_t> image, uint32_t offset, std::string_view text, int width) {
    if (width <= 0) return;
    std::string bytes = EncodeText(text, ImageCodePage());
    bytes.resize(FitToCharBoundary(bytes, static_cast<size_t>(width), ImageCodePage()));
    for (int i = 0; i < width; ++i) {
        uint64_t a = uint64_t{offset} + static_cast<uint32_t>(i);
        if (a >= image.size()) return;
        image[a] = static_cast<size_t>(i) < bytes.size() ? static_cast<uint8_t>(bytes[i]) : 0x00;
    }
}

int32_t WriteBankedImageText(std::span<uint8_t> image, uint32_t start, std::string_view text, int width) {
    if (width <= 0) return 0;
    std::string bytes = EncodeText(text, ImageCodePage());
    bytes.resize(FitToCharBoundary(bytes, static_cast<size_t>(width), ImageCodePage()));
    int32_t written = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        uint32_t a = NextBankedAddress(start, static_cast<uint32_t>(i));
        if (a < image.size()) image[a] = static_cast<uint8_t>(bytes[i]);
        ++written;
    }
    return written;
}

size_t FitToCharBoundary(std::string_view bytes, size_t limit, CodePage cp) {
    limit = std::min(limit, bytes.size());
    if (!IsDoubleByte(cp)) return limit;
    size_t i = 0;
    while (i < limit) {
        const size_t n = CharByteCount(static_cast<uint8_t>(bytes[i]), cp);
        if (i + n > limit) break;
        i += n;
    }
    return i;
}

}  // namespace vq
