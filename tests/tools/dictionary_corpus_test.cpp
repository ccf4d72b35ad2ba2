// The corpus of spelling dictionaries: their words read in the encoding the
// affix file names, one dictionary a language, and list files of the words
// that read back as written.
#include "readingcompare/dictionary_corpus.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "readingcompare/corpus.h"
#include "support/temp_folder.h"

namespace vq::readingcompare {
namespace {

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

TEST(DictionaryCorpus, WordsAreReadInTheAffixFilesEncodingWithoutFlagsOrCellsThatNeedQuotes) {
    test::TempDir dir;
    // ISO 8859-2: "łódź" is B3 F3 64 BC, "Kraków" 4B 72 61 6B F3 77.
    WriteFile(dir.File("pl_PL.aff"), "# Polish\nSET ISO8859-2\nTRY abc\n");
    WriteFile(dir.File("pl_PL.dic"), "5\n\xB3\xF3\x64\xBC/AB\nabc\nkot, pies\nKrak\xF3w\tpo:noun\nabc/X\n");
    std::vector<std::string> words;
    std::string error;
    ASSERT_TRUE(DictionaryWords(dir.File("pl_PL.dic"), words, error)) << error;
    EXPECT_EQ(words, (std::vector<std::string>{"łódź", "abc", "Kraków"}));

    // No affix file: UTF-8. An encoding no converter knows is refused.
    WriteFile(dir.File("nl.dic"), "2\nprĳs/N\nRĳnmond\r\n");
    ASSERT_TRUE(DictionaryWords(dir.File("nl.dic"), words, error)) << error;
    EXPECT_EQ(words, (std::vector<std::string>{"prĳs", "Rĳnmond"}));
    WriteFile(dir.File("xx.aff"), "SET NO-SUCH-ENCODING\n");
    WriteFile(dir.File("xx.dic"), "1\nword\n");
    EXPECT_FALSE(DictionaryWords(dir.File("xx.dic"), words, error));
    EXPECT_NE(error.find("NO-SUCH-ENCODING"), std::string::npos);
    EXPECT_FALSE(DictionaryWords(dir.File("missing.dic"), words, error));
}

TEST(DictionaryCorpus, OneDictionaryOfEachLanguageMakesFilesThatReadBackAsWritten) {
    test::TempDir dictionaries, corpus;
    // fr.dic comes before fr_FR.dic and stands for French; the second is left.
    std::string fr = "120\n", second = "1\nmot\n";
    for (int i = 0; i < 120; ++i)
        fr += "é" + std::string(1, static_cast<char>('a' + i % 26)) + std::to_string(i) + "\n";
    WriteFile(dictionaries.File("fr.dic"), fr);
    WriteFile(dictionaries.File("fr_FR.dic"), second);
    WriteFile(dictionaries.File("notes.txt"), "not a dictionary");
    const std::vector<Dictionary> found = Dictionaries(dictionaries.path());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].language, "fr");
    EXPECT_EQ(found[0].path, dictionaries.File("fr.dic"));

    ASSERT_TRUE(WriteDictionaryCorpus(corpus.path(), dictionaries.path(), {3}));
    const std::vector<CorpusFile> files = CorpusFiles(corpus.path());
    ASSERT_FALSE(files.empty());
    size_t utf8 = 0, exported = 0;
    for (const CorpusFile& file : files) {
        std::FILE* in = std::fopen(file.path.c_str(), "rb");
        ASSERT_NE(in, nullptr);
        CorpusCase c;
        while (ReadCase(in, c)) {
            SCOPED_TRACE(file.locale + " " + c.set + " " + c.form);
            // Too few words of ASCII alone for the mixed sets.
            EXPECT_TRUE(c.set == "words/fr/any" || c.set == "words/fr/accented");
            EXPECT_EQ(c.seed, 3u);
            if (c.form == "UTF-8") {
                ++utf8;
                EXPECT_EQ(c.bytes, c.text);
            } else {
                ++exported;
                EXPECT_EQ(DecodeBytes(c.bytes, CodePageForLocale(file.locale)), c.text);
            }
        }
        std::fclose(in);
    }
    // Every locale has the UTF-8 files; Windows-1252 holds "é", GBK too.
    EXPECT_EQ(utf8, files.size() * 2 * 5 * 60);
    EXPECT_GT(exported, 0u);
}

}  // namespace
}  // namespace vq::readingcompare
