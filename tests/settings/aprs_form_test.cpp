/*
 * Drives the APRS form's logic without a window, over cp.Aprs. The position exists twice in the
 * form: as degrees, minutes and hemisphere on page 0 and as decimal degrees on page 1, and
 * SSTab1_Click converts from the page being left to the one being opened. Boxes are corrected in
 * Text1_LostFocus, so a test has to leave a box or change the page before it reads the corrected
 * text. CommandOK_Click then writes the form back to the block.
 */
#include "settings/aprs_form.h"

#include <gtest/gtest.h>

#include "datamodel/lang_text.h"
#include "platform/message_box.h"
#include "settings_fixture.h"

namespace vq {
namespace {

class AprsFormTest : public test::SettingsEditorTest {
protected:
    AprsForm form;
    AprsSettings& aprs = cp.Aprs;
    // Valid while the item has a shown entry; a negative Shown would index outside the list.
    const std::string& ShownText(int item) const {
        return form.Lists[item][static_cast<size_t>(form.Shown[item])].text;
    }
    // Types `text` into a box and leaves it.
    void Type(int box, const std::string& text) {
        // Writing the text alone corrects nothing; limits and formatting are applied when the box
        // loses the focus.
        form.Text1[box] = text;
        form.Text1_LostFocus(box);
    }
};

TEST_F(AprsFormTest, ANewBlockShowsItsFactoryValues) {
    form.Form_Load();
    EXPECT_EQ(form.Text1[0], "145.00000");
    // The list is numbered in octal: 17 is 2 * 8 + 1, hence 021, and the last entry 511 is 777.
    EXPECT_EQ(ShownText(4), "D021");  // code 17
    EXPECT_EQ(ShownText(9), "23");
    EXPECT_EQ(ShownText(11), "113");
    EXPECT_EQ(form.Text1[1], "APDR10");
    EXPECT_EQ(form.Text1[2], "ZZ9ZZZ");
    EXPECT_EQ(form.Text1[3], "WIDE1-1,WIDE2-1");
    EXPECT_EQ(form.Text1[4], "/");
    EXPECT_EQ(form.Text1[5], "[");
    EXPECT_EQ(form.Text1[7], "00.00");
    EXPECT_EQ(form.Text1[9], "23.00000");
    EXPECT_EQ(form.Text1[10], "113.00000");
    EXPECT_EQ(form.Lists[3].size(), 51u);
    EXPECT_EQ(form.Lists[3][50].text, "254.1");
    EXPECT_EQ(form.Lists[4][511].text, "D777");
    // The last entries follow from a fixed step: 255 * 15 is 3825 and 255 * 10 is 2550.
    EXPECT_EQ(form.Lists[6][255].text, "3825");
    EXPECT_EQ(form.Lists[16][255].text, "2550");
}

TEST_F(AprsFormTest, ThePositionMovesBetweenThePages) {
    struct Case {
        std::string latitude;  // typed on page 1
        std::string degrees, minutes, shown;
    };
    // Latitude stops at 90, and 23.999999 becomes 24.00000 at five decimals. For 23.99999 the
    // minutes round to 60.00 and carry into the degrees, while the decimal box keeps what was
    // typed.
    const Case cases[] = {
        {"95", "90", "00.00", "90.00000"},       {"23.999999", "24", "00.00", "24.00000"},
        {"23.99999", "24", "00.00", "23.99999"},  // 59.9994 minutes carry
        {"-5", "0", "00.00", "0.00000"},          // pasted: taken as 0
        {"", "0", "00.00", "0.00000"},           {"12.5", "12", "30.00", "12.50000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latitude);
        // Loads the stored block again, so no case starts from the position the case before it
        // typed.
        form.Form_Load();
        form.SSTab1_Click(1);
        form.Text1[kAprsLatitudeBox] = c.latitude;
        form.SSTab1_Click(0);
        EXPECT_EQ(ShownText(9), c.degrees);
        EXPECT_EQ(form.Text1[kAprsLatMinutesBox], c.minutes);
        EXPECT_EQ(form.Text1[kAprsLatitudeBox], c.shown);
    }
    aprs.Lat_Deg = 30;
    aprs.Lat_Min = 15;
    // Hundredths of a minute: 15 and 50 are 15.50 minutes, and 15.5 / 60 gives the .25833 shown on
    // page 1.
    aprs.Lat_Min_Frac = 50;
    form.Form_Load();
    EXPECT_EQ(form.Text1[kAprsLatMinutesBox], "15.50");
    EXPECT_EQ(form.Text1[kAprsLatitudeBox], "30.25833");
    // Written without leaving the box, so the page change itself must pick it up: 45 / 60 is 0.75.
    form.Text1[kAprsLatMinutesBox] = "45";
    form.SSTab1_Click(1);
    EXPECT_EQ(form.Text1[kAprsLatitudeBox], "30.75000");
}

TEST_F(AprsFormTest, MinutesBoxesAreKeptWithinAnHourAndSplitOnOk) {
    struct Case {
        std::string typed, shown;
        int16_t whole, hundredths;
    };
    // Minutes end at 59.99, and unreadable or negative input counts as 0. "7.5" is 50 hundredths,
    // not 5, which a split at the decimal point without padding would get wrong.
    const Case cases[] = {
        {"75", "59.99", 59, 99}, {"", "00.00", 0, 0},     {"12.34", "12.34", 12, 34},
        {"-5", "00.00", 0, 0},   {"7.5", "07.50", 7, 50}, {"x", "00.00", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Starting from 3 shows that a result of 0 was really written and not left over.
        aprs.Long_Min = 3;
        aprs.Long_Min_Frac = 3;
        form.Form_Load();
        Type(kAprsLongMinutesBox, c.typed);
        EXPECT_EQ(form.Text1[kAprsLongMinutesBox], c.shown);
        form.CommandOK_Click();
        EXPECT_EQ(aprs.Long_Min, c.whole);
        EXPECT_EQ(aprs.Long_Min_Frac, c.hundredths);
    }
}

// With switch 5 clear the stored 0 is shown as entry 1, a click on entry 0 has no effect, and OK
// stores 1. With the switch set the choice is free, and entry 0 disables the pages.
TEST_F(AprsFormTest, WithoutTheGpsSwitchTheFixedBeaconIsEntryOne) {
    aprs.Fixed_Beacon = 0;
    form.Form_Load();
    EXPECT_EQ(form.Shown[kAprsBeaconItem], 1);
    EXPECT_FALSE(form.BeaconEnabled);
    EXPECT_TRUE(form.PagesEnabled);
    form.Combo1_Click(kAprsBeaconItem, 0);
    EXPECT_EQ(form.Shown[kAprsBeaconItem], 1);
    form.CommandOK_Click();
    EXPECT_EQ(aprs.Fixed_Beacon, 1);

    ExtendedSwitches[5] = 1;
    form.Form_Load();
    EXPECT_TRUE(form.BeaconEnabled);
    form.Combo1_Click(kAprsBeaconItem, 0);
    EXPECT_FALSE(form.PagesEnabled);
    form.CommandOK_Click();
    EXPECT_EQ(aprs.Fixed_Beacon, 0);
}

// Items 10 and 17 both hold north or south, items 12 and 18 east or west. A choice in one must
// appear in its partner at once, in both directions, or OK could store the older of the two.
TEST_F(AprsFormTest, HemispheresAreTheSameOnBothPages) {
    form.Form_Load();
    form.Combo1_Click(10, 1);
    form.Combo1_Click(12, 1);
    EXPECT_EQ(form.Shown[17], 1);
    EXPECT_EQ(form.Shown[18], 1);
    form.SSTab1_Click(1);
    form.Combo1_Click(17, 0);
    EXPECT_EQ(form.Shown[10], 0);
    form.CommandOK_Click();
    EXPECT_EQ(aprs.Lat_NS, 0);
    EXPECT_EQ(aprs.Long_EW, 1);

    // Put back to 0, so the 1 expected at the end can come just from the choice on page 1.
    aprs.Long_EW = 0;
    form.Form_Load();
    form.SSTab1_Click(1);
    form.Combo1_Click(18, 1);
    EXPECT_EQ(form.Shown[12], 1);
    form.CommandOK_Click();
    EXPECT_EQ(aprs.Long_EW, 1);
}

TEST_F(AprsFormTest, AnOutOfBandFrequencyBringsBackThePreviousOne) {
    // Collects the warnings, so a test can count and compare them.
    ScopedRecordingMessages messages;
    form.Form_Load();
    Type(kAprsFrequencyBox, "999");
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{GetLangText(2001)});
    EXPECT_EQ(form.Text1[0], "145.00000");
    Type(kAprsFrequencyBox, "144.39");
    EXPECT_EQ(form.Text1[0], "144.39000");
    form.CommandOK_Click();
    EXPECT_EQ(aprs.TX_Fre, 144.39);
    // Still the one warning from 999: neither the valid frequency nor OK added another.
    EXPECT_EQ(messages.Texts().size(), 1u);
}

// Values without an entry, minutes beyond an hour and texts as a radio read
// leaves them survive an OK without changes.
TEST_F(AprsFormTest, UntouchedOkChangesNothingButTheBeacon) {
    // Several of these lie outside what the form can show: DCS ends at 511, latitude at 90
    // degrees, and a hundredths part at 99.
    aprs.Work_Mode = 7;
    aprs.DCS = 600;
    aprs.Lat_Deg = 95;
    aprs.Lat_Min = 75;
    aprs.Long_Min_Frac = 150;
    aprs.TX_Power = 9;
    // Already 1, the value OK stores without the GPS switch; a 0 would be changed and break the
    // comparison.
    aprs.Fixed_Beacon = 1;
    aprs.Path.SetU16(std::u16string_view(u"WIDE\0", 5));
    aprs.TX_Fre = 0;
    const AprsSettings before = aprs;
    form.Form_Load();
    EXPECT_EQ(ShownText(0), GetLangText(29950));
    form.CommandOK_Click();
    EXPECT_EQ(aprs, before);

    // A user's choice stores its entry; the rest stays.
    form.Form_Load();
    // Replaces the unlisted DCS 600 by entry 3. The other unlisted values must still survive, so
    // OK has to tell a chosen item from one that was just shown.
    form.Combo1_Click(4, 3);
    form.CommandOK_Click();
    AprsSettings expected = before;
    expected.DCS = 3;
    EXPECT_EQ(aprs, expected);
}

}  // namespace
}  // namespace vq
