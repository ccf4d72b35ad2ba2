// Thai letters side by side that no Thai word holds are the form UTF-8's
// characters of three bytes take in Windows-874: a cell of CJK names in UTF-8
// under the Thai locale offers what was written first, while Thai names and
// words typed in the code page are no such run.
#include "listio/reading/thai_orthography.h"

#include <gtest/gtest.h>

#include <string>

#include "listio/reading/list_file_text.h"
#include "support/scoped_locale.h"

namespace vq {
namespace {

// Whether the Windows-874 reading of `text` breaks Thai's orthography; `utf8`:
// the bytes are `text`'s UTF-8, else its Windows-874 form.
// `shortest`: the shortest run looked at.
bool Breaks(const std::string& text, bool utf8, size_t shortest = kThaiRunLooked) {
    const std::string bytes = utf8 ? text : EncodeText(text, CodePage::Windows874);
    return BreaksThaiOrthography(reinterpret_cast<const unsigned char*>(bytes.data()), 0, bytes.size(), shortest);
}

TEST(ThaiOrthography, RunsOfLettersNoThaiWordHoldsAreTheFormOfUtf8) {
    // Names, places and words, with the repetition mark and the
    // abbreviation mark.
    for (const char* thai : {"กรุงเทพมหานคร", "เชียงใหม่", "ภูเก็ต", "ขอนแก่น", "สุรศักดิ์", "ปิยะพงษ์", "เกียรติศักดิ์", "ณัฐวุฒิ",
                             "ชัชชาติ", "ฤทธิ์", "ฤๅษี", "แม่ฮ่องสอน", "วิทยุสมัครเล่น", "ดีๆ", "เด็กๆ เล่น", "กรุงเทพฯ", "สมชาย ใจดี"})
        EXPECT_FALSE(Breaks(thai, false)) << thai;
    // UTF-8's CJK characters and Greek letters read in Windows-874:
    // "ๆฃฎๆตฉ", "ไธญๅณถๅฃฒ", "ฮฃฮตฯ€".
    for (const char* utf8 : {"森浩", "中島売", "天正", "尹强", "Σεπ"}) EXPECT_TRUE(Breaks(utf8, true)) << utf8;
    // Runs of one or two letters tell too little: "ไบ”" of "五".
    EXPECT_FALSE(Breaks("五", true));
    EXPECT_FALSE(Breaks("ะฆ", false));
}

// Before a stop, runs of two letters are an abbreviation's, which Thai makes
// of letters that begin words and syllables; UTF-8's Cyrillic letters read
// as a vowel no word begins with ("п.н.е." reads "ะฟ.ะฝ.ะต.").
TEST(ThaiOrthography, AbbreviationsOfTwoLettersBeforeAStop) {
    for (const char* thai :
         {"ผอ", "รร", "รพ", "ตร", "นศ", "บจ", "ทบ", "ทร", "ทอ", "มท", "ศธ", "ปภ", "สพ", "อบ", "กท", "พร", "ชม"})
        EXPECT_FALSE(Breaks(thai, false, kThaiRunLookedBeforeStop)) << thai;
    // Cyrillic reads with a vowel no word begins with, Greek with "ฮ", which
    // ends no word but a loanword's ("μ" reads "ฮผ").
    for (const char* utf8 : {"п", "н", "б", "з", "μ"})
        EXPECT_TRUE(Breaks(utf8, true, kThaiRunLookedBeforeStop)) << utf8;
}

// A cell of one CJK name or Cyrillic abbreviation in UTF-8 is asked about (the code page lacks its
// characters), UTF-8 offered first.
TEST(ThaiOrthography, CjkNamesInUtf8OfferWhatWasWrittenFirst) {
    test::ScopedLocale locale("th_TH.UTF-8");
    for (const char* name : {"森浩", "中島売", "天正", "尹强", "п.н.е.", "б.з.д.", "μ.Χ.", "π.Χ."}) {
        const std::string text = std::string("No.,Name\r\n1,") + name + "\r\n";
        ListFileReadings r;
        const std::string read = DecodeListFileBytes(text, r);
        SCOPED_TRACE(name);
        ASSERT_TRUE(r.both);
        EXPECT_TRUE(r.tookUtf8);
        EXPECT_EQ(read, text);
    }
}

}  // namespace
}  // namespace vq
