// The values the document's number fields take: one rule per field, shared by
// the record editors (which offer or check them), the data file and list
// import (which refuses cells beyond them), so a value one of them takes is
// never one another refuses.
#pragma once

#include <cstdint>
#include <string>

namespace vq {

// The whole numbers low..high.
struct WholeRange {
    int32_t low;
    int32_t high;
    constexpr bool Holds(double v) const { return v >= low && v <= high; }
};

// Channels.
inline constexpr WholeRange kColourCodes{0, 15};
// Time slots as files and the editor number them (the channel keeps 0, 1).
inline constexpr WholeRange kTimeSlotNumbers{1, 2};
// 0 off, then the 32 encryption codes.
inline constexpr WholeRange kEncryptionKeyNumbers{0, 32};
// 0 none, then the 16 two-tone decode entries.
inline constexpr WholeRange kTwoToneDecodeNumbers{0, 16};
// Signalling codes as list files and the editors number them (1-based).
inline constexpr WholeRange kDtmfCodeNumbers{1, 16};
inline constexpr WholeRange kTwoToneCodeNumbers{1, 24};
inline constexpr WholeRange kFiveToneCodeNumbers{1, 100};
// The user CTCSS tone, in Hz.
inline constexpr double kUserToneLowest = 50.0;
inline constexpr double kUserToneHighest = 260.0;

// One-touch settings: a quick call's code number (0 none; up to the 100
// five-tone codes) and a key's message number (0 none; up to the 100 preset
// messages).
inline constexpr WholeRange kQuickCallCodeNumbers{0, 100};
inline constexpr WholeRange kKeyMessageNumbers{0, 100};

// Radio IDs as the editors take them: the radio's own IDs 1 to 16776415;
// contacts 0 to 16776415, or 16777215, the ID of the all-call contact.
inline constexpr int32_t kHighestRadioId = 16776415;
inline constexpr int32_t kAllCallId = 16777215;
inline constexpr WholeRange kOwnRadioIds{1, kHighestRadioId};
inline constexpr WholeRange kContactIds{0, kHighestRadioId};
constexpr bool IsContactId(double id) { return kContactIds.Holds(id) || id == kAllCallId; }
// The alarm call's number as the radio keeps it: 8 decimal digits.
inline constexpr WholeRange kAlarmNumbers{0, 99999999};
// Any 24-bit radio ID or -1 for none, as references to contacts carry them
// to be looked up.
inline constexpr WholeRange kRadioIdsOrNone{-1, 16777215};

// Roaming channels: a colour code or 16, "follow the channel".
inline constexpr WholeRange kRoamColourCodes{0, 16};

// Two-tone code tones in Hz (a second tone of 0 is none), and five-tone code
// periods in milliseconds, as their editors offer them; a period outside
// them is shown and sent as the default.
inline constexpr double kLowestTwoTone = 288.0;
inline constexpr double kHighestTwoTone = 3106.0;
inline constexpr WholeRange kFiveTonePeriods{30, 100};
inline constexpr uint8_t kDefaultFiveTonePeriod = 70;

// Automatic repeater offsets in MHz (0 is no offset).
inline constexpr double kSmallestRepeaterOffset = 0.001;
inline constexpr double kLargestRepeaterOffset = 90;

// Choices as the grids show them and list files carry them, where a list
// file writes them as numbers; those it writes as texts are the tables of
// listed_choices.h. A field that holds another value shows, and goes into a
// file, as one of these, so a load takes such a value as a new entry holds
// it.
// A switch: 0 off, 1 on.
inline constexpr WholeRange kSwitchValues{0, 1};
// Channels: offset direction (simplex, plus, minus), tone type (none, CTCSS,
// DCS), the CTCSS tones of the list and then the user tone, DCS codes (512
// on inverted), and the time slot as the channel keeps it.
inline constexpr WholeRange kOffsetDirections{0, 2};
inline constexpr WholeRange kToneTypes{0, 2};
inline constexpr WholeRange kCtcssChoices{0, 51};
inline constexpr WholeRange kDcsCodes{0, 1023};
inline constexpr WholeRange kTimeSlots{0, 1};
// Whether a channel's tone is one the grid shows as it is: a tone type of
// the three, and for the type in use a tone of its list. The tone of the
// other type is kept beside it whatever it is (the editor keeps it for a
// switch back).
constexpr bool IsListedTone(double type, double ctcss, double dcs) {
    return kToneTypes.Holds(type) && (type != 1 || kCtcssChoices.Holds(ctcss)) && (type != 2 || kDcsCodes.Holds(dcs));
}
// Scan lists: priority mode (off, 1, 2, both) and return channel.
inline constexpr WholeRange kPriorityModes{0, 3};
inline constexpr WholeRange kReturnChannels{0, 7};
// Contacts: ring style (none, ring, online alert).
inline constexpr WholeRange kRingStyles{0, 2};
// One-touch keys: the key's function (0 none).
inline constexpr WholeRange kKeyFunctions{0, 13};

// Whether a frequency lies in the receive (or transmit) range of one of the
// two bands of the current band variant.
bool IsInBand(double mhz, bool receive);
// The receive (or transmit) ranges of both bands, as the band string names
// them: "400 - 480 MHz, 136 - 174 MHz".
std::string BandRangesText(bool receive);

}  // namespace vq
