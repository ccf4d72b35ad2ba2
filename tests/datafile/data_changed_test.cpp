/*
 * Pins down which differences between the working and the saved codeplug count as a change. Most
 * cases sit in tables: both copies start from a fresh codeplug, a small function edits one or
 * both, and the comparison must give the listed answer. Further tests cover the two partial
 * comparisons, the band kept outside the codeplug, and the agreement of both copies after a
 * snapshot or a restore. The copies and the band are shared state, so a case must set up what it
 * relies on.
 */
#include "datafile/data_changed.h"

#include <gtest/gtest.h>

#include <cmath>

#include "datafile/fixture.h"

namespace vq {
namespace {

class DataChangedTest : public test::DataFileFixture {};

// Sets a fixed text character by character, NULs and all.
template <size_t N>
void SetRaw(FixedText<N>& t, std::u16string_view raw) {
    // Writes all N places, so nothing of an earlier text remains behind the new one. A text of N
    // or more characters leaves no closing NUL.
    for (size_t i = 0; i < N; ++i) t.chars[i] = i < raw.size() ? raw[i] : u'\0';
}

TEST_F(DataChangedTest, WhatCountsAsAChange) {
    struct Case {
        const char* what;
        // Edits the working copy `w`; `s` is the saved copy, for edits to both.
        void (*edit)(Codeplug& w, Codeplug& s);
        bool changed;
    } cases[] = {
        {"nothing", [](Codeplug&, Codeplug&) {}, false},
        {"trailing blanks of a name",
         [](Codeplug& w, Codeplug& s) {
             // The entry is marked used in both copies. If only one had the mark, the mark itself
             // would be the change; if neither had it, the channel's fields would not be compared.
             w.Channels[0].Valid = s.Channels[0].Valid = 1;
             SetRaw(w.Channels[0].Name, u"Ch");
             s.Channels[0].Name.Set("Ch   ");
         },
         false},
        {"what follows a NUL in a name",
         [](Codeplug& w, Codeplug& s) {
             w.RadioIds[3].Valid = s.RadioIds[3].Valid = 1;
             // The explicit length of 5 keeps the characters after the NUL; built from the literal
             // alone, the view would end at "Me".
             SetRaw(w.RadioIds[3].Name, std::u16string_view(u"Me\0xy", 5));
             s.RadioIds[3].Name.Set("Me");
         },
         false},
        {"a name",
         [](Codeplug& w, Codeplug& s) {
             w.Channels[9].Valid = s.Channels[9].Valid = 1;
             w.Channels[9].Name.Set("B");
         },
         true},
        {"a field of a free channel", [](Codeplug& w, Codeplug&) { w.Channels[5].RX_Fre = 440; }, false},
        {"setting a used flag", [](Codeplug& w, Codeplug&) { w.Channels[5].Valid = 1; }, true},
        {"clearing a used flag", [](Codeplug&, Codeplug& s) { s.AddressBook[127].Valid = 1; }, true},
        {"a frequency one bit apart",
         [](Codeplug& w, Codeplug& s) {
             w.Channels[4001].Valid = s.Channels[4001].Valid = 1;
             s.Channels[4001].RX_Fre = 145.5;
             // This is the nearest double above 145.5, so the comparison has to be exact; any
             // tolerance would miss it.
             w.Channels[4001].RX_Fre = std::nextafter(145.5, 200.0);
         },
         true},
        {"a channel's pending contact reference",
         [](Codeplug& w, Codeplug& s) {
             w.Channels[0].Valid = s.Channels[0].Valid = 1;
             // The reference differs in a channel used on both sides and must still go unnoticed.
             w.Channels[0].Contact_Ref = 77;
         },
         false},
        {"a zone member beyond the count",
         [](Codeplug& w, Codeplug& s) {
             w.Zones[1].Valid = s.Zones[1].Valid = 1;
             w.Zones[1].Member_Count = s.Zones[1].Member_Count = 2;
             // With a count of 2, members 0 and 1 are compared; index 2 is the first one outside.
             w.Zones[1].Members[2] = 9;
         },
         false},
        {"a zone member within the count",
         [](Codeplug& w, Codeplug& s) {
             w.Zones[1].Valid = s.Zones[1].Valid = 1;
             w.Zones[1].Member_Count = s.Zones[1].Member_Count = 2;
             // Index 1 is the last member within the count of 2, the other side of the same
             // boundary.
             w.Zones[1].Members[1] = 9;
         },
         true},
        {"a member count beyond the capacity, members alike",
         [](Codeplug& w, Codeplug& s) {
             w.Zones[2].Valid = s.Zones[2].Valid = 1;
             // The oversized counts agree in both copies and so do the members, so nothing may be
             // reported.
             w.Zones[2].Member_Count = s.Zones[2].Member_Count = 300;
             w.ScanLists[2].Valid = s.ScanLists[2].Valid = 1;
             w.ScanLists[2].Member_Count = s.ScanLists[2].Member_Count = 90;
             // A negative count has to mean no members at all: member 0 differs below, yet the
             // result is unchanged. The lists need no used flag here, as group lists are compared
             // even when free.
             w.GroupLists[2].Member_Count = s.GroupLists[2].Member_Count = -4;
             w.GroupLists[2].Members[0] = 5;
         },
         false},
        {"a scan-list member value within the count",
         [](Codeplug& w, Codeplug& s) {
             w.ScanLists[7].Valid = s.ScanLists[7].Valid = 1;
             w.ScanLists[7].Member_Count = s.ScanLists[7].Member_Count = 3;
             // Index 2 is the last of three flags that count; the next case changes index 3, just
             // outside.
             w.ScanLists[7].Member_Flags[2] = 1;
         },
         true},
        {"a scan-list member value beyond the count",
         [](Codeplug& w, Codeplug& s) {
             w.ScanLists[7].Valid = s.ScanLists[7].Valid = 1;
             w.ScanLists[7].Member_Count = s.ScanLists[7].Member_Count = 3;
             w.ScanLists[7].Member_Flags[3] = 1;
         },
         false},
        {"the friend mark of a contact",
         [](Codeplug& w, Codeplug& s) {
             w.Contacts[10].Valid = s.Contacts[10].Valid = 1;
             // Ignored for an ordinary contact, while the same mark on a digital contact counts in
             // the next case.
             w.Contacts[10].Friend = 1;
         },
         false},
        {"the friend mark of a digital contact",
         [](Codeplug& w, Codeplug& s) {
             w.DigitalContactList[159999].Valid = s.DigitalContactList[159999].Valid = 1;
             w.DigitalContactList[159999].Friend = 1;
         },
         true},
        {"the status of a message of list 3",
         [](Codeplug& w, Codeplug& s) {
             w.Messages3[0].Valid = s.Messages3[0].Valid = 1;
             w.PresetMessages[0].Valid = s.PresetMessages[0].Valid = 1;
             // Both lists are edited in one case, so it fails if the status of either one is
             // compared. For list 2 the status does count.
             w.Messages3[0].Status = w.PresetMessages[0].Status = 1;
         },
         false},
        {"the status of a message of list 2",
         [](Codeplug& w, Codeplug& s) {
             w.Messages2[0].Valid = s.Messages2[0].Valid = 1;
             w.Messages2[0].Status = 1;
         },
         true},
        {"an entry of a call log",
         [](Codeplug& w, Codeplug& s) {
             w.CallLog3[255].Valid = s.CallLog3[255].Valid = 1;
             w.CallLog3[255].Second = 5;
         },
         true},
        {"a field of a free group list", [](Codeplug& w, Codeplug&) { w.GroupLists[249].Name.Set("G"); }, true},
        {"a roaming channel used as 2",
         [](Codeplug& w, Codeplug& s) {
             // A used flag of 2 must be treated as in use; a test for exactly 1 would skip this
             // channel and miss the new frequency.
             w.RoamChannels[0].Valid = s.RoamChannels[0].Valid = 2;
             w.RoamChannels[0].TX_Fre = 430;
         },
         true},
        {"a free roaming channel", [](Codeplug& w, Codeplug&) { w.RoamChannels[0].TX_Fre = 430; }, false},
        {"a recording's content within its length",
         [](Codeplug& w, Codeplug& s) {
             w.Recordings[9].Valid = s.Recordings[9].Valid = 1;
             // The length in the recording's header decides how much of the separately held
             // content is compared. Here it is 2, and the contents differ at index 1, so the
             // change is seen.
             w.Recordings[9].Data_Len = s.Recordings[9].Data_Len = 2;
             w.RecordingContents[9].Loaded = s.RecordingContents[9].Loaded = 1;
             w.RecordingContents[9].Data = {1, 2, 3};
             s.RecordingContents[9].Data = {1, 3, 3};
         },
         true},
        {"a recording's content beyond its length",
         [](Codeplug& w, Codeplug& s) {
             w.Recordings[9].Valid = s.Recordings[9].Valid = 1;
             w.Recordings[9].Data_Len = s.Recordings[9].Data_Len = 2;
             w.RecordingContents[9].Loaded = s.RecordingContents[9].Loaded = 1;
             w.RecordingContents[9].Data = {1, 2, 3};
             // Only index 2 differs, which lies past the length of 2.
             s.RecordingContents[9].Data = {1, 2, 4};
         },
         false},
        {"a recording's length past both contents",
         [](Codeplug& w, Codeplug& s) {
             w.Recordings[9].Valid = s.Recordings[9].Valid = 1;
             // The length exceeds both contents, which hold 2 and 3 bytes. Their first two bytes
             // agree, so the change must come from the differing sizes.
             w.Recordings[9].Data_Len = s.Recordings[9].Data_Len = 1000;
             w.RecordingContents[9].Loaded = s.RecordingContents[9].Loaded = 1;
             w.RecordingContents[9].Data = {1, 2};
             s.RecordingContents[9].Data = {1, 2, 3};
         },
         true},
        {"the byte after the repeater ranges", [](Codeplug& w, Codeplug&) { w.AutoRepeaterRanges.Reset = 1; }, true},
        {"a five-tone code's use flag",
         [](Codeplug& w, Codeplug&) { w.RadioSettings.FiveTone.Tone_Codes[3].Valid = 1; }, true},
        {"a two-tone code's use flag", [](Codeplug& w, Codeplug&) { w.RadioSettings.TwoTone.Tone_Codes[3].Valid = 1; },
         true},
        {"the alarm's call type and number",
         [](Codeplug& w, Codeplug&) {
             w.RadioSettings.Alarm.Call_Type = 1;
             w.RadioSettings.Alarm.Number = 7;
         },
         true},
        {"fields no one compares",
         [](Codeplug& w, Codeplug&) {
             // The five edits are made together and none may be noticed; a comparison that took in
             // any one of them would fail the case.
             w.RadioSettings.Options.Remote_Disable = 1;
             w.RadioSettings.TwoTone.Option23 = 1;
             w.RadioSettings.OneKey.One_Keys[5].Option18 = 3;
             w.RadioSettings.FiveTone.PTT_ID_Begin.Valid = 1;
             // The ID of this tone code is ignored, although the use flag of entry 3 in the same
             // array counts as a change.
             w.RadioSettings.FiveTone.Tone_Codes[8].ID = 99;
         },
         false},
        {"an encryption code", [](Codeplug& w, Codeplug&) { w.EncryptionCodes[31].Enhanced_Key = 1; }, true},
        {"an APRS symbol as it stands", [](Codeplug& w, Codeplug&) { w.Aprs.Symbol.SetU16(u" "); }, true},
        {"the GPS text's trailing blanks", [](Codeplug& w, Codeplug&) { w.GpsTemplateText.SetU16(u""); }, false},
        {"a two-tone decode entry", [](Codeplug& w, Codeplug&) { w.TwoToneDecodes[15].Response = 2; }, true},
    };
    for (const Case& c : cases) {
        // Adds the case's name to a failure message, since all cases share the same check.
        SCOPED_TRACE(c.what);
        // Both copies are reset each time, because an edit may touch either one and would
        // otherwise carry over into the next case.
        CopyCodeplug(Fresh(), WorkingData());
        CopyCodeplug(Fresh(), SavedData());
        c.edit(WorkingData(), SavedData());
        // A failed expectation does not stop the loop, so one run shows all the cases that fail.
        EXPECT_EQ(IsDataChanged(), c.changed);
    }
}

// The two partial comparisons return true for equal, the reverse of IsDataChanged. The radio
// options are divided between them: Key_Beep and Talk_CH_Hold belong to the lists half, while
// Priority_Zone_A, Misc_Bits and VFO_Scan_VHF_End belong to the settings half.
TEST_F(DataChangedTest, TheTwoHalves) {
    struct Case {
        const char* what;
        void (*edit)(Codeplug& w);
        bool listsEqual, settingsEqual;
    } cases[] = {
        {"first options", [](Codeplug& w) { w.RadioSettings.Options.Key_Beep = 1; }, false, true},
        {"talk channel hold", [](Codeplug& w) { w.RadioSettings.Options.Talk_CH_Hold = 1; }, false, true},
        {"first of the last options", [](Codeplug& w) { w.RadioSettings.Options.Priority_Zone_A = 1; }, true, false},
        {"bit-field byte", [](Codeplug& w) { w.RadioSettings.Options.Misc_Bits = 1; }, true, false},
        {"scan range", [](Codeplug& w) { w.RadioSettings.Options.VFO_Scan_VHF_End = 1; }, true, false},
        {"alert tone", [](Codeplug& w) { w.AlertTones.Reset_Tone[4].Time = 1; }, true, false},
        {"group list", [](Codeplug& w) { w.GroupLists[0].ID = 1; }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the working copy needs a reset, as these edits never reach the saved one.
        CopyCodeplug(Fresh(), WorkingData());
        c.edit(WorkingData());
        EXPECT_EQ(CompareListsWithSaved(), c.listsEqual);
        EXPECT_EQ(CompareSettingsWithSaved(), c.settingsEqual);
        // Each row breaks exactly one half, so this shows that a difference in either half is
        // enough.
        EXPECT_TRUE(IsDataChanged());
    }
}

TEST_F(DataChangedTest, ABandOtherThanTheSavedOneIsAChange) {
    EXPECT_FALSE(IsDataChanged());
    // The band is a variable of its own, so no codeplug field differs here and the band alone must
    // cause the change.
    BandVariant = 4;
    EXPECT_TRUE(IsDataChanged());
    // The snapshot has to take over the band along with the data, or the check below would still
    // see a change.
    ASSERT_TRUE(TakeDataSnapshot());
    EXPECT_FALSE(IsDataChanged());
}

TEST_F(DataChangedTest, RightAfterASnapshotOrARestoreNothingChanged) {
    // Fills the working copy with data that differs from the saved one; the lines below add a
    // digital contact and a recording's content, so the snapshot has to carry these too.
    test::FillSettings(WorkingData(), 7);
    WorkingData().DigitalContactList[5].Valid = 1;
    WorkingData().DigitalContactList[5].Name.Set("Friend");
    WorkingData().RecordingContents[3].Data = {9};
    EXPECT_TRUE(IsDataChanged());
    ASSERT_TRUE(TakeDataSnapshot());
    EXPECT_FALSE(IsDataChanged());
    // This time the saved side is altered, with another fill value, so the restore has real
    // differences to remove before the last check.
    test::FillSettings(SavedData(), 8);
    EXPECT_TRUE(IsDataChanged());
    ASSERT_TRUE(RestoreDataSnapshot());
    EXPECT_FALSE(IsDataChanged());
}

}  // namespace
}  // namespace vq
