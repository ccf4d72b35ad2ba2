// The record kinds of the image and their converters. A kind still to come
// names its functions only as text (TO_COME); it becomes a CONVERTER line once
// its source file defines them. Each line stands apart from its neighbours so
// kinds can be filled in independently.
#include "radioimage/image_converter.h"

#define CONVERTER(pack, unpack) \
    ImageConverter { #pack, #unpack, &pack, &unpack, nullptr }
#define CONVERTER_AFTER(prepare, pack, unpack) \
    ImageConverter { #pack, #unpack, &pack, &unpack, &prepare }
#define TO_COME(pack, unpack) \
    ImageConverter { #pack, #unpack, nullptr, nullptr, nullptr }
#define NO_CONVERTER \
    ImageConverter {}

namespace vq {

const std::array<ImageConverter, kImageKindCount>& ImageConverters() {
    static const std::array<ImageConverter, kImageKindCount> table = {
        // 0 channels
        CONVERTER(SetCommDataByChannel, GetFreFromCommData),
        // 1 radio IDs
        CONVERTER(SetCommDataByPerson, GetPersonFromCommData),
        // 2 zones
        CONVERTER(SetCommDataByZone, GetZoneFromCommData),
        // 3 scan lists
        CONVERTER(SetCommDataByScan, GetScanFromCommData),
        // 4 general options, alert tones, GPS text, APRS, roaming channels, repeater ranges
        CONVERTER(SetCommDataByOption, GetOptionFromCommData),
        // 5 contacts and the digital contact list, compacted before any packer runs
        CONVERTER_AFTER(CompactContacts, SetCommDataByContact, GetContactFromCommData),
        // 6 DTMF
        CONVERTER(SetCommDataByDTMF, GetDTMFFromCommData),
        // 7 two-tone
        CONVERTER(SetCommDataBy2Tone, Get2ToneFromCommData),
        // 8 five-tone
        CONVERTER(SetCommDataBy5Tone, Get5ToneFromCommData),
        // 9 alarm
        CONVERTER(SetCommDataByAlarm, GetAlarmFromCommData),
        // 10 address book
        CONVERTER(SetCommDataByCB, GetCBFromCommData),
        // 11 call logs: a check box of the production window, no converter
        NO_CONVERTER,
        // 12 preset messages
        CONVERTER(SetCommDataByPreSMS, GetPreSMSFromCommData),
        // 13 FM channels
        CONVERTER(SetCommDataByFM, GetFMFromCommData),
        // 14 recordings and received messages: a check box, no converter
        NO_CONVERTER,
        // 15 one-touch settings
        CONVERTER(SetCommDataByOneKey, GetOneKeyFromCommData),
        // 16 group lists
        CONVERTER(SetCommDataByGCall, GetGCallFromCommData),
        // 17 encryption codes
        CONVERTER(SetCommDataByEMG_Code, GetEMG_CodeFromCommData),
        // 18 automatic repeater offsets
        CONVERTER(SetCommDataByAutoRepFreqs, GetAutoRepFreqsFromCommData),
    };
    return table;
}

}  // namespace vq
