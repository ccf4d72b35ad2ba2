// Which reading a list file without a byte-order mark takes when its bytes
// are well-formed both as UTF-8 and in the system code page: the program's own
// export reads back as written, a UTF-8 file as UTF-8, and the end of the run
// says which reading was taken and how the first differing cell reads the
// other way. Files with a UTF-16 mark, as a spreadsheet saves "Unicode" text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listio/import/import_commit.h"
#include "listio/list_export.h"
#include "listio_fixture.h"
#include "support/clear_lists.h"
#include "support/scoped_locale.h"

namespace vq {
namespace {

using test::Cells;

bool IsUtf8(const std::string& bytes) { return Utf16ToUtf8(Utf8ToUtf16(bytes)) == bytes; }

std::string Utf16Bytes(const std::string& utf8, bool bigEndian) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t u : Utf8ToUtf16(utf8)) {
        const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
        out += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return out;
}

class FileReadings : public test::ListIoTest {
protected:
    // A preset message file of these texts, in the bytes given.
    std::string MessageFile(const Cells& texts) {
        std::string f = test::Line({T(11200), T(11204)});
        for (size_t i = 0; i < texts.size(); ++i) f += test::Line({std::to_string(i + 1), texts[i]});
        return f;
    }
    std::string MessageText(size_t i) { return run.Staging().PresetMessages[i].Text.Str(); }
    // The report's part on a file read one of two ways.
    // `doubtful`: the file was a close call that no one was asked about, and
    // the cell named is the one that leaves it in doubt.
    std::string ReadingPart(const std::string& path, const std::string& taken, const std::string& other, int32_t line,
                            const std::string& caption, const std::string& takenText, const std::string& otherText,
                            bool doubtful = false) {
        return T(97300) + " " + taken + ": " + path + "\n" + T(doubtful ? 97303 : 97301) + " " + path + ", " +
               T(98224) + " " + std::to_string(line) + ", \"" + caption + "\": \"" + takenText + "\"; " + T(97302) +
               " " + other + ": \"" + otherText + "\"";
    }
};

TEST_F(FileReadings, TheProgramsOwnExportsReadBackWhereTheirBytesAreAlsoUtf8) {
    // Channels 1 to 3 in zone 1, and preset message 1: texts whose bytes in
    // the locale's code page happen to be well-formed UTF-8 as well.
    const struct {
        const char* locale;
        Cells names;  // three channels, the zone, the message
    } cases[] = {
        {"zh_CN.UTF-8", {"小", "AB", "茅台", "陆路", "小茅台"}},
        {"ko_KR.UTF-8", {"철탑", "체크 2", "청", "책 1", "철탑 체크"}},
        {"ja_JP.UTF-8", {"ﾏｲﾅｽ", "ﾂｱ", "ﾂｲ 2", "ﾏｲ", "ﾏｲﾅｽ ﾂｱ"}},
        {"pl_PL.UTF-8", {"DÓŁ 2", "ŃŁ", "ÓŚ 1", "DÓŁ", "DÓŁ ŃŁ"}},
        {"ru_RU.UTF-8", {"ЛЁ 1", "ЗІ", "ЛЁ 2", "ЛЁ", "ЗІ 3"}},
    };
    constexpr int kKinds[] = {kPortChannels, kPortZones, kPortPresetMessages};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        test::ScopedLocale locale(c.locale);
        Codeplug& d = WorkingData();
        test::ClearLists(d);
        for (size_t i = 0; i < 3; ++i) {
            d.Channels[i].Valid = 1;
            d.Channels[i].Name.Set(c.names[i]);
            d.Channels[i].RX_Fre = 430 + static_cast<double>(i);
            d.Channels[i].ScanList = 255;
        }
        d.Zones[0].Valid = 1;
        d.Zones[0].Name.Set(c.names[3]);
        d.Zones[0].Member_Count = 3;
        for (int16_t m = 0; m < 3; ++m) d.Zones[0].Members[m] = m;
        d.PresetMessages[0].Valid = 1;
        d.PresetMessages[0].Text.Set(c.names[4]);
        std::vector<std::string> paths;
        for (int kind : kKinds) {
            paths.push_back(folder.File("list-" + std::to_string(kind) + ".csv"));
            ASSERT_TRUE(ExportToFile(kind, paths.back()));
            const std::string bytes = test::ReadFile(paths.back());
            ASSERT_TRUE(IsUtf8(bytes)) << "kind " << kind << " holds bytes that are no UTF-8";
        }

        test::ClearLists(WorkingData());
        run = BeginImportRun();
        messages.Clear();
        for (size_t k = 0; k < std::size(kKinds); ++k) ASSERT_TRUE(ImportFromFile(run, kKinds[k], paths[k]));
        // The commit ends the run with its report, which is the only message.
        ASSERT_TRUE(FinishImport(run));
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(d.Channels[i].Name.Str(), c.names[i]) << "channel " << i + 1;
        EXPECT_EQ(d.Zones[0].Name.Str(), c.names[3]);
        ASSERT_EQ(d.Zones[0].Member_Count, 3);
        for (int16_t m = 0; m < 3; ++m) EXPECT_EQ(d.Zones[0].Members[m], m) << "member " << m + 1;
        EXPECT_EQ(d.PresetMessages[0].Text.Str(), c.names[4]);
        // Nothing replaced; each file named with the reading it took.
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].find(T(98222)), std::string::npos) << Messages()[0];
        for (const std::string& path : paths)
            EXPECT_NE(Messages()[0].find(T(97300) + " " + CodePageName(SystemCodePage()) + ": " + path + "\n"),
                      std::string::npos)
                << Messages()[0];
    }
}

