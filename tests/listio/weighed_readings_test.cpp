// A list file whose bytes read both as UTF-8 and in the system code page is
// read the way its cells decide: one unusual cell does not turn a file of
// names into the other reading, characters people type in names count
// against no reading, a double-byte code page's own exports read back in it,
// and the user is asked where no cell decides, at any length, or where cells
// decide both ways.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "listio/reading/list_file_text.h"
#include "listio/reading/reading_characters.h"
#include "listio/reading/reading_judgement.h"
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

TEST(WeighedReadings, GreekAndCyrillicInUtf8AreOfferedAsUtf8FirstUnderDoubleByteCodePages) {
    // Names whose UTF-8 bytes decode whole in the code page as ideographs
    // (Korean hanja, Big5's second level, GBK): a few of them are asked
    // about, as ideographs are text somebody could write too, UTF-8 first.
    const struct {
        const char* locale;
        std::vector<std::string> names;
    } cases[] = {
        {"ko_KR.UTF-8", {"Тамбов"}},       {"ko_KR.UTF-8", {"Χανιά"}},         {"ko_KR.UTF-8", {"зима", "Яна"}},
        {"ko_KR.UTF-8", {"καλή", "μέλι"}}, {"zh_TW.UTF-8", {"Тамбов"}},        {"zh_TW.UTF-8", {"Χανιά"}},
        {"zh_CN.UTF-8", {"Тула", "Омск"}}, {"ja_JP.UTF-8", {"Тула", "Волга"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.names[0]);
        test::ScopedLocale locale(c.locale);
        const std::string file = NameFile(c.names);
        ExpectRead(file, file, true, true);
    }
    // Latin letters that Big5 has no bytes for: the data file would hold
    // "M?ller", which weighs against the UTF-8 reading, but Big5 reads them
    // as one ideograph inside a Latin word ("M羹ller"), which weighs more.
    // Still asked, UTF-8 first.
    test::ScopedLocale locale("zh_TW.UTF-8");
    for (const char* name : {"Müller", "Café"}) {
        SCOPED_TRACE(name);
        const std::string file = NameFile({name});
        ListFileReadings r;
        DecodeListFileBytes(file, r);
        EXPECT_TRUE(r.both);
        EXPECT_TRUE(r.bothLikely);
        EXPECT_TRUE(r.tookUtf8);
    }
}

TEST(WeighedReadings, TheProgramsOwnExportsReadBackInTheirCodePage) {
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
        // Ordinary Hangul whose UTF-8 reading is accented letters, which
        // somebody could write too: a few are asked about.
        {"ko_KR.UTF-8", {"천체"}, true},
        {"ko_KR.UTF-8", {"청천"}, true},
        {"ko_KR.UTF-8", {"카카"}, true},
        {"ko_KR.UTF-8", {"틀"}, true},
        {"ko_KR.UTF-8", {"철탑", "청 2"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.names[0]);
        test::ScopedLocale locale(c.locale);
        const std::string file = NameFile(c.names);
        ExpectRead(EncodeText(file, SystemCodePage()), file, false, c.asked);
    }
}

// Files of one to three names whose every cell is a close call, or leans the
// wrong way by an ordinary margin: read as written, or asked, never taken the
// other way without a question; both readings are text somebody could write.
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
        // French ordinals with raised letters.
        {"fr_FR.UTF-8", {"XIXᵉ"}, false},
        {"fr_FR.UTF-8", {"IVᵉˢ"}, false},
        {"fr_FR.UTF-8", {"ᵉ"}, false},
        {"de_DE.UTF-8", {"XIXᵉ", "IVᵉˢ"}, false},
        {"ja_JP.UTF-8", {"IVᵉˢ"}, false},
        // A lone Vietnamese letter.
        {"zh_CN.UTF-8", {"ĩ"}, false},
        {"zh_TW.UTF-8", {"ĩ"}, false},
        {"ja_JP.UTF-8", {"ĩ"}, false},
        {"ko_KR.UTF-8", {"ĩ"}, false},
        {"ko_KR.UTF-8", {"Kanal üç"}, false},
        // Russian whose only Cyrillic words are one letter.
        {"zh_CN.UTF-8", {"в 2005 г"}, false},
        {"zh_CN.UTF-8", {"и в"}, false},
        {"ja_JP.UTF-8", {"в 2005 г"}, false},
        {"ja_JP.UTF-8", {"и в"}, false},
        // The program's exports: a GB2312 word whose second character reads
        // as the Greek question mark; Big5 names that read as a capital and
        // accented small letters; Windows-932 names beginning with 魏;
        // hanja that read as two Greek letters; a Chinese character and a
        // letter whose UTF-8 reading the data file cannot hold; a Russian
        // name that reads as a Latin letter and "Ÿ".
        {"zh_CN.UTF-8", {"前途"}, true},
        {"zh_CN.UTF-8", {"前途", "魏伟"}, true},
        {"zh_TW.UTF-8", {"蘆藹艦"}, true},
        {"zh_TW.UTF-8", {"罌纂耀"}, true},
        {"ja_JP.UTF-8", {"魏三"}, true},
        {"ja_JP.UTF-8", {"魏人", "魏信"}, true},
        {"ko_KR.UTF-8", {"科課"}, true},
        {"ko_KR.UTF-8", {"科過", "科顆"}, true},
        {"zh_CN.UTF-8", {"么u"}, true},
        {"ru_RU.UTF-8", {"HЕё"}, true},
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
    // them: asked about, alone, as an export's Hangul read as UTF-8 makes
    // such words too ("챕r" reads "ér"); among names that clearly read as
    // UTF-8, UTF-8.
    test::ScopedLocale locale("ko_KR.UTF-8");
    ListFileReadings r;
    DecodeListFileBytes(NameFile({"Café"}), r);
    EXPECT_TRUE(r.bothLikely);
    std::vector<std::string> names(kAccented.begin(), kAccented.begin() + 8);
    names.push_back("Café");
    DecodeListFileBytes(NameFile(names), r);
    EXPECT_TRUE(r.tookUtf8);
    EXPECT_FALSE(r.bothLikely);
}

// Files of one or two cells whose either reading is text somebody could
// write: read as written or asked, never taken the other way without a
// question. Where the bytes read one way only, that way.
void ExpectRightOrAsked(const char* locale, const std::vector<std::string>& names, bool exported) {
    SCOPED_TRACE(std::string(locale) + " " + names[0] + (exported ? " (export)" : ""));
    test::ScopedLocale scoped(locale);
    const std::string file = NameFile(names);
    ListFileReadings r;
    const std::string read = DecodeListFileBytes(exported ? EncodeText(file, SystemCodePage()) : file, r);
    EXPECT_TRUE(read == file || r.bothLikely) << "taken the other way with no question: " << read;
}

// Symbols side by side are two signs, no sure sign of misread bytes: a
// decoration doubled, stars and hearts after a name, a divider row.
TEST(WeighedReadings, SymbolsSideBySideAreReadRightOrAsked) {
    const struct {
        const char* locale;
        std::vector<std::string> names;
    } cases[] = {
        {"zh_CN.UTF-8", {"Mom ♥♥"}}, {"zh_CN.UTF-8", {"小明★★"}}, {"zh_CN.UTF-8", {"★★ Club", "Team ★★"}},
        {"zh_CN.UTF-8", {"©®"}},     {"zh_TW.UTF-8", {"©®"}},     {"ja_JP.UTF-8", {"©®"}},
        {"ko_KR.UTF-8", {"©®"}},     {"ja_JP.UTF-8", {"━━━━"}},   {"zh_CN.UTF-8", {"═≈"}},
    };
    for (const auto& c : cases) ExpectRightOrAsked(c.locale, c.names, false);
}

// A letter beside a sign (a trademark, a superscript, the numero, the
// degree, plus-minus) is no sure sign of either reading: the program's own
// single-byte exports whose bytes are UTF-8 too ("CAFÉ™" reads "CAFə"), and
// UTF-8 units and marks beside words in any locale ("м²" reads "РјВІ" in
// Windows-1251, "屑虏" in GBK), are read as written or asked.
TEST(WeighedReadings, ALetterBesideASignIsReadAsWrittenOrAsked) {
    const struct {
        const char* locale;
        const char* cell;
    } exports[] = {
        {"fr_FR.UTF-8", "CAFÉ™"},   {"de_DE.UTF-8", "CABARÉ™"}, {"ru_RU.UTF-8", "Д№5"},
        {"ru_RU.UTF-8", "И®"},      {"pl_PL.UTF-8", "CASĂ™"},   {"pl_PL.UTF-8", "PAUKOVIČ®"},
        {"pl_PL.UTF-8", "OMYWAĆ®"}, {"el_GR.UTF-8", "Ω²"},      {"tr_TR.UTF-8", "OTAĞ™"},
    };
    for (const auto& c : exports) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.cell);
        test::ScopedLocale locale(c.locale);
        const std::string file = NameFile({c.cell});
        ListFileReadings r;
        const std::string read = DecodeListFileBytes(EncodeText(file, SystemCodePage()), r);
        ASSERT_TRUE(r.both) << "the file reads one way only: no case";
        EXPECT_TRUE(read == file || r.bothLikely) << "taken the other way with no question: " << read;
    }
    std::vector<std::pair<std::string, std::vector<std::string>>> utf8 = {
        {"ru_RU.UTF-8", {"Офис 20 м²"}}, {"ru_RU.UTF-8", {"м² | км² | м³"}}, {"ru_RU.UTF-8", {"Офис²"}},
        {"ru_RU.UTF-8", {"CH ³"}},       {"ru_RU.UTF-8", {"Зал ²"}},         {"pl_PL.UTF-8", {"Biuro ³"}},
        {"fr_FR.UTF-8", {"Café ²"}},
    };
    for (const char* locale : {"zh_CN.UTF-8", "zh_TW.UTF-8", "ja_JP.UTF-8", "ko_KR.UTF-8"})
        for (const char* cell : {"Zone ²", "Kanal ¹", "CH ³", "Café©", "Café±", "Café½", "Café 20°С", "м²", "5°С",
                                 "Площадь 20 м²", "Зал ²", "Café ²"})
            utf8.push_back({locale, {cell}});
    for (const auto& [locale, cells] : utf8) ExpectRightOrAsked(locale.c_str(), cells, false);
}

// Bytes of a double-byte code page's user-defined area, where its users keep
// characters of their own (kana, in some converters of Big5), are no sign
// that nobody typed them: where they are UTF-8 too ("C6 BC" reads "Ƽ"), the
// file is read in the code page, whose bytes the data file keeps, or asked.
TEST(WeighedReadings, CharactersOfTheUserDefinedAreaAreReadInTheCodePageOrAsked) {
    // "じ", "Aこ" and "げA" where a converter puts kana in that area.
    for (const char* cell : {"\xC6\xBC", "A\xC6\xB7", "\xC6\xB6\x41"}) {
        SCOPED_TRACE(cell);
        test::ScopedLocale locale("zh_TW.UTF-8");
        const std::string file = NameFile({cell});
        ListFileReadings r;
        const std::string read = DecodeListFileBytes(file, r);
        ASSERT_TRUE(r.both);
        EXPECT_TRUE(!r.tookUtf8 || r.bothLikely) << "taken as UTF-8 with no question: " << read;
    }
}

// Where a person is asked, the likelier reading comes first: not one that
// puts kana between ideographs ("Mom 鈾モ櫏" in GBK), glues half-width
// katakana to a Latin letter ("ﾎｼs" in Windows-932), makes rarer ideographs
// of symbols the code page holds ("鈺愨増" for "═≈") or begins with an
// ideograph of the bytes UTF-8's signs begin with ("笊絶沿" in Windows-932,
// which holds neither "═" nor "≈": the data file keeps "??" of that
// reading, and the user is told so either way).
TEST(WeighedReadings, CloseCallsOfSymbolsAndUnitsOfferUtf8First) {
    int both = 0;
    for (const char* locale : {"zh_CN.UTF-8", "zh_TW.UTF-8", "ja_JP.UTF-8", "ko_KR.UTF-8"}) {
        test::ScopedLocale scoped(locale);
        for (const std::string cell : {"Mom ♥♥", "μs", "═≈"}) {
            SCOPED_TRACE(std::string(locale) + " " + cell);
            const std::string file = NameFile({cell});
            ListFileReadings r;
            EXPECT_TRUE(DecodeListFileBytes(file, r) == file);
            if (!r.both) continue;
            ++both;
            EXPECT_TRUE(r.tookUtf8);
        }
    }
    // Most read both ways somewhere: the table is no idle one.
    EXPECT_GE(both, 7);
}

