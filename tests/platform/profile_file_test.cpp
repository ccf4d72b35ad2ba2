/*
 * Exercises reading and writing single keys of INI files, each test in a temporary folder of its
 * own. Some tests lay down a whole file and read keys back through GetProfileString; others change
 * it with WriteProfileString and compare the full bytes, so that untouched lines, their order and
 * their line ends count too.
 */
#include "platform/profile_file.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace vq {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

TEST(ProfileFile, MissingFileSectionOrKeyGivesFallback) {
    TempDir dir;
    const std::string path = dir.File("a.ini");
    // Nothing has been written yet, so this read meets a path with no file.
    EXPECT_EQ(GetProfileString("S", "k", "", path), "");
    WriteFile(path, "[S]\r\nk=1\r\n");
    EXPECT_EQ(GetProfileString("T", "k", "", path), "");
    EXPECT_EQ(GetProfileString("S", "x", "dflt", path), "dflt");
    EXPECT_EQ(GetProfileString("S", "k", "", path), "1");
}

TEST(ProfileFile, ValueCleaning) {
    TempDir dir;
    const std::string path = dir.File("a.ini");
    WriteFile(path, std::string("[OTHER]\n") +
                        "quoted=  \"  lead and trail  \"  \n"
                        "single='x'\n"
                        "plain=   spaced value   \n"
                        "half=\"open only\n"
                        "long=" +
                        std::string(1500, 'x') + "\n");
    EXPECT_EQ(GetProfileString("OTHER", "quoted", "", path), "  lead and trail  ");
    EXPECT_EQ(GetProfileString("OTHER", "single", "", path), "x");
    EXPECT_EQ(GetProfileString("OTHER", "plain", "", path), "spaced value");
    // Quotes come off only as a pair; a lone opening quote is part of the value.
    EXPECT_EQ(GetProfileString("OTHER", "half", "", path), "\"open only");
    // A value is cut to its first 1023 characters, here from 1500.
    EXPECT_EQ(GetProfileString("OTHER", "long", "", path), std::string(1023, 'x'));
}

TEST(ProfileFile, SectionsAndKeysIgnoreCase) {
    TempDir dir;
    const std::string path = dir.File("a.ini");
    WriteFile(path, "[Language]\nComPort=/dev/ttyUSB0\n");
    EXPECT_EQ(GetProfileString("language", "comport", "", path), "/dev/ttyUSB0");
    EXPECT_EQ(GetProfileString("LANGUAGE", "COMPORT", "", path), "/dev/ttyUSB0");
}

TEST(ProfileFile, WritingCreatesFileAndSectionAndKeepsOtherLines) {
    TempDir dir;
    const std::string path = dir.File("sub.ini");
    ASSERT_TRUE(WriteProfileString("language", "comPort", "/dev/ttyUSB0", path));
    EXPECT_EQ(GetProfileString("language", "comPort", "", path), "/dev/ttyUSB0");

    WriteFile(path, "; a comment\r\n[language]\r\nSkin=3\r\ncomPort=old\r\n\r\n[other]\r\nx = 1\r\n");
    // Section and key match without regard to case. The section header keeps its spelling, but the
    // key's line is rewritten whole, so comPort becomes COMPORT in the expected text.
    ASSERT_TRUE(WriteProfileString("LANGUAGE", "COMPORT", "new", path));
    // A new key goes after the section's last key and before the blank line that parts it from the
    // next section.
    ASSERT_TRUE(WriteProfileString("language", "LastFile", "/home/u/a.rdt", path));
    // A new section is added at the end of the file, after a blank line.
    ASSERT_TRUE(WriteProfileString("third", "k", "v", path));
    EXPECT_EQ(ReadFile(path),
              "; a comment\r\n[language]\r\nSkin=3\r\nCOMPORT=new\r\nLastFile=/home/u/a.rdt\r\n\r\n"
              "[other]\r\nx = 1\r\n\r\n[third]\r\nk=v\r\n");
    EXPECT_EQ(GetProfileString("other", "x", "", path), "1");
}

TEST(ProfileFile, SeesChangesMadeBehindItsBack) {
    TempDir dir;
    const std::string path = dir.File("a.ini");
    WriteFile(path, "[S]\nk=first\n");
    EXPECT_EQ(GetProfileString("S", "k", "", path), "first");
    // The same path is read before and after this rewrite, so a value remembered from the first
    // read would fail the test.
    WriteFile(path, "[S]\nk=second value\n");
    EXPECT_EQ(GetProfileString("S", "k", "", path), "second value");
}

TEST(ProfileFile, WriteIntoUnwritableFolderFails) {
    TempDir dir;
    // The file may be created, but not the folders above it.
    EXPECT_FALSE(WriteProfileString("S", "k", "v", dir.File("missing/folder/a.ini")));
}

}  // namespace
}  // namespace vq