TEST_F(FileReadings, TheReportNamesTheReadingTakenAndTheFirstCellAsTheOtherWouldReadIt) {
    const struct {
        const char* what;
        const char* locale;
        Cells texts;         // the file's texts, as the program holds them
        bool utf8;           // the file is written in UTF-8, else in the code page
        Cells read;          // the texts imported
        std::string report;  // the parts of the report, after the path
    } cases[] = {
        {"a GBK export", "zh_CN.UTF-8", {"AB", "小"}, false, {"AB", "小"}, "GBK|UTF-8|3|小|С|doubtful"},
        {"German in UTF-8",
         "de_DE.UTF-8",
         {"Müller Straße"},
         true,
         {"Müller Straße"},
         "UTF-8|Windows-1252|2|Müller Straße|MÃ¼ller StraÃŸe"},
        {"Cyrillic in UTF-8 under a Western locale",
         "de_DE.UTF-8",
         {"Пью", "Город"},
         true,
         {"???", "?????"},
         "UTF-8|Windows-1252|2|Пью|ÐŸÑŒÑŽ"},
        {"Chinese in UTF-8", "zh_CN.UTF-8", {"北京", "小"}, true, {"北京", "小"}, ""},
        {"Russian in UTF-8", "ru_RU.UTF-8", {"Москва"}, true, {"Москва"}, "UTF-8|Windows-1251|2|Москва|РњРѕСЃРєРІР°"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::ScopedLocale locale(c.locale);
        run = BeginImportRun();
        messages.Clear();
        const std::string text = MessageFile(c.texts);
        const std::string path = Write("messages.csv", c.utf8 ? text : EncodeText(text, SystemCodePage()));
        ASSERT_TRUE(ImportFromFile(run, kPortPresetMessages, path));
        for (size_t i = 0; i < c.read.size(); ++i) EXPECT_EQ(MessageText(i), c.read[i]) << i;
        ReportImportNotes(run);
        if (c.report.empty()) {
            EXPECT_TRUE(Messages().empty()) << Messages()[0];
            continue;
        }
        Cells p;
        for (size_t from = 0, bar = 0; bar != std::string::npos; from = bar + 1)
            p.push_back(c.report.substr(from, (bar = c.report.find('|', from)) - from));
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_TRUE(Messages()[0].ends_with(
            ReadingPart(path, p[0], p[1], std::stoi(p[2]), T(11204), p[3], p[4], p.size() > 5 && p[5] == "doubtful")))
            << Messages()[0];
    }
}

TEST_F(FileReadings, AFileWithAUtf16MarkReadsAsUtf16AndATabSeparatedOneIsRefusedForItsTabs) {
    const Cells texts = {"北京", "Müller Straße", "Москва"};
    for (const char* locale : {"zh_CN.UTF-8", "de_DE.UTF-8"}) {
        SCOPED_TRACE(locale);
        test::ScopedLocale scoped(locale);
        for (bool bigEndian : {false, true}) {
            SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
            run = BeginImportRun();
            messages.Clear();
            ASSERT_TRUE(Import(kPortPresetMessages, Utf16Bytes(MessageFile(texts), bigEndian)));
            ASSERT_TRUE(Taken(kPortPresetMessages));
            for (size_t i = 0; i < texts.size(); ++i)
                EXPECT_EQ(MessageText(i), DecodeBytes(EncodeText(texts[i], SystemCodePage()), SystemCodePage()));
            EXPECT_TRUE(Messages().empty()) << Messages()[0];
        }
    }
    // A spreadsheet's "Unicode text": tabs between the cells.
    run = BeginImportRun();
    messages.Clear();
    const std::string path = Write("unicode.txt", Utf16Bytes(T(11200) + "\t" + T(11204) + "\r\n1\tMüller\r\n", false));
    EXPECT_TRUE(ImportFromFile(run, kPortPresetMessages, path));
    EXPECT_FALSE(Taken(kPortPresetMessages));
    EXPECT_EQ(Messages(), Cells{T(98228) + " " + T(98234) + " (ImportFromFileError---6--" + path + ")\n" + path + ", " +
                                T(98224) + " 1\n" + T(98229)});
}

TEST_F(FileReadings, WhereBothReadingsAreLikelyThePersonChoosesBeforeAnythingOfTheFileIsTaken) {
    const struct {
        const char* what;
        const char* locale;
        std::string text;  // the second message, as the file holds it
        bool utf8;         // the file is written in UTF-8, else in the code page
        bool close;        // its one differing cell is a close call
        bool canAsk;
        MsgResult answer;
        std::string read;  // the second message imported
    } cases[] = {
        {"a GBK export, the likelier kept", "zh_CN.UTF-8", "小", false, true, true, MsgResult::Yes, "小"},
        {"a GBK export read as UTF-8", "zh_CN.UTF-8", "小", false, true, true, MsgResult::No, "С"},
        {"a UTF-8 file, the likelier kept", "de_DE.UTF-8", "CAFÉ", true, true, true, MsgResult::Yes, "CAFÉ"},
        {"a UTF-8 file read in the code page", "de_DE.UTF-8", "CAFÉ", true, true, true, MsgResult::No, "CAFÃ‰"},
        // Without a person the likelier is taken and named at the end.
        {"no one to ask", "zh_CN.UTF-8", "小", false, true, false, MsgResult::No, "小"},
        // A cell whose other reading holds what no one types decides: no
        // question.
        {"one reading likelier", "de_DE.UTF-8", "Müller Straße", true, false, true, MsgResult::No, "Müller Straße"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::ScopedLocale locale(c.locale);
        messages.canAsk = c.canAsk;
        run = BeginImportRun();
        messages.Clear();
        // An earlier file of the same list was taken: the question comes
        // while its rows are still the staged ones.
        ASSERT_TRUE(Import(kPortPresetMessages, MessageFile({"Old"}), "old.csv"));
        const std::string cp = CodePageName(SystemCodePage());
        const std::string text = MessageFile({"AB", c.text});
        const std::string path = Write("messages.csv", c.utf8 ? text : EncodeText(text, SystemCodePage()));
        std::string stagedWhenAsked;
        messages.beforeAnswer = [&](const std::string&) { stagedWhenAsked = MessageText(0); };
        messages.QueueAnswer(c.answer);
        ASSERT_TRUE(ImportFromFile(run, kPortPresetMessages, path));
        messages.beforeAnswer = nullptr;
        EXPECT_EQ(MessageText(0), "AB");
        EXPECT_EQ(MessageText(1), c.read);
        const std::string likelier = c.utf8 ? "UTF-8" : cp, other = c.utf8 ? cp : "UTF-8";
        const std::string otherText = c.utf8 ? DecodeBytes(c.text, SystemCodePage()) : "С";
        const bool asked = c.close && c.canAsk;
        if (asked) {
            ASSERT_EQ(Messages().size(), 1u);
            std::string question = T(97311);
            question.replace(question.find("%1"), 2, likelier);
            question.replace(question.find("%2"), 2, other);
            EXPECT_EQ(Messages()[0], T(97310) + "\n" + T(97303) + " " + path + ", " + T(98224) + " 3, \"" + T(11204) +
                                         "\"\n" + likelier + ": \"" + c.text + "\"\n" + other + ": \"" + otherText +
                                         "\"\n\n" + question);
            EXPECT_EQ(messages.Messages()[0].buttons, MsgButtons::YesNoEscapeYes);
            EXPECT_EQ(stagedWhenAsked, "Old");
        } else {
            EXPECT_TRUE(Messages().empty()) << Messages()[0];
        }
        // The end of the run names the reading only where no one chose it.
        messages.Clear();
        ReportImportNotes(run);
        if (asked) {
            EXPECT_TRUE(Messages().empty()) << Messages()[0];
        } else {
            ASSERT_EQ(Messages().size(), 1u);
            EXPECT_EQ(Messages()[0], ReadingPart(path, likelier, other, 3, T(11204), c.text, otherText, c.close));
        }
    }
}

// The answer applies to the bytes the question was asked about: a file
// changed on the disk meanwhile is not read again.
TEST_F(FileReadings, TheAnswerReadsTheBytesTheQuestionWasAskedAbout) {
    const struct {
        const char* locale;
        std::string text;  // the second message, as the file holds it
        bool utf8;         // the file is written in UTF-8, else in the code page
        std::string read;  // the second message read the other way
    } cases[] = {
        {"zh_CN.UTF-8", "小", false, "С"},
        {"de_DE.UTF-8", "CAFÉ", true, "CAFÃ‰"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        test::ScopedLocale locale(c.locale);
        messages.canAsk = true;
        run = BeginImportRun();
        messages.Clear();
        const std::string text = MessageFile({"AB", c.text});
        const std::string path = Write("messages.csv", c.utf8 ? text : EncodeText(text, SystemCodePage()));
        messages.beforeAnswer = [&](const std::string&) { Write("messages.csv", MessageFile({"Changed"})); };
        messages.QueueAnswer(MsgResult::No);
        ASSERT_TRUE(ImportFromFile(run, kPortPresetMessages, path));
        messages.beforeAnswer = nullptr;
        EXPECT_EQ(Messages().size(), 1u);
        EXPECT_EQ(MessageText(0), "AB");
        EXPECT_EQ(MessageText(1), c.read);
    }
}

// Twenty names that clearly read as UTF-8 and one GBK export among them:
// taken as UTF-8 with no question, and the end of the run names the contrary
// cell with its file, line and both readings. Where contrary cells are as
// many as a few agreeing ones, the question shows a contrary cell, not the
// first that reads differently.
TEST_F(FileReadings, ContraryCellsAreNamedAtTheEndAndTheQuestionShowsTheDoubtfulCell) {
    test::ScopedLocale locale("zh_CN.UTF-8");
    const Cells accented = {"Zürich Nord", "Müller", "Gdańsk",   "Café Nord", "Besançon", "Tromsø", "Köln Hbf",
                            "Málaga",      "Brașov", "Göteborg", "Pécs",      "Kraków",   "Noël",   "Åsa",
                            "São Paulo",   "Jürgen", "Dvořák",   "Straße 2",  "Hôtel",    "Óbuda"};
    const std::string gbk = EncodeText("訊號", CodePage::Gbk);
    Cells texts = accented;
    texts.push_back(gbk);
    messages.canAsk = true;
    run = BeginImportRun();
    messages.Clear();
    std::string path = Write("messages.csv", MessageFile(texts));
    ASSERT_TRUE(ImportFromFile(run, kPortPresetMessages, path));
    EXPECT_TRUE(Messages().empty()) << Messages()[0];
    EXPECT_EQ(MessageText(1), "Müller");
    ReportImportNotes(run);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find(T(97304) + " 1\n" + path + ", " + T(98224) + " 22, \"" + T(11204) + "\": \"" + gbk +
                                 "\"; " + T(97302) + " GBK: \"訊號\""),
              std::string::npos)
        << Messages()[0];

    // Five names and two contrary cells: asked, the contrary cell shown.
    texts.assign(accented.begin(), accented.begin() + 5);
    texts.push_back(gbk);
    texts.push_back(EncodeText("鏈結", CodePage::Gbk));
    run = BeginImportRun();
    messages.Clear();
    path = Write("messages.csv", MessageFile(texts));
    messages.QueueAnswer(MsgResult::Yes);
    ASSERT_TRUE(ImportFromFile(run, kPortPresetMessages, path));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find(T(97303) + " " + path + ", " + T(98224) + " "), std::string::npos) << Messages()[0];
    EXPECT_EQ(Messages()[0].find(T(98224) + " 2,"), std::string::npos) << Messages()[0];
    const bool contraryShown = Messages()[0].find("GBK: \"訊號\"") != std::string::npos ||
                               Messages()[0].find("GBK: \"鏈結\"") != std::string::npos;
    EXPECT_TRUE(contraryShown) << Messages()[0];
}

TEST_F(FileReadings, BytesThatAreNoCharacterOfTheReadingAreCountedAndTheFirstNamed) {
    const struct {
        const char* what;
        const char* locale;
        Cells texts;       // the messages, as the file's bytes hold them
        Cells read;        // as imported
        int32_t replaced;  // how many became "?"
        int32_t line;      // the first of them
        std::string reading;
        bool utf16 = false;  // the file is UTF-16 (little-endian), these bytes added at its end
        std::string tail = {};
    } cases[] = {
        {"a Western export with \"€\" under ja_JP",
         "ja_JP.UTF-8",
         {"AB", "5 \x80", "\x80\x80"},
         {"AB", "5 ?", "??"},
         3,
         3,
         "Windows-932"},
        {"0x80 under ko_KR",
         "ko_KR.UTF-8",
         {"A\x80"
          "B"},
         {"A?B"},
         1,
         2,
         "Windows-949"},
        {"0xFF under zh_CN",
         "zh_CN.UTF-8",
         {"\xD6\xD0",
          "\xFF"
          "A"},
         {"中", "?A"},
         1,
         3,
         "GBK"},
        {"0xFF under zh_TW", "zh_TW.UTF-8", {"\xFF"}, {"?"}, 1, 2, "Big5"},
        {"a lead byte without its second byte", "zh_CN.UTF-8", {"A\xD6", "\xD6\xD0"}, {"A?", "中"}, 1, 2, "GBK"},
        {"0x81 under de_DE", "de_DE.UTF-8", {"M\xFCller", "\x81"}, {"Müller", "?"}, 1, 3, "Windows-1252"},
        {"a lone high surrogate in UTF-16",
         "de_DE.UTF-8",
         {"AB",
          "\xED\xA0\x80"
          "A"},
         {"AB", "?A"},
         1,
         3,
         "UTF-16",
         true},
        {"a lone low surrogate in UTF-16", "zh_CN.UTF-8", {"\xED\xB0\x80"}, {"?"}, 1, 2, "UTF-16", true},
        {"the last odd byte of UTF-16", "de_DE.UTF-8", {"AB", "Zürich"}, {"AB", "Zürich?"}, 1, 3, "UTF-16", true, "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::ScopedLocale locale(c.locale);
        run = BeginImportRun();
        messages.Clear();
        std::string bytes = MessageFile(c.texts);
        if (c.utf16) {
            // Units of UTF-16 as they stand, a lone surrogate too.
            bytes.resize(bytes.size() - 2);
            std::string out = "\xFF\xFE";
            for (size_t i = 0; i < bytes.size();) {
                const auto b = static_cast<unsigned char>(bytes[i]);
                const size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : 3;
                const char32_t u = n == 1   ? b
                                   : n == 2 ? ((b & 0x1F) << 6) | (bytes[i + 1] & 0x3F)
                                            : ((b & 0x0F) << 12) | ((bytes[i + 1] & 0x3F) << 6) | (bytes[i + 2] & 0x3F);
                out += std::string{static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
                i += n;
            }
            bytes = out + c.tail;
        }
        const std::string path = Write("messages.csv", bytes);
        ASSERT_TRUE(ImportFromFile(run, kPortPresetMessages, path));
        for (size_t i = 0; i < c.read.size(); ++i) EXPECT_EQ(MessageText(i), c.read[i]) << i;
        EXPECT_TRUE(Messages().empty()) << Messages()[0];
        ReportImportNotes(run);
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0], T(97315) + " " + std::to_string(c.replaced) + "\n" + T(98223) + " " + path + ", " +
                                     T(98224) + " " + std::to_string(c.line) + ", \"" + T(11204) + "\"; " + T(97302) +
                                     " " + c.reading);
    }
}

}  // namespace
}  // namespace vq
