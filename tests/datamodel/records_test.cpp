/*
 * Pins the sizes of the codeplug's lists and of the arrays and texts inside its records, and
 * checks how fixed-length text is stored, trimmed and compared. The size tests hold pairs of
 * actual and expected counts, while the text tests set Raw against Str to separate what is stored
 * from what is read. Text is kept as UTF-16 units, so lengths and cuts count units and not bytes.
 */
#include <gtest/gtest.h>

#include "datamodel/codeplug.h"
#include "datamodel/fixed_text.h"

namespace vq {
namespace {

TEST(Records, EveryListHasItsCapacity) {
    auto cp = NewCodeplug();
    // The lists have different element types, so only their sizes are gathered and one loop
    // compares them. The index in a failure message counts rows from 0: list 3 is ScanLists.
    const std::pair<size_t, size_t> sizes[] = {
        {cp->Channels.size(), 4002},
        {cp->RadioIds.size(), 250},
        {cp->Zones.size(), 250},
        {cp->ScanLists.size(), 250},
        {cp->AddressBook.size(), 128},
        {cp->Contacts.size(), 10000},
        {cp->DigitalContactList.size(), 160000},
        {cp->CallLog1.size(), 256},
        {cp->CallLog2.size(), 256},
        {cp->CallLog3.size(), 256},
        {cp->Messages1.size(), 100},
        {cp->Messages2.size(), 100},
        {cp->Messages3.size(), 100},
        {cp->PresetMessages.size(), 100},
        {cp->FmChannels.size(), 101},
        {cp->Recordings.size(), 50000},
        {cp->RecordingContents.size(), 50000},
        {cp->GroupLists.size(), 250},
        {cp->EncryptionCodes.size(), 32},
        {cp->AutoRepeaterOffsets.size(), 250},
        {cp->TwoToneDecodes.size(), 16},
        {cp->RoamChannels.size(), 250},
    };
    for (size_t i = 0; i < std::size(sizes); ++i) EXPECT_EQ(sizes[i].first, sizes[i].second) << "list " << i;

    // Element 0 can speak for its whole list, because array sizes and kLength belong to the record
    // type.
    const std::pair<size_t, size_t> members[] = {
        {std::size(cp->Zones[0].Members), 250},
        {std::size(cp->ScanLists[0].Members), 50},
        {std::size(cp->ScanLists[0].Member_Flags), 50},
        {std::size(cp->GroupLists[0].Members), 64},
        {std::size(cp->RadioSettings.FiveTone.Tone_Codes), 100},
        {std::size(cp->RadioSettings.FiveTone.Info_Codes), 16},
        {std::size(cp->RadioSettings.Dtmf.Dtmf_Codes), 16},
        {std::size(cp->RadioSettings.TwoTone.Tone_Codes), 24},
        {std::size(cp->RadioSettings.OneKey.One_Keys), 18},
        {std::size(cp->RadioSettings.OneKey.Status_Messages), 32},
        {std::size(cp->RadioSettings.OneKey.Quick_Calls), 4},
        {cp->PresetMessages[0].Text.kLength, 200},
        {cp->GroupLists[0].Name.kLength, 35},
        {cp->RadioSettings.Alarm.Wake_SMS.kLength, 250},
        {cp->Aprs.TX_Text.kLength, 60},
    };
    for (size_t i = 0; i < std::size(members); ++i) EXPECT_EQ(members[i].first, members[i].second) << "member " << i;
}

TEST(Records, UsedMeansGreaterThanZero) {
    EXPECT_TRUE(IsUsed(1));
    EXPECT_TRUE(IsUsed(2));
    EXPECT_FALSE(IsUsed(0));
    EXPECT_FALSE(IsUsed(-1));
}

TEST(FixedTextField, StoreIsPaddedAndCutAndReadIsTrimmed) {
    FixedText<16> name;
    EXPECT_EQ(name.Str(), "");  // zeroed storage reads as empty
    name.Set("Channel 1");
    // The 9 characters are followed by 7 blanks to fill all 16 units.
    EXPECT_EQ(name.Raw(), u"Channel 1       ");
    EXPECT_EQ(name.Str(), "Channel 1");
    name.Set("ABCDEFGHIJKLMNOPQRST");  // 20 characters into 16
    EXPECT_EQ(name.Str(), "ABCDEFGHIJKLMNOP");
    name.Set("中文频道");
    EXPECT_EQ(name.Str(), "中文频道");
    // Each of these characters is one UTF-16 unit, so the count is 4 although the UTF-8 text has
    // 12 bytes.
    EXPECT_EQ(name.U16().size(), 4u);
    // A cut never leaves half of a surrogate pair.
    FixedText<2> tiny;
    // The letter takes one unit and the emoji two, so a plain cut at 2 would keep the emoji's
    // first half.
    tiny.Set("a😀");
    EXPECT_EQ(tiny.Str(), "a");
}

TEST(FixedTextField, TrimFixedString) {
    // The order of the two steps decides the result. "ab  \0cd" does not end in a blank, so
    // nothing is trimmed and the cut leaves two blanks, while "ab\0  " loses its blanks first and
    // then the NUL.
    struct Case {
        std::u16string in;
        std::u16string out;
    } cases[] = {
        {u"abc   ", u"abc"},
        {u"  abc", u"  abc"},
        {std::u16string(u"ab\0cd", 5), u"ab"},
        {std::u16string(u"ab  \0cd", 7), u"ab  "},  // blanks go first, then the cut at NUL
        {std::u16string(u"ab\0  ", 5), u"ab"},
        {u"", u""},
    };
    for (const Case& c : cases) EXPECT_EQ(TrimFixedString(std::u16string_view(c.in)), c.out);
    // The explicit length of 9 keeps the NUL and the two characters after it in the view; a plain
    // literal would end at the NUL.
    EXPECT_EQ(TrimFixedString(std::string_view("VQ-RK8\0xy", 9)), "VQ-RK8");
}

TEST(FixedTextField, SameTextComparesTrimmed) {
    FixedText<8> a, b;
    a.Set("AB");
    // Fills the field with NULs where Set pads with blanks, which gives two raw forms of the same
    // text.
    b.SetU16(std::u16string(u"AB\0\0\0\0\0\0", 8));
    EXPECT_TRUE(a.SameText(b));
    EXPECT_FALSE(a == b);  // raw storage differs
}

}  // namespace
}  // namespace vq
