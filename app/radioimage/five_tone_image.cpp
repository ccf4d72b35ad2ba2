/*
 * Moves the five-tone signalling settings between the document and the radio image.
 * SetCommDataBy5Tone packs and Get5ToneFromCommData reads back, each through matching helpers for
 * the own ID, a tone code and an information code, so a changed offset or padding rule has to hold
 * in both directions. While packing, a value that cannot go is named in the job's refusals and the
 * rest is still packed, but a failed MarkWritten ends the work at once. AsSent resolves own-ID
 * tokens on the way out, so the image holds the resolved text.
 */
#include "radioimage/five_tone_image.h"

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>

#include "datafile/editor_names.h"
#include "datamodel/conversions.h"
#include "datamodel/defaults.h"
#include "datamodel/lang_text.h"
#include "datamodel/signal_codes.h"
#include "radioimage/image_converter.h"
#include "radioimage/settings_fields.h"
#include "radioimage/settings_text.h"
#include "radioimage/text_rooms.h"

namespace vq {
namespace {

// The space up to kCodeBitmap is 0xC80 = 3200 bytes, room for 100 records of 32.
constexpr uint32_t kCodeRecords = 0x24C0000;
constexpr uint32_t kRecordSize = 32;
constexpr uint32_t kCodeBitmap = 0x24C0C80;
constexpr uint32_t kBitmapMarked = 16;
constexpr uint32_t kInfoCodes = 0x24C0D00;
constexpr uint32_t kInfoCodesMarked = 512;
constexpr uint32_t kUserTones = 0x24C1000;
constexpr uint32_t kUserTonesMarked = 32;
constexpr uint32_t kSettings = 0x24C1020;
constexpr uint32_t kSettingsMarked = 32;
constexpr uint32_t kPttIdBegin = 0x24C1040;
constexpr uint32_t kPttIdEnd = 0x24C1060;
// Covers both PTT ID records, begin and end, which lie 32 bytes apart.
constexpr uint32_t kPttIdMarked = 64;
// Bytes 5 to 9 of the settings area, so marking kSettings covers the own ID too.
constexpr uint32_t kOwnId = 0x24C1025;
constexpr int kOwnIdBytes = 5;

constexpr uint32_t kDigitsOffset = 4;
// Two digits share a byte, so 40 digits fill bytes 4 to 23 and end right before the text at 24.
constexpr int kMaxCodeDigits = 40;
constexpr uint32_t kTextOffset = 24;
constexpr int kTextBytes = kFiveToneTextRoom;

constexpr uint32_t kInfoDigitsOffset = 3;
// Here each digit has a byte of its own: 13 digits fill bytes 3 to 15, and the name starts at 16.
constexpr int kMaxInfoDigits = 13;
constexpr uint32_t kInfoNameOffset = 16;
constexpr int kInfoNameBytes = kInfoNameRoom;

using F = FiveToneData;
// clang-format off
#define FIVE(offset, field) ByteField<F> { kSettings + (offset), VQ_FIELD(F, field), 0xFF, 0xFF, #field }
// Offsets 0x05 to 0x09 are left out because the own-ID digits lie there; PackOwnId and UnpackOwnId
// handle them.
const ByteField<F> kSettingBytes[] = {
    FIVE(0x00, Option0),           FIVE(0x01, Dec_Response),     FIVE(0x02, Standard),
    FIVE(0x03, Own_ID_Len),        FIVE(0x04, Dec_Tone_Len),     FIVE(0x0B, Pre_Carrier_Time),
    FIVE(0x0C, Post_Send_Delay),   FIVE(0x0D, PTT_ID_Pause),     FIVE(0x0E, Auto_Reset_Time),
    FIVE(0x0F, First_Digit_Delay), FIVE(0x10, Side_Tone),        FIVE(0x11, Option26),
    FIVE(0x12, Pause_Code_Range),  FIVE(0x13, Pause_Time),       FIVE(0x14, Dec_Time),
    FIVE(0x15, Pause_First_Delay),
};
#undef FIVE
// clang-format on

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    // Callers take -1 as a character that cannot be sent.
    return -1;
}

// The code's text padded with the repeat tone "E" to `length`, and cut there.
std::string CodeDigits(const std::string& code, size_t length) {
    // "123" becomes "123EE" for length 5 and "12" for length 2.
    std::string digits = code;
    digits.resize(length, 'E');
    return digits;
}

// What is wrong with an own ID short of digits, and what to do about it.
constexpr int32_t kShortOwnIdAdvice = 97051;

// Each own-ID digit as its value, 0x00 from Own_ID_Len on. One missing digit
// is sent as 0; more cannot be sent. The own ID is named as a load names it,
// so the user finds the same line in both messages; one short of digits gets
// what to do as well, since only the user knows the digits it lacks.
bool PackOwnId(const F& f, ImageBytes image, PackRefusals& refused) {
    // A copy, so that the refusal below can name the own ID as the field holds it, without the
    // added 0.
    std::string id = f.Own_ID.Str();
    // With Own_ID_Len 5, "1234" is sent as 1 2 3 4 0, while "123" becomes "1230" and is refused at
    // i = 4.
    if (id.size() < size_t{f.Own_ID_Len}) id += '0';
    for (int i = 0; i < kOwnIdBytes; ++i) {
        uint8_t v = 0;
        if (i < f.Own_ID_Len) {
            const bool missing = static_cast<size_t>(i) >= id.size();
            if (missing || id[i] < '0' || id[i] > '9') {
                refused.Name(CodeAsTheEditors("Five-tone", -1, "Own_ID", "\"" + f.Own_ID.Str() + "\"", f.Own_ID_Len));
                if (missing) refused.SetAdvice(GetLangText(kShortOwnIdAdvice));
                return false;
            }
            v = static_cast<uint8_t>(id[i] - '0');
        }
        image[kOwnId + i] = v;
    }
    return true;
}

// Joins the bytes as decimal text, so 1, 2, 3 read as "123". Own_ID_Len must already have been
// read, since it says how many bytes count.
void UnpackOwnId(F& f, ConstImageBytes image) {
    // Each byte gives at least one character: more than the field holds are
    // never needed.
    const int n = std::min<int>(f.Own_ID_Len, static_cast<int>(decltype(f.Own_ID)::kLength));
    std::string id;
    for (int i = 0; i < n; ++i) id += std::to_string(image[kOwnId + i]);
    f.Own_ID.Set(id + '\0');
}

// The code with an own-ID token resolved against the own ID, as it is sent.
FiveToneCode AsSent(const FiveToneCode& code, const F& f) {
    // Works on a copy, so the document keeps the token and only the image gets the resolved text.
    FiveToneCode c = code;
    const std::string text = c.Code.Str();
    const std::string sent = ResolveOwnIdToken(text, f.Own_ID.Str());
    if (sent != text) {
        c.Code.Set(sent);
        // The length has to follow the new text, or the packer would cut it or pad it with "E" at
        // the old length. The cap keeps the cast from wrapping, as 256 would become 0.
        c.Code_Len = static_cast<uint8_t>(std::min<size_t>(sent.size(), 255));
    }
    return c;
}

// An erased radio holds FF in every user-tone byte.
bool UserTonesErased(ConstImageBytes image) {
    for (uint32_t i = 0; i < 2 * kUserToneCount; ++i)
        if (image[kUserTones + i] != 0xFF) return false;
    return true;
}

// Dumps the areas that belong to index `n`, counted from 0, for the failure message. For n = 3
// that is the user tone at kUserTones + 6 and the records 96 bytes into the information codes and
// the tone codes, besides the shared settings and PTT ID areas.
std::string FailureDetail(ConstImageBytes image, int n) {
    const uint32_t i = static_cast<uint32_t>(n);
    std::string text = std::to_string(n) + "---";
    const std::pair<uint32_t, uint32_t> areas[] = {
        {kSettings, kSettingsMarked},
        {kUserTones + 2 * i, 2},
        {kPttIdBegin, kPttIdMarked},
        {kInfoCodes + kRecordSize * i, kRecordSize},
        {kCodeRecords + kRecordSize * i, kRecordSize},
    };
    for (auto [address, count] : areas) text += "\r\n" + HexAddress(address) + "\r\n" + HexDump(image, address, count);
    return text;
}

}  // namespace

