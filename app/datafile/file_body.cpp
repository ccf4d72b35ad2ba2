/*
 * Moves numbers, texts and raw bytes between a flat body image and C++ values. The sequential read
 * primitives go through Take, which checks the bounds and advances FileCursor, so calls must
 * follow the order of the fields in the body; the packed-contact readers use the caller's position
 * instead. Writing grows the image through Append, which enforces the size limit, while PatchLong
 * overwrites bytes already there. Both writing paths check before they change anything, so a
 * BodyError leaves the image as it was before that call.
 */
#include "datafile/file_body.h"

#include <cmath>

#include "datamodel/fixed_text.h"
#include "datamodel/packed_contact.h"
#include "platform/codepage.h"
#include "platform/message_box.h"

namespace vq {

int32_t DecimalFactor(int d) {
    // 10^9 is the largest power of ten an int32_t holds; one more step would overflow f.
    if (d < 0 || d > 9) {
        MsgBox("GetValid_Ddl Error!");
        return 0;
    }
    int32_t f = 1;
    for (int i = 0; i < d; ++i) f *= 10;
    return f;
}

// ---- reading ----

std::string_view BodyReader::Take(int32_t n) {
    // Negative values must be refused before the casts, which would turn them into huge sizes.
    // Adding as size_t keeps a large n from overflowing int32_t.
    if (n < 0 || FileCursor < 0 || static_cast<size_t>(FileCursor) + static_cast<size_t>(n) > FileImage.size())
        throw BodyError("read past the end of the body");
    std::string_view r = FileImage.substr(static_cast<size_t>(FileCursor), static_cast<size_t>(n));
    FileCursor += n;
    return r;
}

// Looks at a byte without moving FileCursor, so FileReadText can search for the terminator before
// it takes the text.
uint8_t BodyReader::ByteAt(int32_t pos) const {
    if (pos < 0 || static_cast<size_t>(pos) >= FileImage.size()) throw BodyError("read past the end of the body");
    return static_cast<uint8_t>(FileImage[static_cast<size_t>(pos)]);
}

uint8_t BodyReader::FileReadByte() { return static_cast<uint8_t>(Take(1)[0]); }

int16_t BodyReader::FileReadInteger() {
    std::string_view b = Take(2);
    uint8_t lo = static_cast<uint8_t>(b[0]), hi = static_cast<uint8_t>(b[1]);
    // With the high byte below 0x80 the result is at most 127 * 256 + 255 = 32767, which fits
    // int16_t.
    if (hi >= 0x80) throw BodyError("a 2-byte integer of 32768 or more");
    return static_cast<int16_t>(lo + 256 * hi);
}

int32_t BodyReader::FileReadLong(int n) {
    if (n < 1 || n > 4) throw BodyError("a number width outside 1 to 4");
    std::string_view b = Take(n);
    uint32_t v = 0;
    // Starts from the last byte, the most significant: 01 02 00 with n = 3 gives 0, then 2, then 2
    // * 256 + 1 = 513.
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[static_cast<size_t>(i)]);
    return static_cast<int32_t>(v);  // n = 4: two's complement
}

double BodyReader::FileReadScaled(int d, int n) {
    int32_t f = DecimalFactor(d);
    if (f == 0) throw BodyError("a scale outside 1 to 9");
    return static_cast<double>(FileReadLong(n)) / f;
}

std::string BodyReader::FileReadText(int w, int m) {
    std::string_view bytes;
    if (w <= 0 && m <= 0) {
        MsgBox("File_Get_Byte_Data_Str Error");
        w = 1;
    }
    if (w > 0) {
        bytes = Take(w);
        // All w bytes are already taken, so the cursor stands at the next field however early the
        // 0 comes.
        size_t nul = bytes.find('\0');
        if (nul != std::string_view::npos) bytes = bytes.substr(0, nul);
    } else {
        size_t start = static_cast<size_t>(FileCursor);
        size_t len = 0;
        // Up to m bytes, or up to and including a 0 byte.
        while (len < static_cast<size_t>(m)) {
            if (ByteAt(static_cast<int32_t>(start + len)) == 0) break;
            ++len;
        }
        bytes = Take(static_cast<int32_t>(len));
        // A text that fills all m bytes has no terminator, and taking one more byte would eat into
        // the next field. With m = 4, "ABC" and its 0 take four bytes, as does "ABCD" alone.
        if (len < static_cast<size_t>(m)) Take(1);  // the terminating 0
    }
    return DecodeBytes(bytes, SystemCodePage());
}

