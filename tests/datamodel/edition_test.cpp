/*
 * Exercises readers of small start-up files along with a few conversions of labels, old records
 * and language texts. The file tests write an input into a temporary program folder, set the
 * global result to the opposite of what they expect and then call the reader, so a reader that
 * leaves the global untouched fails. The remaining tests compare return values, with limits such
 * as the largest member count tried on both sides.
 */
#include "datamodel/edition.h"

#include <gtest/gtest.h>

#include "datamodel/lang_text.h"
#include "datamodel/old_group_list.h"
#include "platform/profile_file.h"
#include "support/temp_folder.h"

namespace vq {
namespace {

class EditionTest : public ::testing::Test {
protected:
    void TearDown() override {
        // True is also what a missing or empty file gives, so this is the neutral state for later
        // tests.
        CountryVariant = true;
        CountryDataText.clear();
        FactoryTestMode = false;
    }
    test::TempProgramFolder folder;
};

TEST_F(EditionTest, EditionWordFromTheFirstField) {
    struct Case {
        const char* file;  // nullptr: no file
        bool domestic;
        const char* word;
    };
    // In these rows just the exact words Soft_English and Soft_TChina give false. Another word,
    // such as Soft_China, is still stored in CountryDataText while the variant stays true.
    const Case cases[] = {
        {nullptr, true, ""},
        {"Soft_English\r\n", false, "Soft_English"},
        {"Soft_English,more,text\r\n", false, "Soft_English"},
        {"   Soft_TChina\r\n", false, "Soft_TChina"},   // leading blanks are skipped
        {"\"Soft_English\",x", false, "Soft_English"},  // quotes go
        {"soft_english\r\n", true, "soft_english"},     // case-sensitive
        {"Soft_China\r\n", true, "Soft_China"},
        {"Soft_English   \r\n", false, "Soft_English"},
        {"", true, ""},                      // nothing to read
        {"\r\nSoft_English\r\n", true, ""},  // only the first line counts
    };
    for (const Case& c : cases) {
        // Without this the row that has no file would read the one written for the row before it.
        std::remove(folder.File("CountryData.ini").c_str());
        if (c.file) test::WriteFile(folder.File("CountryData.ini"), c.file);
        CountryVariant = !c.domestic;  // the opposite, to see it set
        ReadCountryVariant();
        EXPECT_EQ(CountryVariant, c.domestic) << (c.file ? c.file : "(none)");
        EXPECT_EQ(CountryDataText, c.word) << (c.file ? c.file : "(none)");
    }
}

TEST_F(EditionTest, FactoryMarker) {
    const std::string marker = kFactoryMarkerText;
    struct Case {
        std::string file;
        bool on;
    };
    std::string changed = marker;
    // Flips the lowest bit of the fourth character: the length stays the same and a single
    // character is wrong.
    changed[3] ^= 1;
    // The blanks fill the marker up to exactly 128 bytes, so the garbage starts at the first byte
    // that no longer counts.
    std::string longFile = marker + std::string(128 - marker.size(), ' ') + "garbage after the first 128 bytes";
    std::string cutFile = std::string(120, ' ') + marker;  // the marker starts inside but runs past 128 bytes
    // Trailing blanks and whatever follows a zero byte are ignored, but one extra visible
    // character directly after the marker spoils the match.
    const Case cases[] = {
        {marker, true},   {marker + "      ", true}, {marker + std::string(1, '\0') + "anything", true},
        {longFile, true}, {changed, false},          {marker + "x", false},
        {"", false},      {cutFile, false},
    };
    for (const Case& c : cases) {
        test::WriteFile(folder.File("TestData.ini"), c.file);
        FactoryTestMode = !c.on;
        CheckFactoryTestMode();
        EXPECT_EQ(FactoryTestMode, c.on) << c.file;
    }
    std::remove(folder.File("TestData.ini").c_str());
    FactoryTestMode = true;
    CheckFactoryTestMode();
    EXPECT_FALSE(FactoryTestMode);
}

TEST(EntryLabels, ChannelsFmAndPagedLists) {
    EXPECT_EQ(GetChannelNumberText(0, 1, 0), "1");
    EXPECT_EQ(GetChannelNumberText(0, 4000, 0), "4000");
    EXPECT_EQ(GetChannelNumberText(0, 4001, 0), "VFO A");
    EXPECT_EQ(GetChannelNumberText(0, 4002, 0), "VFO B");
    EXPECT_EQ(GetChannelNumberText(13, 100, 0), "100");
    EXPECT_EQ(GetChannelNumberText(13, 101, 0), "VFO1");
    // For list 17 the third argument is a zero-based page of 20000 entries: 3 * 20000 + 5 = 60005,
    // and the last row gives 7 * 20000 + 20000 = 160000.
    EXPECT_EQ(GetChannelNumberText(17, 5, 3), "60005");
    EXPECT_EQ(GetChannelNumberText(5, 7, 0), "7");
    EXPECT_EQ(GetChannelNumberText(17, 20000, 7), "160000");
}

TEST(OldGroupList, ConvertsToTheCurrentRecord) {
    OldGroupListRecord old;
    old.ID = 4;
    old.Valid = 1;
    old.Name.Set("Old name");
    old.Member_Count = 3;
    old.Members[0] = 10;
    old.Members[1] = 20;
    old.Members[2] = 30;
    old.Members[3] = 99;  // beyond the count: not taken
    auto g = ConvertOldGroupList(old);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->ID, 4);
    EXPECT_EQ(g->Valid, 1);
    EXPECT_EQ(g->Name.Str(), "Old name");
    // The raw length is that of the current record's name field, not of the eight characters in
    // use.
    EXPECT_EQ(g->Name.Raw().size(), 35u);
    EXPECT_EQ(g->Member_Count, 3);
    EXPECT_EQ(g->Members[2], 30);
    for (int i = 3; i < kGroupMemberCount; ++i) EXPECT_EQ(g->Members[i], -1) << i;

    // Fourteen members is the largest count accepted. With fifteen the conversion returns no
    // record instead of a shortened one.
    old.Member_Count = 14;
    EXPECT_TRUE(ConvertOldGroupList(old));
    old.Member_Count = 15;
    EXPECT_FALSE(ConvertOldGroupList(old));
}

TEST(LanguageTextInside, FindsTheMemberCaption) {
    test::TempProgramFolder folder;
    test::WriteFile(folder.File("language/english.ini"), "[OTHER]\r\n1=x\r\n");
    ClearProfileCache();
    // An empty search text would be contained in any caption, so a missing entry has to count as
    // not found.
    EXPECT_FALSE(IsInLanguageText("No.,Name,Member 1"));  // no text 11515: never found
    test::WriteFile(folder.File("language/english.ini"), "[OTHER]\r\n11515=Member\r\n");
    // Rewriting the file is not enough; the cached contents must be dropped before the next lookup
    // can see the new entry.
    ClearProfileCache();
    EXPECT_TRUE(IsInLanguageText("No.,Name,Member 1"));
    EXPECT_FALSE(IsInLanguageText("No.,Name,member 1"));
}

}  // namespace
}  // namespace vq
