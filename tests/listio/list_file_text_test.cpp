#include "listio/list_file_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/codepage.h"

namespace vq {
namespace {

std::vector<std::string> Split(std::string_view line, bool* tooMany = nullptr) {
    CsvCells c;
    SplitCsvLine(line, c);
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
    EXPECT_EQ(Split(std::string_view("\"a\",\"b\0c\"", 9)), (Cells{"a", "b"}));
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
        LineCutter cut(text);
        std::string_view line;
        int32_t number = 0;
        std::vector<std::string> lines;
        std::vector<int32_t> numbers;
        while (cut.Next(line, number)) {
            lines.emplace_back(line);
            numbers.push_back(number);
        }
        EXPECT_EQ(lines, (Cells{"a", "b", "", "c"})) << text;
        EXPECT_EQ(numbers, (std::vector<int32_t>{1, 2, 3, 4}));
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