// A Greek letter before the letters of a unit is a unit ("μs"); a raised
// letter stands only where an orthography puts it (after a Latin letter or a
// number, not before a capital at a word's start, "ʳG"); the geresh is a
// letter of Hebrew's words.
TEST(WeighedReadings, UnitsRaisedLettersAndTheGereshAreReadRightOrAsked) {
    const struct {
        const char* locale;
        std::vector<std::string> names;
        bool exported;
    } cases[] = {
        {"ja_JP.UTF-8", {"μs"}, false},     {"zh_CN.UTF-8", {"μs"}, false},    {"zh_CN.UTF-8", {"10 μF", "μV"}, false},
        {"uk_UA.UTF-8", {"КіG"}, true},     {"uk_UA.UTF-8", {"ВіA"}, true},    {"uk_UA.UTF-8", {"КІA"}, true},
        {"ru_RU.UTF-8", {"КёA"}, true},     {"bg_BG.UTF-8", {"КіA"}, true},    {"uk_UA.UTF-8", {"КіTG"}, true},
        {"zh_CN.UTF-8", {"ג׳ורג׳"}, false}, {"zh_TW.UTF-8", {"צ׳רלי"}, false}, {"ja_JP.UTF-8", {"ץ׳"}, false},
        {"ko_KR.UTF-8", {"ג׳ורג׳"}, false}, {"zh_CN.UTF-8", {"ץ׳"}, false},    {"zh_TW.UTF-8", {"ץ׳"}, false},
        {"ko_KR.UTF-8", {"ץ׳"}, false},     {"zh_CN.UTF-8", {"צ׳רלי"}, false}, {"ja_JP.UTF-8", {"ג׳ורג׳"}, false},
    };
    for (const auto& c : cases) ExpectRightOrAsked(c.locale, c.names, c.exported);
    // The program's own exports of such talkgroup names, ten of them, are
    // read back with no question.
    test::ScopedLocale locale("uk_UA.UTF-8");
    const std::vector<std::string> talkgroups = {"КіTG", "ВіA", "КІA", "КіG", "ЛіTG",
                                                 "ДіB",  "РіC", "СіD", "ТіE", "НіF"};
    const std::string file = NameFile(talkgroups);
    ExpectRead(EncodeText(file, SystemCodePage()), file, false, false);
}

// Signs of an orthography are its own, and what no misreading makes is no
// sure sign of one: a mark on the sign it makes one character with
// (Windows-1258 writes "῭" as "¨" and the grave), Persian's hamza above a
// heh, Hebrew's gershayim between an acronym's letters, a raised letter after
// a modifier apostrophe, Windows-932's Greek beside its Cyrillic, a short
// word of Windows-1256's or Windows-1251's letters (a sign at its end) whose
// bytes are two UTF-8 letters. Files of such cells, as written in UTF-8 or
// exported, are read as written or asked; two UTF-8 letters inside a word of
// ASCII letters still read as UTF-8.
TEST(WeighedReadings, SignsOfAnOrthographyAreReadRightOrAsked) {
    const struct {
        const char* locale;
        std::vector<std::string> names;
        bool exported;
    } cases[] = {
        {"vi_VN.UTF-8", {"×῭€"}, true},
        {"vi_VN.UTF-8", {"×῭£", "×€ Club"}, true},
        {"zh_CN.UTF-8", {"گـینهٔ"}, false},
        {"zh_CN.UTF-8", {"منطقهٔ↗Shona"}, false},
        {"zh_CN.UTF-8", {"جزیرهٔ ✹✹"}, false},
        {"zh_CN.UTF-8", {"عـُمان"}, false},
        {"ja_JP.UTF-8", {"迪ηП"}, true},
        {"ja_JP.UTF-8", {"芒θВ", "邱д"}, true},
        {"ja_JP.UTF-8", {"ghomalaʼᴸ"}, false},
        {"zh_TW.UTF-8", {"ghomalaʼʲ"}, false},
        {"ko_KR.UTF-8", {"metaʼʴ"}, false},
        {"ar_SA.UTF-8", {"عکظپ 5TV"}, true},
        {"ar_SA.UTF-8", {"DMR غپظپ R", "يگچ R"}, true},
        {"ar_SA.UTF-8", {"5×°", "×¢ 5", "×¤ عکغپ"}, true},
        {"ru_RU.UTF-8", {"РЊР“20"}, true},
        {"ru_RU.UTF-8", {"СЂС›20"}, true},
        {"ru_RU.UTF-8", {"СЉС‰2.5", "Т»", "Ф–"}, true},
        {"ru_RU.UTF-8", {"Saho 100 РЉР›", "Taiwan 5 Щ¦"}, true},
    };
    for (const auto& c : cases) ExpectRightOrAsked(c.locale, c.names, c.exported);
    // Ten Hebrew acronyms in UTF-8, under the double-byte code pages that
    // make rare ideographs of them.
    const std::vector<std::string> acronyms = {"ס״ע",    "ס״ׯ", "ף״ש",    "פ״ף", "ץ״ר",
                                               "ק״ׯ", "ר״פ",    "ר״ׯ", "ת״ש", "ׯ״צ"};
    for (const char* locale : {"zh_TW.UTF-8", "ko_KR.UTF-8"}) ExpectRightOrAsked(locale, acronyms, false);
    for (const auto& [locale, name] : {std::pair{"pl_PL.UTF-8", "adigejščina"}, std::pair{"tr_TR.UTF-8", "Malgaşça"}}) {
        SCOPED_TRACE(name);
        test::ScopedLocale scoped(locale);
        const std::string file = NameFile({name});
        ExpectRead(file, file, true, false);
    }
}

// In a close call of more than a few cells the reading offered first is the
// one more cells lean to, though a few cells that surely favour the other
// give as much evidence. Hebrew acronyms (the gershayim before their last
// letter) among Hebrew words in UTF-8 are read as UTF-8 under the double-byte
// code pages whose characters their bytes make.
TEST(WeighedReadings, ACloseCallOfManyCellsOffersFirstWhatMoreCellsLeanTo) {
    ReadingWeights w;
    w.cells = 10;
    w.codePage.clear = 2;
    w.codePage.sure = 1;
    w.codePage.leaning = 2;
    w.utf8.closeLean = 3 * kClearlyLighter;
    w.utf8.leaning = 7;
    w.furthestToCodePage = 100;
    w.furthestToUtf8 = 200;
    // (Under a double-byte code page close calls lean by chance: there the
    // sure cell and one more clear one would take the file.)
    for (const CodePage cp : {CodePage::Big5, CodePage::Windows1252}) {
        SCOPED_TRACE(CodePageName(cp));
        w.utf8.clear = IsDoubleByte(cp) ? 2 : 1;
        const ReadingChoice choice = ChooseReading(w, cp);
        EXPECT_TRUE(choice.close);
        EXPECT_TRUE(choice.utf8);
        EXPECT_EQ(choice.doubtful, 100u);
        EXPECT_EQ(choice.contrary, 2);
    }
    w.utf8.clear = 1;
    EXPECT_FALSE(ChooseReading(w, CodePage::Big5).close);
    // As many each way: the evidence decides, and under a double-byte code
    // page where that is even too, its own reading.
    w.utf8.leaning = 2;
    EXPECT_FALSE(ChooseReading(w, CodePage::Big5).utf8);

    const std::vector<std::string> hebrew = {"צרפת", "סרר", "קרפ", "שרת", "פרס", "תשר", "ספר", "צ״ת", "פ״ת", "ש״ס"};
    for (const char* locale : {"zh_TW.UTF-8", "ko_KR.UTF-8"}) {
        SCOPED_TRACE(locale);
        test::ScopedLocale scoped(locale);
        const std::string file = NameFile(hebrew);
        ListFileReadings r;
        EXPECT_TRUE(DecodeListFileBytes(file, r) == file);
        EXPECT_TRUE(r.tookUtf8);
    }
}

// Under a double-byte code page both readings of most cells are CJK text:
// where close calls lean both ways, only cells that clearly favour a reading
// take it with no question. Ten Big5 exports of an ideograph beside a sign
// whose trail byte is an ASCII letter ("蝥▏" reads "红j" as UTF-8) are read
// as written or asked.
TEST(WeighedReadings, CloseCallsLeaningBothWaysTakeNoDoubleByteFileWithoutAQuestion) {
    ReadingWeights w;
    w.cells = 10;
    w.utf8.clear = kUtf8Outnumbers - 1;
    w.utf8.closeLean = 3 * kClearlyLighter;
    w.utf8.leaning = 7;
    w.codePage.closeLean = kClearlyLighter / 2;
    w.codePage.leaning = 2;
    EXPECT_TRUE(ChooseReading(w, CodePage::Big5).close);
    EXPECT_FALSE(ChooseReading(w, CodePage::Windows1252).close);
    // Where no cell leans to the code page, enough clear cells and the close
    // calls beside them take the file.
    w.utf8.clear = kEnoughEvidence / 2 + 1;
    w.codePage.closeLean = w.codePage.leaning = 0;
    EXPECT_FALSE(ChooseReading(w, CodePage::Big5).close);

    const std::vector<std::string> names = {"Achinese 5 蝥▏", "Egypt 1 諤│", "Susu 1 諴￥", "撱￠", "篝￠100",
                                            "蒫￥",           "賳│",         "靽。1",       "頨·",  "麈︽"};
    ExpectRightOrAsked("zh_TW.UTF-8", names, true);
}

// Close calls that all lean to UTF-8 lean so by chance too: the program's
// own GBK export of an ideograph before a sign whose second byte is an ASCII
// letter ("楣╱" reads "鹨u") is a close call for UTF-8 in nearly every cell.
// They add to the clear cells only where those make more than half the
// evidence needed, but those whose code page's reading takes a form its own
// text seldom takes: Simplified Chinese names in UTF-8 read as Big5's
// second-level ideographs ("贾强" as "韐曉撩") are read as written.
TEST(WeighedReadings, CloseCallsLeaningOneWayTakeADoubleByteFileOnlyBesideEnoughClearCells) {
    ReadingWeights w;
    w.cells = 10;
    w.utf8.closeLean = 4 * kClearlyLighter;
    w.utf8.leaning = 9;
    for (const int64_t clear : {int64_t{1}, kEnoughEvidence / 2}) {
        w.utf8.clear = clear;
        EXPECT_TRUE(ChooseReading(w, CodePage::Gbk).close) << clear;
        EXPECT_FALSE(ChooseReading(w, CodePage::Windows1251).close) << clear;
    }
    w.utf8.clear = kEnoughEvidence / 2 + 1;
    EXPECT_FALSE(ChooseReading(w, CodePage::Gbk).close);

    const std::vector<std::vector<std::string>> exports = {
        {"Filipino 1 氘€", "Gayo 5 峄﹋", "Northern 100 铚€", "Walloon 100 瑗╥", "旎﹖", "楣╱1", "葏时妾﹛", "铻﹐5",
         "雴﹒", "韼﹒"},
        {"Cajun 5 鍦﹑", "Portugal 2.5 鏇╮", "娑╭20", "婕╩", "榻涭⒑1", "氪€20", "琚℅2.5", "稹﹩", "绔╮", "铓︰100"},
    };
    for (const auto& names : exports) ExpectRightOrAsked("zh_CN.UTF-8", names, true);

    w.utf8.clear = kEnoughEvidence / 2;
    w.utf8SeldomFormCloseLean = 2 * kClearlyLighter;
    EXPECT_FALSE(ChooseReading(w, CodePage::Big5).close);
    test::ScopedLocale locale("zh_TW.UTF-8");
    for (const std::vector<std::string>& names : {std::vector<std::string>{"任波", "贾强", "马婷", "粤语", "壮语"},
                                                  std::vector<std::string>{"边贮", "簡翻", "審騰", "亲绦", "学驭"}}) {
        SCOPED_TRACE(names[0]);
        const std::string file = NameFile(names);
        ExpectRead(file, file, true, false);
    }
}

