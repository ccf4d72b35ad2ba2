// Texts in the radio's memory image.
#include <algorithm>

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
    if (cp == CodePage::Windows1252) return limit;
    // GBK and Big5: a byte from 0x81 leads a two-byte character.
    size_t i = 0;
    while (i < limit) {
        size_t n = static_cast<uint8_t>(bytes[i]) >= 0x81 ? 2 : 1;
        if (i + n > limit) break;
        i += n;
    }
    return i;
}

}  // namespace vq