// Writes one tone code record from byte 1 on; byte 0 is left as it was. On false, `refused` (which
// may be null) gets the offending value, and the bytes written before it stay in the image.
bool FiveToneCodeToImage(const FiveToneCode& code, ImageBytes image, uint32_t address, bool withText,
                         std::string* refused) {
    image[address + 1] = code.Standard;
    // The length goes out uncut, although at most 40 digits follow it.
    image[address + 2] = code.Code_Len;
    image[address + 3] = PeriodAsSent(code);
    std::string digits = CodeDigits(code.Code.Str(), std::min<size_t>(code.Code_Len, kMaxCodeDigits));
    // Digits go out in pairs: "123" with length 3 becomes "123E" and is stored as 0x12 0x3E.
    if (digits.size() % 2 == 1) digits += 'E';
    for (size_t k = 0; k < digits.size(); k += 2) {
        const int high = HexValue(digits[k]);
        const int low = HexValue(digits[k + 1]);
        if (high < 0 || low < 0) {
            if (refused) *refused = "Code \"" + code.Code.Str() + "\"";
            return false;
        }
        image[address + kDigitsOffset + k / 2] = static_cast<uint8_t>(high * 16 + low);
    }
    if (!withText) return true;
    for (int i = 0; i < kTextBytes; ++i)
        if (!SettingsCharCode(code.Text.Raw()[i], image[address + kTextOffset + i])) {
            if (refused) *refused = "Text \"" + Utf16ToUtf8(code.Text.Trimmed()) + "\"";
            return false;
        }
    return true;
}