// A character the data file cannot hold weighs against the UTF-8 reading of
// each cell it is in, but that is one fact of the file: names of a script
// the code page lacks, in UTF-8, where no cell leans to the code page once it
// is set aside, are read as written (Greek read as Thai or as Windows-932's
// half-width katakana, the kanji of Japanese names and the simplified
// ideographs Big5 and Windows-949 lack, Cyrillic read as Big5's ideographs).
// The program's exports of names decorated with a sign whose two bytes read
// as one UTF-8 letter the code page lacks ("Nias ־¶" reads "Nias ζ"), and
// its Windows-932 exports whose cells lean to the code page only by that
// weight, are still read as written or asked.
// A UTF-8 sign of three bytes glued to a word reads in a single-byte code
// page as letters that no one language writes together ("Heard✃" reads
// "Heardâœƒ" in Windows-1252): files of such signs are read as written.
TEST(WeighedReadings, SignsGluedToWordsThatReadAsLettersNoLanguageJoinsAreReadAsWritten) {
    const std::vector<std::pair<const char*, std::vector<std::string>>> files = {
        {"de_DE.UTF-8",
         {"220➰", "5➢", "China✯", "Heard✃", "Lucia✃", "North✤", "Yangben ✌✌", "✤✤", "➞➞ Aramaic", "➹1000"}},
        {"tr_TR.UTF-8", {"1000✷", "10✫", "47✪", "Hindi✋", "Irish✡✡", "Melilla✈✈", "Somali✚", "✨✨ Egyptian", "✰✰", "✼"}},
    };
    for (const auto& [locale, names] : files) {
        SCOPED_TRACE(locale);
        test::ScopedLocale scoped(locale);
        const std::string file = NameFile(names);
        ExpectRead(file, file, true, false);
    }
}

TEST(WeighedReadings, NamesOfAScriptTheDataFileCannotHoldAreReadAsWritten) {
    const std::vector<std::pair<const char*, std::vector<std::string>>> files = {
        {"th_TH.UTF-8", {"μ.Χ.", "δεκαεννέα", "π.Χ.", "Σεπ", "έξι"}},
        {"th_TH.UTF-8", {"Σεπ", "Tsonga", "Yao", "Yiddish", "Hatran", "Σάβ", "δεκαεννέα", "Rothera", "Aqtau", "π.Χ."}},
        // A Russian word of one letter reads as two Thai letters that begin
        // no word ("и" reads "ะธ"), which outweigh no clear name beside it.
        {"th_TH.UTF-8", {"ногаи", "палі", "и", "бена", "волапик"}},
        {"th_TH.UTF-8", {"Choctaw", "Dawson", "и", "Bafia", "Евгений Яковлев"}},
        // A sign of three bytes reads as three Thai letters, a syllable of
        // a word now and then ("⤵" reads "โคต").
        {"th_TH.UTF-8",
         {"Bulu ⤵", "Congo ⤴ British", "Iceland ⤵", "Samoa ⤴", "⤴ Luyia", "⤴ Serer", "⤴⤴", "⤵ Church", "⤵ Crimean",
          "⭕ Germany"}},
        {"ja_JP.UTF-8",
         {"δύο", "General", "Hermosillo", "Yukon", "εννιακόσια δεκαεννέα", "Brazzaville", "Φεβ", "Fiji", "ένα",
          "Tucuman"}},
        {"zh_TW.UTF-8", {"辭謡", "延徳", "系販", "竡群", "諢骸"}},
        {"zh_TW.UTF-8",
         {"едно", "Geez", "нд", "ное", "Persian", "Libyan Dinar", "Norfolk", "Elbasan", "жм", "Argentina"}},
        // Abbreviations of lone letters lean to Big5 by that weight alone.
        {"zh_TW.UTF-8", {"еден", "до н. е.", "жүз", "он", "п.н.е."}},
        {"zh_TW.UTF-8", {"п. н. е.", "б.з.д.", "нов", "жүз", "до н. е."}},
        {"ko_KR.UTF-8", {"黼謁", "Tsonga", "Yao", "Yiddish", "Hatran", "黻酋", "貎牢", "Rothera", "Aqtau", "罷組"}},
        {"ko_KR.UTF-8",
         {"纸苇", "Geez", "張酬", "簸鑑", "Persian", "Libyan Dinar", "Norfolk", "Elbasan", "禳霾", "Argentina"}},
    };
    for (const auto& [locale, names] : files) {
        SCOPED_TRACE(std::string(locale) + " " + names[0]);
        test::ScopedLocale scoped(locale);
        const std::string file = NameFile(names);
        ExpectRead(file, file, true, false);
    }
    const std::vector<std::vector<std::string>> exports = {
        {"Enderbury ׳’", "Lingua Franca Nova ׳³", "Liberian Dollar ׀¹", "Main-Franconian ׀²", "Tsonga", "Mapuche",
         "Gambian Dalasi", "Bangla", "Nias ־¶", "Miquelon"},
        {"Vunjo ׳×", "EasterIsland ׳›", "Katarzyna Mazur", "Adyghe", "Johnston ׀±", "Samara", "Ugaritic", "Halifax ׀‘",
         "Resolute", "Konkani ׀†"},
        {"Serbian", "Ukrainian Hryvnia", "Judeo-Arabic", "Teso", "Nias ־¶", "Aruba ׀¾", "Mizo ־¾", "Nyanja ־×",
         "Capiznon ־³", "Detroit ׀£"},
    };
    for (const auto& names : exports) ExpectRightOrAsked("he_IL.UTF-8", names, true);
    // Nor is that weight set aside for a name of two letters decorated with
    // a sign, which reads as one UTF-8 character of three bytes ("йі€" as
    // "鳈").
    ExpectRightOrAsked(
        "ru_RU.UTF-8",
        {"Sydney", "йі€", "Bosnian", "йі¦", "Middle French", "Ecuador", "йї¤", "Mozambican Metical", "Galician", "йі†"},
        true);
    // Under a double-byte code page the program's own text read as UTF-8
    // holds characters the code page cannot hold in most cells: a cell that
    // leans to the code page by their weight keeps it in every cell.
    const std::vector<std::vector<std::string>> ownText = {
        {"魄棒w", "c8譫儻b", "Vg驛品C", "隘柬", "dD譚舜", "逡拉XE", "tﾘｵY5", "Evﾊｶr3", "O蝮植", "讙粂IJ"},
        {"魏僻⑦", "邱芝〔", "Thai", "Buriat", "Meroitic Cursive", "邱芝㌶", "Kampala", "魏懈｢｢", "魏南＝", "Funafuti"},
    };
    for (const auto& names : ownText) ExpectRightOrAsked("ja_JP.UTF-8", names, true);

    // A cell that leans to the code page with the weight set aside keeps it
    // in every cell.
    ReadingWeights w;
    w.cells = 5;
    w.utf8.clear = 1;
    w.utf8.closeLean = 2 * kClearlyLighter - 1;
    w.utf8.leaning = 4;
    w.codePage.closeLean = w.codePage.leaning = 1;
    w.utf8Held = w.utf8;
    w.utf8Held.clear = 4;
    w.utf8Held.closeLean = 0;
    EXPECT_FALSE(ChooseReading(w, CodePage::Windows874).close);
    EXPECT_TRUE(ChooseReading(w, CodePage::Windows874).utf8);
    w.codePageLeaningHeld = 1;
    EXPECT_TRUE(ChooseReading(w, CodePage::Windows874).close);
}

// UTF-8 letters of alphabets the locale's code page lacks, framed by a sign
// or beside one, read in Big5 as two to four ideographs, most of them common
// ("﹩Ϋ﹩" reads "儮或恬鼎", "§ע" reads "禮蛁"): files of ten such cells are
// read as UTF-8 or asked, never in the code page with no question.
TEST(WeighedReadings, LettersFramedOrBesideSignsInUtf8AreNotTakenInBig5WithoutAQuestion) {
    test::ScopedLocale locale("zh_TW.UTF-8");
    const std::vector<std::string> signs = {"﹩", "︴", "﹨", "＿", "￥", "￡", "︰", "§", "°", "±", "·"};
    const std::vector<std::string> letters = {"Ϋ", "ت", "ا", "ص", "ק", "غ", "ک", "ج", "ע", "Ÿ", "ΰ", "װ", "ж"};
    std::vector<std::vector<std::string>> files = {
        {"°Ÿ°", "ج±100", "س·20", "︴ت︴", "﹨ا﹨", "﹨ص﹨", "﹩Ϋ﹩", "﹩עװ﹩", "￥ΰΰή￥", "￥马"},
        {"1﹩Ｊ", "2.5￡O", "Capiznon 100 侸￡", "ױ·5", "ฦ︻1", "︰ج︰", "Ｙ￡", "＿ק＿", "￡ک￡", "￥غ￥"},
    };
    // Every letter framed by every sign and glued before it, ten cells a
    // file, each file's signs and letters in another order.
    for (const bool framed : {true, false}) {
        std::vector<std::string> cells;
        for (size_t k = 0; k < signs.size() * letters.size(); ++k) {
            const std::string& sign = signs[k % signs.size()];
            const std::string& letter = letters[(k / signs.size() + k) % letters.size()];
            cells.push_back(framed ? sign + letter + sign : sign + letter);
            if (cells.size() == 10) files.push_back(std::exchange(cells, {}));
        }
    }
    int both = 0;
    for (const auto& names : files) {
        const std::string file = NameFile(names);
        ListFileReadings r;
        const std::string read = DecodeListFileBytes(file, r);
        both += r.both;
        EXPECT_TRUE(read == file || r.bothLikely) << names[0] << ": taken in Big5 with no question: " << read;
    }
    EXPECT_GE(both, static_cast<int>(files.size()) / 2);
}

// The file weighs the evidence of its distinct cells: a name repeated down a
// column is one cell, and a few cells take a reading with no question only
// on a sure sign.
TEST(WeighedReadings, TheEvidenceOfDistinctCellsDecides) {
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
        // One name that clearly reads as UTF-8, repeated: one cell.
        const ListFileReadings one = read(std::vector<std::string>(rows, "Zürich"), false);
        EXPECT_TRUE(one.tookUtf8);
        EXPECT_TRUE(one.bothLikely);
        // Distinct names that clearly read as UTF-8 after a close call.
        std::vector<std::string> names = Names(static_cast<int>(rows) * 7, kAccented);
        names[0] = "é";
        const ListFileReadings clear = read(names, false);
        EXPECT_TRUE(clear.tookUtf8);
        EXPECT_EQ(clear.bothLikely, rows < 4);
    }
}

// A file of more than a few cells none of which leans the other way is the
// one reading's where its clear cells are one short of the evidence needed:
// nothing speaks for the other, and the close calls beside them are no
// ground to ask (the program's export of names decorated with a sign twice,
// one of four a close call), nor, for the code page, cells weighed alike
// (Big5's export of Chinese names, one of four). Where a cell leans the
// other way, or only two clearly, the file is asked about; so is one whose
// UTF-8 clear cells stand beside cells weighed alike (Windows-1255's export
// of names decorated with two signs, "Michigan ׃²" reading "Michigan Ӳ").
TEST(WeighedReadings, CellsThatAllLeanOneWayTakeTheFileOneClearCellShortOfTheEvidence) {
    const struct {
        int64_t clear, leaning, otherLeaning, alike;
        bool close;
    } kCases[] = {
        {3, 4, 0, 0, false}, {3, 4, 1, 0, true},  {2, 4, 0, 0, true}, {3, 5, 0, 0, false},
        {2, 5, 0, 0, true},  {3, 3, 0, 1, false}, {2, 2, 0, 2, true}, {3, 3, 1, 1, true},
    };
    // (Under a double-byte code page UTF-8's clear cells take the file where
    // they outnumber the code page's anyway.)
    const std::pair<bool, CodePage> kWays[] = {
        {false, CodePage::Windows1252}, {false, CodePage::Big5}, {true, CodePage::Windows1252}};
    for (const auto& c : kCases) {
        for (const auto& [toUtf8, cp] : kWays) {
            {
                SCOPED_TRACE(testing::Message()
                             << c.clear << " clear of " << c.leaning << " leaning, " << c.otherLeaning
                             << " the other way, to UTF-8: " << toUtf8 << ", code page " << static_cast<int>(cp));
                ReadingWeights w;
                w.cells = c.leaning + c.otherLeaning + c.alike;
                CellsFavouring& taken = toUtf8 ? w.utf8 : w.codePage;
                CellsFavouring& other = toUtf8 ? w.codePage : w.utf8;
                taken.clear = c.clear;
                taken.leaning = c.leaning;
                taken.closeLean = (c.leaning - c.clear) * 2;
                other.leaning = c.otherLeaning;
                other.closeLean = c.otherLeaning;
                const ReadingChoice choice = ChooseReading(w, cp);
                EXPECT_EQ(choice.close, c.close || (toUtf8 && c.alike > 0));
                EXPECT_EQ(choice.utf8, toUtf8);
            }
        }
    }
    test::ScopedLocale locale("de_DE.UTF-8");
    const std::string file = NameFile(
        {"Seri", "gusí™™", "runové€€", "Rotuman", "koptské¼¼", "Albanian", "Urdu", "Lusaka", "Bamum", "barmské¾¾"});
    ExpectRead(EncodeText(file, CodePage::Windows1252), file, false, false);
    test::ScopedLocale big5("zh_TW.UTF-8");
    const std::string chinese =
        NameFile({"籟竄", "Bini", "Mexican Peso", "鑄觸禳", "簡瓣", "Marathi", "Algeria", "Quechua", "Carian", "簡蘆"});
    ExpectRead(EncodeText(chinese, CodePage::Big5), chinese, false, false);
    test::ScopedLocale hebrew("he_IL.UTF-8");
    const std::string decorated = NameFile({"Michigan ׃²", "Tsakonian ׳£", "Hobart", "Cherokee", "El Salvador",
                                            "Gambier ׳€", "Katakana", "Jayapura", "Buenos Aires ׳§", "Perth"});
    ListFileReadings r;
    DecodeListFileBytes(EncodeText(decorated, CodePage::Windows1255), r);
    ASSERT_TRUE(r.both);
    EXPECT_TRUE(r.bothLikely);
}

