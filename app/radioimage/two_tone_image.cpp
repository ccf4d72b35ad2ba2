// Two-tone signalling in the image: 24 code records with a use bitmap, the
// tone timings, and the 16-entry decode table with its own bitmap. Tones are
// tenths of a hertz, 16 bits little-endian. Tone_1, Tone_2 and the decode
// response are not in the image.
#include <string>
#include <tuple>

#include "datamodel/conversions.h"
#include "datamodel/signal_codes.h"
#include "radioimage/image_converter.h"
#include "radioimage/read_texts.h"
#include "radioimage/settings_fields.h"
#include "radioimage/settings_text.h"
#include "radioimage/text_rooms.h"

namespace vq {
namespace {

constexpr uint32_t kCodeRecords = 0x24C1100;
constexpr uint32_t kCodeRecordSize = 16;
constexpr uint32_t kCodeBitmap = 0x24C1280;
constexpr uint32_t kSettings = 0x24C1290;
constexpr uint32_t kAreaMarked = 16;
constexpr uint32_t kCodeNameOffset = 8;
constexpr int kCodeNameBytes = kTwoToneCodeNameRoom;
constexpr uint32_t kDecodeRecords = 0x24C2400;
constexpr uint32_t kDecodeRecordSize = 32;
constexpr uint32_t kDecodeBitmap = 0x24C2600;
constexpr uint32_t kDecodeNameOffset = 5;
constexpr int kDecodeNameBytes = kTwoToneDecodeNameRoom;

using T = TwoToneRecord;
// clang-format off
#define TWO(offset, field) ByteField<T> { kSettings + (offset), VQ_FIELD(T, field), 0xFF, 0xFF, #field }
const ByteField<T> kSettingBytes[] = {
    TWO(0x09, First_Tone_Time), TWO(0x0A, Second_Tone_Time), TWO(0x0B, Long_Tone_Time), TWO(0x0C, Tone_Interval),
    TWO(0x0D, Auto_Reset_Time), TWO(0x0E, Option22),         TWO(0x0F, Option23),
};
#undef TWO
// clang-format on

bool StoreTone(ImageBytes image, uint32_t address, double hz) {
    const double tenths = ToneTenths(hz);
    if (!(tenths >= 0 && tenths <= 0xFFFF)) return false;
    StoreLe16(image, address, static_cast<uint32_t>(tenths));
    return true;
}
double ReadTone(ConstImageBytes image, uint32_t address) { return ReadLe16(image, address) / 10.0; }

// Both tones and the name (one byte per character, 0x00 after it); each
// value that cannot go is named as a field of `entry`.
template <class Code>
bool StoreTonesAndName(const Code& c, ImageBytes image, uint32_t a, uint32_t nameOffset, int nameBytes,
                       PackRefusals& refused, const std::string& entry) {
    bool stored = true;
    for (auto [tone, at, name] : {std::tuple{c.Tone_A, a, "Tone_A"}, std::tuple{c.Tone_B, a + 2, "Tone_B"}})
        if (!StoreTone(image, at, tone)) {
            refused.Name(entry + ": " + name + " " + RefusedNumber(tone));
            stored = false;
        }
    return WriteSettingsText(image, a + nameOffset, c.Name.U16(), nameBytes, refused, entry + ": Name") && stored;
}
// A decode name's room in the radio is a byte wider than its field: a name
// that fills it is cut, and named.
template <class Code>
void ReadTonesAndName(ImageJob& job, Code& c, uint32_t a, uint32_t nameOffset, int nameBytes, const TextPlace& place) {
    c.Tone_A = ReadTone(job.image, a);
    c.Tone_B = ReadTone(job.image, a + 2);
    KeepReadText(job, c.Name, ReadSettingsText(job.image, a + nameOffset, nameBytes) + u'\0', place);
}

}  // namespace

bool SetCommDataBy2Tone(ImageJob& job) {
    const T& t = job.doc.RadioSettings.TwoTone;
    PackRefusals& refused = job.refusals;
    // Every entry is packed, so one packing names every value that cannot go.
    bool packed = PackByteFields<T>(kSettingBytes, t, job.image, refused, "Two-tone settings");
    for (uint32_t e = 0; e < kTwoToneCodeCount; ++e) {
        const TwoToneCode& c = t.Tone_Codes[e];
        OrUseBit(job.image, kCodeBitmap, e, IsUsed(c.Valid));
        if (!IsUsed(c.Valid)) continue;
        const uint32_t a = kCodeRecords + kCodeRecordSize * e;
        if (!StoreTonesAndName(c, job.image, a, kCodeNameOffset, kCodeNameBytes, refused,
                               "Two-tone code " + std::to_string(e + 1))) {
            packed = false;
            continue;
        }
        if (!MarkWritten(KindTwoTone, a, kCodeRecordSize)) return false;
    }
    if (!MarkWritten(KindTwoTone, kCodeBitmap, kAreaMarked) || !MarkWritten(KindTwoTone, kSettings, kAreaMarked))
        return false;
    for (uint32_t h = 0; h < kTwoToneDecodeCount; ++h) {
        const TwoToneDecodeEntry& d = job.doc.TwoToneDecodes[h];
        OrUseBit(job.image, kDecodeBitmap, h, IsUsed(d.Valid));
        if (!IsUsed(d.Valid)) continue;
        const uint32_t a = kDecodeRecords + kDecodeRecordSize * h;
        job.image[a + 4] = d.Response;
        if (!StoreTonesAndName(d, job.image, a, kDecodeNameOffset, kDecodeNameBytes, refused,
                               "Two-tone decode entry " + std::to_string(h + 1))) {
            packed = false;
            continue;
        }
        if (!MarkWritten(KindTwoTone, a, kDecodeRecordSize)) return false;
    }
    return MarkWritten(KindTwoTone, kDecodeBitmap, kAreaMarked) && packed;
}

// Starts from the current record, so what the image does not carry (the two
// tones, the decode response, the fields of codes not in use) keeps its value.
bool Get2ToneFromCommData(ImageJob& job) {
    T& t = job.doc.RadioSettings.TwoTone;
    UnpackByteFields<T>(kSettingBytes, t, job.image);
    for (uint32_t e = 0; e < kTwoToneCodeCount; ++e) {
        TwoToneCode& c = t.Tone_Codes[e];
        c.Valid = UseBit(job.image, kCodeBitmap, e);
        c.ID = static_cast<int16_t>(e + 1);
        if (c.Valid == 1)
            ReadTonesAndName(job, c, kCodeRecords + kCodeRecordSize * e, kCodeNameOffset, kCodeNameBytes,
                             TextPlace{"Two-tone code", static_cast<int>(e + 1), "Name"});
    }
    for (uint32_t h = 0; h < kTwoToneDecodeCount; ++h) {
        TwoToneDecodeEntry& d = job.doc.TwoToneDecodes[h];
        d.Valid = UseBit(job.image, kDecodeBitmap, h);
        d.ID = static_cast<int16_t>(h);
        if (d.Valid == 0) continue;
        const uint32_t a = kDecodeRecords + kDecodeRecordSize * h;
        ReadTonesAndName(job, d, a, kDecodeNameOffset, kDecodeNameBytes,
                         TextPlace{"Two-tone decode entry", static_cast<int>(h + 1), "Name"});
        d.Response = job.image[a + 4];
    }
    return true;
}

}  // namespace vq
