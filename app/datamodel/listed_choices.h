// The choices the list grids show and the list files carry, each by its
// value and the language text (section OTHER) that names it. The list files
// write and read a choice by these texts, and an open takes a value that
// none of them names as a new entry holds it: what a grid shows, what its
// file carries back and what an open keeps are one table, so they cannot
// drift apart.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "datamodel/field_rules.h"

namespace vq {

struct ChoiceText {
    int16_t value;
    int32_t key;
};

// Whether one of `choices` has the value `v`.
constexpr bool IsListedChoice(std::span<const ChoiceText> choices, double v) {
    return std::any_of(choices.begin(), choices.end(), [v](const ChoiceText& c) { return c.value == v; });
}
// The smallest value of `choices`.
constexpr int16_t LowestChoice(std::span<const ChoiceText> choices) {
    int16_t low = choices.front().value;
    for (const ChoiceText& c : choices) low = std::min(low, c.value);
    return low;
}

inline constexpr int32_t kOffChoiceText = 20050;
inline constexpr int32_t kOnChoiceText = 20085;
inline constexpr int32_t kNoneChoiceText = 30350;

// Channels. The order is the order in which an import compares a cell with
// the texts.
// Type: 0 analog, 1 digital, 2 and 3 mixed.
inline constexpr ChoiceText kChannelTypeChoices[] = {{0, 20053}, {2, 20055}, {3, 20056}, {1, 20054}};
inline constexpr ChoiceText kChannelPowerChoices[] = {{0, 20156}, {1, 20157}, {2, 20158}, {3, 20159}};
inline constexpr ChoiceText kBandwidthChoices[] = {{1, 20062}, {0, 20061}};
// Busy lock: the digital family of types (bit 0 set) has four, the analog
// one three.
inline constexpr ChoiceText kDigitalBusyLockChoices[] = {{0, 20082}, {1, 20083}, {2, 20084}, {3, 20088}};
inline constexpr ChoiceText kAnalogBusyLockChoices[] = {{0, kOffChoiceText}, {1, 20066}, {2, 20067}};
inline constexpr ChoiceText kSquelchChoices[] = {{1, 20069}, {2, 20070}, {3, 20071}, {4, 20072}, {0, 20068}};
// Signalling: off, DTMF, two-tone, five-tone.
inline constexpr ChoiceText kSignallingChoices[] = {{1, 20063}, {2, 20064}, {3, 20065}, {0, kOffChoiceText}};
inline constexpr ChoiceText kPttIdChoices[] = {{1, 20073}, {2, 20074}, {3, 20075}, {0, kOffChoiceText}};
inline constexpr ChoiceText kSwitchChoices[] = {{1, kOnChoiceText}, {0, kOffChoiceText}};
inline constexpr ChoiceText kEncryptTypeChoices[] = {{1, 20087}, {0, 20086}};

// Contacts: private, group, all call.
inline constexpr ChoiceText kCallTypeChoices[] = {{1, 20551}, {2, 20552}, {0, 20550}};

// Quick calls: none, DTMF, two-tone, five-tone.
inline constexpr ChoiceText kQuickCallTypeChoices[] = {{1, 30351}, {2, 30352}, {3, 30353}, {0, kNoneChoiceText}};
// One-touch keys: the key's state, what it calls (none, a quick call, a
// contact) and its call mode.
inline constexpr ChoiceText kKeyStateChoices[] = {{0, 30354}, {1, 30355}};
inline constexpr ChoiceText kKeyTargetChoices[] = {{1, 30356}, {2, 30357}, {0, kNoneChoiceText}};
inline constexpr ChoiceText kKeyCallModeChoices[] = {{1, 30358}, {2, 30359}, {3, 30383},          {4, 30360},
                                                     {5, 30361}, {6, 30362}, {0, kNoneChoiceText}};

// Five-tone tone standards: the named ones in list order, then the user's
// set, which list files name by text 3102. The names are compared exactly
// ("EURO SIGNAL" holds one blank).
inline constexpr int kNamedToneStandards = 15;
inline constexpr int kUserToneStandard = 15;
inline constexpr int32_t kUserToneStandardText = 3102;
inline constexpr std::array<std::string_view, kNamedToneStandards> kToneStandardNames = {
    "ZVEI1", "ZVEI2", "ZVEI3",       "PZVEI", "DZVEI", "PDZVEI", "CCIR1", "CCIR2",
    "PCCIR", "EEA",   "EURO SIGNAL", "NATEL", "MODAT", "CCITT",  "EIA"};
inline constexpr WholeRange kToneStandards{0, kUserToneStandard};

// FM channels: scanned or not.
inline constexpr ChoiceText kFmScanChoices[] = {{0, 21350}, {1, 21351}};
// Roaming channels: slot 1, slot 2, follow the channel.
inline constexpr ChoiceText kRoamSlotChoices[] = {{0, 11910}, {1, 11911}, {2, 11912}};

}  // namespace vq
