#include "listio/reading/list_file_text.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/codepage.h"
#include "support/scoped_locale.h"

namespace vq {
namespace {

std::vector<std::string> Split(std::string_view line, bool* tooMany = nullptr, char separator = ',') {
    CsvCells c;
    SplitCsvLine(line, c, separator);
    if (tooMany) *tooMany = c.tooMany;
    return c.cells;
}

using Cells = std::vector<std::string>;

TEST(CsvLine, SplitsAsTheFilesAreWritten) {
    struct Case {
        const char* line;
        Cells cells;
    } cases[] = {
        {R"("a","b")", {"a", "b"}},
        {R"("ab"cd")", {"abcd\""}},
        {R"("a""b")", {"a\"b"}},
        // Only the last cell loses its trailing blanks.
        {R"("x ","y ")", {"x ", "y"}},
        {"plain,  spaced  ", {"plain", "  spaced"}},
        {R"("a,b",c)", {"a,b", "c"}},
        {",", {"", ""}},
    };
    for (const Case& k : cases) EXPECT_EQ(Split(k.line), k.cells) << k.line;
    // A NUL stays in the cell, the last one's too: the column that reads the
    // cell cuts it there and counts the cut.
    EXPECT_EQ(Split(std::string_view("\"a\",\"b\0c\"", 9)), (Cells{"a", std::string("b\0c", 3)}));
}

TEST(CsvLine, WrittenCellsReadBackAsTheyWere) {
    for (std::string text : {"plain", "a\"b", "\"", "ends with \"", "\"\"", "comma, inside", "|", ""}) {
        std::string line;
        AppendCsvCell(line, text);
        line += ",";
        AppendCsvCell(line, "next");
        EXPECT_EQ(Split(line), (Cells{text, "next"})) << line;
    }
}

TEST(CsvLine, KeepsAtMostOneHundredCells) {
    auto line = [](int cells) {
        std::string l;
        for (int i = 0; i < cells; ++i) l += (i ? ",\"" : "\"") + std::to_string(i) + "\"";
        return l;
    };
    bool tooMany = true;
    Cells hundred = Split(line(100), &tooMany);
    EXPECT_FALSE(tooMany);
    ASSERT_EQ(hundred.size(), 100u);
    EXPECT_EQ(hundred[99], "99");
    Cells more = Split(line(101), &tooMany);
    EXPECT_TRUE(tooMany);
    ASSERT_EQ(more.size(), 100u);
    EXPECT_EQ(more[99], "99");
}

TEST(ListFileLines, EndInCrLfCrOrLf) {
    for (std::string text : {"a\r\nb\r\n\r\nc", "a\rb\r\rc\r", "a\nb\n\nc\n", "a\r\nb\n\rc"}) {
        CsvRecordReader records(text);
        CsvCells cells;
        std::vector<std::string> lines;
        std::vector<int32_t> numbers;
        while (records.Next(cells)) {
            lines.emplace_back(records.Record());
            numbers.push_back(records.Line());
        }
        EXPECT_EQ(lines, (Cells{"a", "b", "", "c"})) << text;
        EXPECT_EQ(numbers, (std::vector<int32_t>{1, 2, 3, 4}));
    }
}

TEST(CsvRecords, AQuotedCellRunsAcrossLineEndsToItsClosingQuote) {
    struct Record {
        Cells cells;
        int32_t line;
        int32_t breaks;
        bool operator==(const Record&) const = default;
    };
    struct Case {
        std::string text;
        std::vector<Record> records;
    } cases[] = {
        {"\"1\",\"Line1\r\nLine2, tail\"\r\n\"2\",\"b\"\r\n",
         {{{"1", "Line1\r\nLine2, tail"}, 1, 1}, {{"2", "b"}, 3, 0}}},
        // Doubled quotes beside the break, and a break in the last cell.
        {"\"a\"\"\n\"\"b\",\"c\rd\"", {{{"a\"\n\"b", "c\rd"}, 1, 2}}},
        {"x,\"\n\n\"\ny", {{{"x", "\n\n"}, 1, 2}, {{"y"}, 4, 0}}},
        // A quote inside an unquoted cell, or after the closing one, keeps to
        // its line.
        {"a\"b\nc,\"d\"e\"f\n\"\"", {{{"ab"}, 1, 0}, {{"c", "de\"f"}, 2, 0}, {{""}, 3, 0}}},
    };
    for (const Case& k : cases) {
        CsvRecordReader records(k.text);
        CsvCells cells;
        std::vector<Record> got;
        while (records.Next(cells)) {
            got.push_back({cells.cells, records.Line(), records.CellBreaks()});
            EXPECT_EQ(records.OpenQuoteLine(), 0);
        }
        EXPECT_EQ(got, k.records) << k.text;
    }
}

