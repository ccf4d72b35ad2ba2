// Packed contacts written code by code, as a damaged or foreign file may hold
// them: texts the program's own packer never writes (code 127, texts longer
// than their fields) included.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vq::test {

// One contact in the packed form: the 6-byte head (radio ID, number, call
// type 0, ring style 0), then its six texts, each ended by code 0, as a
// stream of 7-bit codes.
inline std::string PackedContact(int32_t number, int32_t radioId, const std::array<std::string, 6>& texts) {
    std::string out = {static_cast<char>(radioId & 0xFF),         static_cast<char>((radioId >> 8) & 0xFF),
                       static_cast<char>((radioId >> 16) & 0xFF), static_cast<char>(number & 0xFF),
                       static_cast<char>((number >> 8) & 0xFF),   static_cast<char>((number >> 16) & 0x0F)};
    std::string stream;
    int bits = 0;
    auto code = [&](unsigned c) {
        for (int b = 0; b < 7; ++b, ++bits) {
            if (bits % 8 == 0) stream.push_back('\0');
            if ((c >> b) & 1) stream.back() = static_cast<char>(stream.back() | (1 << (bits % 8)));
        }
    };
    for (const std::string& t : texts) {
        for (unsigned char c : t) code(c);
        code(0);
    }
    return out + stream;
}

// A whole contact image of a data file's body: the contacts, then the byte
// that ends every image, after its 3-byte length.
inline std::string ContactImage(const std::string& contacts) {
    const std::string image = contacts + std::string(1, '\0');
    const auto n = image.size();
    return std::string{static_cast<char>(n & 0xFF), static_cast<char>((n >> 8) & 0xFF),
                       static_cast<char>((n >> 16) & 0xFF)} +
           image;
}

}  // namespace vq::test
