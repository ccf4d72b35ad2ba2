// A list file whose bytes read both as UTF-8 and in the system code page is
// read the way its cells decide: one unusual cell does not turn a file of
// names into the other reading, characters people type in names count
// against no reading, a double-byte code page's own exports read back in it,
// and the user is asked where no cell decides, at any length, or where cells
// decide both ways.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listio/list_file_text.h"
#include "listio/reading_characters.h"
#include "support/scoped_locale.h"

namespace vq {
namespace {

// A channel file of these names, one a row, as a spreadsheet writes it.
std::string NameFile(const std::vector<std::string>& names) {
    std::string f = "No.,Channel Name\r\n";
    for (size_t i = 0; i < names.size(); ++i) {
        f += std::to_string(i + 1) + ",";
        AppendCsvCell(f, names[i]);
        f += "\r\n";
    }
    return f;
}

// `rows` names: every seventh from those of `special` whose UTF-8 bytes
// decode in the system code page too, in turn, the others plain ASCII.
std::vector<std::string> Names(int rows, const std::vector<std::string>& special) {
    std::vector<std::string> both;
    std::string text;
    for (const std::string& s : special)
        if (DecodeWholeBytes(s, SystemCodePage(), text)) both.push_back(s);
    std::vector<std::string> names;
    for (int i = 0; i < rows; ++i)
        names.push_back(i % 7 == 3 ? both[(i / 7) % both.size()] : "Channel " + std::to_string(i + 1));
    return names;
}

// Reads `bytes`, which hold `file` in UTF-8 or in the code page and read
// both ways: `file` comes back, from UTF-8 or not, the user asked or not.
void ExpectRead(const std::string& bytes, const std::string& file, bool utf8, bool asked) {
    ListFileReadings r;
    const std::string read = DecodeListFileBytes(bytes, r);
    ASSERT_TRUE(r.both) << "the file reads one way only: no case";
    EXPECT_EQ(r.tookUtf8, utf8);
    EXPECT_EQ(r.bothLikely, asked);
    EXPECT_TRUE(read == file);
}

const std::vector<std::string> kAccented = {
    "Zürich Nord",  "Müller", "Gdańsk",     "Café Nord", "Besançon", "Tromsø",     "Köln Hbf", "Málaga",
    "Łódź Kaliska", "Brașov", "Göteborg C", "Pécs",      "Kraków",   "Reykjavík",  "Noël",     "Åsa",
    "São Paulo",    "Jürgen", "Dvořák",     "Eskişehir", "Straße 2", "Hôtel Dieu", "Zoë",      "Óbuda",
};

const std::vector<std::string> kAlphabets = {"Zürich", "Москва", "Αθήνα", "Müller", "Новосибирск", "Θεσσαλονίκη",
                                             "Köln",   "Ростов", "Πάτρα", "Gdańsk", "Самара",      "Ηράκλειο"};

TEST(WeighedReadings, OneUnusualCellDoesNotTurnAUtf8FileIntoTheCodePage) {
    const struct {
        const char* locale;
        const std::vector<std::string>* names;  // of thousands of rows
        const char* odd;                        // the unusual cell among them
    } cases[] = {
        {"zh_CN.UTF-8", &kAccented, "«Café»"},    {"zh_TW.UTF-8", &kAccented, "«Café»"},
        {"ja_JP.UTF-8", &kAccented, "«Café»"},    {"ko_KR.UTF-8", &kAccented, "«Café»"},
        {"zh_CN.UTF-8", &kAccented, "Café–Bar"},  {"ja_JP.UTF-8", &kAccented, "Café–Bar"},
        {"zh_CN.UTF-8", &kAccented, "Hawaiʻi"},   {"zh_TW.UTF-8", &kAccented, "Hawaiʻi"},
        {"ja_JP.UTF-8", &kAccented, "Hawaiʻi"},   {"ko_KR.UTF-8", &kAccented, "Hawaiʻi"},
        {"zh_CN.UTF-8", &kAlphabets, "12.5 кГц"}, {"zh_CN.UTF-8", &kAlphabets, "МиГ-29"},
        {"zh_CN.UTF-8", &kAlphabets, "Памʼять"},  {"zh_CN.UTF-8", &kAlphabets, "МакДональд"},
        {"zh_CN.UTF-8", &kAlphabets, "Ləngəbiz"}, {"ja_JP.UTF-8", &kAlphabets, "МакДональд"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.odd);
        test::ScopedLocale locale(c.locale);
        std::vector<std::string> names = Names(4000, *c.names);
        const std::string without = NameFile(names);
        names[names.size() / 2] = c.odd;
        const std::string file = NameFile(names);
        for (const std::string& f : {without, file}) ExpectRead(f, f, true, false);
    }
    // CJK punctuation in Japanese names.
    test::ScopedLocale locale("ja_JP.UTF-8");
    for (const std::vector<std::string>& names :
         std::vector<std::vector<std::string>>{{"ジョン・スミス", "東京・大阪"}, {"ジョン・スミス"}, {"東京・大阪"}}) {
        SCOPED_TRACE(names[0]);
        const std::string file = NameFile(names);
        ExpectRead(file, file, true, false);
    }
}

TEST(WeighedReadings, GreekAndCyrillicInUtf8DefaultToUtf8UnderDoubleByteCodePages) {
    // Names whose UTF-8 bytes decode whole in the code page as ideographs
    // (Korean hanja, Big5's second level, GBK).
    const struct {
        const char* locale;
        std::vector<std::string> names;
    } cases[] = {
        {"ko_KR.UTF-8", {"Тамбов"}},        {"ko_KR.UTF-8", {"Χανιά"}},  {"ko_KR.UTF-8", {"зима", "Яна"}},
        {"ko_KR.UTF-8", {"καλή", "μέλι"}},  {"zh_TW.UTF-8", {"Тамбов"}}, {"zh_TW.UTF-8", {"Χανιά"}},
        {"zh_TW.UTF-8", {"Müller"}},        {"zh_TW.UTF-8", {"Café"}},   {"zh_CN.UTF-8", {"Тула", "Омск"}},
        {"ja_JP.UTF-8", {"Тула", "Волга"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.names[0]);
        test::ScopedLocale locale(c.locale);
        const std::string file = NameFile(c.names);
        ExpectRead(file, file, true, false);
    }
}

TEST(WeighedReadings, TheProgramsOwnExportsReadBackAndPlainOnesAreNotAsked) {
    const struct {
        const char* locale;
        std::vector<std::string> names;  // as the program holds them; written in the code page
        bool asked;
    } cases[] = {
        // GBK's characters beyond GB2312, as Chinese users type them.
        {"zh_CN.UTF-8", {"訊號"}, false},
        {"zh_CN.UTF-8", {"訊號", "變", "小計", "鏈結"}, false},
        // Alone, a name whose UTF-8 reading is a likely one as well: asked,
        // the export's reading offered first.
        {"zh_CN.UTF-8", {"茅"}, true},
        {"zh_CN.UTF-8", {"小"}, true},
        {"zh_CN.UTF-8", {"變"}, true},
        {"zh_CN.UTF-8", {"小計"}, true},
        {"zh_CN.UTF-8", {"鏈結"}, true},
        // Ordinary Hangul whose UTF-8 reading is accented letters.
        {"ko_KR.UTF-8", {"천체"}, false},
        {"ko_KR.UTF-8", {"청천"}, false},
        {"ko_KR.UTF-8", {"카카"}, false},
        {"ko_KR.UTF-8", {"틀"}, false},
        {"ko_KR.UTF-8", {"철탑", "청 2"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.names[0]);
        test::ScopedLocale locale(c.locale);
        const std::string file = NameFile(c.names);
        ExpectRead(EncodeText(file, SystemCodePage()), file, false, c.asked);
    }
}

// Files of one to three names whose every cell is a close call, or leans the
// wrong way a little: read as written, or asked, never taken the other way
// without a question.
TEST(WeighedReadings, SmallFilesOfCloseCellsAreReadRightOrAsked) {
    const struct {
        const char* locale;
        std::vector<std::string> names;
        bool exported;  // written in the code page, else UTF-8
    } cases[] = {
        // Common given and family names whose GBK bytes are basic Greek or
        // Cyrillic letters in UTF-8.
        {"zh_CN.UTF-8", {"魏伟", "韦唯"}, true},
        {"zh_CN.UTF-8", {"小谢", "肖维"}, true},
        // A lone letter beyond ASCII as a word: a Vietnamese given name, a
        // station name, a transcription.
        {"zh_CN.UTF-8", {"Ý Lan", "Ý Nhi"}, false},
        {"ru_RU.UTF-8", {"Ý Lan", "Ý Nhi"}, false},
        {"zh_CN.UTF-8", {"Ö1", "Ö3"}, false},
        {"zh_CN.UTF-8", {"Ê-ti-ô-pi"}, false},
        {"ko_KR.UTF-8", {"ö"}, false},
        // Ohms: a unit, not a Greek letter beside a Latin one.
        {"zh_CN.UTF-8", {"50Ω", "1 kΩ"}, false},
        {"zh_TW.UTF-8", {"50Ω", "1 kΩ"}, false},
        {"ja_JP.UTF-8", {"50Ω", "1 kΩ"}, false},
        {"zh_TW.UTF-8", {"α", "β", "γ"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.names[0]);
        test::ScopedLocale locale(c.locale);
        const std::string file = NameFile(c.names);
        const std::string bytes = c.exported ? EncodeText(file, SystemCodePage()) : file;
        ListFileReadings r;
        const std::string read = DecodeListFileBytes(bytes, r);
        ASSERT_TRUE(r.both) << "the file reads one way only: no case";
        EXPECT_TRUE(read == file || r.bothLikely) << "taken the other way with no question: " << read;
    }
    // A word of Latin letters whose last reads as a Hangul syllable after
    // them is UTF-8, taken or at least offered first.
    test::ScopedLocale locale("ko_KR.UTF-8");
    ListFileReadings r;
    DecodeListFileBytes(NameFile({"Café"}), r);
    EXPECT_TRUE(r.tookUtf8);
}

// The file follows its cells, however many there are: close calls alone are
// asked about at any length; cells that favour one reading decide it unless
// one favours the other.
TEST(WeighedReadings, TheCellsDecideAtAnyLength) {
    test::ScopedLocale locale("zh_CN.UTF-8");
    const auto read = [](const std::vector<std::string>& names, bool exported) {
        const std::string file = NameFile(names);
        ListFileReadings r;
        DecodeListFileBytes(exported ? EncodeText(file, SystemCodePage()) : file, r);
        EXPECT_TRUE(r.both);
        return r;
    };
    for (const size_t rows : {1u, 2u, 50u, 4000u}) {
        SCOPED_TRACE(rows);
        // Each "魏伟" a close call: the program's export is asked about, its
        // own reading offered first.
        const ListFileReadings close = read(std::vector<std::string>(rows, "魏伟"), true);
        EXPECT_TRUE(close.bothLikely);
        EXPECT_FALSE(close.tookUtf8);
        // Names that clearly read as UTF-8, and close calls among them.
        std::vector<std::string> names(rows, "Zürich");
        names[0] = "é";
        const ListFileReadings clear = read(names, false);
        EXPECT_EQ(clear.bothLikely, rows == 1);
        EXPECT_TRUE(clear.tookUtf8 || rows == 1);
    }
    // One cell that clearly favours the code page among cells that clearly
    // favour UTF-8: the cells disagree, and a person decides.
    std::vector<std::string> names(100, "Zürich");
    names[50] = EncodeText("訊號", CodePage::Gbk);
    const ListFileReadings conflict = read(names, false);
    EXPECT_TRUE(conflict.bothLikely);
}

// What a character is comes from ICU's properties: the prolonged sound mark
// and the half-width voicing marks count with the kana around them,
// Windows-949's compatibility hanja are hanja under a Korean locale, the
// postal mark and the geta mark are symbols.
TEST(WeighedReadings, CharactersAreClassedByTheirProperties) {
    for (const char32_t kana : {U'ー', U'ｰ', U'ﾞ', U'ﾟ'}) {
        SCOPED_TRACE(static_cast<int>(kana));
        EXPECT_TRUE(ClassOf(static_cast<int32_t>(kana)) & kCjk);
        EXPECT_EQ(Utf8CjkLevel(static_cast<int32_t>(kana), CodePage::Windows932),
                  Utf8CjkLevel(U'ル', CodePage::Windows932));
    }
    for (const int32_t hanja : {0xF900, 0xFA0B})
        EXPECT_EQ(Utf8CjkLevel(hanja, CodePage::Windows949), Utf8CjkLevel(U'漢', CodePage::Windows949));
    for (const char32_t symbol : {U'〒', U'〓'}) {
        EXPECT_TRUE(ClassOf(static_cast<int32_t>(symbol)) & kSymbol);
        EXPECT_FALSE(ClassOf(static_cast<int32_t>(symbol)) & kPunct);
    }
    EXPECT_TRUE(ClassOf(U'–') & kDash);
    EXPECT_TRUE(ClassOf(U'«') & kQuote);
    EXPECT_TRUE(ClassOf(U'ｱ') & kHalfKana);
    EXPECT_FALSE(ClassOf(U'ア') & kHalfKana);
}

}  // namespace
}  // namespace vq