TEST(CsvRecords, AQuoteLeftOpenIsToldWithTheLineAndPlaceOfItsCell) {
    CsvRecordReader records("\"1\",\"one\"\r\n\"2\",\"x\ny\",\"open\r\nrest,\"\"\r\n");
    CsvCells cells;
    ASSERT_TRUE(records.Next(cells));
    EXPECT_EQ(records.OpenQuoteLine(), 0);
    ASSERT_TRUE(records.Next(cells));
    EXPECT_EQ(records.Line(), 2);
    EXPECT_EQ(records.OpenQuoteLine(), 3);
    EXPECT_EQ(records.OpenQuoteCell(), 2u);
    EXPECT_EQ(cells.cells, (Cells{"2", "x\ny", "open\r\nrest,\"\r\n"}));
    EXPECT_FALSE(records.Next(cells));
}

TEST(CsvRecords, AnOverlongRecordIsReadToItsEnd) {
    std::string text;
    for (int i = 0; i < 101; ++i) text += (i ? ",\"" : "\"") + std::to_string(i) + "\n\"";
    text += "\r\nnext";
    CsvRecordReader records(text);
    CsvCells cells;
    ASSERT_TRUE(records.Next(cells));
    EXPECT_TRUE(cells.tooMany);
    ASSERT_EQ(cells.cells.size(), 100u);
    EXPECT_EQ(cells.cells[99], "99\n");
    ASSERT_TRUE(records.Next(cells));
    EXPECT_EQ(cells.cells, Cells{"next"});
    EXPECT_EQ(records.Line(), 103);
}

TEST(CsvRecords, OtherSeparatorsAndBlankedBreaks) {
    EXPECT_EQ(Split("\"a;b\";c,d", nullptr, ';'), (Cells{"a;b", "c,d"}));
    EXPECT_EQ(Split("a\tb\t", nullptr, '\t'), (Cells{"a", "b", ""}));
    for (auto [text, blanked, breaks] : {std::tuple{"a\r\nb\rc\nd", "a b c d", 3}, {"\n\n", "  ", 2}, {"x", "x", 0}}) {
        std::string t = text;
        EXPECT_EQ(BlankLineBreaks(t), static_cast<size_t>(breaks));
        EXPECT_EQ(t, blanked);
    }
}

TEST(ListFileBytes, DecodeInTheSystemCodePageUnlessMarkedUtf8) {
    SetSystemCodePage(CodePage::Gbk);
    EXPECT_EQ(DecodeListFileBytes("\xD6\xD0"), "中");
    EXPECT_EQ(DecodeListFileBytes("\xEF\xBB\xBF"
                                  "Zo\xC3\xAB"),
              "Zoë");
    EXPECT_EQ(DecodeListFileBytes("\xEF\xBB\xBF"), "");
    ResetSystemCodePage();
}

TEST(ListFileBytes, Utf8WithoutAMarkStillReadsAsUtf8UnderEveryLocale) {
    // What people write in UTF-8 under each locale of the code-page table,
    // texts of one character included, and letters of other scripts.
    const struct {
        const char* locale;
        std::vector<std::string> texts;
    } cases[] = {
        {"cs_CZ.UTF-8", {"Čeština", "ž", "Ó", "Müller"}},
        {"pl_PL.UTF-8", {"Łódź", "ŻÓŁW", "ó", "DÓŁ 2"}},
        {"ru_RU.UTF-8", {"Москва", "Ж", "ЛЁ", "Пью"}},
        {"el_GR.UTF-8", {"Αθήνα", "Ω", "ΑΘΉΝΑ"}},
        {"tr_TR.UTF-8", {"İstanbul", "ş", "ĞÜŞ"}},
        {"he_IL.UTF-8", {"שלום", "ש"}},
        {"ar_SA.UTF-8", {"مرحبا", "م"}},
        {"lt_LT.UTF-8", {"Šiauliai", "ą"}},
        {"vi_VN.UTF-8", {"Việt Nam", "Đ"}},
        {"th_TH.UTF-8", {"สวัสดี", "ก"}},
        {"ja_JP.UTF-8", {"東京", "ア", "ｱ", "カナ"}},
        {"ko_KR.UTF-8", {"서울", "철", "한국 2"}},
        {"zh_TW.UTF-8", {"臺北", "小"}},
        {"zh_CN.UTF-8", {"北京", "小", "中文 1"}},
        {"de_DE.UTF-8", {"Müller Straße", "ß", "Ü", "Город", "Пью", "П", "Ок", "Ό"}},
        {"C", {"Zoë", "Œ"}},
    };
    for (const auto& c : cases) {
        test::ScopedLocale locale(c.locale);
        for (const std::string& text : c.texts) {
            SCOPED_TRACE(std::string(c.locale) + " " + text);
            const std::string file = "\"1\",\"" + text + "\"\r\n";
            ListFileReadings r;
            EXPECT_EQ(DecodeListFileBytes(file, r), file);
            if (r.both) {
                EXPECT_TRUE(r.tookUtf8);
                EXPECT_EQ(r.line, 1);
                EXPECT_EQ(r.cell, 1u);
                EXPECT_EQ(r.taken, text);
                EXPECT_EQ(r.other, DecodeBytes(text, SystemCodePage()));
            }
        }
    }
}

