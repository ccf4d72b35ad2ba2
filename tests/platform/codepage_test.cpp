#include "platform/codepage.h"

#include <gtest/gtest.h>

#include "support/scoped_locale.h"

namespace vq {
namespace {

std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int c : b) s.push_back(static_cast<char>(c));
    return s;
}

TEST(CodePage, RoundTripsOfTheThreeCodePages) {
    struct Case {
        CodePage cp;
        std::string text;
        std::string bytes;
    } cases[] = {
        {CodePage::Gbk, "中文频道", Bytes({0xD6, 0xD0, 0xCE, 0xC4, 0xC6, 0xB5, 0xB5, 0xC0})},
        {CodePage::Big5, "中文頻道", Bytes({0xA4, 0xA4, 0xA4, 0xE5, 0xC0, 0x57, 0xB9, 0x44})},
        {CodePage::Windows1252, "Café €5", Bytes({'C', 'a', 'f', 0xE9, ' ', 0x80, '5'})},
        {CodePage::Gbk, "plain ASCII", "plain ASCII"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeText(c.text, c.cp), c.bytes) << c.text;
        EXPECT_EQ(DecodeBytes(c.bytes, c.cp), c.text) << c.text;
    }
}

TEST(CodePage, WhatCannotBeConvertedBecomesQuestionMark) {
    EXPECT_EQ(EncodeText("A中B", CodePage::Windows1252), "A?B");
    EXPECT_EQ(EncodeText("x😀y", CodePage::Gbk), "x?y");
    // A lone lead byte at the end, and a lead byte followed by an ASCII byte.
    EXPECT_EQ(DecodeBytes(Bytes({'A', 0xD6}), CodePage::Gbk), "A?");
    EXPECT_EQ(DecodeBytes(Bytes({0x81, 'B'}), CodePage::Windows1252), "?B");
    // Broken UTF-8 input does not stop the rest of the text.
    EXPECT_EQ(EncodeText(Bytes({'a', 0xFF, 'b'}), CodePage::Gbk), "a?b");
}

TEST(CodePage, AWholeDecodeFailsWhereAnyByteSequenceDoesNotDecode) {
    const struct {
        CodePage cp;
        std::string bytes;
        const char* text;  // nullptr: not decodable whole
    } cases[] = {
        {CodePage::Gbk, Bytes({0xD0, 0xA1, 'A'}), "小A"},
        {CodePage::Gbk, Bytes({'A', 0xD6}), nullptr},
        {CodePage::Gbk, Bytes({0xD6, '"'}), nullptr},
        {CodePage::Windows1252, Bytes({'M', 0xC3, 0xBC}), "MÃ¼"},
        {CodePage::Windows1252, Bytes({0xD0, 0x81}), nullptr},
        {CodePage::Windows1251, Bytes({0xD0, 0x81}), "РЃ"},
        {CodePage::Windows932, Bytes({0xCF, 0xB2, 0xC5, 0xBD}), "ﾏｲﾅｽ"},
        {CodePage::Windows949, "plain", "plain"},
    };
    for (const auto& c : cases) {
        std::string text = "left over";
        if (c.text) {
            EXPECT_TRUE(DecodeWholeBytes(c.bytes, c.cp, text)) << CodePageName(c.cp);
            EXPECT_EQ(text, c.text);
        } else {
            EXPECT_FALSE(DecodeWholeBytes(c.bytes, c.cp, text)) << CodePageName(c.cp);
        }
    }
    // A text larger than the first room.
    std::string many;
    for (int i = 0; i < 100000; ++i) many += Bytes({0x80, 0xD0, 0xA1});
    std::string text;
    ASSERT_TRUE(DecodeWholeBytes(many, CodePage::Gbk, text));
    EXPECT_EQ(text.size(), 600000u);
    EXPECT_EQ(text.substr(0, 6), "€小");
}

TEST(CodePage, LocalePolicy) {
    EXPECT_EQ(CodePageForLocale("zh_CN.UTF-8"), CodePage::Gbk);
    EXPECT_EQ(CodePageForLocale("zh_TW.UTF-8"), CodePage::Big5);
    EXPECT_EQ(CodePageForLocale("zh_HK"), CodePage::Big5);
    EXPECT_EQ(CodePageForLocale("en_US.UTF-8"), CodePage::Windows1252);
    EXPECT_EQ(CodePageForLocale("C"), CodePage::Windows1252);
    SetSystemCodePage(CodePage::Big5);
    EXPECT_EQ(SystemCodePage(), CodePage::Big5);
    ResetSystemCodePage();
}

