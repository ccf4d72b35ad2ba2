// The alarm settings in the image: 22 value bytes (two of them 16-bit words)
// and the alarm call's contact, laid out as the head of a contact record. The
// four alarm message texts are not in the image.
#include <string>

#include "datamodel/conversions.h"
#include "radioimage/image_converter.h"
#include "radioimage/read_texts.h"
#include "radioimage/settings_fields.h"
#include "radioimage/text_rooms.h"

namespace vq {
namespace {

constexpr uint32_t kValues = 0x24C1400;
constexpr uint32_t kValuesMarked = 32;
constexpr uint32_t kContact = 0x24C1440;
constexpr uint32_t kContactMarked = 48;
constexpr int kNameWidth = kAlarmNameRoom;
constexpr int kCityWidth = kAlarmCityRoom;

using A = AlarmSettings;
// clang-format off
#define ALARM(offset, field) ByteField<A> { kValues + (offset), VQ_FIELD(A, field), 0xFF, 0xFF, #field }
const ByteField<A> kValueBytes[] = {
    ALARM(0, Alarm_Type),        ALARM(1, ID_Code_Type),    ALARM(2, ID_Code_No),   ALARM(3, Alarm_Time),
    ALARM(4, Alarm_TX_Time),     ALARM(5, Alarm_RX_Time),   ALARM(8, CH_Select),    ALARM(9, Cycles),
    ALARM(10, D_Alarm_Type),     ALARM(11, D_Alarm_Time),   ALARM(12, D_TX_Time),   ALARM(13, D_RX_Time),
    ALARM(16, D_CH_Select),      ALARM(17, D_Cycles),       ALARM(18, LW_Response_Time),
    ALARM(19, LW_Pre_Alert),     ALARM(20, LW_Response),    ALARM(21, RX_Alarm),
};
#undef ALARM
// clang-format on

// The 16-bit values, low byte first; the radio holds 0..32767.
struct AlarmWord {
    uint32_t address;
    int16_t A::*field;
    const char* name;
};
constexpr AlarmWord kWords[] = {{kValues + 6, &A::Alarm_CH, "Alarm_CH"}, {kValues + 14, &A::D_Alarm_CH, "D_Alarm_CH"}};

}  // namespace

bool SetCommDataByAlarm(ImageJob& job) {
    const A& a = job.doc.RadioSettings.Alarm;
    PackRefusals& refused = job.refusals;
    // Every field is packed, so one packing names every value that cannot go.
    bool packed = PackByteFields<A>(kValueBytes, a, job.image, refused, "Alarm");
    auto refuse = [&](const char* field, int64_t value) {
        refused.Name(std::string("Alarm: ") + field + " " + std::to_string(value));
        packed = false;
    };
    for (const AlarmWord& w : kWords) {
        if (a.*w.field < 0) {
            refuse(w.name, a.*w.field);
            continue;
        }
        StoreLe16(job.image, w.address, static_cast<uint32_t>(a.*w.field));
    }
    if (a.Call_Type < 0 || a.Call_Type > 255)
        refuse("Call_Type", a.Call_Type);
    else
        job.image[kContact] = static_cast<uint8_t>(a.Call_Type);
    WriteImageTextPadded(job.image, kContact + 1, a.Name.Str(), kNameWidth);
    WriteImageTextPadded(job.image, kContact + 19, a.City.Str(), kCityWidth);
    if (!StoreBcd(job.image, kContact + 35, a.Number, 4)) refuse("Number", a.Number);
    job.image[kContact + 39] = static_cast<uint8_t>(a.Ring_Flag & 0x0F);
    return MarkWritten(KindAlarm, kValues, kValuesMarked) && MarkWritten(KindAlarm, kContact, kContactMarked) && packed;
}

// Starts from the current block, so the message texts the image does not
// carry keep their values; replaces it only when everything was read.
bool GetAlarmFromCommData(ImageJob& job) {
    A a = job.doc.RadioSettings.Alarm;
    UnpackByteFields<A>(kValueBytes, a, job.image);
    int64_t number = 0;
    bool ok = ReadBcd(job.image, kContact + 35, 4, number);
    for (const AlarmWord& w : kWords) {
        const uint16_t v = ReadLe16(job.image, w.address);
        if (v > 0x7FFF) ok = false;
        a.*w.field = static_cast<int16_t>(v);
    }
    if (!ok) {
        job.failure = "---\r\n" + HexAddress(kValues) + "\r\n" + HexDump(job.image, kValues, kValuesMarked);
        return false;
    }
    a.Call_Type = job.image[kContact];
    a.Number = static_cast<int32_t>(number);
    a.Ring_Flag = static_cast<int16_t>(job.image[kContact + 39] & 0x0F);
    A& kept = job.doc.RadioSettings.Alarm;
    kept = a;
    // The names go straight to the document's fields, where a cut one is named.
    KeepReadText(job, kept.Name, ReadImageTextField(job.image, kContact + 1, kNameWidth),
                 TextPlace{"Alarm", -1, "Name"});
    KeepReadText(job, kept.City, ReadImageTextField(job.image, kContact + 19, kCityWidth),
                 TextPlace{"Alarm", -1, "City"});
    return true;
}

}  // namespace vq
