// The general options in the image: one byte per option from 0x2500000 (with
// the DTMF send time among them), the VFO scan limits, choice bytes, two bit
// bytes spread over single image bytes, and the power-on texts at 0x2500600.
// The same converter pair carries the smaller blocks of option_blocks_image.
#include "datamodel/conversions.h"
#include "radioimage/image_converter.h"
#include "radioimage/option_blocks_image.h"
#include "radioimage/settings_fields.h"
#include "radioimage/settings_text.h"
#include "radioimage/text_rooms.h"

namespace vq {
namespace {

constexpr uint32_t kOptions = 0x2500000;
// The marked run of 0xE0 bytes reaches past the last option byte stored here, the bit byte at
// offset 0xC1. An option added beyond offset 0xDF needs this length raised as well, or its byte
// falls outside the marked range.
constexpr uint32_t kOptionsMarked = 0xE0;
constexpr uint32_t kPowerOnTexts = 0x2500600;
// Three 16-byte places: the two power-on lines at offsets 0 and 16 and the password at 32, so 0x30
// bytes in all.
constexpr uint32_t kPowerOnTextsMarked = 0x30;
constexpr int kPowerOnLineWidth = kPowerOnLineRoom;
// Lines are read over 14 bytes, a width set apart from the one they are written with. It must stay
// within the 16 bytes between one text and the next.
constexpr int kPowerOnLineRead = 14;
constexpr int kPasswordWidth = kPasswordRoom;

using R = RadioSettingsRecord;
// A byte sent as the option's value and stored back whole.
// clang-format off
#define OPT(offset, field) ByteField<R> { kOptions + (offset), VQ_FIELD(R, Options.field), 0xFF, 0xFF, #field }
// Sent whole, stored masked.
#define OPT_MASKED(offset, field, mask) ByteField<R> { kOptions + (offset), VQ_FIELD(R, Options.field), 0xFF, mask, #field }
// Only bit 0 is sent and stored.
#define OPT_BIT0(offset, field) ByteField<R> { kOptions + (offset), VQ_FIELD(R, Options.field), 0x01, 0x01, #field }
// Always sent as 0x00 and not read.
#define ZERO(offset) ByteField<R> { kOptions + (offset), nullptr, nullptr }

// One row per image byte, walked by PackByteFields and UnpackByteFields, so a single row serves
// both directions. The offsets 0x58 to 0x69, 0x6F, 0x70 and 0xBB to 0xC1 have no row because the
// scan limits, choice bytes and bit moves below fill them. A row added there would be overwritten
// by those later steps when packing.
const ByteField<R> kOptionBytes[] = {
    OPT(0x00, Key_Beep),            OPT(0x01, Display_Mode),       OPT(0x02, Key_Lock),
    OPT(0x03, Auto_Power_Off),      OPT(0x04, TOT),                OPT(0x05, Language),
    OPT(0x06, Power_On_Screen),     OPT(0x07, Power_On_Password_On), OPT(0x08, Step),
    OPT(0x09, SQL_Level_A),         OPT(0x0A, SQL_Level_B),        OPT(0x0B, Power_Save),
    OPT(0x0C, VOX_Level),           OPT(0x0D, VOX_Delay),          OPT(0x0E, Scan_Mode),
    OPT(0x0F, Mic_Gain),            OPT(0x10, Key_Func[0]),        OPT(0x11, Key_Func[1]),
    OPT(0x12, Key_Func[2]),         OPT(0x13, Key_Func[3]),        OPT(0x14, Key_Func[4]),
    OPT(0x15, Work_Mode_A),         OPT(0x16, Work_Mode_B),        OPT(0x17, Tail_Elim_Mode),
    OPT(0x18, Tail_Elim_Fre),       OPT(0x19, Group_Call_Hold),    OPT(0x1A, Private_Call_Hold),
    OPT(0x1B, Pre_Carrier),         OPT(0x1C, Wake_Head_Len),      OPT(0x1D, FM_Channel),
    OPT(0x1E, FM_Work_Mode),        OPT(0x1F, Zone_A),             OPT(0x20, Zone_B),
    // The radio's FM switch is never sent on, but read as the radio holds it.
    ByteField<R>{kOptions + 0x21, nullptr, VQ_FIELD_SET(R, Options.FM_Radio)},
    OPT(0x22, Record_Func),
    ByteField<R>{kOptions + 0x23, VQ_FIELD(R, Dtmf.Send_Time), 0xFF, 0xFF, "Send_Time"},
    OPT(0x24, Man_Down),            OPT(0x25, Mon_Key_Func),       OPT(0x26, Backlight_Level),
    OPT(0x27, Backlight_Time),      OPT(0x28, GPS),                OPT_BIT0(0x29, SMS_Alert),
    OPT(0x2A, Fre_Display),         OPT(0x2B, FM_Mon_Key_Func),    OPT(0x2C, Main_CH_Set),
    OPT(0x2D, Sub_CH_Mode),         OPT(0x2E, TBST),               OPT_BIT0(0x2F, Call_Alert),
    OPT(0x30, Time_Zone),           OPT(0x31, Talk_Permit_Tone),   OPT(0x32, Digital_Reset_Tone),
    OPT(0x33, VOX_Headset),         OPT(0x35, Voice_Prompt),       OPT(0x36, Idle_CH_Tone),
    OPT(0x37, Standby_Time),        OPT(0x38, Missed_Call_Filter), OPT_MASKED(0x39, Power_On_Tone, 0x01),
    OPT_MASKED(0x3A, Call_End_Prompt, 0x01), OPT_MASKED(0x3B, Max_Volume, 0x0F),
    OPT_MASKED(0x3C, Remote_Stun_Kill, 0x01), ZERO(0x3D),
    OPT_MASKED(0x3E, Remote_Monitor, 0x01), OPT_MASKED(0x3F, GPS_Fix, 0x01),
    OPT_MASKED(0x40, Call_Contact_Select, 0x01),
    OPT(0x41, Key_Func[5]),         OPT(0x42, Key_Func[6]),        OPT(0x43, Key_Func[7]),
    OPT(0x44, Key_Func[8]),         OPT(0x45, Key_Func[9]),        OPT(0x46, Long_Press_Time),
    OPT(0x47, Volume_Prompt),       OPT(0x48, Auto_Repeater_A),    OPT(0x49, Digital_Monitor),
    OPT_MASKED(0x4A, Monitor_CC, 0x01), OPT_MASKED(0x4B, Monitor_ID, 0x01),
    OPT_MASKED(0x4C, Monitor_Slot_Hold, 0x01), OPT_MASKED(0x4D, Last_Caller, 0x03), ZERO(0x4E),
    OPT(0x4F, Man_Down_Delay),      OPT(0x50, Analog_Call_Hold),   OPT(0x51, Time_Display),
    OPT_MASKED(0x52, Earphone_Max_Volume, 0x0F), OPT_MASKED(0x53, GPS_Template, 0x01),
    ZERO(0x54), ZERO(0x55), ZERO(0x56), OPT_MASKED(0x57, Audio_Enhance, 0x01),
    ZERO(0x6A), ZERO(0x6B), ZERO(0x6C), ZERO(0x6D), OPT_MASKED(0x6E, Talk_CH_Hold, 0x01),
    OPT_MASKED(0x71, SMS_Confirm, 0x01),
    OPT(0xAE, Record_Delay),        OPT(0xAF, Call_Screen_Mode),   OPT(0xB1, Bluetooth),
    OPT(0xB2, BT_Local_Mic),        OPT(0xB3, BT_Local_Speaker),   OPT(0xB4, Ext_Record_Tone),
    OPT(0xB5, Ranging_Interval),    OPT(0xB6, BT_Mic_Gain),        OPT(0xB7, BT_Volume_Gain),
    OPT(0xB8, CH_Number_Display),   OPT(0xB9, Show_Contact),       OPT(0xBA, Roam_Timer),
};
#undef OPT
#undef OPT_MASKED
#undef OPT_BIT0
#undef ZERO
// clang-format on

// The VFO scan limits, counts of 10 Hz.
constexpr float OptionRecord::*kVfoScanLimits[] = {&OptionRecord::VFO_Scan_UHF_Start, &OptionRecord::VFO_Scan_UHF_End,
                                                   &OptionRecord::VFO_Scan_VHF_Start, &OptionRecord::VFO_Scan_VHF_End};
// Four counts of 4 bytes each take offsets 0x58 to 0x67 and end just before the first choice byte
// at 0x68, so a fifth limit would not fit here.
constexpr uint32_t kVfoScan = kOptions + 0x58;

// 1-based entry numbers, 0 for none, as choice bytes: repeater offsets and
// zones.
struct ChoiceByte {
    uint32_t address;
    uint8_t OptionRecord::*field;
};
constexpr ChoiceByte kChoices[] = {
    {kOptions + 0x68, &OptionRecord::Auto_Rep_Offset_UHF},
    {kOptions + 0x69, &OptionRecord::Auto_Rep_Offset_VHF},
    {kOptions + 0x6F, &OptionRecord::Priority_Zone_A},
    {kOptions + 0x70, &OptionRecord::Priority_Zone_B},
};
constexpr int kChoiceMax = 255;
// The limit handed to ByteToIndex on reading. It is separate from the sending limit, so changing
// one leaves the other direction as it was.
constexpr int kChoiceReadMax = 249;

// Bits of Lock_Bits and Misc_Bits, each carried in image bytes of its own:
// `width` bits from bit `from` of the option go to bit `to` of the byte.
struct BitMove {
    uint32_t address;
    uint8_t OptionRecord::*field;
    uint8_t from;
    uint8_t to;
    uint8_t width;
};
constexpr auto kLock = &OptionRecord::Lock_Bits;
constexpr auto kMisc = &OptionRecord::Misc_Bits;
// Several moves may share an image byte: offset 0xBD collects four lock bits. With Lock_Bits 0x29
// (bits 0, 3 and 5 set), bit 3 goes to bit 0, bit 5 to bit 3 and bit 0 to bit 4, which gives 0x19.
// Moves into the same byte must not overlap, since packing combines them with OR and reading could
// not tell them apart.
constexpr BitMove kBitMoves[] = {
    {kOptions + 0xBB, kMisc, 4, 0, 4}, {kOptions + 0xBC, kLock, 2, 0, 1}, {kOptions + 0xBD, kLock, 3, 0, 1},
    {kOptions + 0xBD, kLock, 4, 1, 1}, {kOptions + 0xBD, kLock, 5, 3, 1}, {kOptions + 0xBD, kLock, 0, 4, 1},
    {kOptions + 0xBE, kMisc, 0, 0, 1}, {kOptions + 0xBF, kLock, 1, 0, 1}, {kOptions + 0xC0, kMisc, 1, 0, 1},
    {kOptions + 0xC1, kLock, 6, 0, 2},
};

// A mask of the lowest `width` bits: width 1 gives 0x01, width 2 gives 0x03 and width 4 gives
// 0x0F.
constexpr uint8_t Bits(uint8_t width) { return static_cast<uint8_t>((1u << width) - 1); }

// Indexed by the same k as kVfoScanLimits, so both lists must keep the same order or a refusal
// would name the wrong limit.
constexpr const char* kVfoScanLimitNames[] = {"VFO_Scan_UHF_Start", "VFO_Scan_UHF_End", "VFO_Scan_VHF_Start",
                                              "VFO_Scan_VHF_End"};

// Packs in two stages. The byte options and scan limits can be refused, and both are gone through
// to the end so that each bad value is named. The choice bytes and bit moves have no refusal of
// their own and are written only when the first stage went through.
bool PackOptionArea(const R& settings, ImageBytes image, PackRefusals& refused) {
    const OptionRecord& o = settings.Options;
    bool packed = PackByteFields<R>(kOptionBytes, settings, image, refused, "Options");
    for (size_t k = 0; k < std::size(kVfoScanLimits); ++k)
        if (!StoreTenHzCount(image, kVfoScan + 4 * k, o.*kVfoScanLimits[k])) {
            refused.Name(std::string("Options: ") + kVfoScanLimitNames[k] + " " + RefusedNumber(o.*kVfoScanLimits[k]));
            packed = false;
        }
    // On a refusal the image may already hold some of the option bytes, but the caller then leaves
    // the area unmarked.
    if (!packed) return false;
    for (const ChoiceByte& c : kChoices) image[c.address] = IndexToByte(o.*c.field, kChoiceMax);
    // Cleared in a pass of its own because the next loop ORs into these bytes. Clearing inside
    // that loop would wipe the bits that an earlier move had put into a shared byte such as 0xBD.
    for (const BitMove& m : kBitMoves) image[m.address] = 0;
    // Each move shifts its bits down, masks them and shifts them up to their place. Misc_Bits 0xA3
    // with from 4, width 4 and to 0 puts 0x0A into the byte at 0xBB.
    for (const BitMove& m : kBitMoves)
        image[m.address] |= static_cast<uint8_t>(((o.*m.field >> m.from) & Bits(m.width)) << m.to);
    return true;
}

// The reverse of PackOptionArea, driven by the same tables, so a row changed there changes both
// directions together. Nothing here can fail: each step stores some value for its field.
void UnpackOptionArea(R& settings, ConstImageBytes image) {
    OptionRecord& o = settings.Options;
    UnpackByteFields<R>(kOptionBytes, settings, image);
    for (size_t k = 0; k < std::size(kVfoScanLimits); ++k)
        o.*kVfoScanLimits[k] = static_cast<float>(ReadTenHzLimit(image, kVfoScan + 4 * k));
    for (const ChoiceByte& c : kChoices)
        o.*c.field = static_cast<uint8_t>(ByteToIndex(image[c.address], kChoiceReadMax));
    // Rebuilt from the image alone: bits no byte carries become 0.
    o.Lock_Bits = 0;
    // The moves cover all eight bits of Lock_Bits but only bits 0, 1 and 4 to 7 of Misc_Bits, so
    // bits 2 and 3 of Misc_Bits are 0 after a read.
    o.Misc_Bits = 0;
    // The two shifts swap places here: 0x19 at offset 0xBD gives back bits 0, 3 and 5 of
    // Lock_Bits, which is 0x29. The OR relies on both options having been set to 0 first.
    for (const BitMove& m : kBitMoves)
        o.*m.field |= static_cast<uint8_t>(((image[m.address] >> m.to) & Bits(m.width)) << m.from);
}

// The result of each line is kept in a variable and the password is written before they are
// tested. A chain of the three calls with && would stop at the first refusal and leave later ones
// unnamed.
bool PackPowerOnTexts(const OptionRecord& o, ImageBytes image, PackRefusals& refused) {
    const bool one = WriteSettingsText(image, kPowerOnTexts, o.Power_On_Text1.U16(), kPowerOnLineWidth, refused,
                                       "Options: Power_On_Text1");
    const bool two = WriteSettingsText(image, kPowerOnTexts + 16, o.Power_On_Text2.U16(), kPowerOnLineWidth, refused,
                                       "Options: Power_On_Text2");
    return WriteSettingsText(image, kPowerOnTexts + 32, o.Power_On_Password.U16(), kPasswordWidth, refused,
                             "Options: Power_On_Password") &&
           one && two;
}

void UnpackPowerOnTexts(OptionRecord& o, ConstImageBytes image) {
    o.Power_On_Text1.SetU16(ReadSettingsText(image, kPowerOnTexts, kPowerOnLineRead));
    o.Power_On_Text2.SetU16(ReadSettingsText(image, kPowerOnTexts + 16, kPowerOnLineRead));
    // The password alone gets a zero code unit added after the text that was read; the two lines
    // are stored as read.
    o.Power_On_Password.SetU16(ReadSettingsText(image, kPowerOnTexts + 32, kPasswordWidth) + u'\0');
}

}  // namespace

// Packs the blocks and marks the ranges they fill. A range is marked only while no block before it
// has been refused, whereas packing goes on to the end regardless. PackAprs also changes the
// document, as it stores the trimmed texts back.
bool SetCommDataByOption(ImageJob& job) {
    Codeplug& doc = job.doc;
    PackRefusals& refused = job.refusals;
    // Every block is packed, so one packing names what each of them refuses.
    bool packed = PackOptionArea(doc.RadioSettings, job.image, refused);
    // The call stands left of && so that it runs even when `packed` is already false; the other
    // way round, the first refusal would skip the remaining blocks.
    packed = PackAlertTones(doc.AlertTones, job.image, refused) && packed;
    packed = PackRepeaterRanges(doc.AutoRepeaterRanges, job.image, refused) && packed;
    packed = PackPowerOnTexts(doc.RadioSettings.Options, job.image, refused) && packed;
    packed = PackGpsTemplateText(doc.GpsTemplateText, job.image, refused) && packed;
    // The || chain stops at the first true term, so after a refusal none of these three ranges is
    // marked, and a failed marking counts as a failed packing.
    if (!packed || !MarkWritten(KindOptions, kOptions, kOptionsMarked) ||
        !MarkWritten(KindOptions, kPowerOnTexts, kPowerOnTextsMarked) ||
        !MarkWritten(KindOptions, kGpsTextArea, kGpsTextMarked))
        packed = false;
    packed = PackAprs(doc.Aprs, job.image, refused) && packed;
    packed = PackRoamChannels(doc.RoamChannels, job.image, refused) && packed;
    // The settings and the texts of APRS are two separate ranges of 0x40 bytes, at 0x2501000 and
    // 0x2501080. Of the roaming channels only the bitmap is marked here, as PackRoamChannels marks
    // the records.
    return packed && MarkWritten(KindOptions, kAprsArea, kAprsAreaMarked) &&
           MarkWritten(KindOptions, kAprsTextArea, kAprsAreaMarked) &&
           MarkWritten(KindOptions, kRoamBitmap, kRoamBitmapBytes);
}

// Unpacks each block into its part of the document and has no failing case, so it returns true
// whatever the image holds.
bool GetOptionFromCommData(ImageJob& job) {
    Codeplug& doc = job.doc;
    UnpackOptionArea(doc.RadioSettings, job.image);
    UnpackAlertTones(doc.AlertTones, job.image);
    UnpackRepeaterRanges(doc.AutoRepeaterRanges, job.image);
    UnpackPowerOnTexts(doc.RadioSettings.Options, job.image);
    UnpackGpsTemplateText(doc.GpsTemplateText, job.image);
    // Takes the whole job rather than the image alone, because a text too long for its field is
    // noted through the job.
    UnpackAprs(doc.Aprs, job);
    UnpackRoamChannels(doc.RoamChannels, job.image);
    return true;
}

}  // namespace vq
