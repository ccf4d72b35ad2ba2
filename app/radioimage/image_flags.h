// Flags the converters share with the transfer road and the factory
// production window.
#pragma once

#include <array>
#include <cstdint>

namespace vq {

// The record kinds of the image, numbered as the factory production window's
// check boxes and the per-kind flags count them.
enum ImageKind : int {
    KindChannels = 0,
    KindRadioIds = 1,
    KindZones = 2,
    KindScanLists = 3,
    KindOptions = 4,   // general options, alert tones, GPS text, APRS, roaming channels, repeater ranges
    KindContacts = 5,  // contacts and the digital contact list
    KindDtmf = 6,
    KindTwoTone = 7,
    KindFiveTone = 8,
    KindAlarm = 9,
    KindAddressBook = 10,
    KindCallLogs = 11,  // no converter: a check box only
    KindPresetMessages = 12,
    KindFm = 13,
    KindRecordings = 14,  // no converter: a check box only
    KindOneKey = 15,
    KindGroupLists = 16,
    KindEncryptionCodes = 17,
    KindAutoRepeaterOffsets = 18,
};
inline constexpr int kImageKindCount = 19;

// The last packing packed every kind without a failure; a write sends nothing
// when it is false.
inline bool PackOK = true;
// The read is usable; unpacking stops at the first failure, which clears it.
inline bool ModelReadOK = false;
// Packers mark the blocks they write in the transfer plan (a write); false
// while the factory production window is open, which marks its own map.
inline bool MarkWrittenBlocks = true;
// The factory production window is open.
inline bool AutoTestMode = false;
// Per kind: above 0 puts the kind into the factory production file.
inline std::array<int16_t, kImageKindCount> EpmKindFlags = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0};

// Whether a packer of the kind whose flag is given marks what it writes:
// always in a write, and in the production window for the ticked kinds.
inline bool ShouldMark(int16_t kindFlag) { return MarkWrittenBlocks || (kindFlag > 0 && AutoTestMode); }
inline bool ShouldMarkKind(ImageKind kind) { return ShouldMark(EpmKindFlags[kind]); }

}  // namespace vq
