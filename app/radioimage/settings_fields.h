// One-byte fields of the settings areas, table-driven: each field is listed
// once with its address and coding, and one loop packs or unpacks a table.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "radioimage/image_encodings.h"
#include "radioimage/pack_refusals.h"

namespace vq {

template <class Rec>
struct ByteField {
    uint32_t address;
    // The value sent; nullptr: the byte is always sent as 0x00.
    int (*get)(const Rec&);
    // Where the image byte goes; nullptr: the byte is not read.
    void (*set)(Rec&, int);
    // Bits of the value that are sent (0x01: only bit 0).
    uint8_t writeMask = 0xFF;
    // Bits of the image byte that are stored.
    uint8_t readMask = 0xFF;
    // The record's field, as a refusal names it.
    const char* name = "";
};

// Every field's byte; false when a value lies outside 0..255, each such
// value named in `refused` as "<where>: <field> <value>" and its byte left
// as it was.
template <class Rec>
bool PackByteFields(std::span<const ByteField<Rec>> fields, const Rec& r, ImageBytes image, PackRefusals& refused,
                    std::string_view where) {
    bool packed = true;
    for (const ByteField<Rec>& f : fields) {
        int v = 0;
        if (f.get) {
            v = f.get(r);
            if (v < 0 || v > 255) {
                refused.Name(std::string(where) + ": " + f.name + " " + std::to_string(v));
                packed = false;
                continue;
            }
        }
        image[f.address] = static_cast<uint8_t>(v & f.writeMask);
    }
    return packed;
}

template <class Rec>
void UnpackByteFields(std::span<const ByteField<Rec>> fields, Rec& r, ConstImageBytes image) {
    for (const ByteField<Rec>& f : fields)
        if (f.set) f.set(r, image[f.address] & f.readMask);
}

}  // namespace vq

// The getter and setter of a field expression of the record type R, such as
// Options.Key_Func[3].
#define VQ_FIELD_GET(R, expr) [](const R& r) { return static_cast<int>(r.expr); }
#define VQ_FIELD_SET(R, expr) [](R& r, int v) { r.expr = static_cast<std::remove_cvref_t<decltype(r.expr)>>(v); }
#define VQ_FIELD(R, expr) VQ_FIELD_GET(R, expr), VQ_FIELD_SET(R, expr)
