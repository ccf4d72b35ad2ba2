// A list file whose bytes read both as UTF-8 and in the system code page is
// read the way the whole file weighs lighter: one unusual cell does not turn
// a file of names into the other reading, characters people type in names
// count against no reading, a double-byte code page's own exports read back
// in it, and the user is asked only where the two readings weigh about the
// same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listio/list_file_text.h"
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

}  // namespace
}  // namespace vq