// Twenty names that clearly read as UTF-8 and one that favours the code page:
// UTF-8 is taken with no question and the contrary cell named; where the
// contrary cells are close in number, the person is asked, beside the cell
// that leans furthest the other way.
TEST(WeighedReadings, AFewContraryCellsAmongManyAreNamedNotAsked) {
    test::ScopedLocale locale("zh_CN.UTF-8");
    const std::string gbk = EncodeText("訊號", CodePage::Gbk);
    std::vector<std::string> names(kAccented.begin(), kAccented.begin() + 20);
    names.push_back(gbk);
    ListFileReadings r;
    std::string file = NameFile(names);
    DecodeListFileBytes(file, r);
    ASSERT_TRUE(r.both);
    EXPECT_TRUE(r.tookUtf8);
    EXPECT_FALSE(r.bothLikely);
    EXPECT_EQ(r.contrary, 1);
    ASSERT_EQ(r.contraryCells.size(), 1u);
    EXPECT_EQ(r.contraryCells[0].line, 22);
    EXPECT_EQ(r.contraryCells[0].cell, 1u);
    EXPECT_EQ(r.contraryCells[0].taken, gbk);
    EXPECT_EQ(r.contraryCells[0].other, "訊號");
    // The cell shown is the first that reads differently.
    EXPECT_EQ(r.line, 2);

    names.assign(kAccented.begin(), kAccented.begin() + 5);
    for (const char* chinese : {"訊號", "鏈結"}) names.push_back(EncodeText(chinese, CodePage::Gbk));
    file = NameFile(names);
    DecodeListFileBytes(file, r);
    EXPECT_TRUE(r.bothLikely);
    EXPECT_TRUE(r.tookUtf8);
    EXPECT_GE(r.line, 7) << "the question shows a contrary cell, not the first";
}

// Under a double-byte code page a UTF-8 cell clearly favours the code page
// now and then by chance (Hebrew beside a sign, "¤ת", reads "짚瘻" in
// Windows-949), while the code page's own text read as UTF-8 clearly favours
// UTF-8 only where a letter glued to a sign reads as one letter: where cells
// lean both ways, the cells that clearly favour the code page take the file
// where they outnumber UTF-8's by kCodePageOutnumbers (under a double-byte
// code page by kCodePageOutnumbersDoubleByte), and under a
// double-byte code page those that clearly favour UTF-8 where they outnumber
// the code page's by kUtf8Outnumbers, unless a contrary one is sure; under
// Windows-932, whose kanji before a Cyrillic letter reads as one UTF-8
// character and an ASCII letter ("霍е" as "跄u"), by
// kUtf8OutnumbersWindows932. Under a single-byte code page the cells against
// UTF-8 still count kFarOutweighs each. A cell that surely favours the code
// page is no chance (UTF-8's reading holds what no one types): where none
// surely favours UTF-8, more cells lean to the code page (under a double-byte
// one, or more clearly: its close calls lean by chance) and its clear ones
// outnumber UTF-8's by kCodePageSureOutnumbers (the sure one counting
// kSureCellEvidence), they take the file.
TEST(WeighedReadings, ClearCellsThatOutnumberChanceContraryOnesTakeTheFile) {
    const struct {
        CodePage cp;
        int64_t forUtf8, forCodePage, sureForCodePage;
        bool close;
    } kCases[] = {
        {CodePage::Windows949, 5, 1, 0, false},  {CodePage::Gbk, 6, 2, 0, false},
        {CodePage::Big5, 3, 1, 0, false},        {CodePage::Windows932, 4, 1, 0, true},
        {CodePage::Windows932, 5, 1, 0, false},  {CodePage::Windows949, 2, 1, 0, true},
        {CodePage::Gbk, 3, 2, 0, true},          {CodePage::Windows949, 5, 1, 1, true},
        {CodePage::Windows1252, 5, 1, 0, true},  {CodePage::Windows949, 1, 6, 0, true},
        {CodePage::Big5, 1, 7, 0, false},        {CodePage::Gbk, 2, 8, 0, false},
        {CodePage::Windows1256, 1, 5, 0, false}, {CodePage::Windows1251, 2, 5, 0, true},
        {CodePage::Windows1251, 2, 6, 0, false}, {CodePage::Big5, 2, 7, 0, true},
        {CodePage::Windows1256, 3, 4, 1, false}, {CodePage::Windows1256, 3, 4, 0, true},
        {CodePage::Windows932, 2, 4, 1, false},  {CodePage::Windows1256, 4, 4, 1, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.cp) << ": " << c.forUtf8 << " for UTF-8, "
                                        << c.forCodePage << " for the code page, " << c.sureForCodePage << " sure");
        ReadingWeights w;
        w.cells = 10;
        w.utf8.clear = w.utf8.leaning = c.forUtf8;
        w.codePage.clear = w.codePage.leaning = c.forCodePage;
        w.codePage.sure = c.sureForCodePage;
        const ReadingChoice choice = ChooseReading(w, c.cp);
        EXPECT_EQ(choice.close, c.close);
        EXPECT_EQ(choice.utf8, c.forUtf8 > c.forCodePage);
    }
    // Beside a sure cell, more cells that lean to the code page take the
    // file under a double-byte code page too, though no more lean clearly.
    {
        ReadingWeights w;
        w.cells = 10;
        w.codePage.clear = w.codePage.sure = 1;
        w.codePage.leaning = 6;
        w.utf8.clear = 1;
        w.utf8.leaning = 2;
        const ReadingChoice choice = ChooseReading(w, CodePage::Windows932);
        EXPECT_FALSE(choice.close);
        EXPECT_FALSE(choice.utf8);
    }

    {
        test::ScopedLocale locale("ko_KR.UTF-8");
        std::vector<std::string> names = {"Kraków", "Reykjavík", "Noël", "Åsa", "¤ת"};
        ListFileReadings r;
        const std::string read = DecodeListFileBytes(NameFile(names), r);
        ASSERT_TRUE(r.both);
        EXPECT_TRUE(r.tookUtf8);
        EXPECT_FALSE(r.bothLikely);
        EXPECT_EQ(r.contrary, 1);
        EXPECT_EQ(read, NameFile(names));
        names = {"Kraków", "Reykjavík", "¤ת", "¤ש"};
        DecodeListFileBytes(NameFile(names), r);
        EXPECT_TRUE(r.bothLikely) << "two cells for UTF-8 and two against are a close call";
        EXPECT_EQ(r.contrary, 2);
    }

    // Files of ten cells that were asked about: UTF-8 letters beside signs
    // under zh_TW, three cells clearly for UTF-8 and none for Big5 beside
    // close calls both ways; a Windows-1256 export of letters beside signs,
    // two cells of which read as one UTF-8 letter ("آ¼2.5" as "¼2.5"). A
    // Windows-932 export of kanji beside Cyrillic letters, four cells of
    // which clearly favour UTF-8 ("霍е" reads "跄u"), is still asked about.
    const struct {
        const char* locale;
        CodePage cp;
        std::vector<std::string> names;
        bool exported;
        bool asked;
    } kFiles[] = {
        {"zh_TW.UTF-8",
         CodePage::Big5,
         {"100﹩ＴTSQ", "20§ýe", "Swiss 20 ศ￡", "ฦ￥1", "﹩ล", "﹩ห", "＿Ц＿", "￡تبں￡", "￡ｷｧｩ", "￥Ｐ"},
         false,
         false},
        {"ar_SA.UTF-8",
         CodePage::Windows1256,
         {"Konkani 20 ذ¸", "Vincent 20 ة¼", "آ¼2.5", "أ¢5", "أ¹20", "ؤ‹", "ئ‘", "ت¥", "د¤20", "ظ±"},
         true,
         false},
        // Under a single-byte code page, an export whose code page's clear
        // cells outnumber UTF-8's by four: Windows-1255's of names
        // decorated with a sign (two of whose cells read as one UTF-8
        // letter, "Liberian Dollar ׀¹" as "Liberian Dollar й"). Under a
        // double-byte one, UTF-8 letters beside signs whose code page's
        // clear cells outnumber UTF-8's by five are asked about ("¹ر¹"
        // reads as Windows-949's syllables).
        {"he_IL.UTF-8",
         CodePage::Windows1255,
         {"Palauan", "Rwanda", "Konkani", "Old South Arabian", "Brunei", "Aleutian", "Regina ׳…",
          "Cuban Convertible Peso ־€", "Tashkent ׀¥", "Liberian Dollar ׀¹"},
         true,
         false},
        {"ko_KR.UTF-8",
         CodePage::Windows949,
         {"1¾س", "20¶س", "¡ ص", "¤Ň¤", "²Ğ²", "¹ر¹", "ק¼", "ک ¤", "뿇㎈", "ﾔ⒤5"},
         false,
         true},
        // Seeds 35 and 88 of the rates: a cell surely for the code page
        // ("ح¾" reads as a Greek question mark, which normalisation
        // replaces; "魏假┻" as "鰘" and a character of the private use
        // area), none surely for UTF-8.
        {"ar_SA.UTF-8",
         CodePage::Windows1256,
         {"Guadeloupe 2.5 ر€", "Hebrew 5 ط©", "آ¤2.5", "آ§100", "آ¼2.5", "ح¾", "خ±", "د”", "د™", "ذ¥5"},
         true,
         false},
        {"ja_JP.UTF-8",
         CodePage::Windows932,
         {"魏假┻", "盧堤￠", "魏僻⑩", "繚織羸》", "盧懷￠", "站懈§", "莊態：", "邱雁＄", "繪簡㎎", "驕藩⑳"},
         true,
         false},
        // Under a double-byte code page close calls lean by chance: a cell
        // surely for the code page ("道森" reads as an Armenian letter glued
        // to an N'Ko one) outweighs three that lean to UTF-8 only so ("劉龍"
        // reads as two Hebrew letters).
        {"ko_KR.UTF-8",
         CodePage::Windows949,
         {"劉龍", "Tsonga", "Yao", "Yiddish", "Hatran", "迦納", "道森", "Rothera", "Aqtau", "努克"},
         true,
         false},
        {"ja_JP.UTF-8",
         CodePage::Windows932,
         {"Club 霍е", "站Л", "笨Ф", "笨疏", "笨芭", "罐д", "莎д B", "邱售 B", "陷穆", "霍仇"},
         true,
         true},
    };
    for (const auto& f : kFiles) {
        SCOPED_TRACE(f.locale);
        test::ScopedLocale locale(f.locale);
        const std::string file = NameFile(f.names);
        ListFileReadings r;
        const std::string read = DecodeListFileBytes(f.exported ? EncodeText(file, f.cp) : file, r);
        ASSERT_TRUE(r.both);
        EXPECT_EQ(r.bothLikely, f.asked);
        if (!f.asked) {
            EXPECT_EQ(r.tookUtf8, !f.exported);
            EXPECT_TRUE(read == file);
        }
    }
}

// Whether a file of `names`, in UTF-8 or as exported, is read as written
// with no question, or asked with what was written offered first.
struct WrittenOrAsked {
    bool right = false;  // read as written with no question
    bool asked = false;
    bool writtenFirst = false;  // what was written is offered first (or taken)
};
WrittenOrAsked ReadNames(const std::vector<std::string>& names, bool exported) {
    const std::string file = NameFile(names);
    ListFileReadings r;
    const std::string read = DecodeListFileBytes(exported ? EncodeText(file, SystemCodePage()) : file, r);
    return {read == file && !r.bothLikely, r.bothLikely, read == file};
}