TEST(ListFileBytes, BytesOfTheCodePageThatAreAlsoUtf8ReadInTheCodePage) {
    const struct {
        const char* locale;
        std::string text;
        std::string utf8;  // what its bytes read as UTF-8
    } cases[] = {
        {"zh_CN.UTF-8", "小", "С"},        {"zh_CN.UTF-8", "茅台", "\xC3\xA9\xCC\xA8"},
        {"zh_CN.UTF-8", "陆路", "½·"},     {"ko_KR.UTF-8", "철탑", "öž"},
        {"ko_KR.UTF-8", "체크 2", "üũ 2"}, {"ja_JP.UTF-8", "ﾏｲﾅｽ", "ϲŽ"},
        {"pl_PL.UTF-8", "DÓŁ 2", "Dӣ 2"},  {"pl_PL.UTF-8", "Ół", "ӳ"},
        {"ru_RU.UTF-8", "ЛЁ 1", "˨ 1"},    {"ru_RU.UTF-8", "Чё 1", "\xD7\xB8 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.text);
        test::ScopedLocale locale(c.locale);
        const std::string file = "\"1\",\"AB\"\r\n\"2\",\"" + c.text + "\"\r\n";
        const std::string bytes = EncodeText(file, SystemCodePage());
        ASSERT_EQ(Utf16ToUtf8(Utf8ToUtf16(bytes)), bytes) << "no UTF-8";
        ListFileReadings r;
        EXPECT_EQ(DecodeListFileBytes(bytes, r), file);
        EXPECT_TRUE(r.both);
        EXPECT_FALSE(r.tookUtf8);
        EXPECT_EQ(r.codePage, SystemCodePage());
        EXPECT_EQ(r.line, 2);
        EXPECT_EQ(r.cell, 1u);
        EXPECT_EQ(r.taken, c.text);
        EXPECT_EQ(r.other, c.utf8);
    }
}

TEST(ListFileBytes, TheLikelierReadingIsTakenAndTheUserAskedOnlyWhereBothStayLikely) {
    // Each file: a header and one row per text, written in UTF-8 or in the
    // locale's code page, its bytes well-formed both ways. A few texts are
    // taken with no question only where the other reading holds what no one
    // types.
    const struct {
        const char* locale;
        std::vector<std::string> texts;
        bool utf8;        // written in UTF-8, else in the code page
        bool bothLikely;  // the other reading is no less likely
    } cases[] = {
        // Code-page readings the UTF-8 reading loses to: letters of
        // phonetics, Syriac and Tai Tham, a tone bar, a CJK character
        // beside a small letter.
        {"zh_TW.UTF-8", {"伎", "X1亶", "优伝", "憪洪"}, false, false},
        {"ja_JP.UTF-8", {"皓田", "ﾋｧ"}, false, false},
        // UTF-8 whose code-page reading puts a CJK character or
        // half-width katakana in a Latin word: somebody could write that
        // too, so two names are asked about, UTF-8 first (but under zh_TW,
        // where the data file cannot hold "ü" and "é": WeighedReadings).
        {"zh_CN.UTF-8", {"Müller", "Café"}, true, true},
        {"ja_JP.UTF-8", {"Müller", "Café"}, true, true},
        {"zh_CN.UTF-8", {"Müller", "Café", "Zoë", "Gdańsk", "Kraków"}, true, false},
        // Windows-949 has no "ü", "é" or "ë": the data file would hold
        // "M?ller", which weighs against the UTF-8 reading, but it reads
        // them as a syllable glued to a word of Latin letters ("Caf챕"),
        // which weighs more: five such names are read as UTF-8.
        {"ko_KR.UTF-8", {"Müller", "Café", "Zoë", "Gdańsk", "Kraków"}, true, false},
        // A symbol inside a word is what no one types.
        {"de_DE.UTF-8", {"Müller Straße", "Zoë"}, true, false},
        // Cyrillic under GBK reads as ideographs beyond GB2312.
        {"zh_CN.UTF-8", {"Москва", "Иван"}, true, true},
        {"zh_CN.UTF-8", {"Москва", "Иван", "Тула", "Омск", "Пермь"}, true, false},
        // Both are names someone may type: the code page's by default.
        {"zh_CN.UTF-8", {"小"}, false, true},
        // Ordinary Hangul, whose UTF-8 reading is a word of accented letters
        // alone ("öž").
        {"ko_KR.UTF-8", {"철탑"}, false, true},
        // Simplified Chinese in UTF-8 under zh_TW: the data file cannot hold
        // its characters Big5 lacks ("麦", "语"), but in words of ideographs
        // they are the locale's language as the mainland writes it, and
        // their Big5 reading is three ideographs for every two, one of its
        // second level ("丹麦" reads "銝寥漲"): ten such names are read as
        // UTF-8.
        {"zh_TW.UTF-8", {"澳洲", "丹麦", "贾强", "粤语", "德语", "泰语", "尹强", "港幣", "许丹", "丰语"}, true, false},
        {"zh_TW.UTF-8",
         {"马婷", "壮语", "贾强", "波纳佩语", "满语", "纽约", "丹麥", "许丹", "丰语", "粤语"},
         true,
         false},
        // Big5 exports of two ideographs whose second has an ASCII letter
        // for its trail byte read in UTF-8 as one character glued to the
        // letter, a Hangul syllable nobody writes among them ("諢描" reads
        // "롴y"): ten are read in Big5, five with two cells clearly for UTF-8
        // are asked about, Big5 first, not read as UTF-8.
        {"zh_TW.UTF-8", {"窶泳", "蝟訓", "蝪軌", "蝎士", "諤登", "謔遊", "蝮屠", "諞狼", "諤淳", "蝣貴"}, false, false},
        {"zh_TW.UTF-8", {"諢描", "篝穆", "諢季", "蝎北", "蝎批音"}, false, true},
        // A letter of the UTF-8 reading that no code page holds is rarer.
        {"pl_PL.UTF-8", {"Ół"}, false, true},
        {"pl_PL.UTF-8", {"DÓŁ 2"}, false, true},
    };
    for (const auto& c : cases) {
        test::ScopedLocale locale(c.locale);
        std::string file = "No.,Text\r\n";
        for (size_t i = 0; i < c.texts.size(); ++i) file += std::to_string(i + 1) + ",\"" + c.texts[i] + "\"\r\n";
        SCOPED_TRACE(std::string(c.locale) + " " + file);
        const std::string bytes = c.utf8 ? file : EncodeText(file, SystemCodePage());
        ASSERT_EQ(Utf16ToUtf8(Utf8ToUtf16(bytes)), bytes) << "no UTF-8";
        ListFileReadings r;
        EXPECT_EQ(DecodeListFileBytes(bytes, r), file);
        ASSERT_TRUE(r.both);
        EXPECT_EQ(r.tookUtf8, c.utf8);
        EXPECT_EQ(r.bothLikely, c.bothLikely);
        // The cell shown: the first that reads differently, or in a close
        // call the one that makes it doubtful.
        if (!c.bothLikely) {
            EXPECT_EQ(r.line, 2);
        }
        ASSERT_GE(r.line, 2);
        ASSERT_LT(static_cast<size_t>(r.line - 2), c.texts.size());
        const std::string& shown = c.texts[static_cast<size_t>(r.line - 2)];
        EXPECT_EQ(r.cell, 1u);
        EXPECT_EQ(r.taken, shown);
        EXPECT_EQ(r.other, c.utf8 ? DecodeBytes(shown, SystemCodePage()) : EncodeText(shown, SystemCodePage()));
    }
}

TEST(ListFileBytes, AUtf16MarkReadsAsUtf16InEitherByteOrder) {
    SetSystemCodePage(CodePage::Gbk);
    ListFileReadings r;
    EXPECT_EQ(DecodeListFileBytes(std::string("\xFF\xFE\x17\x53\xAC\x4E\x2C\x00\x3D\xD8\x00\xDE", 12), r), "北京,😀");
    EXPECT_EQ(r.replaced, 0u);
    // A last odd byte, and lone surrogates, become "?", counted with the
    // record and cell of the first.
    EXPECT_EQ(DecodeListFileBytes(std::string("\xFE\xFF\x53\x17\x4E\xAC\x00\x2C\x00", 9), r), "北京,?");
    EXPECT_EQ(r.replaced, 1u);
    EXPECT_EQ(r.replacedReading, "UTF-16");
    EXPECT_EQ(r.replacedLine, 1);
    EXPECT_EQ(r.replacedCell, 1u);
    EXPECT_EQ(DecodeListFileBytes(std::string("\xFF\xFE\x00\xD8\x41\x00\x0A\x00\x00\xDC\x00\xD8", 12), r), "?A\n??");
    EXPECT_EQ(r.replaced, 3u);
    EXPECT_EQ(r.replacedLine, 1);
    EXPECT_EQ(r.replacedCell, 0u);
    ResetSystemCodePage();
}

TEST(ListFileBytes, BytesWithoutACharacterOfTheCodePageAreCountedWithTheirPlace) {
    SetSystemCodePage(CodePage::Windows932);
    ListFileReadings r;
    // The first stands in the third cell of a record that began two lines
    // earlier, in a quoted cell across a line end.
    EXPECT_EQ(DecodeListFileBytes("a,b\r\n\"x\ny\",\"\x80,\",\x80\r\n\x80", r), "a,b\r\n\"x\ny\",\"?,\",?\r\n?");
    EXPECT_EQ(r.replaced, 3u);
    EXPECT_EQ(r.replacedReading, "Windows-932");
    EXPECT_EQ(r.replacedLine, 2);
    EXPECT_EQ(r.replacedCell, 1u);
    EXPECT_FALSE(r.both);
    ResetSystemCodePage();
}

TEST(ListFileBytes, AChosenReadingIsTakenWhereTheBytesReadBothWays) {
    test::ScopedLocale locale("zh_CN.UTF-8");
    const std::string bytes = EncodeText("\"1\",\"小\"\r\n", CodePage::Gbk);
    const struct {
        ListFileReading reading;
        std::string text;
        bool tookUtf8;
    } cases[] = {
        {ListFileReading::Likelier, "\"1\",\"小\"\r\n", false},
        {ListFileReading::CodePage, "\"1\",\"小\"\r\n", false},
        {ListFileReading::Utf8, "\"1\",\"С\"\r\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.reading));
        ListFileReadings r;
        EXPECT_EQ(DecodeListFileBytes(bytes, r, c.reading), c.text);
        EXPECT_TRUE(r.both);
        EXPECT_EQ(r.tookUtf8, c.tookUtf8);
        EXPECT_EQ(r.taken, c.tookUtf8 ? "С" : "小");
        EXPECT_EQ(r.other, c.tookUtf8 ? "小" : "С");
    }
    // Bytes that read one way only read that way whatever was chosen.
    ListFileReadings r;
    EXPECT_EQ(DecodeListFileBytes("\xD6\xD0", r, ListFileReading::Utf8), "中");
    EXPECT_FALSE(r.both);
    EXPECT_EQ(DecodeListFileBytes("北", r, ListFileReading::CodePage), "北");
    EXPECT_FALSE(r.both);
}

TEST(DelimitedFields, QuotesCommasAndLineEnds) {
    FieldReader r("18\r\n0,\"Channel.CSV\"\n 1 , \"a,\"\"b\"\" \"x,last");
    std::vector<std::string> fields;
    std::vector<int32_t> lines;
    std::vector<bool> ends;
    while (!r.AtEnd()) {
        bool ended = false;
        fields.push_back(r.Next(ended));
        lines.push_back(r.Line());
        ends.push_back(ended);
    }
    EXPECT_EQ(fields, (Cells{"18", "0", "Channel.CSV", " 1 ", "a,\"b\" ", "last"}));
    EXPECT_EQ(lines, (std::vector<int32_t>{1, 2, 2, 3, 3, 3}));
    EXPECT_EQ(ends, (std::vector<bool>{true, false, true, false, false, true}));
}

}  // namespace
}  // namespace vq