// Reverses FiveToneCodeToImage. Without `withText` the code's Text keeps what it held.
void FiveToneCodeFromImage(FiveToneCode& code, ConstImageBytes image, uint32_t address, bool withText) {
    code.Standard = image[address + 1];
    code.Code_Len = image[address + 2];
    code.Period = image[address + 3];
    // PeriodAsSent takes the whole code, so the raw byte is stored first. Using the same rule as
    // the packer makes the period read match the one that would be sent.
    code.Period = PeriodAsSent(code);
    const int length = std::min<int>(code.Code_Len, kMaxCodeDigits);
    std::string digits;
    // Rounds up to whole bytes: length 3 reads two bytes, 0x12 0x3E, and the cut below drops the
    // padding to leave "123".
    for (int k = 0; k < (length + 1) / 2; ++k) digits += HexByte(image[address + kDigitsOffset + k]);
    code.Code.Set(digits.substr(0, static_cast<size_t>(length)));
    if (withText) {
        // The text goes out untrimmed, so blanks at its end are the field's
        // padding, not part of the text.
        std::u16string text = ReadSettingsText(image, address + kTextOffset, kTextBytes);
        text.erase(text.find_last_not_of(u' ') + 1);
        code.Text.SetU16(text + u'\0');
    }
}

// Writes one information code record; on false, `refused` works as in FiveToneCodeToImage.
bool InfoCodeToImage(const InfoCode& code, ImageBytes image, uint32_t address, std::string* refused) {
    image[address] = code.Function;
    image[address + 1] = code.Answer;
    image[address + 2] = code.Code_Len;
    // No padding to an even count is needed, as the digits are not paired here.
    const std::string digits = CodeDigits(code.Code.Str(), std::min<size_t>(code.Code_Len, kMaxInfoDigits));
    for (size_t i = 0; i < digits.size(); ++i) {
        const int v = HexValue(digits[i]);
        if (v < 0) {
            if (refused) *refused = "Code \"" + code.Code.Str() + "\"";
            return false;
        }
        image[address + kInfoDigitsOffset + i] = static_cast<uint8_t>(v);
    }
    const std::u16string name = code.Name.U16();
    if (WriteSettingsText(image, address + kInfoNameOffset, name, kInfoNameBytes, name.empty() ? 0x00 : 0x20))
        return true;
    if (refused) *refused = "Name \"" + Utf16ToUtf8(name) + "\"";
    return false;
}

void InfoCodeFromImage(InfoCode& code, ConstImageBytes image, uint32_t address) {
    auto byte = [&](uint32_t offset) -> uint8_t {
        // An erased byte counts as 0, so an erased record has length 0 and gives an empty code.
        return image[address + offset] == 0xFF ? 0 : image[address + offset];
    };
    code.Function = byte(0);
    code.Answer = byte(1);
    code.Code_Len = byte(2);
    std::string digits;
    for (int i = 0; i < std::min<int>(code.Code_Len, kMaxInfoDigits); ++i) {
        const uint8_t b = image[address + kInfoDigitsOffset + i];
        // A byte of 16 or more is no single digit and adds two characters, which is why the result
        // is cut to Code_Len below. With length 2, the bytes 0x1A 0x05 give "1A5" and then "1A".
        digits += b < 16 ? std::string(1, "0123456789ABCDEF"[b]) : HexByte(b);
    }
    code.Code.Set(digits.substr(0, std::min<size_t>(digits.size(), code.Code_Len)));
    // The packer sends an empty name as 0x00 bytes: a name that starts with
    // 0x00 (or 0xFF, erased) reads as empty.
    code.Name.SetU16(ReadSettingsText(image, address + kInfoNameOffset, kInfoNameBytes));
}