// A file of the one cell `cell` under `locale`, in UTF-8 or as exported:
// read as written or asked about, what was written offered first.
void ExpectWrittenOrAskedWrittenFirst(const char* locale, const std::string& cell, bool exported) {
    SCOPED_TRACE(std::string(locale) + " " + cell + (exported ? " (export)" : ""));
    test::ScopedLocale scoped(locale);
    const WrittenOrAsked r = ReadNames({cell}, exported);
    EXPECT_TRUE(r.right || r.asked) << "read wrongly with no question";
    EXPECT_TRUE(r.writtenFirst);
}

// Accented letters and signs of UTF-8 beside a word's ASCII letters read
// under a double-byte code page as one ideograph or syllable among them
// ("Mondovì" reads "Mondov穫" in Big5, "Mondov챙" in Windows-949), which
// text typed in the code page seldom holds: lists of real accented names are
// read as UTF-8, and a cell alone, asked about, offers UTF-8 first.
TEST(WeighedReadings, AccentedNamesInUtf8AreReadAsWrittenUnderDoubleByteCodePages) {
    const std::vector<std::vector<std::string>> lists = {
        {"Mondovì", "Cantù", "Forlì", "Cefalù", "Canicattì", "Niccolò", "Città di Castello", "Lunedì", "Martedì",
         "Mercoledì"},
        {"Élodie", "Hélène", "Jérôme", "François", "Gaëlle", "Chloé", "Noël", "Béatrice", "Cécile", "Amélie"},
        {"José", "María", "Andrés", "Peña", "Carlos", "Juan", "Lucía", "Pedro", "Luis", "Ana"},
    };
    for (const char* locale : {"zh_TW.UTF-8", "ko_KR.UTF-8", "zh_CN.UTF-8", "ja_JP.UTF-8"}) {
        test::ScopedLocale scoped(locale);
        for (const auto& names : lists) {
            SCOPED_TRACE(std::string(locale) + " " + names[0]);
            EXPECT_TRUE(ReadNames(names, false).right);
        }
        for (const char* cell : {"Mondovì", "Cantù", "perché", "codé par", "Müller", "Café"}) {
            SCOPED_TRACE(std::string(locale) + " " + cell);
            EXPECT_TRUE(ReadNames({cell}, false).writtenFirst);
        }
    }
}

// A cell whose two readings are both text somebody could write is asked
// about, what was written offered first: a UTF-8 sign glued to a number or
// a word ("700µs", which reads "700繕s" in Big5, "Maman✓", which reads
// "Mamanâœ“" in Windows-1252), or a symbol or number of Latin-1 beside a
// capitalised word at the cell's edge, of a name of one word or more ("Zone
// ²", which reads "Zone 簡" in Big5, "² SignWriting" "Β² SignWriting" and
// "² Grzegorz Kowalczyk" "Β² Grzegorz Kowalczyk" in Windows-1253, "Alpha
// ВЅ" in Windows-1251, "Kanal ﾂｹ" in Windows-932), or a raised digit after a
// word in
// capitals that Windows-949 reads as one syllable after it ("CH ³" reads
// "CH 쨀"). The code page's own exports of an abbreviation beside one
// ideograph or syllable, whose bytes are such a sign in UTF-8, offer the code
// page first ("TG 짤" reads "TG ©", "糧 HQ" "³ HQ", "TG 鲁" "TG ³"). Words of
// an alphabet Big5 lacks read there as its second-level ideographs, which
// names seldom hold ("нд" reads "郇迡"), and so do UTF-8's characters of
// three bytes that Windows-932 reads as a kanji glued to a half-width
// katakana ("㉳" reads "繪ｳ", "苏平" "闍丞ｹｳ") or as kanji beside a sign
// ("鵝灣" reads "魴晉▲"), and Greek it reads as
// half-width katakana every other one of which is "ﾎ" ("ένα" reads
// "ﾎｭﾎｽﾎｱ"), Windows-949 as its signs among syllables
// and hanja ("谢奴" reads "瘟℡Ⅴ", a symbol glued inside a name: "谢平" reads
// "瘟℡뭄") or syllables beyond KS X 1001 ("东京"
// reads "訝쒍벵"), GBK as ideographs of GB2312's second
// level ("몽골" reads "氇疥敞"): UTF-8 comes first. So does a raised letter
// after a number that a single-byte code page reads as a letter glued to the
// number and two more characters ("100ᵓ" reads "100áµ“"), and a unit's
// letter after its prefix that it reads as a capital glued to a sign ("MΩ"
// reads "MÎ©"), and a letter it reads as two letters no one language writes
// together beside a word ("şase" reads "ÅŸase", "μA" "ÎĽA" in
// Windows-1250), and a sign of Latin-1 glued before a word, which it reads
// as a letter of another alphabet glued through a sign to the word ("³Bikol"
// reads "Β³Bikol" in Windows-1253), or a Latin one before a capitalised word
// ("®Saho" reads "Â®Saho" in Windows-1254), and a capital that begins a word, which
// it reads as two capitals ("Čadas" reads "ÄŒadas"). So does an accented
// letter inside a word of a name of more words, which a double-byte code page
// reads as one of its characters glued inside the word ("Río Branco" reads
// "R穩o Branco" in Big5), or at the start of a word that another follows
// ("Wallis és Futuna" reads "Wallis 챕s Futuna" in Windows-949), but not in
// a code of one word ("B聽s"). An export of an
// ideograph between ASCII letters or digits that reads as a raised letter
// inside a word ("H夆Ph" reads "HʰPh"), or as a sign of Latin-1 nobody
// writes between letters and digits ("7漏y5" reads "7©y5", "4竄0" "4«0",
// "rK짰3" "rK®3"), offers the code page first. Under a single-byte code
// page, where neither reading is clearly the lighter, the one that holds
// no sign nobody types comes first, though UTF-8's holds a character the
// data file cannot hold ("Avestan㎎" reads "Avestanمژژ" in Windows-1256,
// "FM×£" "FMף" in UTF-8). A word of a capital and a small letter beyond
// ASCII that another word follows is a capitalised word's, though a
// single-byte code page reads it as two capitals glued to a sign ("Dé
// Luain" reads "DÃ© Luain" in Windows-1252); a word of two capitals and a
// sign alone is the code page's ("OÄ•"). Greek writes the tonos on a
// capital that begins a word of small letters ("Ήλιος") and on a capital
// alone ("Ό"), not after another capital: "Ŀ" reads "ΔΏ" in Windows-1253.
// A spacing accent stands inside no word: "㎸" reads "ćˇø" in
// Windows-1257, "∈∈" "âˆˆâˆˆ" in Windows-1254. A reading that alone holds a
// sure sign comes second however light: "WkﾐｬRS" reads "WkЬRS" in UTF-8, a
// Cyrillic letter inside an ASCII word. Big5's characters at the lead E2 read in UTF-8 as editorial marks
// nobody types ("漈㎜" as "⸢P"); Thai letters picked at random for a code
// stay the code page's ("A ะฆ A"). Windows-932's "竊④" reads "ↇC" in UTF-8,
// an early form of a Roman numeral that no code page holds. A raised letter
// glued to a letter or two is a code's ideograph ("o妘" reads "oʳ" in Big5),
// not an ordinal's or an abbreviation's ("Latgalianʳ", "1ʳᵉ"). A letter no
// single-byte code page holds glued to a word is no accented name's, as
// "Mondovì" is: Big5's "Team襲" reads "Teamŧ". The spacing circumflex and
// caron of the single-byte code pages are signs, as their other spacing
// accents are, though Unicode counts them among letters: "月" reads "æœˆ"
// in Windows-1254, a word of two letters and a sign, the form UTF-8 takes.
// Mathematics' brackets are no name's: Windows-932's "竚客" reads "⌋q".
TEST(WeighedReadings, WhatWasWrittenIsOfferedFirst) {
    const struct {
        const char* locale;
        const char* cell;
        bool exported = false;
    } cases[] = {
        {"zh_TW.UTF-8", "700µs"},
        {"zh_TW.UTF-8", "«Team 4»"},
        {"zh_CN.UTF-8", "±817 Link 42"},
        {"fr_FR.UTF-8", "Maman✓"},
        {"de_DE.UTF-8", "Mama✓"},
        {"zh_TW.UTF-8", "½ Club"},
        {"zh_TW.UTF-8", "Zone ²"},
        {"ko_KR.UTF-8", "Zone ©"},
        {"ko_KR.UTF-8", "½ Dad"},
        {"ru_RU.UTF-8", "Alpha ½"},
        {"th_TH.UTF-8", "½ Work"},
        {"ja_JP.UTF-8", "Kanal ¹"},
        {"ko_KR.UTF-8", "CH ³"},
        {"ko_KR.UTF-8", "FM ²"},
        {"ko_KR.UTF-8", "TG 짤", true},
        {"ko_KR.UTF-8", "HQ 짹", true},
        {"zh_TW.UTF-8", "糧 HQ", true},
        {"zh_CN.UTF-8", "TG 鲁", true},
        {"zh_TW.UTF-8", "尹强"},
        {"zh_TW.UTF-8", "满语"},
        {"zh_TW.UTF-8", "寿永"},
        {"zh_TW.UTF-8", "몽골"},
        {"zh_TW.UTF-8", "방기"},
        {"zh_TW.UTF-8", "韁繕聾聾", true},
        {"zh_TW.UTF-8", "нд"},
        {"zh_TW.UTF-8", "п.н.е."},
        {"zh_TW.UTF-8", "жүз"},
        {"zh_TW.UTF-8", "ש״ץ"},
        {"zh_TW.UTF-8", "ר״ת"},
        {"zh_TW.UTF-8", "H夆Ph", true},
        {"zh_TW.UTF-8", "9豸i", true},
        {"ko_KR.UTF-8", "Ks苛w", true},
        {"ja_JP.UTF-8", "㉳"},
        {"ja_JP.UTF-8", "1㉻"},
        {"ja_JP.UTF-8", "220ᶭ"},
        {"de_DE.UTF-8", "100ᵓ"},
        {"pl_PL.UTF-8", "4.7ᵗ"},
        {"lt_LT.UTF-8", "1ᵗ"},
        {"th_TH.UTF-8", "220ᶱ"},
        {"ko_KR.UTF-8", "谢奴"},
        {"ko_KR.UTF-8", "罨枠"},
        {"zh_CN.UTF-8", "몽골"},
        {"zh_CN.UTF-8", "칸쿤"},
        {"pl_PL.UTF-8", "100MΩ"},
        {"de_DE.UTF-8", "Ga 1000GΩ"},
        {"lt_LT.UTF-8", "4.7 kΩ"},
        {"ja_JP.UTF-8", "苏平"},
        {"ja_JP.UTF-8", "苏苏语"},
        {"ja_JP.UTF-8", "ένα"},
        {"ko_KR.UTF-8", "平壤"},
        {"ko_KR.UTF-8", "段壬"},
        {"ko_KR.UTF-8", "謨鳳"},
        {"pl_PL.UTF-8", "5 μA"},
        {"pl_PL.UTF-8", "100 μL"},
        {"de_DE.UTF-8", "şase sute"},
        {"lt_LT.UTF-8", "Illes Fèroe"},
        {"lt_LT.UTF-8", "Cúimicis"},
        {"ja_JP.UTF-8", "鵝灣"},
        {"ja_JP.UTF-8", "莊偉"},
        {"ja_JP.UTF-8", "佐々木", true},
        {"ja_JP.UTF-8", "東京★", true},
        {"zh_CN.UTF-8", "7漏y5", true},
        {"zh_TW.UTF-8", "0礎w", true},
        {"ko_KR.UTF-8", "qx짢9", true},
        {"zh_TW.UTF-8", "25°C"},
        {"zh_TW.UTF-8", "3µm"},
        {"zh_CN.UTF-8", "col·lecció"},
        {"ko_KR.UTF-8", "东京"},
        {"ko_KR.UTF-8", "泰国"},
        {"ko_KR.UTF-8", "＝﹩"},
        {"el_GR.UTF-8", "³Bikol"},
        {"ar_SA.UTF-8", "¹Norway"},
        {"el_GR.UTF-8", "²Grzegorz"},
        {"el_GR.UTF-8", "Ω²Team", true},
        {"el_GR.UTF-8", "² Ana Lee"},
        {"ar_SA.UTF-8", "Big Zone ³"},
        {"zh_TW.UTF-8", "½ Club Night"},
        {"tr_TR.UTF-8", "Čadas"},
        {"de_DE.UTF-8", "Čatamas"},
        {"ko_KR.UTF-8", "谢平"},
        {"ko_KR.UTF-8", "谢峡"},
        {"ja_JP.UTF-8", "牟吱㍊㍊"},
        {"zh_TW.UTF-8", "竡群"},
        {"zh_CN.UTF-8", "簡簡"},
        {"zh_TW.UTF-8", "Süd-Ndebele"},
        {"zh_TW.UTF-8", "Río Branco"},
        {"zh_TW.UTF-8", "B聽s", true},
        {"zh_TW.UTF-8", "4竄0", true},
        {"ko_KR.UTF-8", "rK짰3", true},
        {"ar_SA.UTF-8", "Avestan㎎"},
        {"lt_LT.UTF-8", "Cayman΅"},
        {"de_DE.UTF-8", "FM×£", true},
        {"de_DE.UTF-8", "Dé Luain 4 Nollaig 2006"},
        {"pl_PL.UTF-8", "Dé hAoine"},
        {"pl_PL.UTF-8", "OÄ•", true},
        {"el_GR.UTF-8", "Ŀ 20²"},
        {"el_GR.UTF-8", "ں ¨"},
        {"el_GR.UTF-8", "Ήλιος", true},
        {"el_GR.UTF-8", "ΆΡΗΣ Ό", true},
        {"th_TH.UTF-8", "A ะฆ A", true},
        {"zh_TW.UTF-8", "Guinea 100 漈㎜", true},
        {"zh_TW.UTF-8", "c堿漈席P", true},
        {"ja_JP.UTF-8", "Betawi 100 竊④", true},
        {"zh_TW.UTF-8", "o妘", true},
        {"zh_TW.UTF-8", "zd芄", true},
        {"ko_KR.UTF-8", "bf苛", true},
        {"zh_TW.UTF-8", "Team襲", true},
        {"zh_TW.UTF-8", "Mom优", true},
        {"zh_TW.UTF-8", "nb妢隞槓9", true},
        {"tr_TR.UTF-8", "月"},
        {"ar_SA.UTF-8", "Hakka✈"},
        {"pl_PL.UTF-8", "Italian✡"},
        {"ja_JP.UTF-8", "竚客", true},
        {"ja_JP.UTF-8", "三十"},
        {"ja_JP.UTF-8", "肖危"},
        {"ja_JP.UTF-8", "평양"},
        {"zh_CN.UTF-8", "Gujarati 47Ωm"},
        {"zh_CN.UTF-8", "Telugu 220Ωcm"},
        {"zh_TW.UTF-8", "Nauru µm"},
        {"ko_KR.UTF-8", "10 µm"},
        {"zh_CN.UTF-8", "47 µg"},
        {"zh_TW.UTF-8", "繕A DMR", true},
        {"ko_KR.UTF-8", "2.2MΩ"},
        {"zh_CN.UTF-8", "1000 GΩ"},
        {"zh_CN.UTF-8", "Club X惟", true},
        {"zh_TW.UTF-8", "н.е."},
        {"zh_TW.UTF-8", "б. з."},
        {"zh_TW.UTF-8", "No3郇.", true},
        {"zh_TW.UTF-8", "Dé Sathairn 19 Samhain 2005"},
        {"ja_JP.UTF-8", "Dé Luain 25 Nollaig 2000"},
        {"ko_KR.UTF-8", "Chile﹤﹤"},
        {"zh_TW.UTF-8", "Livonian⤵Erzya"},
        {"zh_CN.UTF-8", "Thailand⤴Islands"},
        {"ja_JP.UTF-8", "v笙舟r8", true},
        {"ja_JP.UTF-8", "美國"},
        {"ko_KR.UTF-8", "丹麥"},
        {"zh_CN.UTF-8", "冰島"},
        {"ja_JP.UTF-8", "邱句普", true},
        {"zh_TW.UTF-8", "贾强"},
        {"zh_TW.UTF-8", "纽约"},
        {"ja_JP.UTF-8", "štvrtok 29. decembra 2005"},
        {"ja_JP.UTF-8", "åttifire"},
        {"ja_JP.UTF-8", "j3ﾃｽGU", true},
        {"zh_TW.UTF-8", "Latgalianʳ"},
        {"ko_KR.UTF-8", "1ʳᵉ"},
        {"lt_LT.UTF-8", "㎸"},
        {"lt_LT.UTF-8", "㎿ Guinea ㎿"},
        {"ja_JP.UTF-8", "WkﾐｬRS", true},
        {"tr_TR.UTF-8", "㈌ Norway ㈌"},
        {"tr_TR.UTF-8", "∈∈ Palau"},
        {"el_GR.UTF-8", "² SignWriting"},
        {"zh_TW.UTF-8", "Turks- és Caicos-szigetek"},
        {"zh_TW.UTF-8", "üks tuhat kakssada neliteist"},
        {"ko_KR.UTF-8", "Wallis és Futuna"},
        {"zh_CN.UTF-8", "trei sute treizeci şi patru"},
        {"ja_JP.UTF-8", "šest set jeden"},
    };
    for (const auto& c : cases) ExpectWrittenOrAskedWrittenFirst(c.locale, c.cell, c.exported);
}

