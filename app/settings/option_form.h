// The options editor without its window: the three edit copies, the choice
// lists and the entry each item shows, the boxes as texts, and the steps of
// loading, choosing, leaving a box, playing and OK. The window copies box
// texts in before a step and shows the form again after it.
//
// Loading shows every stored value but stores none: a value that has no
// entry in its list shows the list's first entry and is kept until the user
// chooses in that item. What loading does correct, in the edit copy: a memory
// zone or FM channel that is not in use (the first listed one is taken), a
// priority zone or repeater offset that is not listed (none), and display
// mode 0 (both VFO/memory items at 0). The radio language of the domestic
// edition is stored as 1 only when the user chooses an entry: new data hold
// 0, and an untouched OK keeps it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "datamodel/alert_tone_player.h"
#include "datamodel/codeplug.h"
#include "settings/option_lists.h"

namespace vq {

inline constexpr int kPowerOnBoxCount = 28;  // two lines of 14
inline constexpr int kPowerOnLineLength = 14;
inline constexpr int kFrequencyBoxCount = 8;
inline constexpr int kToneSequenceCount = 3;
inline constexpr int kToneBoxCount = kToneSequenceCount * kAlertToneSteps;

// The pages of the boxes.
inline constexpr int kPowerOnPage = 8;
inline constexpr int kTonePage = 9;
inline constexpr int kGpsPage = 11;
inline constexpr int kVfoScanPage = 12;
inline constexpr int kRepeaterRangePage = 13;

class OptionForm {
public:
    // The edit copies.
    OptionRecord OptionEditCopy;
    AlertToneBlock AlertToneEditCopy;
    AutoRepeaterRangeBlock AutoRepeaterRangeEditCopy;

    OptionLists Lists;
    // The entry each Combo1(k) shows, -1 for none (an empty list).
    std::array<int, kOptionItemCount> Shown{};
    int KeyFunctionShown = 0;  // Combo3
    bool IsLoading = false;
    int Page = 0;  // the page shown

    // The boxes' texts: power-on characters (Text1), password (Text2), APRS
    // frequency (Text3, never stored), VFO scan and repeater ranges (Text4),
    // tone frequencies and durations (Text5, Text6; tone t of sequence s in
    // box 5s + t), GPS text (Text7).
    std::array<std::string, kPowerOnBoxCount> Text1;
    std::string Text2, Text3, Text7;
    std::array<std::string, kFrequencyBoxCount> Text4;
    std::array<std::string, kToneBoxCount> Text5, Text6;

    // Lists, switches, then the stored values of `cp`; opens on page 0.
    void Form_Load(const Codeplug& cp);
    // The user chose entry `entry` of item k: the store step.
    void Combo1_Click(int item, int entry);
    void ApplyDisplayMode(int position);
    void EnableShownPage(int page);

    bool ItemVisible(int item) const { return visible_[static_cast<size_t>(item)]; }
    bool ItemEnabled(int item) const;
    bool GpsTextVisible() const { return gpsTextVisible_; }
    // The boxes of a page are enabled while it is shown.
    bool BoxPageEnabled(int page) const { return page == Page; }
    static int FrequencyBoxPage(int box) { return box < 4 ? kVfoScanPage : kRepeaterRangePage; }

    // Leaving a frequency box: checked, stored, its pair put in order. A box
    // still showing the stored value is left as it is, so a stored range
    // outside the band stays until the user edits it.
    void Text4_LostFocus(int box);
    void VfoScan_ExFreq(int pair);
    void AutoRep_ExFreq(int pair);
    // Leaving a tone box: the text becomes a number within its limits (a box
    // still showing the stored value is left as it is).
    void Text5_LostFocus(int box);
    void Text6_LostFocus(int box);
    // Every tone box normalised and stored into the tone copy.
    void StoreAlertToneBoxes();
    // The play button of a sequence: the boxes stored, then its five steps.
    std::vector<ToneStep> Command_Play(int sequence);

    // OK: texts, tones and ranges into the copies, then everything into `cp`.
    // A text box the user left as loaded keeps its field's bytes.
    void CommandOK_Click(Codeplug& cp);

private:
    void ShowOptData(const Codeplug& cp);
    void ApplyExtendedSwitches();
    // Item `item` shows while extended switch `number` is on (off when
    // inverted); the GPS text box while its switch is on.
    void ShowItemBySwitch(int number, int item, bool inverted);
    void ShowControlBySwitch(int number, bool& visible);
    void ShowItem(int item);
    void ShowBoxes(const Codeplug& cp);
    void CorrectAtLoad();
    float& VfoValue(int box);
    double& RangeValue(int index);
    std::u16string PowerOnLine(int line) const;

    std::array<bool, kOptionItemCount> visible_{};
    bool gpsTextVisible_ = false;
    std::array<std::u16string, 2> shownLines_;
    std::string shownPassword_, shownGpsText_;
    std::array<std::string, kFrequencyBoxCount> shownText4_;
    std::array<std::string, kToneBoxCount> shownText5_, shownText6_;
};

// Sequence s (0 call prompt, 1 idle channel, 2 call reset) of a tone block.
AlertTone* ToneSequence(AlertToneBlock& tones, int sequence);

}  // namespace vq
