/*
 * Drives the alarm form's logic without a window. A test prepares the codeplug in cp, calls
 * Form_Load to fill the form's lists and shown entries, imitates the user with Combo_Click,
 * Check_Click or a direct write to Text1, and reads the codeplug again after CommandOK_Click.
 * Values without a list entry must outlive an OK, while references to an unused channel or code
 * are moved to the first usable one. Until OK is clicked the codeplug must stay as it was.
 */
#include "settings/alarm_form.h"

#include <gtest/gtest.h>

#include "datamodel/lang_text.h"
#include "settings_fixture.h"

namespace vq {
namespace {

class AlarmFormTest : public test::SettingsEditorTest {
protected:
    AlarmForm form;
    // A reference into cp, so a test sets the input and reads the stored result through the same
    // name.
    AlarmSettings& alarm = cp.RadioSettings.Alarm;

    // Takes the number as the list shows it, counted from 1, while the array counts from 0. A
    // length above 0 is what marks a DTMF code as in use; setting it back to 0 frees the code.
    void UseDtmfCode(int n) { cp.RadioSettings.Dtmf.Dtmf_Codes[n - 1].Code_Len = 3; }
    // Five-tone codes are marked by Valid, not by a length.
    void UseFiveToneCode(int n) { cp.RadioSettings.FiveTone.Tone_Codes[n - 1].Valid = 1; }
    // Needs a shown entry: with Shown at -1 the cast gives a huge index, so tests of an empty list
    // compare Shown itself.
    const std::string& ShownText(int group, int item) const {
        return form.Lists[group][item][static_cast<size_t>(form.Shown[group][item])].text;
    }
};

TEST_F(AlarmFormTest, ListsShowTheirNumbersAndStoreTheirCodings) {
    EXPECT_EQ(cp.RadioSettings.Alarm.D_Alarm_CH, 1);  // a new block
    form.Form_Load();
    struct Case {
        int group, item;
        size_t size;
        int entry;
        std::string text;
        int32_t code;
    };
    // Entry, text and stored code differ by list. Item 3 starts at 1, so entry 254 reads "255" and
    // stores 255. The lone worker lists read one more than they store: entry 255 reads "256" with
    // its unit and stores 255.
    const Case cases[] = {
        {kAnalogGroup, 3, 255, 0, "1", 1},
        {kAnalogGroup, 3, 255, 254, "255", 255},
        {kDigitalGroup, 6, 255, 19, "20", 20},
        {kAnalogGroup, 8, 256, 0, GetLangText(2636), 0},
        {kAnalogGroup, 8, 256, 255, "255", 255},
        {kDigitalGroup, 8, 256, 7, "7", 7},
        {kLoneWorkerGroup, 0, 256, 0, "1" + GetLangText(30230), 0},
        {kLoneWorkerGroup, 1, 256, 255, "256" + GetLangText(30231), 255},
        {kManDownGroup, 0, 256, 0, "0", 0},
        {kManDownGroup, 0, 256, 255, "255", 255},
        {kAnalogGroup, 1, 3, 2, "5Tone", 2},
        {kDigitalGroup, 3, 3, 2, GetLangText(20552), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.group << "/" << c.item << " entry " << c.entry);
        const ChoiceList& l = form.Lists[c.group][c.item];
        // Stops the test on a short list, before the entry is used as an index.
        ASSERT_EQ(l.size(), c.size);
        EXPECT_EQ(l[c.entry].text, c.text);
        EXPECT_EQ(l[c.entry].code, c.code);
    }
    // With an empty unit text the lone worker rows would pass without showing that a unit is
    // appended.
    EXPECT_FALSE(GetLangText(30230).empty());
}

// Opening and OK without a choice: values without an entry stay, references
// to what is not in use move to the first listed entry, and the texts keep
// every byte.
TEST_F(AlarmFormTest, UntouchedOkKeepsValuesAndCorrectsReferences) {
    // The second argument is the channel kind: kinds 0 and 2 are listed for the analog alarm, kind
    // 1 for the digital one.
    UseChannel(3, 0, "A3");
    UseChannel(7, 2, "A7");
    UseChannel(9, 1, "D9");
    UseDtmfCode(4);
    UseDtmfCode(6);
    alarm.Alarm_Time = 0;
    alarm.D_Alarm_Time = 0;
    alarm.Cycles = 300;
    alarm.LW_Response = 9;
    alarm.Alarm_CH = 4;    // not in use: the first analog channel, 3
    alarm.D_Alarm_CH = 8;  // in use as digital: stays
    alarm.ID_Code_Type = 1;
    alarm.ID_Code_No = 8;  // DTMF code 9 not in use: code 4
    alarm.RX_Alarm = 2;
    cp.RadioSettings.Options.Man_Down = 2;
    cp.RadioSettings.Options.Man_Down_Delay = 200;
    // The explicit length keeps the zero character and the "cd" behind it. The box shows "Ab", so
    // storing the box's text on an untouched OK would lose the rest.
    alarm.Name.SetU16(std::u16string_view(u"Ab\0cd", 5));
    alarm.City.chars[14] = u'x';
    alarm.Wake_SMS.SetU16(u"wake  ");
    alarm.Number = -12;
    // Taken before Form_Load, so a change made by loading would show up as well as one made by OK.
    const RadioSettingsRecord before = cp.RadioSettings;

    form.Form_Load();
    EXPECT_EQ(ShownText(kAnalogGroup, 3), "1");  // time 0 has no entry
    EXPECT_EQ(form.Shown[kAnalogGroup][8], 0);   // nor has cycle 300
    EXPECT_EQ(ShownText(kAnalogGroup, 7), "A3");
    EXPECT_EQ(ShownText(kDigitalGroup, 1), "D9");
    EXPECT_EQ(ShownText(kAnalogGroup, 2), "4");
    EXPECT_TRUE(form.Check1);
    EXPECT_TRUE(form.Check2);
    EXPECT_EQ(form.Text1[1], "Ab");
    form.CommandOK_Click();

    // Just the two dangling references may differ. Both count from 0: channel 3 is stored as 2 and
    // DTMF code 4 as 3.
    AlarmSettings expected = before.Alarm;
    expected.Alarm_CH = 2;
    expected.ID_Code_No = 3;
    EXPECT_EQ(alarm, expected);
    EXPECT_EQ(cp.RadioSettings.Options, before.Options);

    // No used code of the kind: 0.
    cp.RadioSettings.Dtmf.Dtmf_Codes[3].Code_Len = 0;
    // Code 6 was the last one left, so the next load finds no DTMF code to list.
    cp.RadioSettings.Dtmf.Dtmf_Codes[5].Code_Len = 0;
    form.Form_Load();
    EXPECT_EQ(form.Shown[kAnalogGroup][2], -1);
    form.CommandOK_Click();
    EXPECT_EQ(alarm.ID_Code_No, 0);
}

// Both references hold 4, which is channel 5. The analog one is valid and stays; the digital one
// has nothing to move to and becomes 0.
TEST_F(AlarmFormTest, NoUsedChannelOfTheFamilyLeavesAnEmptyListAndStoresZero) {
    UseChannel(5, 0, "A5");
    alarm.Alarm_CH = 4;
    alarm.D_Alarm_CH = 4;  // channel 5 is analog
    form.Form_Load();
    EXPECT_TRUE(form.Lists[kDigitalGroup][1].empty());
    EXPECT_EQ(form.Shown[kDigitalGroup][1], -1);
    form.CommandOK_Click();
    EXPECT_EQ(alarm.Alarm_CH, 4);
    EXPECT_EQ(alarm.D_Alarm_CH, 0);
}

// Ring_Flag goes with call type 0. The first half loads a block that already has another type, the
// second changes the type in the form, and in both OK must clear the flag although nobody touched
// it.
TEST_F(AlarmFormTest, ALaterDigitalCallTypeClearsTheHiddenOption) {
    alarm.Call_Type = 1;
    alarm.Ring_Flag = 3;
    form.Form_Load();
    EXPECT_FALSE(form.Enabled[kDigitalGroup][2]);
    form.CommandOK_Click();
    EXPECT_EQ(alarm.Ring_Flag, 0);

    alarm.Call_Type = 0;
    alarm.Ring_Flag = 2;
    form.Form_Load();
    EXPECT_TRUE(form.Enabled[kDigitalGroup][2]);
    // Entry 2 of item 3 is the new call type, and item 2 has to be disabled at once, not just at
    // the next load.
    form.Combo_Click(kDigitalGroup, 3, 2);
    EXPECT_FALSE(form.Enabled[kDigitalGroup][2]);
    form.CommandOK_Click();
    EXPECT_EQ(alarm.Call_Type, 2);
    EXPECT_EQ(alarm.Ring_Flag, 0);
}

TEST_F(AlarmFormTest, ChoicesStoreTheirCodings) {
    UseChannel(3, 0, "A3");
    UseChannel(7, 2, "A7");
    UseDtmfCode(2);
    UseFiveToneCode(5);
    UseFiveToneCode(50);
    // Stored 1 means code 2, valid as DTMF but not as five-tone, which makes the change of kind
    // below choose a replacement.
    alarm.ID_Code_No = 1;  // DTMF 2, five-tone 2 unused
    form.Form_Load();
    form.Combo_Click(kAnalogGroup, 3, 9);  // "10"
    form.Combo_Click(kAnalogGroup, 8, 0);  // the first cycle entry
    // The analog list holds A3 and A7, so entry 1 is channel 7 and is stored as 6.
    form.Combo_Click(kAnalogGroup, 7, 1);  // channel 7
    form.Combo_Click(kManDownGroup, 0, 37);
    // A change of kind rebuilds the code list from the codes in use, here 5 and 50.
    form.Combo_Click(kAnalogGroup, 1, 2);  // five-tone: 2 is not used, 5 shows
    EXPECT_EQ(form.Lists[kAnalogGroup][2].size(), 2u);
    EXPECT_EQ(ShownText(kAnalogGroup, 2), "5");
    form.Combo_Click(kAnalogGroup, 1, 1);  // DTMF again: code 2
    EXPECT_EQ(ShownText(kAnalogGroup, 2), "2");
    form.Combo_Click(kAnalogGroup, 1, 2);
    // Entry 1 of the list 5, 50 is code 50, stored as 49. The list must be the five-tone one at
    // this moment, hence the change of kind just before.
    form.Combo_Click(kAnalogGroup, 2, 1);  // five-tone 50
    // Box 2 belongs to RX_Alarm; box 1 belongs to Man_Down.
    form.Check_Click(2, false);
    form.Text1[0] = "4711";
    form.CommandOK_Click();
    EXPECT_EQ(alarm.Alarm_Time, 10);
    EXPECT_EQ(alarm.Cycles, 0);
    EXPECT_EQ(alarm.Alarm_CH, 6);
    EXPECT_EQ(alarm.ID_Code_Type, 2);
    EXPECT_EQ(alarm.ID_Code_No, 49);
    EXPECT_EQ(alarm.RX_Alarm, 0);
    EXPECT_EQ(alarm.Number, 4711);
    EXPECT_EQ(cp.RadioSettings.Options.Man_Down_Delay, 37);

    // The kind "none" empties the code list and stores 0.
    form.Form_Load();
    form.Combo_Click(kAnalogGroup, 1, 0);
    EXPECT_TRUE(form.Lists[kAnalogGroup][2].empty());
    form.CommandOK_Click();
    EXPECT_EQ(alarm.ID_Code_No, 0);
}

TEST_F(AlarmFormTest, EnablingRulesFollowTheShownEntries) {
    form.Form_Load();
    // A reference, so the later checks see what each click changed.
    const auto& an = form.Enabled[kAnalogGroup];
    EXPECT_TRUE(an[3]);
    EXPECT_FALSE(an[1] || an[2] || an[4] || an[5]);
    form.Combo_Click(kAnalogGroup, 0, 1);
    EXPECT_FALSE(an[3]);
    EXPECT_TRUE(an[1] && an[2] && an[4] && an[5]);
    // Entry 1 of item 6 takes away the choice of the alarm channel in item 7; item 7 of the
    // digital group does the same to its item 1.
    form.Combo_Click(kAnalogGroup, 6, 1);
    EXPECT_FALSE(an[7]);
    form.Combo_Click(kDigitalGroup, 7, 1);
    EXPECT_FALSE(form.Enabled[kDigitalGroup][1]);
    form.Combo_Click(kDigitalGroup, 7, 0);
    EXPECT_TRUE(form.Enabled[kDigitalGroup][1]);
}

// Channel 10 is not in use and time 0 has no entry, so the form shows other values than the block
// holds. Neither these substitutes nor the clicks may reach the codeplug without OK.
TEST_F(AlarmFormTest, WithoutOkNothingChanges) {
    UseChannel(3, 0, "A3");
    alarm.Alarm_CH = 9;
    alarm.Alarm_Time = 0;
    cp.RadioSettings.Options.Man_Down = 2;
    const RadioSettingsRecord before = cp.RadioSettings;
    form.Form_Load();
    form.Combo_Click(kAnalogGroup, 3, 4);
    form.Check_Click(1, false);
    form.Combo_Click(kManDownGroup, 0, 9);
    EXPECT_EQ(cp.RadioSettings, before);
}

}  // namespace
}  // namespace vq