// A UTF-8 reading of two ideographs or syllables of the national sets'
// commonest is seldom an export's ("三十" is offered as written, above), but
// not where kana and Hangul stand side by side: Windows-932's "縺壌続" reads
// "く둱", which nobody writes, and its export is offered first.
TEST(WeighedReadings, KanaBesideHangulIsNoCommonWord) {
    test::ScopedLocale locale("ja_JP.UTF-8");
    EXPECT_TRUE(ReadNames({"縺壌続", "緕膿"}, true).writtenFirst);
}

// A Windows-932 export of letter-sign cells whose UTF-8 reading holds an
// early form of a Roman numeral ("竊④" reads "ↇC"), a sign nobody types, is
// read as written.
TEST(WeighedReadings, AnEarlyRomanNumeralIsNoLetter) {
    test::ScopedLocale locale("ja_JP.UTF-8");
    EXPECT_TRUE(ReadNames({"Betawi 100 竊④", "languages 20 ﾖ⑲", "ﾏ；"}, true).right);
}

// So are the dialectologists' letters: a Big5 export of letter-sign cells
// whose UTF-8 reading holds one ("磠﹩" reads "ꭢL") offers what was written
// first.
TEST(WeighedReadings, ADialectologistsLetterIsNoTypedName) {
    test::ScopedLocale locale("zh_TW.UTF-8");
    EXPECT_TRUE(ReadNames({"Susu 2.5 瘞︵", "瞏￡5", "磠﹩"}, true).writtenFirst);
}

// The micro sign glued to a letter beyond ASCII is no word's: Big5's
// ideographs whose bytes make it read so in UTF-8 with their neighbours
// ("繕蠕簷" reads "µįò"), and so do UTF-8's signs in Windows-1252 ("∵∵"
// reads "âˆµâˆµ", "➵" "âžµ"). A list of Big5 exports holding such a name is
// read as written, a cell of such signs offers what was written first, and
// a unit's letters glued to it are still a unit's ("μµ" of a Windows-1253
// export, "3µm").
TEST(WeighedReadings, TheMicroSignGluedToAnAccentedLetterIsNoTypedWord) {
    {
        test::ScopedLocale locale("zh_TW.UTF-8");
        EXPECT_TRUE(ReadNames({"霽職繒", "繕蠕簷", "Chinook Jargon", "簡蘊鑑", "驍矇贏羅", "Nepalese Rupee", "蘇耀禱",
                               "Goose Bay", "蠕籠穢", "Selayar"},
                              true)
                        .right);
    }
    const struct {
        const char* locale;
        const char* cell;
        bool exported = false;
    } cases[] = {
        {"de_DE.UTF-8", "Gilaki ∵∵"},
        {"de_DE.UTF-8", "100➵"},
        {"el_GR.UTF-8", "μµµ", true},
        {"zh_TW.UTF-8", "3µm"},
    };
    for (const auto& c : cases) ExpectWrittenOrAskedWrittenFirst(c.locale, c.cell, c.exported);
}

// Korean glues its syllables to hanja, but only the 2,350 it writes: a
// Hangul syllable beyond them after an ideograph is the form a Windows-932
// export of Chinese names decorated with full-width signs takes in UTF-8
// ("魏廷￥" reads "鰒쁏"), once read as UTF-8 with no question: a sure sign,
// so that a name of such a cell alone is read as written ("魏懦魔" reads
// "鰜햂"). Nor before an ideograph Windows-949 lacks: its own characters read
// so, split across their bytes ("癒ζУ" reads "먥欵"). Any syllable after an
// ideograph is odd where the code page holds no Hangul: such exports read as
// one of the 2,350 too ("魏肥￠" reads "鰔쁑"), and a list of four was read as
// UTF-8 with no question. Korean text in UTF-8 with its hanja is still read
// as written.
TEST(WeighedReadings, AHangulSyllableNobodyWritesAfterAnIdeographIsNoTypedName) {
    ExpectRightOrAsked("ja_JP.UTF-8",
                       {"Muscat", "魏廷￥", "邱珠￥", "魏夜､､", "Occitan", "Tokelau", "驍藩⑰", "Western Panjabi",
                        "Comoro", "Cocos (Keeling) Islands"},
                       true);
    ExpectRightOrAsked("ja_JP.UTF-8",
                       {"Kamchatka", "鄂帛㍼", "Aramaic", "Lingala", "魏肥￠", "魏牙＄", "Yemeni Rial",
                        "Ukrainian Hryvnia", "陋疲￡", "Anatolian Hieroglyphs"},
                       true);
    {
        test::ScopedLocale locale("ja_JP.UTF-8");
        EXPECT_TRUE(ReadNames({"魏懦魔"}, true).right);
    }
    ExpectRightOrAsked("ko_KR.UTF-8", {"癒ζУ"}, true);
    test::ScopedLocale locale("ko_KR.UTF-8");
    EXPECT_TRUE(ReadNames({"大韓民國의", "서울特別市", "金大中", "漢字와 한글"}, false).right);
}

// A small ASCII letter alone after a CJK character, no other letter after
// it, is the form a double-byte character whose trail byte is a small letter
// takes in UTF-8 ("魏映" of Windows-932 reads "鰉f", "妢隞槓9" of Big5
// "ʷ仺b9"): a list of ten such exports of Chinese names was asked about.
// Capitals stand so in names, and ASCII words after ideographs go on.
TEST(WeighedReadings, ASmallLetterAloneAfterACjkCharacterIsNoTypedWord) {
    test::ScopedLocale locale("ja_JP.UTF-8");
    EXPECT_TRUE(
        ReadNames({"魏冶盛", "魏皮牡", "魏瓢", "邱冕", "盧融", "罌織", "罌聾", "諷殃", "邱徠", "魏映"}, true).right);
    EXPECT_TRUE(ReadNames({"東京A", "大阪B", "卡拉OK", "好的ok", "第3版a1"}, false).right);
}

// Files of ten cells once read the wrong way with no question: a Windows-1250
// export of words of three accented letters beside ASCII capitals, whose
// bytes read as one CJK character, Hangul syllable or sign each in UTF-8
// ("ěťž" as "읞", "ížł" as the old jamo "ힳ", "ďżš" as the half-width letter
// "ￚ": Hangul no code page holds, which nobody types); a GBK export of
// ideographs beside signs, three of which read as an ideograph in UTF-8, two
// of those followed by the "|" that parts a cell's members and ends the
// cell ("鏉﹟" reads "杩|": an empty member nobody types).
TEST(WeighedReadings, ExportsOfWordsAndIdeographsReadAsLoneCharactersInUtf8AreNotTakenAsUtf8) {
    ExpectRightOrAsked("pl_PL.UTF-8",
                       {"DMR ďąś HQ", "DMR ěťž", "DMRHQ ćťť", "FM ížł G", "R FM ďżš", "Radio Čą TV", "TG ęťś G",
                        "TV Ďź", "ćłś HQ G", "ćłż DMR"},
                       true);
    ExpectRightOrAsked("zh_CN.UTF-8",
                       {"Blissymbols 100 鍛€", "Mende 100 鏉﹟", "Tumbuka 5 绀▅", "浒€", "猸﹍20", "皎￥5", "鎬↘1",
                        "锞﹖", "闂﹙", "霟€20"},
                       true);
}

