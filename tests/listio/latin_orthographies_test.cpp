// Words of Latin letters that no one language writes together are the form a
// double-byte code page's ideographs take read as UTF-8: Big5 exports of
// Chinese names whose bytes read so are read as written, while names whose
// letters one language writes are no such word.
#include "listio/reading/latin_orthographies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listio/reading/list_file_text.h"
#include "support/scoped_locale.h"

namespace vq {
namespace {

bool Mixes(const std::string& word) {
    return MixesOrthographies(reinterpret_cast<const unsigned char*>(word.data()), 0, word.size());
}

TEST(LatinOrthographies, AWordMixesOrthographiesWhereNoLanguageWritesItsLettersTogether) {
    const struct {
        const char* word;
        bool mixes;
    } kWords[] = {
        // Big5's Chinese names read as UTF-8.
        {"ùšķ", true},
        {"Źżšš", true},
        {"Żżžĺ", true},
        {"ąčř", true},
        // Letters of one language: Czech, Spanish, Norwegian, Icelandic,
        // Polish, Ewe.
        {"řáž", false},
        {"ñéü", false},
        {"ÆØÅ", false},
        {"Þóð", false},
        {"żółć", false},
        {"ɖɔŋ", false},
        // Too short, or not three letters of those blocks first.
        {"šķ", false},
        {"ù×ķ", false},
        {"ùšk", false},
        {"ùšж", false},
        {"ấùšķ", false},
        {"ùšķ·", true},
        // A letter no orthography writes among them.
        {"µįò", true},
        {"ŷµŤŤ", true},
        {"©įò", false},
        {"ªÁª", false},
    };
    for (const auto& w : kWords) EXPECT_EQ(Mixes(w.word), w.mixes) << w.word;
    EXPECT_EQ(OrthographiesOf(U'a'), 0u);
    EXPECT_NE(OrthographiesOf(U'ü') & OrthographiesOf(U'ß'), 0u);
    EXPECT_EQ(OrthographiesOf(U'ķ') & OrthographiesOf(U'ù'), 0u);
}

// Big5 exports of Chinese names (seed 70 of the word lists) whose ideographs
// read as UTF-8 as such words: read as written with no question.
TEST(LatinOrthographies, Big5ExportsThatReadAsMixedLatinLettersAreReadAsWritten) {
    test::ScopedLocale locale("zh_TW.UTF-8");
    const std::vector<std::vector<std::string>> files = {
        {"癡竄", "蘇簸", "譟聾", "鑄贏", "饕髒禳禳"},
        {"驍髒鱉贍", "羅簧躉", "禱禳禳", "簡臟籀", "羅臟"},
        // "瓊繕襯" reads "ãµŨ".
        {"蘇罈禱", "簡蘋躉", "瓊繕襯", "繳穠蘆", "鑒職繙藺"},
    };
    for (const auto& names : files) {
        std::string text = "No.,Name\r\n";
        for (size_t i = 0; i < names.size(); ++i) text += std::to_string(i + 1) + "," + names[i] + "\r\n";
        const std::string bytes = EncodeText(text, CodePage::Big5);
        ListFileReadings r;
        const std::string read = DecodeListFileBytes(bytes, r);
        SCOPED_TRACE(names[0]);
        ASSERT_TRUE(r.both);
        EXPECT_FALSE(r.tookUtf8);
        EXPECT_FALSE(r.bothLikely);
        EXPECT_EQ(read, text);
    }
}

}  // namespace
}  // namespace vq