bool SetCommDataBy5Tone(ImageJob& job) {
    const F& f = job.doc.RadioSettings.FiveTone;
    PackRefusals& refused = job.refusals;
    // Every part is packed, so one packing names every value that cannot go.
    bool packed = PackByteFields<F>(kSettingBytes, f, job.image, refused, "Five-tone settings");
    packed = PackOwnId(f, job.image, refused) && packed;
    for (int n = 0; n < kUserToneCount; ++n) {
        // The reader accepts values up to 0x7FFF only, so a negative tone would not come back; its
        // two bytes are left as they were.
        if (f.User_Tones[n] < 0) {
            refused.Name("Five-tone settings: User_Tones " + std::to_string(n + 1) + " " +
                         std::to_string(f.User_Tones[n]));
            packed = false;
            continue;
        }
        StoreLe16(job.image, kUserTones + 2 * n, static_cast<uint32_t>(f.User_Tones[n]));
    }
    // Shared by the packers below, which set it only when they return false.
    std::string value;
    for (auto [code, address, name] :
         {std::tuple{&f.PTT_ID_Begin, kPttIdBegin, "PTT_ID_Begin"}, std::tuple{&f.PTT_ID_End, kPttIdEnd, "PTT_ID_End"}})
        if (!FiveToneCodeToImage(AsSent(*code, f), job.image, address, false, &value)) {
            refused.Name(std::string("Five-tone settings: ") + name + " " + value);
            packed = false;
        }
    for (int j = 0; j < kInfoCodeCount; ++j)
        if (!InfoCodeToImage(f.Info_Codes[j], job.image, kInfoCodes + kRecordSize * j, &value)) {
            refused.Name("Information code " + std::to_string(j + 1) + ": " + value);
            packed = false;
        }
    // Marked even when a value above was refused, since the refusal is reported through the result
    // at the end.
    if (!MarkWritten(KindFiveTone, kSettings, kSettingsMarked) ||
        !MarkWritten(KindFiveTone, kPttIdBegin, kPttIdMarked) ||
        !MarkWritten(KindFiveTone, kUserTones, kUserTonesMarked) ||
        !MarkWritten(KindFiveTone, kInfoCodes, kInfoCodesMarked) ||
        !MarkWritten(KindFiveTone, kCodeBitmap, kBitmapMarked))
        return false;
    for (uint32_t k = 0; k < kFiveToneCodeCount; ++k) {
        const FiveToneCode& c = f.Tone_Codes[k];
        // The bit is handled for every code, used or not, while the record of an unused one is
        // neither written nor marked.
        OrUseBit(job.image, kCodeBitmap, k, IsUsed(c.Valid));
        if (!IsUsed(c.Valid)) continue;
        const uint32_t a = kCodeRecords + kRecordSize * k;
        if (!FiveToneCodeToImage(AsSent(c, f), job.image, a, true, &value)) {
            refused.Name("Five-tone code " + std::to_string(k + 1) + ": " + value);
            packed = false;
            continue;
        }
        // Marked record by record, so only the codes in use count as written.
        if (!MarkWritten(KindFiveTone, a, kRecordSize)) return false;
    }
    return packed;
}

// Fills a copy and puts it in place only when everything was read.
bool Get5ToneFromCommData(ImageJob& job) {
    // Starts from the document's own data, so fields that the image does not carry keep their
    // values.
    auto f = std::make_unique<F>(job.doc.RadioSettings.FiveTone);
    UnpackByteFields<F>(kSettingBytes, *f, job.image);
    // Has to follow UnpackByteFields, which reads the Own_ID_Len it counts by.
    UnpackOwnId(*f, job.image);
    // Tested before the tones are read singly: an erased tone reads as 0xFFFF, which is above
    // 0x7FFF and would fail the whole read.
    if (UserTonesErased(job.image)) {
        std::copy(kFactoryUserTones.begin(), kFactoryUserTones.end(), f->User_Tones);
    } else {
        for (int n = 0; n < kUserToneCount; ++n) {
            const uint16_t v = ReadLe16(job.image, kUserTones + 2 * n);
            if (v > 0x7FFF) {
                job.failure = FailureDetail(job.image, n);
                return false;
            }
            f->User_Tones[n] = static_cast<int16_t>(v);
        }
    }
    FiveToneCodeFromImage(f->PTT_ID_Begin, job.image, kPttIdBegin, false);
    FiveToneCodeFromImage(f->PTT_ID_End, job.image, kPttIdEnd, false);
    for (int j = 0; j < kInfoCodeCount; ++j)
        InfoCodeFromImage(f->Info_Codes[j], job.image, kInfoCodes + kRecordSize * j);
    for (uint32_t k = 0; k < kFiveToneCodeCount; ++k) {
        FiveToneCode& c = f->Tone_Codes[k];
        c.Valid = UseBit(job.image, kCodeBitmap, k);
        // A code without its bit changes in Valid only; its other fields stay as the document had
        // them.
        if (c.Valid == 1) FiveToneCodeFromImage(c, job.image, kCodeRecords + kRecordSize * k, true);
    }
    job.doc.RadioSettings.FiveTone = *f;
    return true;
}

}  // namespace vq