// The "|" that parts a cell's members is a trail byte of Big5, GBK and
// Windows-932; where their export's last character has one, its UTF-8
// reading ends the cell in "|", an empty member, which no one types
// ("簾|" of Big5's "蝪魯", "⋚|" of Windows-932's "站嘶"): files of ten
// Japanese names exported in Big5 and Chinese names in Windows-932, once
// asked about, are read as written, and the "|" weighs only at a cell's end.
TEST(WeighedReadings, AnEmptyMemberAtACellsEndIsNoTypedName) {
    const struct {
        const char* locale;
        std::vector<std::string> names;
    } files[] = {
        {"zh_TW.UTF-8", {"蝮屠", "霈悠", "蝪魯", "蝟各", "謔稚", "諤登", "諤淳", "諡術", "窶泳", "苳襲"}},
        {"ja_JP.UTF-8", {"魏液", "站嘶", "魏卯", "邱僧", "莊姥", "魏珊", "邱舟", "邱忘", "魏邦", "缺蟹"}},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.locale);
        test::ScopedLocale locale(f.locale);
        EXPECT_TRUE(ReadNames(f.names, true).right);
    }
    test::ScopedLocale locale("zh_CN.UTF-8");
    const auto lean = [](const std::string& cell) {
        const std::string file = EncodeText(NameFile({cell}), CodePage::Gbk);
        size_t firstHigh = 0;
        while (static_cast<unsigned char>(file[firstHigh]) < 0x80) ++firstHigh;
        return WeighReadings(file, firstHigh, CodePage::Gbk).lean;
    };
    EXPECT_LT(lean("Mende 鏉﹟"), lean("Mende 鏉﹟ B"));
}

// The program's own exports of a name decorated with a doubled sign or two
// symbols, whose bytes read as one ideograph or syllable in UTF-8 ("Café€€"
// reads "Caf退" and would be stored "Caf?", "Ivan μ©®" "Ivan 쩮"), of a
// capital glued to a sign inside a word ("SAN JOSÉ†Echo" reads
// "SAN JOSɆEcho", "MAMĂ†Ana" "MAMÆAna"), at the end of a word in capitals
// ("CASĂ…" reads "CASÅ") or before a number ("Д№5" reads "Ĺ5"), are read as
// written or asked, what was written offered first, alone and after five
// ASCII rows.
TEST(WeighedReadings, ExportsOfDecoratedNamesAreReadAsWrittenOrAsked) {
    const struct {
        const char* locale;
        const char* cell;
    } cases[] = {
        {"es_ES.UTF-8", "Café€€"},      {"es_ES.UTF-8", "René••"},        {"es_ES.UTF-8", "Café††"},
        {"es_ES.UTF-8", "Papá††"},      {"es_ES.UTF-8", "Mamá‡‡"},        {"lt_LT.UTF-8", "Kelionė°°"},
        {"lt_LT.UTF-8", "Kelionė²²"},   {"cs_CZ.UTF-8", "Spojení••"},     {"ro_RO.UTF-8", "Cabană±±"},
        {"pl_PL.UTF-8", "pobekiwać‡‡"}, {"fr_FR.UTF-8", "SAN JOSÉ†Echo"}, {"fr_FR.UTF-8", "É„a"},
        {"fr_FR.UTF-8", "È½n"},         {"ko_KR.UTF-8", "臍˚"},           {"ko_KR.UTF-8", "靜˚"},
        {"ko_KR.UTF-8", "劑…2.5"},      {"he_IL.UTF-8", "Adangme ״£"},    {"fr_FR.UTF-8", "CAFÉ™Bar"},
        {"ro_RO.UTF-8", "CASĂ…"},       {"ro_RO.UTF-8", "BUNICĂ†"},       {"ro_RO.UTF-8", "MAMĂ†Ana"},
        {"ru_RU.UTF-8", "Д№5"},         {"el_GR.UTF-8", "Ivan μ©®"},
    };
    for (const auto& c : cases) {
        test::ScopedLocale locale(c.locale);
        for (const bool afterAscii : {false, true}) {
            SCOPED_TRACE(std::string(c.locale) + " " + c.cell + (afterAscii ? " after five ASCII rows" : ""));
            std::vector<std::string> names;
            if (afterAscii)
                for (const char* plain : {"Base", "Mobile 1", "Mobile 2", "Relay", "Club"}) names.push_back(plain);
            names.push_back(c.cell);
            const WrittenOrAsked r = ReadNames(names, true);
            EXPECT_TRUE(r.right || r.asked) << "read wrongly with no question";
            EXPECT_TRUE(r.writtenFirst);
        }
    }
    // Short words so decorated read as lone ideographs, which no cell of the
    // file contradicts: four of them among ten names are still asked about.
    test::ScopedLocale locale("ru_RU.UTF-8");
    const WrittenOrAsked r = ReadNames(
        {"Nauru", "Sanskrit", "и€€", "Belarusian Ruble", "йї±", "йі‡", "и••", "Tirhuta", "Khotanese", "Nepali"}, true);
    EXPECT_TRUE(r.right || r.asked) << "four lone ideographs read with no question";
}

// Letters no code page holds whole that languages write inside words: Dutch's
// "ĳ" (its letter "ij" as one character) and Vietnamese's "ĩ" and "ũ". Lists
// of such names in UTF-8 are read as written under any code page, though a
// single-byte one reads each as a capital glued to a sign ("prĳs" reads
// "prÄ³s" in Windows-1252, "Vĩnh" "VÄ©nh"). Beside no ASCII letter of a word
// the letter is as rare as elsewhere: the code page's exports whose bytes
// read so ("Δ³" reads "ĳ" in Windows-1253, "Å¨" "Ũ" in Windows-1254, GBK's
// "始牟f" "ʼĲf") offer the code page first.
TEST(WeighedReadings, LettersWrittenInsideWordsOnlyReadAsWrittenThere) {
    const std::vector<std::vector<std::string>> lists = {
        {"Rĳnmond", "Nĳmegen", "Ĳsselmeer", "Wĳk bĳ Duurstede", "Bĳlmer", "Rĳswĳk"},
        {"Hà Tĩnh", "Vĩnh Long", "Mũi Né", "Vũng Tàu", "Tĩnh Gia", "Cũ Chi"},
    };
    for (const char* locale :
         {"de_DE.UTF-8", "pl_PL.UTF-8", "tr_TR.UTF-8", "vi_VN.UTF-8", "ru_RU.UTF-8", "zh_TW.UTF-8", "ko_KR.UTF-8"}) {
        test::ScopedLocale scoped(locale);
        for (const auto& names : lists) {
            SCOPED_TRACE(std::string(locale) + " " + names[0]);
            EXPECT_TRUE(ReadNames(names, false).right);
        }
    }
    const struct {
        const char* locale;
        const char* cell;
    } exports[] = {
        {"el_GR.UTF-8", "Buriat 20 Δ³"}, {"el_GR.UTF-8", "Δ²5"}, {"tr_TR.UTF-8", "Italian 5 Å¨"},
        {"ar_SA.UTF-8", "Afar 5 إ¨"},    {"ar_SA.UTF-8", "إ¨"},  {"ar_SA.UTF-8", "Uzbek 2.5 ؤ¨"},
        {"zh_CN.UTF-8", "始牟f"},
    };
    for (const auto& c : exports) ExpectWrittenOrAskedWrittenFirst(c.locale, c.cell, true);
}

// Subscript digits after a formula's letters, brackets or digits ("CO₂",
// "Ca(OH)₂") are written there as a unit after a number is, though a
// single-byte code page reads each as three signs glued to the letters
// ("Kâ‚‚COâ‚ƒ" in Windows-1252): formulas in UTF-8, alone or among words,
// are read as written.
TEST(WeighedReadings, FormulasWithSubscriptDigitsReadAsWritten) {
    const struct {
        const char* locale;
        std::vector<std::string> names;
    } cases[] = {
        {"tr_TR.UTF-8", {"OF₂"}},
        {"tr_TR.UTF-8", {"CF₄"}},
        {"tr_TR.UTF-8", {"Li₂SeO₄"}},
        {"ar_SA.UTF-8", {"C₃H₇NO₂S"}},
        {"ar_SA.UTF-8", {"inalliable", "F₂S₂"}},
        {"vi_VN.UTF-8", {"CsBrO₂", "avarice"}},
        {"pl_PL.UTF-8", {"H₂", "honnepon", "Westein", "secondair", "opsier"}},
        {"de_DE.UTF-8", {"non-sens", "sans-le-sou", "immodifiable", "K₂CO₃", "usant"}},
        {"ru_RU.UTF-8", {"H₂O", "CO₂", "Ca(OH)₂", "C₆H₁₂O₆", "Fe₂O₃"}},
    };
    for (const auto& c : cases) {
        test::ScopedLocale scoped(c.locale);
        SCOPED_TRACE(std::string(c.locale) + " " + c.names[0]);
        EXPECT_TRUE(ReadNames(c.names, false).right);
    }
}

// Words of a Latin alphabet in UTF-8 alone in a file are offered as written
// first under Big5 and Windows-949, where their accented letters read as
// ideographs or syllables glued to the word's ASCII letters ("Déby" reads
// "D矇by" in Big5, "Tamáš" "Tam찼큄" in Windows-949): two or more accented
// letters side by side there or in one word ("Máté"), one of Latin-1 after
// an ASCII letter under Big5. Exports of one character of the code page
// among a few ASCII letters are as often so: one of Windows-949 alone, or
// one of Big5 beside a digit or before a capital, still offer the code page
// first.
TEST(WeighedReadings, ShortAccentedWordsOfferWhatWasWrittenFirstUnderBigFiveAndWindows949) {
    const struct {
        const char* locale;
        const char* cell;
        bool exported;
    } cases[] = {
        {"zh_TW.UTF-8", "Déby", false},
        {"zh_TW.UTF-8", "Ríos", false},
        {"zh_TW.UTF-8", "qué", false},
        {"zh_TW.UTF-8", "piè", false},
        {"zh_TW.UTF-8", "Jóni", false},
        {"ko_KR.UTF-8", "Tamáš", false},
        {"ko_KR.UTF-8", "najvodnatejší", false},
        {"ko_KR.UTF-8", "šľah", false},
        {"ko_KR.UTF-8", "Máté", false},
        {"ko_KR.UTF-8", "Jämjö", false},
        {"ko_KR.UTF-8", "S챤t", true},
        {"ko_KR.UTF-8", "BS찼z", true},
        {"ko_KR.UTF-8", "챕r", true},
        {"zh_TW.UTF-8", "臘h", true},
        {"zh_TW.UTF-8", "l穫M", true},
        {"zh_TW.UTF-8", "qx簿9", true},
    };
    for (const auto& c : cases) ExpectWrittenOrAskedWrittenFirst(c.locale, c.cell, c.exported);
}

// An export of a word of small letters ending in an accented letter and a
// doubled sign reads in UTF-8 as the word with one character glued to it: a
// letter of a rare script ("mantotā±±" reads "mantotⱱ", "Palá¹¹" "Palṹ"),
// the export offered first, or a symbol ("mantotā§§" reads "mantot⧧"), as
// likely a symbol written after a word ("Kutenaiⓓ", "Dakota➞"), UTF-8
// offered first. None is read wrongly with no question.
TEST(WeighedReadings, AWordEndingInOneCharacterOfASignTwiceIsReadAsWrittenOrAsked) {
    const struct {
        const char* locale;
        const char* cell;
        bool exported;
        bool writtenFirst;
    } cases[] = {
        {"lt_LT.UTF-8", "mantot\u0101\u00B1\u00B1", true, true},
        {"vi_VN.UTF-8", "Pal\u00E1\u00B9\u00B9", true, true},
        {"lt_LT.UTF-8", "mantot\u0101\u00A7\u00A7", true, false},
        {"lt_LT.UTF-8", "mantot\u0101\u00A4\u00A4", true, false},
        {"el_GR.UTF-8", "Kutenai\u24D3", false, true},
        {"lt_LT.UTF-8", "Dakota\u279E", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.cell);
        test::ScopedLocale locale(c.locale);
        const WrittenOrAsked r = ReadNames({c.cell}, c.exported);
        EXPECT_TRUE(r.right || r.asked) << "read wrongly with no question";
        if (c.writtenFirst) {
            EXPECT_TRUE(r.writtenFirst);
        }
    }
}

