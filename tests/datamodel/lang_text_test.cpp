#include "datamodel/lang_text.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "platform/profile_file.h"
#include "platform/program_folder.h"
#include "support/temp_folder.h"

namespace vq {
namespace {

class LangTextTest : public ::testing::Test {
protected:
    void TearDown() override { SelectLanguage(1); }
    test::TempProgramFolder folder;
};

TEST_F(LangTextTest, ReadsEachLanguageInItsCodePage) {
    SelectLanguage(1);
    EXPECT_EQ(GetLangText(90000), "OK");
    SelectLanguage(2);
    EXPECT_EQ(LanguageFile, "\\language\\chinese.ini");
    EXPECT_EQ(GetLangText(90001), "取消");
    SelectLanguage(3);
    EXPECT_EQ(GetLangText(90002), "關閉");
}

TEST_F(LangTextTest, MissingKeySectionOrFileGivesEmpty) {
    SelectLanguage(1);
    EXPECT_EQ(GetLangText(999999), "");
    EXPECT_EQ(GetLangText(90000, "NOSUCH"), "");
    LanguageFile = "\\language\\missing.ini";
    EXPECT_EQ(GetLangText(90000), "");
}

TEST_F(LangTextTest, LeadingBlanksGoTrailingStay) {
    test::WriteFile(folder.File("language/english.ini"), "[OTHER]\r\n7=\"  padded  \"\r\n8=x\r\n");
    SelectLanguage(1);
    EXPECT_EQ(GetLangText(7), "padded  ");
    // No stale cache: a changed file is read again.
    test::WriteFile(folder.File("language/english.ini"), "[OTHER]\r\n7=changed\r\n");
    EXPECT_EQ(GetLangText(7), "changed");
}

TEST_F(LangTextTest, BuiltFilesAreInTheirOwnCodePages) {
    std::string gbk = test::ReadFile(folder.File("language/chinese.ini"));
    EXPECT_NE(gbk.find("\xC8\xB7\xB6\xA8"), std::string::npos);  // "确定" in GBK
    std::string big5 = test::ReadFile(folder.File("language/Tchinese.ini"));
    EXPECT_NE(big5.find("\xBD\x54\xA9\x77"), std::string::npos);  // "確定" in Big5
}

// Traditional Chinese names one thing with one word: the navigation tree and
// the window it opens, and every other text of ours.
TEST_F(LangTextTest, TraditionalChineseUsesOneWordPerThing) {
    SelectLanguage(3);
    // Tree node and the caption of the window it opens.
    const std::pair<int, int> sameName[] = {{12018, 21800}, {12012, 20903}, {12026, 2600}, {12021, 30100}};
    for (const auto& [node, caption] : sameName) EXPECT_EQ(GetLangText(node), GetLangText(caption)) << node;
    EXPECT_EQ(GetLangText(12026), "報警設定");
    EXPECT_EQ(GetLangText(29900), "APRS設定");
    // Message, setting, alarm, preset and repeater offset each have one word
    // (簡訊, 設定, 報警, 預置, 差頻); the other words do not appear.
    const std::string texts = DecodeBytes(test::ReadFile(folder.File("language/Tchinese.ini")), CodePage::Big5);
    for (const char* other : {"短信", "設置", "警報", "預製", "中繼偏移"})
        EXPECT_EQ(texts.find(other), std::string::npos) << other;
}

}  // namespace
}  // namespace vq
