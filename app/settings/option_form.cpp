/*
 * Runs the options editor on three edit copies taken from the codeplug: general options, alert
 * tones and repeater ranges. Form_Load builds the choice lists first, because showing an item
 * means looking up its stored value in its list, and then fills the box texts from the copies. A
 * chosen entry goes straight into its copy, while box texts wait until their box is left, a tone
 * is played or OK is pressed. The texts as loaded are kept beside the current ones, so that an
 * untouched box can be told from an edited one. The codeplug itself changes only in
 * CommandOK_Click.
 */
#include "settings/option_form.h"

#include "datamodel/conversions.h"
#include "datamodel/edition.h"
#include "datamodel/extended_switches.h"
#include "datamodel/fixed_text.h"
#include "platform/codepage.h"
#include "settings/option_entries.h"

namespace vq {
namespace {

constexpr int kDisplayModeItem = 0;
constexpr int kUpperWorkModeItem = 1;
constexpr int kLowerWorkModeItem = 47;
constexpr int kLanguageItem = 25;
constexpr int kPowerSaveItem = 11;
constexpr int kBacklightTimeItem = 50;

// v starts at 0, so a text from which ReadNumber sets nothing counts as 0.
double TextAsDouble(const std::string& text) {
    double v = 0;
    ReadNumber(text, v);
    return v;
}

int32_t TextAsInt(const std::string& text) { return static_cast<int32_t>(TextAsDouble(text)); }

}  // namespace

// Every number other than 0 and 1 gives the reset sequence, so a caller must check the range
// itself, as Command_Play does. The pointer leads into the block passed in and is valid only as
// long as that block.
AlertTone* ToneSequence(AlertToneBlock& tones, int sequence) {
    switch (sequence) {
        case 0: return tones.Talk_Tone;
        case 1: return tones.Idle_Tone;
        default: return tones.Reset_Tone;
    }
}

void OptionForm::Form_Load(const Codeplug& cp) {
    // Holds off the coupling of power saving and backlight in Combo1_Click, so that loading does
    // not change a stored pair.
    IsLoading = true;
    Lists = FillOptLists(cp);
    ApplyExtendedSwitches();
    ShowOptData(cp);
    Page = 0;
    EnableShownPage(0);
    IsLoading = false;
}

void OptionForm::ApplyExtendedSwitches() {
    // The base state comes first because each rule then sets its item outright instead of
    // combining with it. If two rules name the same item, the later one decides.
    for (int k = 0; k < kOptionItemCount; ++k)
        visible_[static_cast<size_t>(k)] = !IsItemHiddenByDesign(k) && ItemPlace(k).page != kNoPage;
    gpsTextVisible_ = true;
    for (const SwitchRule& r : SwitchRules()) {
        if (r.item == kGpsTextBox)
            ShowControlBySwitch(r.number, gpsTextVisible_);
        else
            ShowItemBySwitch(r.number, r.item, r.inverted);
    }
}

void OptionForm::ShowItemBySwitch(int number, int item, bool inverted) {
    // The second != flips the result for an inverted rule: a switch that is on gives true != true,
    // so the item is hidden, and one that is off gives false != true, so it shows.
    visible_[static_cast<size_t>(item)] = (ExtendedSwitches[static_cast<size_t>(number)] != 0) != inverted;
}

void OptionForm::ShowControlBySwitch(int number, bool& visible) {
    visible = ExtendedSwitches[static_cast<size_t>(number)] != 0;
}

void OptionForm::ShowItem(int item) {
    const ChoiceList& list = Lists.items[static_cast<size_t>(item)];
    const int32_t value = ReadItemValue(OptionEditCopy, AutoRepeaterRangeEditCopy, item);
    // An item without a field skips the search, since the 0 that ReadItemValue returns for it is
    // no stored value. It then shows its first entry.
    int entry = FieldOfItem(item) ? FindChoice(list, value) : -1;
    if (entry < 0) entry = list.empty() ? -1 : 0;
    Shown[static_cast<size_t>(item)] = entry;
    // The full key-function list holds every code at the position equal to it, so the code serves
    // as the position. A stored value outside the list, such as 200, shows position 0.
    if (ItemCoding(item) == Coding::KeyFunction) KeyFunctionShown = value >= 0 && value < kKeyFunctionCount ? value : 0;
}

void OptionForm::ShowOptData(const Codeplug& cp) {
    OptionEditCopy = cp.RadioSettings.Options;
    AlertToneEditCopy = cp.AlertTones;
    AutoRepeaterRangeEditCopy = cp.AutoRepeaterRanges;
    // All items are shown before CorrectAtLoad, which reads the shown display mode. The boxes come
    // last and read the finished copies.
    for (int k = 0; k < kOptionItemCount; ++k) ShowItem(k);
    CorrectAtLoad();
    ShowBoxes(cp);
}

void OptionForm::CorrectAtLoad() {
    auto unlisted = [&](int item) {
        return FindChoice(Lists.items[static_cast<size_t>(item)],
                          ReadItemValue(OptionEditCopy, AutoRepeaterRangeEditCopy, item)) < 0;
    };
    // References to entries not in use: the memory zones and the FM channel
    // take the first listed entry, priority zones and repeater offsets none.
    for (int item : {2, 48, 9}) {
        const ChoiceList& list = Lists.items[static_cast<size_t>(item)];
        // ShowItem already shows entry 0 for an unlisted value, so only the stored value has to
        // follow. With an empty list there is nothing to take and the value stays.
        if (!list.empty() && unlisted(item))
            WriteItemValue(OptionEditCopy, AutoRepeaterRangeEditCopy, item, list.front().code);
    }
    // These lists always start with the "none" entry of code 0, which ShowItem has already
    // selected, so no check for an empty list is needed.
    for (int item : {77, 78, 80, 81})
        if (unlisted(item)) WriteItemValue(OptionEditCopy, AutoRepeaterRangeEditCopy, item, 0);
    ApplyDisplayMode(Shown[kDisplayModeItem]);
}

void OptionForm::ShowBoxes(const Codeplug& cp) {
    const OptionRecord& o = OptionEditCopy;
    const FixedText<14>* lines[2] = {&o.Power_On_Text1, &o.Power_On_Text2};
    for (int line = 0; line < 2; ++line) {
        const std::u16string text = lines[line]->U16();
        for (int i = 0; i < kPowerOnLineLength; ++i) {
            // Positions past the end of the text count as blanks, and blanks and NULs become empty
            // boxes. "HI" fills two boxes and leaves twelve empty.
            const char16_t c = i < static_cast<int>(text.size()) ? text[static_cast<size_t>(i)] : u' ';
            Text1[static_cast<size_t>(line * kPowerOnLineLength + i)] =
                c == u' ' || c == u'\0' ? std::string() : Utf16ToUtf8(std::u16string(1, c));
        }
        // Taken from the boxes and not from the field, so that OK compares like with like. A field
        // ended by a NUL reads back here padded with blanks, and comparing with the field itself
        // would make an untouched line look edited.
        shownLines_[static_cast<size_t>(line)] = PowerOnLine(line);
    }
    Text2 = shownPassword_ = o.Power_On_Password.Str();
    Text3 = FormatFixed(o.APRS_Fre, 5);
    for (int i = 0; i < 4; ++i) {
        Text4[static_cast<size_t>(i)] = FormatSingleFreq(VfoValue(i));
        Text4[static_cast<size_t>(i + 4)] = FormatFixed(RangeValue(i), 5);
    }
    for (int s = 0; s < kToneSequenceCount; ++s) {
        const AlertTone* seq = ToneSequence(AlertToneEditCopy, s);
        for (int t = 0; t < kAlertToneSteps; ++t) {
            Text5[static_cast<size_t>(s * kAlertToneSteps + t)] = std::to_string(seq[t].Fre);
            Text6[static_cast<size_t>(s * kAlertToneSteps + t)] = std::to_string(seq[t].Time);
        }
    }
    Text7 = shownGpsText_ = cp.GpsTemplateText.Str();
    shownText4_ = Text4;
    shownText5_ = Text5;
    shownText6_ = Text6;
}

// Stores the code the entry carries, not its position. An item or entry out of range is ignored,
// and an item without a field changes only what it shows.
void OptionForm::Combo1_Click(int item, int entry) {
    if (item < 0 || item >= kOptionItemCount) return;
    const ChoiceList& list = Lists.items[static_cast<size_t>(item)];
    if (entry < 0 || entry >= static_cast<int>(list.size())) return;
    Shown[static_cast<size_t>(item)] = entry;
    if (!FieldOfItem(item)) return;
    int32_t value = list[static_cast<size_t>(entry)].code;
    // The list then holds the text 39019 alone, at position 0. In the list with two languages the
    // same text stands at position 1, hence the fixed 1.
    if (item == kLanguageItem && CountryVariant) value = 1;
    WriteItemValue(OptionEditCopy, AutoRepeaterRangeEditCopy, item, value);
    if (ItemCoding(item) == Coding::KeyFunction) KeyFunctionShown = FindChoice(Lists.keyFunctions, value);

    if (item == kDisplayModeItem) ApplyDisplayMode(entry);
    // Power saving needs the backlight to go out, and a backlight that never
    // goes out allows no power saving.
    if (!IsLoading && item == kPowerSaveItem && value > 0 && Shown[kBacklightTimeItem] == 0)
        Combo1_Click(kBacklightTimeItem, 1);
    // Shown is updated before the nested click, so each click sees the new state of the other
    // item. With power saving at entry 1, choosing the backlight entry of value 0 sets power
    // saving back to entry 0.
    if (!IsLoading && item == kBacklightTimeItem && value == 0 && Shown[kPowerSaveItem] > 0)
        Combo1_Click(kPowerSaveItem, 0);
}

// Goes through Combo1_Click so that the shown entry and the edit copy change together. Other
// display modes leave both work modes as they are.
void OptionForm::ApplyDisplayMode(int position) {
    if (position != 0) return;
    Combo1_Click(kUpperWorkModeItem, 0);
    Combo1_Click(kLowerWorkModeItem, 0);
}

// Says nothing about visibility, which the switches decide separately. Both work modes stay locked
// while display mode 0 holds them at entry 0.
bool OptionForm::ItemEnabled(int item) const {
    if (ItemPlace(item).page != Page) return false;
    const bool workMode = item == kUpperWorkModeItem || item == kLowerWorkModeItem;
    return !(workMode && Shown[kDisplayModeItem] == 0);
}

void OptionForm::EnableShownPage(int page) {
    Page = page;
    if (page == 0) ApplyDisplayMode(Shown[kDisplayModeItem]);
}

// Boxes 0 and 1 are the UHF pair, 2 and 3 the VHF pair. RangeValue has the bands the other way
// round. Neither checks its index, which must be 0-3.
float& OptionForm::VfoValue(int box) {
    float* values[4] = {&OptionEditCopy.VFO_Scan_UHF_Start, &OptionEditCopy.VFO_Scan_UHF_End,
                        &OptionEditCopy.VFO_Scan_VHF_Start, &OptionEditCopy.VFO_Scan_VHF_End};
    return *values[box];
}

double& OptionForm::RangeValue(int index) {
    double* values[4] = {&AutoRepeaterRangeEditCopy.VHF_Min, &AutoRepeaterRangeEditCopy.VHF_Max,
                         &AutoRepeaterRangeEditCopy.UHF_Min, &AutoRepeaterRangeEditCopy.UHF_Max};
    return *values[index];
}

void OptionForm::Text4_LostFocus(int box) {
    if (box < 0 || box >= kFrequencyBoxCount ||
        Text4[static_cast<size_t>(box)] == shownText4_[static_cast<size_t>(box)])
        return;
    std::string& text = Text4[static_cast<size_t>(box)];
    if (box < 4) {
        float& v = VfoValue(box);
        // The band argument is 0 for UHF and 1 for VHF, so box / 2 fits the order of VfoValue. The
        // value is read back from the returned text, which keeps box and copy in step.
        text = CheckUFreData2(text, box / 2, v);
        v = static_cast<float>(TextAsDouble(text));
        VfoScan_ExFreq(box / 2);
    } else {
        double& v = RangeValue(box - 4);
        // The ranges start with VHF, so the pair number is turned round: box 4 gives 1 - 0 = 1 for
        // VHF, box 6 gives 1 - 1 = 0 for UHF.
        text = CheckUFreData2(text, 1 - (box - 4) / 2, static_cast<float>(v));
        v = TextAsDouble(text);
        AutoRep_ExFreq((box - 4) / 2);
    }
}

void OptionForm::VfoScan_ExFreq(int pair) {
    if (pair < 0 || pair > 1) return;
    float& lower = VfoValue(2 * pair);
    float& upper = VfoValue(2 * pair + 1);
    // Equal limits stay as they are. A lower limit of 470 with an upper of 400 is swapped, and
    // both boxes are rewritten to match.
    if (!(lower > upper)) return;
    std::swap(lower, upper);
    Text4[static_cast<size_t>(2 * pair)] = FormatSingleFreq(lower);
    Text4[static_cast<size_t>(2 * pair + 1)] = FormatSingleFreq(upper);
}

void OptionForm::AutoRep_ExFreq(int pair) {
    if (pair < 0 || pair > 1) return;
    double& lower = RangeValue(2 * pair);
    double& upper = RangeValue(2 * pair + 1);
    if (!(lower > upper)) return;
    std::swap(lower, upper);
    Text4[static_cast<size_t>(4 + 2 * pair)] = FormatFixed(lower, 5);
    Text4[static_cast<size_t>(5 + 2 * pair)] = FormatFixed(upper, 5);
}

void OptionForm::Text5_LostFocus(int box) {
    if (box < 0 || box >= kToneBoxCount || Text5[static_cast<size_t>(box)] == shownText5_[static_cast<size_t>(box)])
        return;
    std::string& text = Text5[static_cast<size_t>(box)];
    // Only the text changes here; the number reaches the tone copy in StoreAlertToneBoxes.
    text = std::to_string(NormaliseToneFrequency(text));
}

void OptionForm::Text6_LostFocus(int box) {
    if (box < 0 || box >= kToneBoxCount || Text6[static_cast<size_t>(box)] == shownText6_[static_cast<size_t>(box)])
        return;
    std::string& text = Text6[static_cast<size_t>(box)];
    text = std::to_string(NormaliseToneDuration(text));
}

void OptionForm::StoreAlertToneBoxes() {
    // Every box is normalised before any is read, so the loop below meets only normalised texts or
    // texts still as loaded.
    for (int i = 0; i < kToneBoxCount; ++i) {
        Text5_LostFocus(i);
        Text6_LostFocus(i);
    }
    for (int s = 0; s < kToneSequenceCount; ++s) {
        AlertTone* seq = ToneSequence(AlertToneEditCopy, s);
        for (int t = 0; t < kAlertToneSteps; ++t) {
            seq[t].Fre = TextAsInt(Text5[static_cast<size_t>(s * kAlertToneSteps + t)]);
            seq[t].Time = TextAsInt(Text6[static_cast<size_t>(s * kAlertToneSteps + t)]);
        }
    }
}

std::vector<ToneStep> OptionForm::Command_Play(int sequence) {
    // Stored first, so that the steps played are those the boxes now hold. The codeplug stays as
    // it was until OK.
    StoreAlertToneBoxes();
    std::vector<ToneStep> steps;
    if (sequence < 0 || sequence >= kToneSequenceCount) return steps;
    const AlertTone* seq = ToneSequence(AlertToneEditCopy, sequence);
    for (int t = 0; t < kAlertToneSteps; ++t) steps.push_back({seq[t].Fre, seq[t].Time});
    return steps;
}

std::u16string OptionForm::PowerOnLine(int line) const {
    std::u16string text;
    for (int i = 0; i < kPowerOnLineLength; ++i) {
        const std::u16string box = Utf8ToUtf16(Text1[static_cast<size_t>(line * kPowerOnLineLength + i)]);
        // Only the first UTF-16 unit of a box counts, which keeps the line at exactly 14 units and
        // each character at its own position.
        text += box.empty() ? std::u16string(1, u' ') : box.substr(0, 1);
    }
    return text;
}

void OptionForm::CommandOK_Click(Codeplug& cp) {
    // A line is always 14 characters, a blank for every empty box; the NUL
    // that ends it falls off at the cut.
    FixedText<14>* lines[2] = {&OptionEditCopy.Power_On_Text1, &OptionEditCopy.Power_On_Text2};
    for (int line = 0; line < 2; ++line) {
        const std::u16string text = PowerOnLine(line);
        if (text != shownLines_[static_cast<size_t>(line)]) lines[line]->SetU16(text + u'\0');
    }
    if (Text2 != shownPassword_) OptionEditCopy.Power_On_Password.SetU16(Utf8ToUtf16(TrimFixedString(Text2)) + u'\0');
    StoreAlertToneBoxes();
    // Finishes an edit in a box that has not been left yet, on the page shown: boxes 0-3 on page
    // 12, 4-7 on page 13. Values from boxes left earlier are already in the copies.
    for (int i = 0; i < kFrequencyBoxCount; ++i)
        if (BoxPageEnabled(FrequencyBoxPage(i))) Text4_LostFocus(i);
    // The codeplug is written only from here on, once texts, tones and ranges have all reached the
    // copies.
    cp.AutoRepeaterRanges = AutoRepeaterRangeEditCopy;
    cp.AlertTones = AlertToneEditCopy;
    // The GPS text has no edit copy, so its box is compared and stored directly.
    if (Text7 != shownGpsText_) cp.GpsTemplateText.SetU16(Utf8ToUtf16(TrimFixedString(Text7)) + u'\0');
    cp.RadioSettings.Options = OptionEditCopy;
}

}  // namespace vq
