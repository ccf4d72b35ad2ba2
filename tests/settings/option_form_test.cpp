#include "settings/option_form.h"

#include <gtest/gtest.h>

#include <optional>

#include "datamodel/band.h"
#include "option_fixture.h"
#include "settings/option_entries.h"

namespace vq {
namespace {

using test::OptionTest;

// What the options window reads and writes of a codeplug.
struct Blocks {
    OptionRecord options;
    AlertToneBlock tones;
    AutoRepeaterRangeBlock ranges;
    FixedText<32> gpsText;
    explicit Blocks(const Codeplug& cp)
        : options(cp.RadioSettings.Options),
          tones(cp.AlertTones),
          ranges(cp.AutoRepeaterRanges),
          gpsText(cp.GpsTemplateText) {}
    bool operator==(const Blocks&) const = default;
};

class OptionFormTest : public OptionTest {
protected:
    OptionForm form;
    std::optional<Blocks> before;

    void Load() {
        before.emplace(cp);
        form.Form_Load(cp);
    }
    void Ok() { form.CommandOK_Click(cp); }
    bool Unchanged() const { return Blocks(cp) == *before; }
    const OptionRecord& Was() const { return before->options; }
    OptionRecord& Now() { return cp.RadioSettings.Options; }
};

TEST_F(OptionFormTest, AnUntouchedOkChangesNothingOnAConsistentRecord) {
    Load();
    Ok();
    EXPECT_TRUE(Unchanged());
}

TEST_F(OptionFormTest, AnUntouchedOkKeepsValuesWithoutAnEntry) {
    OptionRecord& o = cp.RadioSettings.Options;
    o.Group_Call_Hold = 0;   // position + 1: no entry for 0
    o.Ranging_Interval = 3;  // the list starts at 5
    o.Key_Func[0] = 17;      // not offered while switch 5 is off
    o.Key_Beep = 7;          // beyond the list
    o.Key_Func[3] = 6;       // not in list B
    Load();
    EXPECT_EQ(form.Shown[30], 0);
    EXPECT_EQ(form.Shown[96], 0);
    EXPECT_EQ(form.Shown[14], 0);
    EXPECT_EQ(form.Shown[12], 0);
    Ok();
    EXPECT_TRUE(Unchanged());

    // Choosing the first entry stores that entry's coding.
    Load();
    for (int item : {30, 96, 14, 12, 17}) form.Combo1_Click(item, 0);
    Ok();
    EXPECT_EQ(Now().Group_Call_Hold, 1);
    EXPECT_EQ(Now().Ranging_Interval, 5);
    EXPECT_EQ(Now().Key_Func[0], 0);
    EXPECT_EQ(Now().Key_Beep, 0);
    EXPECT_EQ(Now().Key_Func[3], 0);
}

TEST_F(OptionFormTest, LoadCorrectsReferencesOnly) {
    OptionRecord& o = cp.RadioSettings.Options;
    o.Zone_A = 4;               // zone 5 is not in use
    o.Zone_B = 900;             // no zone at all
    o.FM_Channel = 7;           // FM channel 8 is not in use
    o.Priority_Zone_A = 4;      // not listed
    o.Auto_Rep_Offset_VHF = 2;  // an empty offset entry
    o.Language = 0;             // kept, as new data hold it, although the edition chooses 1
    o.Group_Call_Hold = 0;      // kept
    CountryVariant = true;
    Load();
    Ok();
    OptionRecord want = Was();
    want.Zone_A = want.Zone_B = 0;  // the first listed zone
    want.FM_Channel = 1;            // the first used FM channel, number 2
    want.Priority_Zone_A = 0;
    want.Auto_Rep_Offset_VHF = 0;
    EXPECT_EQ(Now(), want);

    // With nothing to list, the references stay as they are.
    for (ZoneRecord& z : cp.Zones) z = ZoneRecord{};
    for (FmChannel& f : cp.FmChannels) f.Valid = 0;
    o.Zone_A = 4;
    o.FM_Channel = 7;
    Load();
    EXPECT_EQ(form.Shown[2], -1);
    EXPECT_EQ(form.Shown[9], -1);
    Ok();
    EXPECT_EQ(Now().Zone_A, 4);
    EXPECT_EQ(Now().FM_Channel, 7);
}

TEST_F(OptionFormTest, PowerSavingAndBacklightDurationFollowEachOther) {
    struct Case {
        int16_t powerSave, backlight;
        int item, entry;
        int16_t wantPowerSave, wantBacklight;
    } cases[] = {
        {0, 0, 11, 1, 1, 1},  // power saving on with the backlight always on: backlight to entry 1
        {0, 3, 11, 2, 2, 3},  // a backlight that goes out already: unchanged
        {2, 3, 50, 0, 0, 0},  // backlight always on: power saving off
        {2, 3, 50, 5, 2, 5},
    };
    for (const Case& c : cases) {
        Now().Power_Save = c.powerSave;
        Now().Backlight_Time = c.backlight;
        Load();
        form.Combo1_Click(c.item, c.entry);
        Ok();
        EXPECT_EQ(Now().Power_Save, c.wantPowerSave) << c.item << " " << c.entry;
        EXPECT_EQ(Now().Backlight_Time, c.wantBacklight) << c.item << " " << c.entry;
    }
    // A stored pair that breaks the rule loads as it is.
    Now().Power_Save = 2;
    Now().Backlight_Time = 0;
    Load();
    Ok();
    EXPECT_EQ(Now().Power_Save, 2);
    EXPECT_EQ(Now().Backlight_Time, 0);
}

TEST_F(OptionFormTest, DisplayModeZeroHoldsBothVfoItemsAtZero) {
    Now().Display_Mode = 0;
    Now().Work_Mode_A = Now().Work_Mode_B = 1;
    Load();
    EXPECT_EQ(form.Shown[1], 0);
    EXPECT_EQ(form.Shown[47], 0);
    EXPECT_FALSE(form.ItemEnabled(1));
    EXPECT_FALSE(form.ItemEnabled(47));
    EXPECT_TRUE(form.ItemEnabled(2));
    form.EnableShownPage(3);
    EXPECT_FALSE(form.ItemEnabled(2));
    form.EnableShownPage(0);
    EXPECT_FALSE(form.ItemEnabled(1));
    EXPECT_FALSE(form.ItemEnabled(47));
    form.Combo1_Click(0, 1);  // enabled again, still at their first entry
    EXPECT_TRUE(form.ItemEnabled(1));
    EXPECT_EQ(form.Shown[1], 0);
    Ok();
    EXPECT_EQ(Now().Work_Mode_A, 0);
    EXPECT_EQ(Now().Work_Mode_B, 0);
    EXPECT_EQ(Now().Display_Mode, 1);
}

TEST_F(OptionFormTest, SwitchesShowAndHideTheirItems) {
    struct Case {
        uint8_t s5, s6, s7;
        std::vector<int> shown, hidden;
        bool gpsText;
    } cases[] = {
        {0, 0, 0, {90}, {37, 89, 96, 92, 93, 94, 97, 98, 95}, false},
        {1, 0, 0, {37, 89, 96, 90}, {92, 95}, true},
        {0, 1, 1, {92, 93, 94, 97, 98, 95}, {90, 37}, false},
    };
    for (const Case& c : cases) {
        ExtendedSwitches[5] = c.s5;
        ExtendedSwitches[6] = c.s6;
        ExtendedSwitches[7] = c.s7;
        Load();
        for (int k : c.shown) EXPECT_TRUE(form.ItemVisible(k)) << k;
        for (int k : c.hidden) EXPECT_FALSE(form.ItemVisible(k)) << k;
        EXPECT_EQ(form.GpsTextVisible(), c.gpsText);
        for (int k : {7, 16, 25, 33, 56, 73, 101}) EXPECT_FALSE(form.ItemVisible(k)) << k;
    }
}

TEST_F(OptionFormTest, FrequencyEntriesStayInTheirBandOnTheRaster) {
    BandRanges = BandLimits{};  // UHF 400-480, VHF 136-174
    struct Case {
        const char* typed;
        int band;
        const char* want;
    } cases[] = {
        {"439.99375", 0, "439.99370"},  // single precision: the fifth decimal is lost
        {"500", 0, "480.00000"},       {"100", 1, "136.00000"}, {"145.12349", 1, "145.12350"},  // onto the 50 Hz raster
        {"1.2.3", 0, "433.00000"},  // no number: the value before
        {"", 1, "433.00000"},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckUFreData2(c.typed, c.band, 433.0f), c.want) << c.typed;
}

TEST_F(OptionFormTest, LeavingAFrequencyBoxStoresItAndOrdersItsPair) {
    BandRanges = BandLimits{};
    Now().VFO_Scan_UHF_Start = 410;
    Now().VFO_Scan_UHF_End = 470;
    cp.AutoRepeaterRanges = {.VHF_Min = 140, .VHF_Max = 170, .UHF_Min = 410, .UHF_Max = 470};
    Load();
    form.Text4[0] = "999";  // above the UHF limit
    form.Text4_LostFocus(0);
    EXPECT_EQ(form.OptionEditCopy.VFO_Scan_UHF_Start, 470.0f) << "swapped with the end";
    EXPECT_EQ(form.OptionEditCopy.VFO_Scan_UHF_End, 480.0f);
    EXPECT_EQ(form.Text4[0], "470.00000");
    EXPECT_EQ(form.Text4[1], "480.00000");

    form.Text4[4] = "100";  // VHF repeater lower bound
    form.Text4_LostFocus(4);
    EXPECT_EQ(form.AutoRepeaterRangeEditCopy.VHF_Min, 136.0);
    form.Text4[7] = "1.2.3";
    form.Text4_LostFocus(7);
    EXPECT_EQ(form.Text4[7], "470.00000");
    form.Text4[6] = "475";  // UHF pair reversed
    form.Text4_LostFocus(6);
    EXPECT_EQ(form.Text4[6], "470.00000");
    EXPECT_EQ(form.Text4[7], "475.00000");
    EXPECT_EQ(cp.AutoRepeaterRanges.UHF_Max, 470.0) << "nothing reaches the data before OK";

    form.Text4[3] = "439.99375";  // a VHF box: pulled down to the VHF limit
    form.Text4_LostFocus(3);
    EXPECT_EQ(form.Text4[3], "174.00000");
}

TEST_F(OptionFormTest, ToneBoxesAreBroughtWithinTheirLimits) {
    struct Case {
        const char* typed;
        int32_t hz, ms;
    } cases[] = {{"299", 0, 200}, {"300", 300, 200}, {"9999", 3000, 200}, {"205", 0, 200},
                 {"199", 0, 190}, {"", 0, 0},        {"3000", 3000, 200}, {"0", 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(NormaliseToneFrequency(c.typed), c.hz) << c.typed;
        EXPECT_EQ(NormaliseToneDuration(c.typed), c.ms) << c.typed;
    }
}

TEST_F(OptionFormTest, PlayCommitsTheToneBoxesToTheEditCopyOnly) {
    Load();
    form.Text5[5] = "1000";
    form.Text6[5] = "205";
    form.Text5[6] = "299";
    form.Text6[6] = "300";  // three characters of a box: 300 ms is beyond the limit
    form.Text5[0] = "";
    const std::vector<ToneStep> steps = form.Command_Play(1);
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0], (ToneStep{1000, 200}));
    EXPECT_EQ(steps[1], (ToneStep{0, 200}));  // a pause
    EXPECT_EQ(form.Text6[5], "200");
    EXPECT_EQ(form.AlertToneEditCopy.Talk_Tone[0].Fre, 0);
    EXPECT_TRUE(cp.AlertTones == before->tones);
    Ok();
    EXPECT_EQ(cp.AlertTones.Idle_Tone[0], (AlertTone{1000, 200}));
}

TEST_F(OptionFormTest, OkWritesTextsAtTheirFieldLengths) {
    Now().Power_On_Text1.SetU16(std::u16string_view(u"HI\0          X", 14));  // a NUL ends the text
    Load();
    EXPECT_EQ(form.Text1[0], "H");
    EXPECT_EQ(form.Text1[2], "");
    Ok();
    EXPECT_TRUE(Now().Power_On_Text1 == Was().Power_On_Text1) << "a line left as loaded keeps its bytes";

    Load();
    form.Text1[0] = "A";
    form.Text1[1] = "";
    form.Text1[2] = "C";
    form.Text1[27] = "Z";
    form.Text2 = "1234";
    form.Text7 = "N 52.1";
    Ok();
    EXPECT_EQ(std::u16string(Now().Power_On_Text1.Raw()), u"A C" + std::u16string(11, u' '));
    EXPECT_EQ(std::u16string(Now().Power_On_Text2.Raw()), std::u16string(13, u' ') + u"Z");
    EXPECT_EQ(std::u16string(Now().Power_On_Password.Raw()), std::u16string(u"1234\0   ", 8));
    EXPECT_EQ(std::u16string(cp.GpsTemplateText.Raw()), std::u16string(u"N 52.1\0", 7) + std::u16string(25, u' '));

    Load();
    form.Text2 = "12345678";
    Ok();
    EXPECT_EQ(std::u16string(Now().Power_On_Password.Raw()), u"12345678");
}

TEST_F(OptionFormTest, PowerOnKeysWriteCapitalsAndDigits) {
    using A = PowerOnKeyAction;
    struct Case {
        char32_t key;
        A action;
        char32_t ch;
    } cases[] = {
        {U'a', A::Write, U'A'}, {U'Z', A::Write, U'Z'}, {U'7', A::Write, U'7'},
        {U' ', A::MoveOn, 0},   {13, A::MoveOn, 0},     {U'.', A::Drop, 0},
        {U'é', A::Drop, 0},     {22, A::Drop, 0},       {8, A::Pass, 8},
    };
    for (const Case& c : cases) {
        const PowerOnKey k = FilterPowerOnKey(c.key);
        EXPECT_EQ(k.action, c.action) << static_cast<uint32_t>(c.key);
        if (c.action == A::Write) {
            EXPECT_EQ(k.ch, c.ch);
        }
    }
}

}  // namespace
}  // namespace vq