// The code page of a locale is the one Windows gives its language for ANSI
// texts; a Serbian locale writes Cyrillic unless it says "@latin".
TEST(CodePage, EachLocaleTakesTheCodePageOfItsLanguage) {
    const struct {
        const char* locale;
        const char* codePage;
    } cases[] = {
        {"ru_RU.UTF-8", "Windows-1251"},
        {"uk_UA.UTF-8", "Windows-1251"},
        {"be_BY", "Windows-1251"},
        {"bg_BG.UTF-8", "Windows-1251"},
        {"mk_MK", "Windows-1251"},
        {"kk_KZ.RK1048", "Windows-1251"},
        {"ky_KG", "Windows-1251"},
        {"mn_MN", "Windows-1251"},
        {"tt_RU", "Windows-1251"},
        {"sr_RS.UTF-8", "Windows-1251"},
        {"sr_RS", "Windows-1251"},
        {"sr_ME.UTF-8", "Windows-1251"},
        {"sr_RS.UTF-8@latin", "Windows-1250"},
        {"sr_RS@latin", "Windows-1250"},
        {"cs_CZ.UTF-8", "Windows-1250"},
        {"hu_HU", "Windows-1250"},
        {"pl_PL.ISO-8859-2", "Windows-1250"},
        {"sk_SK", "Windows-1250"},
        {"sl_SI", "Windows-1250"},
        {"hr_HR", "Windows-1250"},
        {"ro_RO", "Windows-1250"},
        {"sq_AL", "Windows-1250"},
        {"bs_BA", "Windows-1250"},
        {"el_GR.UTF-8", "Windows-1253"},
        {"tr_TR.UTF-8", "Windows-1254"},
        {"az_AZ", "Windows-1254"},
        {"he_IL.UTF-8", "Windows-1255"},
        {"ar_EG.UTF-8", "Windows-1256"},
        {"fa_IR", "Windows-1256"},
        {"ur_PK", "Windows-1256"},
        {"uz_UZ", "Windows-1254"},
        {"uz_UZ@cyrillic", "Windows-1251"},
        {"tg_TJ.UTF-8", "Windows-1251"},
        {"lt_LT", "Windows-1257"},
        {"lv_LV.UTF-8", "Windows-1257"},
        {"et_EE", "Windows-1257"},
        {"vi_VN", "Windows-1258"},
        {"th_TH.UTF-8", "Windows-874"},
        {"ja_JP.UTF-8", "Windows-932"},
        {"ja_JP.eucJP", "Windows-932"},
        {"ko_KR.UTF-8", "Windows-949"},
        {"zh_CN.UTF-8", "GBK"},
        {"zh_CN.GB18030", "GBK"},
        {"zh_SG", "GBK"},
        {"zh_TW.UTF-8", "Big5"},
        {"zh_HK", "Big5"},
        {"zh_MO", "Big5"},
        {"zh", "GBK"},
        {"en_US.UTF-8", "Windows-1252"},
        {"de_DE@euro", "Windows-1252"},
        {"fr_FR", "Windows-1252"},
        {"pt_BR.UTF-8", "Windows-1252"},
        {"C", "Windows-1252"},
        {"C.UTF-8", "Windows-1252"},
        {"POSIX", "Windows-1252"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(CodePageName(CodePageForLocale(c.locale)), c.codePage) << c.locale;
        test::ScopedLocale locale(c.locale);
        EXPECT_STREQ(CodePageName(SystemCodePage()), c.codePage) << c.locale;
    }
    EXPECT_EQ(CodePageForLocale(""), CodePage::Windows1252);
}

// Every code page a locale can choose converts with the machine's converters,
// both ways and through both roads (texts and UTF-16 fields). The Hebrew and
// Vietnamese converters hold back a last letter that a mark could still
// join: it must come out all the same.
TEST(CodePage, EveryLocaleCodePageConverts) {
    const struct {
        const char* locale;
        std::string text;
        std::string bytes;
    } cases[] = {
        {"pl_PL", "Częstochowa", Bytes({'C', 'z', 0xEA, 's', 't', 'o', 'c', 'h', 'o', 'w', 'a'})},
        {"cs_CZ", "Třebíč", Bytes({'T', 0xF8, 'e', 'b', 0xED, 0xE8})},
        {"ru_RU", "Москва", Bytes({0xCC, 0xEE, 0xF1, 0xEA, 0xE2, 0xE0})},
        {"uk_UA", "Київ", Bytes({0xCA, 0xE8, 0xBF, 0xE2})},
        {"el_GR", "Θεσσαλονίκη", Bytes({0xC8, 0xE5, 0xF3, 0xF3, 0xE1, 0xEB, 0xEF, 0xED, 0xDF, 0xEA, 0xE7})},
        {"tr_TR", "Eskişehir", Bytes({'E', 's', 'k', 'i', 0xFE, 'e', 'h', 'i', 'r'})},
        {"he_IL", "שלום", Bytes({0xF9, 0xEC, 0xE5, 0xED})},
        {"ar_SA", "سلام", Bytes({0xD3, 0xE1, 0xC7, 0xE3})},
        {"lt_LT", "Šiauliai", Bytes({0xD0, 'i', 'a', 'u', 'l', 'i', 'a', 'i'})},
        {"lv_LV", "Rīga", Bytes({'R', 0xEE, 'g', 'a'})},
        {"vi_VN", "Huế", Bytes({'H', 'u', 0xEA, 0xEC})},
        {"th_TH", "ไทย", Bytes({0xE4, 0xB7, 0xC2})},
        {"ja_JP", "東京ｱ表", Bytes({0x93, 0x8C, 0x8B, 0x9E, 0xB1, 0x95, 0x5C})},
        {"ko_KR", "서울", Bytes({0xBC, 0xAD, 0xBF, 0xEF})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const CodePage cp = CodePageForLocale(c.locale);
        EXPECT_EQ(EncodeText(c.text, cp), c.bytes);
        EXPECT_EQ(DecodeBytes(c.bytes, cp), c.text);
        EXPECT_TRUE(CanEncode(c.text, cp));
        EXPECT_EQ(EncodedLength(c.text, cp), c.bytes.size());
        const std::u16string wide = Utf8ToUtf16(c.text);
        std::u16string decoded(c.bytes.size(), u'\0');
        const size_t units = DecodeBytesToUtf16(c.bytes, cp, decoded.data(), decoded.size());
        ASSERT_NE(units, kNotConverted);
        EXPECT_EQ(decoded.substr(0, units), wide);
        std::string encoded(c.bytes.size(), '\0');
        EXPECT_EQ(encoded.substr(0, EncodeUtf16Prefix(wide, cp, encoded.data(), encoded.size())), c.bytes);
    }
}

// The Hebrew and Vietnamese converters hold a letter back until they know
// that no mark joins it; it comes out before a byte the code page lacks and
// at the end of a text, a one-byte text too.
TEST(CodePage, ALetterHeldBackForAMarkIsNeverLost) {
    const struct {
        const char* locale;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"vi_VN", Bytes({'H', 'u', 0xEA, 0xEC, 0x81, 'A', 0xEA}), "Huế?Aê"},
        {"vi_VN", Bytes({0xE0}), "à"},
        {"he_IL", Bytes({0xF9, 0xEC, 0xE5, 0xED, 0x81, 0xF9}), "שלום?ש"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const CodePage cp = CodePageForLocale(c.locale);
        EXPECT_EQ(DecodeBytes(c.bytes, cp), c.text);
        std::u16string wide(c.bytes.size(), u'\0');
        const size_t units = DecodeBytesToUtf16(c.bytes, cp, wide.data(), wide.size());
        ASSERT_NE(units, kNotConverted);
        EXPECT_EQ(wide.substr(0, units), Utf8ToUtf16(c.text));
    }
    // A letter typed as a base and its mark is stored as the two bytes of the
    // code page, though it reads back joined.
    EXPECT_TRUE(CanEncode("Hue\u0301", CodePageForLocale("vi_VN")));
    EXPECT_TRUE(CanEncode("\u05D0\u05B7", CodePageForLocale("he_IL")));
    EXPECT_FALSE(CanEncode("e\u0301\u4E2D", CodePageForLocale("vi_VN")));
}

// Only the Hebrew and Vietnamese converters are asked at the end of a text
// for a letter held back: no other converter of any code page may keep the
// last character of a text, the radio's GBK among them. Each character of
// each code page (a double-byte one with one trail byte a lead) converts the
// same at the end of a text as before a "0", both ways and by both roads.
TEST(CodePage, NoCodePageLosesTheLastCharacterOfAText) {
    for (int page = 0; page < kCodePageCount; ++page) {
        const CodePage cp = static_cast<CodePage>(page);
        SCOPED_TRACE(CodePageName(cp));
        for (int first = 0x80; first <= 0xFF; ++first) {
            std::string bytes(1, static_cast<char>(first));
            if (CharByteCount(static_cast<uint8_t>(first), cp) == 2) bytes.push_back(static_cast<char>(0xA1));
            SCOPED_TRACE(first);
            // Before a "0", which trails no lead byte, nothing is held back
            // at the end.
            std::string text = DecodeBytes(bytes + "0", cp);
            ASSERT_EQ(text.back(), '0');
            text.pop_back();
            EXPECT_EQ(DecodeBytes(bytes, cp), text);
            std::u16string wide(bytes.size(), u'\0');
            const size_t units = DecodeBytesToUtf16(bytes, cp, wide.data(), wide.size());
            ASSERT_NE(units, kNotConverted);
            EXPECT_EQ(wide.substr(0, units), Utf8ToUtf16(text));

            std::string encoded = EncodeText(text + "0", cp);
            ASSERT_EQ(encoded.back(), '0');
            encoded.pop_back();
            EXPECT_EQ(EncodeText(text, cp), encoded);
            std::string prefix(encoded.size() + 2, '\0');
            prefix.resize(EncodeUtf16Prefix(Utf8ToUtf16(text), cp, prefix.data(), prefix.size()));
            EXPECT_EQ(prefix, encoded);
        }
    }
}

TEST(CodePage, Utf16Conversions) {
    const std::string text = "Zone 中 😀";
    std::u16string u = Utf8ToUtf16(text);
    EXPECT_EQ(u.size(), 9u);  // the emoji takes two units
    EXPECT_EQ(Utf16ToUtf8(u), text);
    EXPECT_EQ(EncodedLength("中文", CodePage::Gbk), 4u);
    EXPECT_EQ(EncodedLength("abc", CodePage::Gbk), 3u);
}

}  // namespace
}  // namespace vq