// Windows-932 holds second-level kanji at the bytes that begin UTF-8's
// signs: a kanji there weighs as the form of a sign people type ("═≈"), not
// of a lowered parenthesis, which nobody types before a bracket ("竄纂"
// reads "₎[" in UTF-8). Ten Chinese names exported so are read as written.
TEST(WeighedReadings, KanjiAtTheLeadOfARareSignAreNoFormOfUtf8) {
    test::ScopedLocale locale("ja_JP.UTF-8");
    const WrittenOrAsked names =
        ReadNames({"魏思", "范介酪", "蛟宇", "魏械", "竄纂", "魏斯", "邱技", "盧猷", "魏檀", "魏壇"}, true);
    EXPECT_TRUE(names.right);
    const WrittenOrAsked signs = ReadNames({"═≈"}, false);
    EXPECT_TRUE(signs.right || signs.asked);
    EXPECT_TRUE(signs.writtenFirst);
}

// UTF-8 letters of Thai, which has no capitals, glued to an abbreviation in
// ASCII capitals ("ทWiFi") are typed so under a Thai locale, and Hebrew's
// ("פR") under a double-byte code page, which reads them as an ideograph or
// a syllable glued to the capitals: no sure sign that the bytes are the code
// page's.
TEST(WeighedReadings, ACaselessLetterGluedToAsciiCapitalsIsNoSureSign) {
    const struct {
        const char* locale;
        const char* cell;
    } cases[] = {
        {"th_TH.UTF-8", "ทWiFi"}, {"th_TH.UTF-8", "ทA"},   {"th_TH.UTF-8", "ดB2"}, {"ko_KR.UTF-8", "פR"},
        {"ko_KR.UTF-8", "רץCh"},  {"zh_TW.UTF-8", "קפCH"}, {"zh_TW.UTF-8", "פR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.cell);
        test::ScopedLocale locale(c.locale);
        const WrittenOrAsked r = ReadNames({c.cell}, false);
        EXPECT_TRUE(r.right || r.asked) << "read wrongly with no question";
    }
}

// Windows-949 adds to the 2,350 Hangul syllables of KS X 1001 the 8,822
// that nobody writes, and reads UTF-8's Latin letters of two bytes as them
// ("Ř¤" as "힀짚"): they weigh as characters of no national set, and such a
// cell does not clearly favour the code page. So does Hangul that no code
// page holds, in the UTF-8 reading.
TEST(WeighedReadings, SyllablesWindows949AddsWeighAsCharactersOfNoNationalSet) {
    EXPECT_EQ(CodePageCharacter(CodePage::Windows949, 0xC5, 0x98).level, kNoNationalSet);  // 힀
    EXPECT_EQ(CodePageCharacter(CodePage::Windows949, 0x81, 0xA1).level, kNoNationalSet);
    EXPECT_EQ(CodePageCharacter(CodePage::Windows949, 0xC2, 0xA4).level, kHangul);  // 짚
    // Hangul no code page holds (old jamo, half-width letters) weighs so in
    // UTF-8 under every locale; KS X 1001's syllables and the conjoining
    // jamo of decomposed text weigh as Hangul.
    for (const CodePage cp : {CodePage::Windows1250, CodePage::Big5, CodePage::Windows949}) {
        EXPECT_EQ(Utf8CjkLevel(0xD7B3, cp), kNoNationalSet);  // ힳ
        EXPECT_EQ(Utf8CjkLevel(0xFFDA, cp), kNoNationalSet);  // ￚ
        EXPECT_LT(Utf8CjkLevel(0xAC00, cp), kCommonHan);      // 가
        EXPECT_LT(Utf8CjkLevel(0x1100, cp), kCommonHan);      // ᄀ
    }
    for (const char* cell : {"Ř¤2.5", "¤ń", "Ą¤1", "ň¶", "ś¤1"}) {
        SCOPED_TRACE(cell);
        const std::string file = NameFile({cell});
        size_t firstHigh = 0;
        while (static_cast<unsigned char>(file[firstHigh]) < 0x80) ++firstHigh;
        const ReadingWeights w = WeighReadings(file, firstHigh, CodePage::Windows949);
        EXPECT_EQ(w.cells, 1);
        EXPECT_EQ(w.codePage.clear, 0);
    }
}

// Under Big5, common Simplified characters, which the data file cannot hold,
// weigh against the UTF-8 reading for that no more in a word of CJK
// characters: a name of them leans to UTF-8, clearly beside a character Big5
// holds ("丹麦", which reads "銝寥漲" in Big5). One glued to an ASCII letter,
// the form a Big5 character whose trail byte is ASCII takes in UTF-8, still
// does ("霂￡" of an export reads "询G"): that cell leans to Big5.
TEST(WeighedReadings, SimplifiedChineseUnderBig5WeighsAsHeldInAWordOfIdeographs) {
    const struct {
        const char* cell;
        bool exported;
        bool leansToUtf8;
        bool clearly;
    } kCells[] = {
        {"丹麦", false, true, true},
        {"马婷", false, true, true},
        {"纽约", false, true, false},
        {"霂￡", true, false, false},
    };
    for (const auto& c : kCells) {
        SCOPED_TRACE(c.cell);
        const std::string text = NameFile({c.cell});
        const std::string file = c.exported ? EncodeText(text, CodePage::Big5) : text;
        size_t firstHigh = 0;
        while (static_cast<unsigned char>(file[firstHigh]) < 0x80) ++firstHigh;
        const ReadingWeights w = WeighReadings(file, firstHigh, CodePage::Big5);
        EXPECT_EQ(w.cells, 1);
        EXPECT_EQ(w.utf8.leaning, c.leansToUtf8 ? 1 : 0);
        EXPECT_EQ(w.codePage.leaning, c.leansToUtf8 ? 0 : 1);
        EXPECT_EQ(w.utf8.clear, c.leansToUtf8 && c.clearly ? 1 : 0);
    }
}

// A few names are taken with no question where the other reading holds what
// no one types: a symbol inside a word, a character canonical normalisation
// replaces, bytes the other reading has no character for.
TEST(WeighedReadings, FewNamesWithASureSignAreNotAsked) {
    const struct {
        const char* locale;
        std::vector<std::string> names;
        bool exported;
    } cases[] = {
        {"fr_FR.UTF-8", {"Café"}, false},
        {"de_DE.UTF-8", {"Müller", "Straße 2"}, false},
        {"ru_RU.UTF-8", {"Москва"}, false},
        {"zh_CN.UTF-8", {"前途"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.names[0]);
        test::ScopedLocale locale(c.locale);
        const std::string file = NameFile(c.names);
        ListFileReadings r;
        const std::string read = DecodeListFileBytes(c.exported ? EncodeText(file, SystemCodePage()) : file, r);
        EXPECT_TRUE(read == file);
        EXPECT_FALSE(r.bothLikely);
    }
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
    // Signs Unicode counts among punctuation or letters, and what they are
    // to a name.
    const struct {
        std::vector<char32_t> signs;
        uint32_t not_, is;
    } kSignsOfOtherKinds[] = {
        // The editorial marks of the supplemental punctuation (half
        // brackets, a reversed question mark) and mathematics' brackets
        // (floors, ceilings, angles, fences) are no one's in a name: Big5's
        // characters at the lead E2 read as the former in UTF-8 ("漈㎜" as
        // "⸢P"), Windows-932's kanji as the latter ("竚客" as "⌋q").
        {{U'⸢', U'⸮', U'⌋', U'⟨', U'⦑', U'⧙'}, kPunct, kUntypedSymbol},
        // The early forms of the Roman numerals, which no code page holds,
        // are signs nobody types, no letters.
        {{U'ↆ', U'ↇ'}, kLetter, kUntypedSymbol},
        // The spacing accents of the single-byte code pages are signs, the
        // circumflex and the caron as the rest.
        {{U'ˆ', U'ˇ', U'˜', U'˘'}, kLetter, kSymbol},
    };
    for (const auto& kind : kSignsOfOtherKinds)
        for (const char32_t sign : kind.signs) {
            SCOPED_TRACE(static_cast<int>(sign));
            EXPECT_FALSE(ClassOf(static_cast<int32_t>(sign)) & kind.not_);
            EXPECT_TRUE(ClassOf(static_cast<int32_t>(sign)) & kind.is);
        }
    // CJK texts' own brackets stay punctuation, and the Roman numerals the
    // national sets hold beside their ideographs stay as they are.
    EXPECT_TRUE(ClassOf(U'〈') & kPunct);
    EXPECT_FALSE(ClassOf(U'Ⅻ') & kSymbol);
    EXPECT_TRUE(ClassOf(U'«') & kQuote);
    EXPECT_TRUE(ClassOf(U'ｱ') & kHalfKana);
    EXPECT_FALSE(ClassOf(U'ア') & kHalfKana);
    // Characters canonical normalisation replaces are no one's in the UTF-8
    // reading, but where the locale's code page maps bytes to them.
    for (const int32_t c : {0x037E, 0x0387, 0x2126, 0xF900}) {
        SCOPED_TRACE(c);
        EXPECT_TRUE(ClassOf(c) & kNfcChanges);
        EXPECT_TRUE(UnheldCanonicalSingleton(c, CodePage::Gbk));
    }
    EXPECT_FALSE(UnheldCanonicalSingleton(0xF900, CodePage::Windows949));
    EXPECT_FALSE(UnheldCanonicalSingleton(0x2126, CodePage::Windows949));
    EXPECT_FALSE(ClassOf(U'Ω') & kNfcChanges);
    // Mathematics is no name's but for what single-byte code pages hold and
    // arrows and shapes.
    for (const char32_t math : {U'∀', U'∑', U'⊕', U'⟂'})
        EXPECT_TRUE(ClassOf(static_cast<int32_t>(math)) & kUntypedSymbol);
    for (const char32_t typed : {U'±', U'×', U'→', U'▷', U'＋'})
        EXPECT_FALSE(ClassOf(static_cast<int32_t>(typed)) & kUntypedSymbol);
    // Raised ordinal letters are letters people type.
    for (const char32_t ordinal : {U'ᵉ', U'ʳ', U'ˢ', U'ª', U'º'}) {
        EXPECT_FALSE(ClassOf(static_cast<int32_t>(ordinal)) & kNobodyTypes);
        EXPECT_TRUE(ClassOf(static_cast<int32_t>(ordinal)) & kLetter);
    }
    EXPECT_TRUE(ClassOf(U'ʘ') & kNobodyTypes);
    // So are the dialectologists' letters of Latin Extended-E (Big5's "磠"
    // reads "ꭢ" in UTF-8) but one with a capital, which an orthography writes.
    EXPECT_TRUE(ClassOf(U'ꭢ') & kNobodyTypes);
    EXPECT_FALSE(ClassOf(U'ꭓ') & kNobodyTypes);
    // Hangul syllables beyond KS X 1001's 2,350 are nobody's.
    EXPECT_TRUE(ClassOf(U'롴') & kRareSyllable);
    EXPECT_FALSE(ClassOf(U'맵') & kRareSyllable);
    EXPECT_FALSE(ClassOf(U'한') & kRareSyllable);
    // What the data file cannot hold: what the system code page has no
    // bytes for. Of what Big5 lacks, the common Simplified characters are
    // GB2312's first level: not its second ("伥"), not a Japanese form
    // ("楽"), and under no other code page.
    const struct {
        char32_t c;
        CodePage cp;
        bool held, commonSimplified;
    } kHeld[] = {
        {U'ô', CodePage::Gbk, false, false},   {U'ô', CodePage::Windows1252, true, false},
        {U'ü', CodePage::Gbk, true, false},    {U'ə', CodePage::Windows1252, false, false},
        {U'中', CodePage::Gbk, true, false},   {U'中', CodePage::Windows1251, false, false},
        {U'麦', CodePage::Big5, false, true},  {U'语', CodePage::Big5, false, true},
        {U'麥', CodePage::Big5, true, false},  {U'伥', CodePage::Big5, false, false},
        {U'楽', CodePage::Big5, false, false}, {U'麦', CodePage::Windows932, true, false},
    };
    for (const auto& row : kHeld) {
        SCOPED_TRACE(static_cast<int>(row.c));
        EXPECT_EQ(CodePageHolds(static_cast<int32_t>(row.c), row.cp), row.held);
        EXPECT_EQ(CommonSimplifiedUnderBig5(static_cast<int32_t>(row.c), row.cp), row.commonSimplified);
    }
}

}  // namespace
}  // namespace vq
