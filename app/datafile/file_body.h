// The byte cursor over the body of a data file and its read and write
// primitives. Numbers are little-endian; texts are bytes of the system code
// page, except inside packed contacts, which use 7-bit characters.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "datamodel/records.h"

namespace vq {

// A failure inside a primitive: it ends the whole read or write.
struct BodyError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The largest body a save may produce.
inline constexpr int32_t kMaxBodyLength = 33554433;

// 10^d for d = 1 to 9 (and 1 for d = 0); any other d shows "GetValid_Ddl Error!"
// and gives 0, which makes the scaled primitives fail.
int32_t DecimalFactor(int d);

// Reads a body (or a whole file) from FileCursor on. Reading past the end of
// FileImage fails.
class BodyReader {
public:
    // The reader keeps a view: the bytes must outlive it.
    explicit BodyReader(std::string_view image) : FileImage(image) {}
    explicit BodyReader(std::string&&) = delete;

    std::string_view FileImage;
    int32_t FileCursor = 0;

    uint8_t FileReadByte();
    // low + 256 x high; a high byte of 0x80 or more fails.
    int16_t FileReadInteger();
    // n bytes (1 to 4) unsigned; with n = 4 the value is taken as signed.
    int32_t FileReadLong(int n);
    // FileReadLong divided by DecimalFactor(d).
    double FileReadScaled(int d, int n);
    // Fixed width w (w > 0): w bytes, the text ends at the first 0. Otherwise
    // zero-terminated with at most m bytes. Returns the text as UTF-8.
    std::string FileReadText(int w, int m);

    // One 7-bit text of a packed contact from a byte and bit position, both
    // advanced past its terminating code 0 (which is not part of the result).
    std::u16string FileUnpackText7(int32_t& pos, int& bit) const;
    // One packed contact at `pos`, which moves to the next contact.
    ContactRecord FileUnpackContact(int32_t& pos) const;

private:
    std::span<const uint8_t> Bytes() const;
    std::string_view Take(int32_t n);
    uint8_t ByteAt(int32_t pos) const;
};

// Builds a body. The primitives write what the format holds; checking that a
// value fits its field is the caller's part (FieldIo).
class BodyWriter {
public:
    std::string FileImage;
    int32_t FileCursor = 0;

    void FileWriteByte(uint8_t b);
    // v And 255, then v \ 256 (truncating toward zero).
    void FileWriteInteger(int32_t v);
    // The n lowest bytes of v; a negative v fails.
    void FileWriteLong(int64_t v, int n);
    // v x DecimalFactor(d) rounded half to even, then as FileWriteLong. A
    // value beyond the signed 32-bit range fails.
    void FileWriteScaled(double v, int d, int n);
    // The trimmed text in the system code page: fixed width w (w > 0) padded
    // with 0 bytes or cut to w; otherwise at most m bytes, with a terminating 0
    // when shorter than m.
    void FileWriteText(std::string_view utf8, int w, int m);
    void FileWriteBytes(std::string_view bytes);
    // Rewrites n bytes (1 to 4) already written at `at` with the n lowest
    // bytes of v, as FileWriteLong would have: for a length known only once
    // what it counts has been written.
    void PatchLong(int32_t at, int64_t v, int n);

private:
    void Append(std::string_view bytes);
};

// The bytes of a text in the system code page after TrimFixedString: what
// FileWriteText writes before padding or cutting.
std::string FileTextBytes(std::string_view utf8);

}  // namespace vq
