// Bytes of a data cell that read as no character of the file's reading are
// counted and the first named whatever language the file's header is in;
// only the header's own bytes, and those of the language texts a file of the
// program's own holds as its choices, are no one's data.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "datamodel/codeplug.h"
#include "listio/list_export.h"
#include "listio/reading/replaced_data_bytes.h"
#include "listio_fixture.h"
#include "support/clear_lists.h"

namespace vq {
namespace {

using test::Cells;
using test::Line;

class ReplacedBytes : public test::ListIoTest {
protected:
    // Text `key` of `language` as its bytes in `written` read in `read`.
    static std::string ReadAs(int language, int32_t key, CodePage written, CodePage read) {
        SelectLanguage(language);
        const std::string text = DecodeBytes(EncodeText(T(key), written), read);
        SelectLanguage(1);
        return text;
    }
    // The report's part on replaced bytes.
    static std::string BytesPart(int32_t count, const std::string& path, int32_t line, const std::string& caption,
                                 CodePage reading) {
        return T(97315) + " " + std::to_string(count) + "\n" + T(98223) + " " + path + ", " + T(98224) + " " +
               std::to_string(line) + ", \"" + caption + "\"; " + T(97302) + " " + CodePageName(reading);
    }
};

TEST_F(ReplacedBytes, ADataCellsBytesAreCountedUnderAHeaderOfAnyLanguage) {
    // A preset message file whose header is a language's, in that language's
    // code page; its second message holds 0xFF, no character of GBK or Big5.
    const struct {
        const char* what;
        int language;  // of the header
        CodePage written, read;
    } cases[] = {
        {"a Traditional Chinese header under zh_CN", 3, CodePage::Big5, CodePage::Gbk},
        {"a Simplified Chinese header under zh_TW", 2, CodePage::Gbk, CodePage::Big5},
        {"an English header under zh_CN", 1, CodePage::Windows1252, CodePage::Gbk},
        {"a Traditional Chinese header under its own locale", 3, CodePage::Big5, CodePage::Big5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetSystemCodePage(c.read);
        run = BeginImportRun();
        messages.Clear();
        SelectLanguage(c.language);
        std::string bytes = EncodeText(Line({T(11200), T(11204)}), c.written);
        SelectLanguage(1);
        bytes += Line({"1", "Hi"}) + "\"2\",\"AB\xFF" + "C\"\r\n";
        const std::string path = Write("messages.csv", bytes);
        ASSERT_TRUE(ImportFromFile(run, kPortPresetMessages, path));
        ASSERT_TRUE(Taken(kPortPresetMessages));
        EXPECT_EQ(run.Staging().PresetMessages[1].Text.Str(), "AB?C");
        ReportImportNotes(run);
        EXPECT_EQ(Messages(), Cells{BytesPart(1, path, 3, ReadAs(c.language, 11204, c.written, c.read), c.read)});
    }
}

TEST_F(ReplacedBytes, TheChoiceTextsOfTheProgramsOwnFileFromAnotherLocaleAreNotCountedItsNamesAre) {
    // A channel file exported under the Traditional Chinese interface of a
    // Big5 locale, read under zh_CN: its header and choice cells hold Big5
    // bytes that GBK reads as no character; channel 2's name has 0xFF put
    // behind it.
    SetSystemCodePage(CodePage::Big5);
    SelectLanguage(3);
    InitAllData();
    Codeplug& d = WorkingData();
    for (size_t i = 0; i < 3; ++i) {
        d.Channels[i].Valid = 1;
        d.Channels[i].Name.Set("Ch" + std::to_string(i + 1));
        d.Channels[i].RX_Fre = 430 + static_cast<double>(i);
        d.Channels[i].Power = static_cast<int16_t>(i % 2);
    }
    const std::string exported = folder.File("exported.csv");
    ASSERT_TRUE(ExportToFile(kPortChannels, exported));
    SelectLanguage(1);
    std::string bytes = test::ReadFile(exported);
    const size_t at = bytes.find("\"Ch2\"");
    ASSERT_NE(at, std::string::npos);
    bytes.insert(at + 4, "\xFF");

    SetSystemCodePage(CodePage::Gbk);
    // Many bytes after the header read as no character of GBK.
    ListFileReadings readings;
    DecodeListFileBytes(bytes, readings);
    ASSERT_GT(readings.replacedAfterFirst, 3u);
    run = BeginImportRun();
    messages.Clear();
    const std::string path = Write("channels.csv", bytes);
    ASSERT_TRUE(ImportFromFile(run, kPortChannels, path));
    ASSERT_TRUE(Taken(kPortChannels));
    EXPECT_EQ(run.Staging().Channels[1].Name.Str(), "Ch2?");
    // The choices read as written.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(run.Staging().Channels[i].Power, d.Channels[i].Power) << i;
    ReportImportNotes(run);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], BytesPart(1, path, 3, ReadAs(3, 20001, CodePage::Big5, CodePage::Gbk), CodePage::Gbk));
}

TEST(ReplacedDataBytesOfAFile, TheHeaderAndTheLanguagesOwnTextsApartAndAChangedFileRefused) {
    // Under GBK "\xFF" reads as no character, and so do the bytes of a Big5
    // text, "X\xA5\xFD", which the file's language holds as its own.
    const std::string bytes =
        "\"H\xFF\",\"N\"\r\n\r\n\"1\",\"X\xA5\xFD\"\r\n\"2\",\"A\xFF\"\r\n\"3\",\"B\xFF\xFF\"\r\n";
    const std::string text = DecodeBytes(bytes, CodePage::Gbk);
    FileLanguageScope::ReplacedText ownText;
    size_t first = 0;
    ownText.text = DecodeBytes("X\xA5\xFD", CodePage::Gbk, ownText.replaced, first);
    ASSERT_GT(ownText.replaced, 0u);
    const std::vector<FileLanguageScope::ReplacedText> own = {ownText};
    const struct {
        const char* what;
        bool afterHeader;
        std::vector<FileLanguageScope::ReplacedText> own;
        size_t count;
        int32_t line;
        size_t cell;
    } cases[] = {
        {"after the header, the language's text apart", true, own, 3, 4, 1},
        {"every record (a contact page)", false, own, 4, 1, 0},
        {"no text of the language", true, {}, 3 + ownText.replaced, 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ReplacedDataBytes out;
        ASSERT_TRUE(CountReplacedDataBytes(bytes, text, CodePage::Gbk, c.afterHeader, c.own, out));
        EXPECT_EQ(out.count, c.count);
        EXPECT_EQ(out.line, c.line);
        EXPECT_EQ(out.cell, c.cell);
    }
    // Bytes that no longer read as the text: the file changed since.
    ReplacedDataBytes out;
    EXPECT_FALSE(CountReplacedDataBytes(bytes + "\"4\",\"C\"\r\n", text, CodePage::Gbk, true, own, out));
    EXPECT_FALSE(CountReplacedDataBytes(bytes, text + "x", CodePage::Gbk, true, own, out));
    std::string other = bytes;
    other[other.find('A')] = 'Z';
    EXPECT_FALSE(CountReplacedDataBytes(other, text, CodePage::Gbk, true, own, out));
}

}  // namespace
}  // namespace vq
