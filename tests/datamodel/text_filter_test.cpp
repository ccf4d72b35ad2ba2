/*
 * Checks what an edit box accepts, as single keys through FilterKey and as pasted text through
 * FilterText, and how LimitTextBytes cuts a text to a byte budget. A TextRule describes the box,
 * while the code page in force decides which non-ASCII letters are known and how many bytes each
 * takes. That code page is global state, so the fixture sets Windows-1252 before each test and
 * resets it afterwards; tests that need another one switch it themselves.
 */
#include "datamodel/text_filter.h"

#include <gtest/gtest.h>

#include "datamodel/conversions.h"
#include "platform/codepage.h"
#include "support/scoped_locale.h"

namespace vq {
namespace {

// noBar refuses '|', which a default rule lets through.
constexpr TextRule kName{.noBar = true, .maxBytes = 16};
constexpr TextRule kContactText{.asciiOnly = true, .maxBytes = 16};
constexpr TextRule kMessage{.lineBreaks = true, .maxBytes = 200};

class TextFilterTest : public ::testing::Test {
protected:
    void SetUp() override { SetSystemCodePage(CodePage::Windows1252); }
    void TearDown() override { ResetSystemCodePage(); }
};

TEST_F(TextFilterTest, KeysByBoxKind) {
    // FilterKey takes the key by reference and may rewrite it, as when a hex box turns c into C,
    // so keyAfter is checked besides the verdict. The dropped keys in the table come back
    // unchanged.
    struct Case {
        const char* what;
        TextRule rule;
        char32_t key;
        KeyVerdict verdict;
        char32_t keyAfter;
    };
    // Number boxes drop the clipboard keys and answer Enter with MoveOn. A name box passes both
    // Enter and Ctrl+V, so what is pasted there has to go through FilterText.
    const Case cases[] = {
        {"digit", kDigitsBox, U'5', KeyVerdict::Pass, U'5'},
        {"letter in a number box", kDigitsBox, U'a', KeyVerdict::Drop, U'a'},
        {"point in a digits box", kDigitsBox, U'.', KeyVerdict::Drop, U'.'},
        {"above 127 in a number box", kDigitsBox, U'\u00e9', KeyVerdict::Drop, U'\u00e9'},
        {"Enter moves on", kDigitsBox, kKeyEnter, KeyVerdict::MoveOn, kKeyEnter},
        {"Ctrl+C", kDigitsBox, kKeyCtrlC, KeyVerdict::Drop, kKeyCtrlC},
        {"Ctrl+V", kDigitsBox, kKeyCtrlV, KeyVerdict::Drop, kKeyCtrlV},
        {"Ctrl+X", kDigitsBox, kKeyCtrlX, KeyVerdict::Drop, kKeyCtrlX},
        {"Backspace", kDigitsBox, 8, KeyVerdict::Pass, 8},
        {"point in a decimal box", kDecimalBox, U'.', KeyVerdict::Pass, U'.'},
        {"minus in a decimal box", kDecimalBox, U'-', KeyVerdict::Drop, U'-'},
        {"hex letter becomes a capital", kHexBox, U'c', KeyVerdict::Pass, U'C'},
        {"not a hex letter", kHexBox, U'g', KeyVerdict::Drop, U'g'},
        {"DTMF letter becomes a capital", kDtmfBox, U'd', KeyVerdict::Pass, U'D'},
        {"not a DTMF letter", kDtmfBox, U'e', KeyVerdict::Drop, U'e'},
        {"star and hash are DTMF keys", kDtmfBox, U'#', KeyVerdict::Pass, U'#'},
        {"refused character", TextRule{.refused = "\\~"}, U'~', KeyVerdict::Drop, U'~'},
        {"bar in a name", kName, U'|', KeyVerdict::Drop, U'|'},
        {"Enter in a name does nothing", kName, kKeyEnter, KeyVerdict::Pass, kKeyEnter},
        {"paste into a name is filtered, not refused", kName, kKeyCtrlV, KeyVerdict::Pass, kKeyCtrlV},
        {"code-page letter in a name", kName, U'\u00e9', KeyVerdict::Pass, U'\u00e9'},
        {"outside the code page", kName, U'\u4e2d', KeyVerdict::Drop, U'\u4e2d'},
        {"non-ASCII in a contact text", kContactText, U'\u00eb', KeyVerdict::Drop, U'\u00eb'},
        {"bar in a free text", TextRule{}, U'|', KeyVerdict::Pass, U'|'},
    };
    for (const Case& c : cases) {
        char32_t key = c.key;
        EXPECT_EQ(FilterKey(c.rule, key), c.verdict) << c.what;
        EXPECT_EQ(key, c.keyAfter) << c.what;
    }
}

TEST_F(TextFilterTest, PastedTextKeepsWhatTheBoxTakes) {
    EXPECT_EQ(FilterText(kDigitsBox, "12a3-4"), "1234");
    EXPECT_EQ(FilterText(kDecimalBox, "438.12x5"), "438.125");
    EXPECT_EQ(FilterText(kHexBox, "1a-fG9"), "1AF9");
    // Small a and d are raised to capitals, while E and f lie beyond the DTMF letters A to D and
    // vanish.
    EXPECT_EQ(FilterText(kDtmfBox, "a1#*dEf9"), "A1#*D9");
    EXPECT_EQ(FilterText(TextRule{.refused = "\\~"}, "a\\b~c\u00e9"), "abc\u00e9");
    EXPECT_EQ(FilterText(kName, "Rep|eater \u4e2d\u00e9"), "Repeater \u00e9");
    EXPECT_EQ(FilterText(kContactText, "Zo\u00eb"), "Zo");
    EXPECT_EQ(FilterText(kName, "a\tb\r\nc"), "abc");  // control characters never enter one line
    // lineBreaks lets only the line ends through; the tab is still removed.
    EXPECT_EQ(FilterText(kMessage, "a\tb\r\nc"), "ab\r\nc");
    EXPECT_EQ(FilterText(kName, "ok\xff"), "ok");  // a broken sequence is no character

    // The same name rule now takes Chinese letters, because it follows the code page. The contact
    // rule still refuses them, since asciiOnly holds whatever the code page is.
    SetSystemCodePage(CodePage::Gbk);
    EXPECT_EQ(FilterText(kName, "\u4e2d\u6587|1"), "\u4e2d\u65871");
    EXPECT_EQ(FilterText(kName, "\u00e9"), "\u00e9");  // GBK has it too
    EXPECT_EQ(FilterText(kName, "a\U0001F600"), "a");  // but no emoji
    EXPECT_EQ(FilterText(kContactText, "\u4e2dA"), "A");
}

TEST_F(TextFilterTest, ByteLimitCutsWholeCharacters) {
    SetSystemCodePage(CodePage::Gbk);
    std::string sixteenWide;
    for (int i = 0; i < 16; ++i) sixteenWide += "\u4e2d";
    // The limit counts code-page bytes but substr counts UTF-8 bytes: each character is 2 bytes in
    // GBK and 3 in UTF-8, so 16 bytes of budget leave 24 bytes of string.
    EXPECT_EQ(LimitTextBytes(sixteenWide, 16), sixteenWide.substr(0, 8 * 3));   // 8 characters, 16 bytes
    EXPECT_EQ(LimitTextBytes("abcdefghijklmno\u4e2d", 16), "abcdefghijklmno");  // 17 bytes: no half character
    EXPECT_EQ(LimitTextBytes("abcdefghijklmn\u4e2d", 16), "abcdefghijklmn\u4e2d");
    EXPECT_EQ(LimitTextBytes(" within limit  ", 16), " within limit  ");  // left as typed
    // A text over the limit loses its outer blanks before the cut: 21 bytes become 18, then 16.
    // Cutting first would spend two bytes on the leading blanks and lose e and f.
    EXPECT_EQ(LimitTextBytes("  0123456789abcdefXY ", 16), "0123456789abcdef");
    // A limit of 0 means no limit, not an empty text.
    EXPECT_EQ(LimitTextBytes(sixteenWide, 0), sixteenWide);
}

// Users of a locale type names in their own letters: every letter enters a
// name box, typed or pasted, and a name within the box's byte budget keeps
// all of them, since each takes one byte of the locale's code page. A longer
// name is cut to as many letters as the budget holds; a letter of another
// script stays out.
TEST_F(TextFilterTest, NamesInTheLettersOfTheLocaleEnterWhole) {
    const struct {
        const char* locale;
        std::string name;      // fits the 16 bytes of a name box
        std::string longName;  // more than 16 letters
        std::string sixteen;   // its first 16 letters
        char32_t foreign;      // a letter the code page lacks
    } cases[] = {
        {"ru_RU.UTF-8", "Ретранслятор", "Радиостанция Москвы", "Радиостанция Мос", U'\u03B8'},
        {"uk_UA.UTF-8", "Київ Ґалаґан", "Київська ретрансляці", "Київська ретранс", U'\u0119'},
        {"pl_PL.UTF-8", "Częstochowa", "Przemiennik Łódź Żół", "Przemiennik Łódź", U'\u0436'},
        {"cs_CZ.UTF-8", "Třebíč", "Převaděč Českých Bud", "Převaděč Českých", U'\u03A9'},
        {"el_GR.UTF-8", "Θεσσαλονίκη", "Αναμεταδότης Αθηνών!", "Αναμεταδότης Αθη", U'\u0416'},
        {"tr_TR.UTF-8", "Eskişehir", "Aktarıcı Şişli Ğüç İ", "Aktarıcı Şişli Ğ", U'\u0159'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        test::ScopedLocale locale(c.locale);
        EXPECT_EQ(FilterText(kName, c.name), c.name);
        for (size_t i = 0; i < c.name.size();) {
            // The lead byte gives the length of the UTF-8 character: top bit clear is 1 byte,
            // 110xxxxx is 2, and the rest counts as 3. Names added to the table must therefore
            // hold no 4-byte characters.
            const size_t len = (c.name[i] & 0x80) == 0 ? 1 : (c.name[i] & 0xE0) == 0xC0 ? 2 : 3;
            // Unit 0 is the whole character, because these letters take one UTF-16 unit each.
            char32_t key = Utf8ToUtf16(c.name.substr(i, len))[0];
            EXPECT_EQ(FilterKey(kName, key), KeyVerdict::Pass) << c.name.substr(i, len);
            i += len;
        }
        EXPECT_EQ(LimitTextBytes(c.name, 16), c.name);
        EXPECT_FALSE(IsTextTooLong(c.name, 16));
        // The Russian row keeps 12 letters, a blank and 3 more letters: 16 bytes in the code page,
        // though 31 in UTF-8.
        EXPECT_EQ(LimitTextBytes(c.longName, 16), c.sixteen);
        // FilterKey needs a key it can modify, and the table row is const.
        char32_t foreign = c.foreign;
        EXPECT_EQ(FilterKey(kName, foreign), KeyVerdict::Drop);
    }
}

}  // namespace
}  // namespace vq
