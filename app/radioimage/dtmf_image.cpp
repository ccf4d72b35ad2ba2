// DTMF signalling in the image: the settings bytes, the own ID, the four
// special codes from 0x24C1080, and the 16 codes at 0x2500500, one digit to a
// byte. The send time travels with the general options.
#include "radioimage/image_converter.h"
#include "radioimage/settings_fields.h"

namespace vq {
namespace {

constexpr uint32_t kSettings = 0x24C1080;
constexpr uint32_t kSettingsMarked = 0x50;
constexpr uint32_t kSeparator = kSettings + 0x0;
constexpr uint32_t kGroupCode = kSettings + 0x1;
constexpr uint32_t kDecResponse = kSettings + 0x2;
constexpr uint32_t kFirstDelay = kSettings + 0x4;
constexpr uint32_t kOwnId = kSettings + 0x6;
constexpr int kOwnIdDigits = 3;
constexpr uint32_t kCodes = 0x2500500;
constexpr uint32_t kCodeBytes = 16;
constexpr uint32_t kCodesMarked = kCodeBytes * kDtmfCodeCount;

// Separator and group code are keys A-D, * and # (10-15).
constexpr int kFirstKey = 10;
constexpr int kLastKey = 15;
constexpr int kDefaultSeparator = 14;  // *
constexpr uint8_t kNoGroupCode = 0xFF;
constexpr int kNoGroupCodeValue = 255;
constexpr int kDefaultGroupCode = 10;
constexpr int kMaxDecResponse = 2;
constexpr int kMaxFirstDelay = 250;

using D = DtmfRecord;
// clang-format off
#define DTMF(offset, field) ByteField<D> { kSettings + (offset), VQ_FIELD(D, field) }
const ByteField<D> kSettingBytes[] = {
    DTMF(0x3, Pre_Delay),  DTMF(0x5, Reset_Time), DTMF(0x9, Side_Tone), DTMF(0xA, Post_Delay),
    DTMF(0xB, Pause_Time), DTMF(0xC, PTT_ID_On),  DTMF(0xD, D_Pause),
};
#undef DTMF
// clang-format on

// The special codes, then the 16 codes.
DtmfCode* CodeAt(D& d, uint32_t k) {
    DtmfCode* special[] = {&d.PTT_ID_Begin, &d.PTT_ID_End, &d.Kill_Code, &d.Stun_Code};
    return k < 4 ? special[k] : &d.Dtmf_Codes[k - 4];
}
constexpr uint32_t kCodeFields = 4 + kDtmfCodeCount;
constexpr uint32_t CodeAddress(uint32_t k) {
    return k < 4 ? kSettings + 0x10 * (k + 1) : kCodes + kCodeBytes * (k - 4);
}

bool IsKey(int v) { return v >= kFirstKey && v <= kLastKey; }

}  // namespace

bool SetCommDataByDTMF(ImageJob& job) {
    D d = job.doc.RadioSettings.Dtmf;
    job.image[kSeparator] = static_cast<uint8_t>(IsKey(d.Separator) ? d.Separator : kDefaultSeparator);
    job.image[kGroupCode] = IsKey(d.Group_Code) ? static_cast<uint8_t>(d.Group_Code) : kNoGroupCode;
    if (d.Dec_Response < 0 || d.First_Delay < 0) return false;
    job.image[kDecResponse] = static_cast<uint8_t>(d.Dec_Response > kMaxDecResponse ? 0 : d.Dec_Response);
    job.image[kFirstDelay] = static_cast<uint8_t>(d.First_Delay > kMaxFirstDelay ? 0 : d.First_Delay);
    if (!PackByteFields<D>(kSettingBytes, d, job.image)) return false;
    const std::string ownId = d.Own_ID.Str();
    for (int i = 0; i < kOwnIdDigits; ++i) {
        const bool digit = static_cast<size_t>(i) < ownId.size();
        if (digit && (ownId[i] < '0' || ownId[i] > '9')) return false;
        job.image[kOwnId + i] = static_cast<uint8_t>(digit ? ownId[i] - '0' : 0);
    }
    for (uint32_t k = 0; k < kCodeFields; ++k)
        if (!DigitsToImage(job.image, CodeAddress(k), *CodeAt(d, k))) return false;
    return MarkWritten(KindDtmf, kSettings, kSettingsMarked) && MarkWritten(KindDtmf, kCodes, kCodesMarked);
}

bool GetDTMFFromCommData(ImageJob& job) {
    D d = job.doc.RadioSettings.Dtmf;
    const uint8_t separator = job.image[kSeparator];
    d.Separator = static_cast<int16_t>(IsKey(separator) ? separator : kDefaultSeparator);
    const uint8_t group = job.image[kGroupCode];
    // 0xFF is what "no group code" is sent as.
    d.Group_Code = static_cast<int16_t>(IsKey(group)            ? group
                                        : group == kNoGroupCode ? kNoGroupCodeValue
                                                                : kDefaultGroupCode);
    // Values the radio cannot use are put right in the image itself first.
    if (job.image[kDecResponse] > kMaxDecResponse) job.image[kDecResponse] = 0;
    if (job.image[kFirstDelay] > kMaxFirstDelay) job.image[kFirstDelay] = 0;
    d.Dec_Response = job.image[kDecResponse];
    d.First_Delay = job.image[kFirstDelay];
    UnpackByteFields<D>(kSettingBytes, d, job.image);
    std::string ownId;
    for (int i = 0; i < kOwnIdDigits; ++i) {
        const uint8_t b = job.image[kOwnId + i];
        if (b > 9) {
            ownId = "000";
            break;
        }
        ownId += static_cast<char>('0' + b);
    }
    d.Own_ID.Set(ownId + '\0');
    for (uint32_t k = 0; k < kCodeFields; ++k) ImageToDigits(job.image, CodeAddress(k), *CodeAt(d, k));
    job.doc.RadioSettings.Dtmf = d;
    return true;
}

}  // namespace vq
