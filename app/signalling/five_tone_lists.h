// The choice lists of the five-tone editor: the twelve option lists
// (Combo1(1) to Combo1(12)), the tone periods, the standards, the answers and
// functions of the information codes; and the map between each option field
// and its list entry. A stored value that no entry stands for shows a
// fallback entry; `Representable` tells the two apart, so that a value the
// user did not touch is kept.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "datamodel/field_rules.h"
#include "datamodel/settings_blocks.h"

namespace vq {

// Combo1(k), k = 1..12; index 0 is not a list.
inline constexpr int kOptionLists = 13;
enum OptionList : int {
    kEncodeStandard = 1,
    kDecodeResponse = 2,
    kDecodeToneLength = 3,
    kPreCarrierTime = 4,
    kAutoResetTime = 5,
    kDelayAfterEncode = 6,
    kPttIdPause = 7,
    kFirstDigitDelay = 8,
    kPauseTime = 9,
    kPauseCodeRange = 10,
    kDecodeTime = 11,
    kFirstCodeDelay = 12,
};

// The period lists "30" to "100": item i is 30 + i.
inline constexpr int kMinPeriod = kFiveTonePeriods.low;
inline constexpr int kMaxPeriod = kFiveTonePeriods.high;
inline constexpr int kDefaultPeriod = kDefaultFiveTonePeriod;
inline bool PeriodInRange(int p) { return p >= kMinPeriod && p <= kMaxPeriod; }

struct FiveToneLists {
    std::array<std::vector<std::string>, kOptionLists> options;
    std::vector<std::string> periods;    // Combo1(3), Combo3, Combo5(k)
    std::vector<std::string> standards;  // 15 names, then the user-defined set
    std::vector<std::string> answers;    // texts 60057-60059
    std::vector<std::string> functions;  // the seven decode functions
};

// Fills every list from the current language (FillOptionLists).
FiveToneLists FillOptionLists();

// The entry list `k` shows for the stored data: the entry standing for the
// field's value, or the fallback entry (-1: none selected) when none does, in
// which case `representable` is false.
int ShownOptionIndex(const FiveToneLists& lists, int k, const FiveToneData& f, bool& representable);
// Writes entry `index` of list `k` into its field.
void StoreOptionIndex(const FiveToneLists& lists, int k, int index, FiveToneData& f);

// The entry of a period list for a stored period: 70 for one outside 30-100.
inline int PeriodIndex(int period) { return (PeriodInRange(period) ? period : kDefaultPeriod) - kMinPeriod; }
// The first entry with the text, else `fallback`.
int IndexOfText(const std::vector<std::string>& items, const std::string& text, int fallback);

}  // namespace vq