std::span<const uint8_t> BodyReader::Bytes() const {
    return {reinterpret_cast<const uint8_t*>(FileImage.data()), FileImage.size()};
}

std::u16string BodyReader::FileUnpackText7(int32_t& pos, int& bit) const {
    std::u16string text;
    if (!UnpackText7(Bytes(), pos, bit, text)) throw BodyError("a packed text runs past the end of the body");
    return text;
}

ContactRecord BodyReader::FileUnpackContact(int32_t& pos) const {
    ContactRecord c;
    if (!UnpackContact(Bytes(), pos, c)) throw BodyError("a packed contact runs past the end of the body");
    return c;
}

// ---- writing ----

void BodyWriter::Append(std::string_view bytes) {
    if (FileImage.size() + bytes.size() > static_cast<size_t>(kMaxBodyLength))
        throw BodyError("the body would be longer than 33554433 bytes");
    FileImage.append(bytes);
    FileCursor = static_cast<int32_t>(FileImage.size());
}

void BodyWriter::FileWriteByte(uint8_t b) {
    char c = static_cast<char>(b);
    Append(std::string_view(&c, 1));
}

void BodyWriter::FileWriteInteger(int32_t v) {
    // Two bytes: v And 255, v \ 256. Callers keep v within 0 to 32767.
    char b[2] = {static_cast<char>(v & 255), static_cast<char>((v / 256) & 255)};
    Append(std::string_view(b, 2));
}

void BodyWriter::FileWriteLong(int64_t v, int n) {
    if (n < 1 || n > 4) throw BodyError("a number width outside 1 to 4");
    if (v < 0) throw BodyError("a negative number");
    char b[4];
    // Higher bytes are dropped without an error: 70000 with n = 2 is stored as 112, 17, which
    // reads back as 4464.
    for (int i = 0; i < n; ++i) b[i] = static_cast<char>((v >> (8 * i)) & 255);
    Append(std::string_view(b, static_cast<size_t>(n)));
}

void BodyWriter::FileWriteScaled(double v, int d, int n) {
    int32_t f = DecimalFactor(d);
    if (f == 0) throw BodyError("a scale outside 1 to 9");
    // The default rounding mode rounds halves to the even neighbour.
    double scaled = std::nearbyint(v * f);
    // Written as a negated range test so that NaN fails too, before the cast to an integer.
    // Negative results pass here and are refused by FileWriteLong.
    if (!(scaled >= -2147483648.0 && scaled <= 2147483647.0)) throw BodyError("a number beyond 32 bits");
    FileWriteLong(static_cast<int64_t>(scaled), n);
}

std::string FileTextBytes(std::string_view utf8) { return EncodeText(TrimFixedString(utf8), SystemCodePage()); }

void BodyWriter::FileWriteText(std::string_view utf8, int w, int m) {
    std::string bytes = FileTextBytes(utf8);
    if (w > 0) {
        bytes.resize(static_cast<size_t>(w), '\0');
    } else if (m > 0) {
        if (bytes.size() < static_cast<size_t>(m))
            bytes.push_back('\0');
        else
            bytes.resize(static_cast<size_t>(m));
    } else {
        MsgBox("File_Set_Byte_Data_Str Error");
        bytes.push_back('\0');
    }
    Append(bytes);
}

void BodyWriter::FileWriteBytes(std::string_view bytes) { Append(bytes); }

void BodyWriter::PatchLong(int32_t at, int64_t v, int n) {
    if (n < 1 || n > 4) throw BodyError("a number width outside 1 to 4");
    if (v < 0) throw BodyError("a negative number");
    if (at < 0 || static_cast<size_t>(at) + static_cast<size_t>(n) > FileImage.size())
        throw BodyError("a patch outside the body");
    for (int i = 0; i < n; ++i) FileImage[static_cast<size_t>(at + i)] = static_cast<char>((v >> (8 * i)) & 255);
}

}  // namespace vq
