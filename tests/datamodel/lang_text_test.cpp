#include "datamodel/lang_text.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vq
