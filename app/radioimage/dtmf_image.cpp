// DTMF signalling in the image: the settings bytes, the own ID, the four
// special codes from 0x24C1080, and the 16 codes at 0x2500500, one digit to a
// byte. The send time travels with the general options.
#include <string>
#include <utility>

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
#define DTMF(offset, field) ByteField<D> { kSettings + (offset), VQ_FIELD(D, field), 0xFF, 0xFF, #field }
const ByteField<D> kSettingBytes[] = {
    DTMF(0x3, Pre_Delay),  DTMF(0x5, Reset_Time), DTMF(0x9, Side_Tone), DTMF(0xA, Post_Delay),
    DTMF(0xB, Pause_Time), DTMF(0xC, PTT_ID_On),  DTMF(0xD, D_Pause),
};
#undef DTMF
// clang-format on

// The special codes, then the 16 codes, as a refusal names them.
std::string CodeName(uint32_t k) {
    static constexpr const char* kSpecial[] = {"PTT_ID_Begin", "PTT_ID_End", "Kill_Code", "Stun_Code"};
    return k < 4 ? std::string("DTMF settings: ") + kSpecial[k] : "DTMF code " + std::to_string(k - 3) + ":";
}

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
    PackRefusals& refused = job.refusals;
    // Every field is packed, so one packing names every value that cannot go.
    bool packed = true;
    for (auto [value, name] : {std::pair{d.Dec_Response, "Dec_Response"}, std::pair{d.First_Delay, "First_Delay"}})
        if (value < 0) {
            refused.Name(std::string("DTMF settings: ") + name + " " + std::to_string(value));
            packed = false;
        }
    job.image[kDecResponse] = static_cast<uint8_t>(d.Dec_Response > kMaxDecResponse ? 0 : d.Dec_Response);
    job.image[kFirstDelay] = static_cast<uint8_t>(d.First_Delay > kMaxFirstDelay ? 0 : d.First_Delay);
    packed = PackByteFields<D>(kSettingBytes, d, job.image, refused, "DTMF settings") && packed;
    const std::string ownId = d.Own_ID.Str();
    for (int i = 0; i < kOwnIdDigits; ++i) {
        const bool digit = static_cast<size_t>(i) < ownId.size();
        if (digit && (ownId[i] < '0' || ownId[i] > '9')) {
            refused.Name("DTMF settings: Own_ID \"" + ownId + "\"");
            packed = false;
            break;
        }
        job.image[kOwnId + i] = static_cast<uint8_t>(digit ? ownId[i] - '0' : 0);
    }
    for (uint32_t k = 0; k < kCodeFields; ++k) {
        const DtmfCode& code = *CodeAt(d, k);
        if (DigitsToImage(job.image, CodeAddress(k), *CodeAt(d, k))) continue;
        refused.Name(CodeName(k) + " Code \"" + code.Code.Str() + "\", Code_Len = " + std::to_string(code.Code_Len));
        packed = false;
    }
    return MarkWritten(KindDtmf, kSettings, kSettingsMarked) && MarkWritten(KindDtmf, kCodes, kCodesMarked) && packed;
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
