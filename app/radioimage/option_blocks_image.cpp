/*
 * Converts five groups of settings to and from fixed places in the radio image: alert tones,
 * repeater ranges, the GPS template text, APRS and roaming channels. Each packer adds the values
 * it cannot store to the caller's refusals and returns false, but goes on past them so that one
 * packing reports as many as it can. The unpackers return nothing and replace or skip a value that
 * does not decode. Address tables and helpers are shared by both directions, so a change of layout
 * there reaches packing and unpacking together. The extended beacon switch must be loaded before
 * either APRS direction runs, as it overrides the fixed beacon in both.
 */
#include "radioimage/option_blocks_image.h"

#include <string>
#include <tuple>

#include "datamodel/conversions.h"
#include "datamodel/extended_switches.h"
#include "radioimage/image_converter.h"
#include "radioimage/read_texts.h"
#include "radioimage/settings_fields.h"
#include "radioimage/settings_text.h"
#include "radioimage/text_rooms.h"

namespace vq {
namespace {

// Alert tones: sequence s, tone t has its frequency (Hz) at 20s + 2t and its
// duration (10 ms units) at 10 + 20s + 2t.
constexpr uint32_t kAlertTones = 0x2500072;
// Room for five frequency words followed by five duration words.
constexpr uint32_t kAlertSequenceBytes = 20;
constexpr uint32_t kAlertTimesOffset = 10;
// The highest value a 16-bit word can hold.
constexpr int32_t kMaxWord = 0xFFFF;

// An s other than 0 or 1 gives the reset tones, so callers keep s within 0 to 2.
AlertTone* Sequence(AlertToneBlock& b, int s) { return s == 0 ? b.Talk_Tone : s == 1 ? b.Idle_Tone : b.Reset_Tone; }
// The cast only lets the lookup above be reused; the result is const again and nothing is written
// through it.
const AlertTone* Sequence(const AlertToneBlock& b, int s) { return Sequence(const_cast<AlertToneBlock&>(b), s); }

// Sequence 1, tone 2 lies 20 + 4 = 24 bytes in, at 0x250008A, and its duration 10 bytes later.
constexpr uint32_t AlertFreAddress(int s, int t) { return kAlertTones + kAlertSequenceBytes * s + 2 * t; }

// Repeater ranges: four limits in 10 Hz units, then the reset byte.
constexpr uint32_t kRanges = 0x25000C4;
// The place in this list fixes the place in the image, 4 bytes per limit. PackRepeaterRanges names
// refused limits by the same index, so its name list must keep this order.
constexpr double AutoRepeaterRangeBlock::*kRangeLimits[] = {
    &AutoRepeaterRangeBlock::VHF_Min, &AutoRepeaterRangeBlock::VHF_Max, &AutoRepeaterRangeBlock::UHF_Min,
    &AutoRepeaterRangeBlock::UHF_Max};
constexpr uint32_t kRangeReset = kRanges + 16;

constexpr int kGpsTextWidth = kGpsTextRoom;

// APRS: the bytes, then the frequency, DCS word, texts and symbols.
using P = AprsSettings;
// clang-format off
#define APRS(offset, field) ByteField<P> { kAprsArea + (offset), VQ_FIELD(P, field), 0xFF, 0xFF, #field }
// One table drives both PackByteFields and UnpackByteFields. Fields that are wider than a byte,
// are texts or depend on the beacon switch are left out and handled separately.
const ByteField<P> kAprsBytes[] = {
    APRS(0x00, Work_Mode),   APRS(0x05, TX_Delay), APRS(0x06, TX_Tone_Type),  APRS(0x07, CTCSS),
    APRS(0x0A, TX_Interval), APRS(0x0B, Timed_TX), APRS(0x0C, Side_Tone),     APRS(0x0E, Lat_Deg),
    APRS(0x0F, Lat_Min),     APRS(0x10, Lat_Min_Frac), APRS(0x11, Lat_NS),    APRS(0x12, Long_Deg),
    APRS(0x13, Long_Min),    APRS(0x14, Long_Min_Frac), APRS(0x15, Long_EW),  APRS(0x1C, Dest_SSID),
    APRS(0x23, Own_SSID),    APRS(0x3C, APRS_Pre_Carrier),
    ByteField<P>{kAprsArea + 0x3B, VQ_FIELD(P, TX_Power), 0xFF, 0x03, "TX_Power"},
};
#undef APRS
// Four bytes, 0x01 to 0x04, filling the gap between Work_Mode and TX_Delay in the table.
constexpr uint32_t kAprsFrequency = kAprsArea + 0x01;
// A little-endian word at 0x08 and 0x09, just before TX_Interval.
constexpr uint32_t kAprsDcs = kAprsArea + 0x08;
// Kept out of the byte table because its value depends on the beacon switch.
constexpr uint32_t kFixedBeacon = kAprsArea + 0x0D;
constexpr uint32_t kSymbolTable = kAprsArea + 0x39;
constexpr uint32_t kSymbol = kAprsArea + 0x3A;
// The beacon switch of the extended switches: while it is off the radio
// always sends a fixed beacon.
constexpr int kGpsSwitch = 5;

// A read keeps the text in its field and names one the field cuts.
struct AprsText {
    uint32_t address;
    int width;
    uint8_t pad;
    const char* where;
    // Plain function pointers hide the field's own type, so texts of different capacities can
    // share one table and one loop.
    std::u16string (*get)(const P&);
    void (*set)(P&, std::u16string_view);
    void (*keep)(ImageJob&, P&, std::u16string_view);
};
// The lambdas capture nothing, which lets them convert to the function pointers of AprsText. The
// field's name is also turned into the text that refusals and cut-text notices show.
#define APRS_TEXT(address, width, pad, field)                                                      \
    AprsText {                                                                                     \
        address, width, pad, "APRS: " #field, [](const P& p) { return p.field.U16(); },            \
            [](P& p, std::u16string_view t) { p.field.SetU16(t); },                                \
            [](ImageJob& job, P& p, std::u16string_view t) {                                       \
                KeepReadText(job, p.field, t, TextPlace{"APRS", -1, #field});                      \
            }                                                                                      \
    }
const AprsText kAprsTexts[] = {
    APRS_TEXT(kAprsArea + 0x16, kAprsCallRoom, 0x20, Dest_Call),
    APRS_TEXT(kAprsArea + 0x1D, kAprsCallRoom, 0x00, Own_Call),
    APRS_TEXT(kAprsArea + 0x24, kAprsPathRoom, 0x00, Path),
    APRS_TEXT(kAprsTextArea, kAprsTxTextRoom, 0x00, TX_Text),
};
#undef APRS_TEXT
// clang-format on

bool BeaconSwitchOff() { return ExtendedSwitches[kGpsSwitch] == 0; }

// Roaming channels: 32-byte records and a use bitmap.
constexpr uint32_t kRoamRecords = 0x1040000;
// A record holds the receive frequency at 0, transmit at 4, CC at 8, Slot at 9, the name from 10
// and a zero at 26; the last five bytes are not written.
constexpr uint32_t kRoamRecordSize = 32;
constexpr int kRoamNameWidth = kRoamChannelNameRoom;

}  // namespace

double ReadTenHzLimit(ConstImageBytes image, uint32_t address) {
    // A top byte above 3 means a count of at least 0x04000000, or 671.08864 MHz, and is read as no
    // limit, 0. This also catches an erased field of FF bytes. A count of 40000000 passes and
    // gives 400 MHz.
    if (image[address + 3] > 3) return 0;
    return ReadLe32(image, address) / 100000.0;
}

bool PackAlertTones(const AlertToneBlock& tones, ImageBytes image, PackRefusals& refused) {
    static constexpr const char* kSequenceNames[] = {"Talk_Tone", "Idle_Tone", "Reset_Tone"};
    bool packed = true;
    // Tones run in the outer loop, so refusals are listed by step first and by sequence within a
    // step.
    for (int t = 0; t < kAlertToneSteps; ++t)
        for (int s = 0; s < 3; ++s) {
            const AlertTone& tone = Sequence(tones, s)[t];
            // The division drops what is below 10 ms: a Time of 255 is stored as 25 and reads back
            // as 250.
            const int32_t tens = tone.Time / 10;
            const bool fre = tone.Fre >= 0 && tone.Fre <= kMaxWord;
            // The sign is tested on Time itself, because -5 / 10 is 0 and would pass as a valid
            // duration.
            const bool time = tone.Time >= 0 && tens <= kMaxWord;
            if (!fre || !time) {
                const std::string where =
                    std::string("Alert tones: ") + kSequenceNames[s] + " " + std::to_string(t + 1);
                if (!fre) refused.Name(where + " Fre " + std::to_string(tone.Fre));
                if (!time) refused.Name(where + " Time " + std::to_string(tone.Time));
                packed = false;
                // One bad value keeps both words of the tone from being stored, so a frequency
                // never goes out with another tone's duration.
                continue;
            }
            StoreLe16(image, AlertFreAddress(s, t), static_cast<uint32_t>(tone.Fre));
            StoreLe16(image, AlertFreAddress(s, t) + kAlertTimesOffset, static_cast<uint32_t>(tens));
        }
    return packed;
}

void UnpackAlertTones(AlertToneBlock& tones, ConstImageBytes image) {
    for (int t = 0; t < kAlertToneSteps; ++t)
        for (int s = 0; s < 3; ++s) {
            AlertTone& tone = Sequence(tones, s)[t];
            tone.Fre = ReadLe16(image, AlertFreAddress(s, t));
            tone.Time = ReadLe16(image, AlertFreAddress(s, t) + kAlertTimesOffset) * 10;
        }
}

bool PackRepeaterRanges(const AutoRepeaterRangeBlock& ranges, ImageBytes image, PackRefusals& refused) {
    static constexpr const char* kLimitNames[] = {"VHF_Min", "VHF_Max", "UHF_Min", "UHF_Max"};
    bool packed = true;
    // A refused limit leaves its own four bytes alone, while the other limits and the reset byte
    // are still written.
    for (size_t k = 0; k < std::size(kRangeLimits); ++k)
        if (!StoreTenHzCount(image, kRanges + 4 * k, ranges.*kRangeLimits[k])) {
            refused.Name(std::string("Repeater ranges: ") + kLimitNames[k] + " " +
                         RefusedNumber(ranges.*kRangeLimits[k]));
            packed = false;
        }
    image[kRangeReset] = ranges.Reset;
    return packed;
}

void UnpackRepeaterRanges(AutoRepeaterRangeBlock& ranges, ConstImageBytes image) {
    for (size_t k = 0; k < std::size(kRangeLimits); ++k)
        ranges.*kRangeLimits[k] = ReadTenHzLimit(image, kRanges + 4 * k);
    ranges.Reset = image[kRangeReset];
}

bool PackGpsTemplateText(const FixedText<32>& text, ImageBytes image, PackRefusals& refused) {
    return WriteSettingsText(image, kGpsTextArea, text.U16(), kGpsTextWidth, refused, "GPS template: Text");
}

void UnpackGpsTemplateText(FixedText<32>& text, ConstImageBytes image) {
    // Reads one byte less than the width used for packing and adds a zero character to the end of
    // the text.
    text.SetU16(ReadSettingsText(image, kGpsTextArea, kGpsTextWidth - 1) + u'\0');
}

// Takes the settings by non-const reference because the texts and symbols are stored back in the
// form in which they are packed.
bool PackAprs(AprsSettings& aprs, ImageBytes image, PackRefusals& refused) {
    bool packed = PackByteFields<P>(kAprsBytes, aprs, image, refused, "APRS");
    if (!StoreFrequencyDigits(image, kAprsFrequency, aprs.TX_Fre)) {
        refused.Name("APRS: TX_Fre " + RefusedNumber(aprs.TX_Fre));
        packed = false;
    }
    if (aprs.DCS < 0) {
        refused.Name("APRS: DCS " + std::to_string(aprs.DCS));
        packed = false;
    } else {
        StoreLe16(image, kAprsDcs, static_cast<uint32_t>(aprs.DCS));
    }
    // With the switch off the document's value is not looked at, so one outside a byte cannot fail
    // the packing; 1 is sent instead.
    if (!BeaconSwitchOff() && (aprs.Fixed_Beacon < 0 || aprs.Fixed_Beacon > 255)) {
        refused.Name("APRS: Fixed_Beacon " + std::to_string(aprs.Fixed_Beacon));
        packed = false;
    } else {
        image[kFixedBeacon] = static_cast<uint8_t>(BeaconSwitchOff() ? 1 : aprs.Fixed_Beacon);
    }
    for (const AprsText& t : kAprsTexts) {
        t.set(aprs, t.get(aprs));
        // The write stands left of `&& packed` so that it still runs after an earlier failure and
        // can name its own refusal.
        packed = WriteSettingsText(image, t.address, t.get(aprs), t.width, refused, t.where, t.pad) && packed;
    }
    for (auto [address, symbol, where] : {std::tuple{kSymbolTable, &aprs.Symbol_Table, "APRS: Symbol_Table"},
                                          std::tuple{kSymbol, &aprs.Symbol, "APRS: Symbol"}}) {
        symbol->SetU16(symbol->U16());
        // Only the first character counts, and its code goes straight into the image byte. The
        // symbol is stored back first, so the character tested is the one the document then holds.
        if (!SettingsCharCode(symbol->Raw()[0], image[address])) {
            refused.Name(std::string(where) + " \"" + Utf16ToUtf8(symbol->U16()) + "\"");
            packed = false;
        }
    }
    return packed;
}

// Takes the whole job, not just the image, because KeepReadText needs it to name texts that the
// fields cut.
void UnpackAprs(AprsSettings& aprs, ImageJob& job) {
    const ConstImageBytes image = job.image;
    UnpackByteFields<P>(kAprsBytes, aprs, image);
    // Digits that are not decimal, as in an erased field, give 0 here, whereas a roaming channel
    // keeps its earlier frequency.
    if (!ReadFrequencyDigits(image, kAprsFrequency, aprs.TX_Fre)) aprs.TX_Fre = 0;
    aprs.DCS = BytesToInt16(image[kAprsDcs], image[kAprsDcs + 1], 0);
    // Mirrors PackAprs: with the switch off the result is 1 whatever the byte holds.
    aprs.Fixed_Beacon = BeaconSwitchOff() ? 1 : image[kFixedBeacon];
    for (const AprsText& t : kAprsTexts) t.keep(job, aprs, ReadSettingsText(image, t.address, t.width));
    aprs.Symbol_Table.SetU16(std::u16string(1, SettingsCodeChar(image[kSymbolTable])));
    aprs.Symbol.SetU16(std::u16string(1, SettingsCodeChar(image[kSymbol])));
}

bool PackRoamChannels(const std::array<RoamChannel, kRoamChannelCount>& channels, ImageBytes image,
                      PackRefusals& refused) {
    // OrUseBit can only set bits, so without this clearing a channel since removed from the
    // document would stay marked as used.
    for (uint32_t i = 0; i < kRoamBitmapBytes; ++i) image[kRoamBitmap + i] = 0x00;
    bool packed = true;
    for (uint32_t i = 0; i < kRoamChannelCount; ++i) {
        const RoamChannel& r = channels[i];
        if (!IsUsed(r.Valid)) continue;
        OrUseBit(image, kRoamBitmap, i, true);
        const uint32_t a = kRoamRecords + kRoamRecordSize * i;
        const std::string where = "Roaming channel " + std::to_string(i + 1) + ": ";
        // Both frequencies are tried before either result is tested, so a channel with two bad
        // values has both named.
        const bool rx = StoreFrequencyDigits(image, a, r.RX_Fre);
        const bool tx = StoreFrequencyDigits(image, a + 4, r.TX_Fre);
        if (!rx) refused.Name(where + "RX_Fre " + RefusedNumber(r.RX_Fre));
        if (!tx) refused.Name(where + "TX_Fre " + RefusedNumber(r.TX_Fre));
        if (!rx || !tx) {
            packed = false;
            continue;
        }
        image[a + 8] = r.CC;
        image[a + 9] = r.Slot;
        WriteImageTextPadded(image, a + 10, r.Name.Str(), kRoamNameWidth);
        image[a + 26] = 0x00;
        // Marks are made record by record, so unused channels add nothing to the transfer. A
        // failed mark ends the packing at once, unlike a refused frequency, which only skips its
        // channel.
        if (!MarkWritten(KindOptions, a, kRoamRecordSize)) return false;
    }
    return packed;
}

void UnpackRoamChannels(std::array<RoamChannel, kRoamChannelCount>& channels, ConstImageBytes image) {
    for (uint32_t i = 0; i < kRoamChannelCount; ++i) {
        RoamChannel& r = channels[i];
        r.Valid = UseBit(image, kRoamBitmap, i);
        // An unused channel loses only its Valid flag; its other fields keep their values.
        if (r.Valid == 0) continue;
        const uint32_t a = kRoamRecords + kRoamRecordSize * i;
        // A frequency whose digits are not decimal leaves the field as it was.
        ReadFrequencyDigits(image, a, r.RX_Fre);
        // Read independently of the receive frequency, so one can be taken while the other keeps
        // its old value.
        ReadFrequencyDigits(image, a + 4, r.TX_Fre);
        r.CC = image[a + 8];
        r.Slot = image[a + 9];
        r.Name.Set(ReadImageTextField(image, a + 10, kRoamNameWidth));
    }
}

}  // namespace vq
