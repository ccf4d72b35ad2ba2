// How often a list file whose bytes read both as UTF-8 and in the system code
// page is read the way it was written, and how often the user would be asked:
// files of real words (tests/support/real_words.txt) in UTF-8 and as the
// program exports them, under a locale of each row of the code-page table; and
// the program's exports of random names drawn from each national character
// set. The rates are printed; the limits sit a little beyond what was measured.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "listio/list_file_text.h"
#include "platform/codepage.h"
#include "support/real_words.h"
#include "support/scoped_locale.h"

namespace vq {
namespace {

struct Rates {
    int files = 0;
    int both = 0;   // read both ways
    int right = 0;  // of those, the likelier reading was the one written
    int wrong = 0;  // of those, read the other way and no one asked
    int asked = 0;  // of those, the user would be asked
    std::string firstWrong;
    double Right() const { return both ? 100.0 * right / both : 100.0; }
    double Asked() const { return both ? 100.0 * asked / both : 0.0; }
};

// One file of the texts, as the program writes a list of names.
std::string ListFile(const std::vector<std::string>& names) {
    std::string f = "No.,Name\r\n";
    for (size_t i = 0; i < names.size(); ++i) {
        AppendCsvCell(f, std::to_string(i + 1));
        f += ',';
        AppendCsvCell(f, names[i]);
        f += "\r\n";
    }
    return f;
}

// Reads `bytes` of `file` and counts the outcome.
void Count(const std::string& bytes, const std::string& file, Rates& rates) {
    ++rates.files;
    ListFileReadings r;
    const std::string read = DecodeListFileBytes(bytes, r);
    if (!r.both) {
        EXPECT_EQ(read, file) << "read one way only, and wrongly";
        return;
    }
    ++rates.both;
    if (read == file) ++rates.right;
    if (r.bothLikely) ++rates.asked;
    if (read != file && !r.bothLikely && rates.wrong++ == 0) rates.firstWrong = file;
}

// Every character of a code page's national set, as UTF-8: its two-byte
// characters in `ranges` of leads and trails, its single bytes beyond ASCII
// from `singleLow` to `singleHigh`.
struct ByteRanges {
    int leadLow, leadHigh, trailLow, trailHigh;
};
std::vector<std::string> NationalSet(CodePage cp, std::initializer_list<ByteRanges> ranges, int singleLow = 0,
                                     int singleHigh = -1) {
    std::set<std::string> chars;
    std::string text;
    const auto take = [&](std::string_view bytes) {
        if (!DecodeWholeBytes(bytes, cp, text)) return;
        const std::u16string u = Utf8ToUtf16(text);
        if (u.size() == 1 && u[0] >= 0x80 && !(u[0] >= 0xE000 && u[0] <= 0xF8FF)) chars.insert(text);
    };
    for (const ByteRanges& r : ranges)
        for (int lead = r.leadLow; lead <= r.leadHigh; ++lead)
            for (int trail = r.trailLow; trail <= r.trailHigh; ++trail) {
                const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
                take(std::string_view(pair, 2));
            }
    for (int b = singleLow; b <= singleHigh; ++b) {
        const char single = static_cast<char>(b);
        take(std::string_view(&single, 1));
    }
    return {chars.begin(), chars.end()};
}

// The writing a character of a national set belongs to: a name is written in
// one (ideographs with kana or Hangul, half-width katakana, Greek, Cyrillic,
// Latin letters, or symbols).
int Writing(const std::string& utf8) {
    const char16_t c = Utf8ToUtf16(utf8)[0];
    if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
        (c >= 0xF900 && c <= 0xFAFF))
        return 0;
    if (c >= 0xFF61 && c <= 0xFF9F) return 1;
    if (c >= 0x0370 && c <= 0x03FF) return 2;
    if (c >= 0x0400 && c <= 0x04FF) return 3;
    if ((c >= 0x00C0 && c <= 0x024F) || (c >= 0xFF21 && c <= 0xFF5A)) return 4;
    return 5;
}

TEST(ReadingRates, ExportsOfRandomNamesFromEachNationalSet) {
    const struct {
        const char* locale;
        std::vector<std::string> set;
        double right;  // floors, in per cent of the files read both ways
        double asked;  // ceilings
    } cases[] = {
        {"zh_CN.UTF-8", NationalSet(CodePage::Gbk, {{0xA1, 0xF7, 0xA1, 0xFE}}), 95, 22},
        {"zh_TW.UTF-8", NationalSet(CodePage::Big5, {{0xA1, 0xF9, 0x40, 0x7E}, {0xA1, 0xF9, 0xA1, 0xFE}}), 95, 20},
        {"ja_JP.UTF-8",
         NationalSet(CodePage::Windows932,
                     {{0x81, 0x84, 0x40, 0xFC}, {0x88, 0x9F, 0x40, 0xFC}, {0xE0, 0xEA, 0x40, 0xFC}}, 0xA1, 0xDF),
         95, 55},
        {"ko_KR.UTF-8", NationalSet(CodePage::Windows949, {{0xA1, 0xFE, 0xA1, 0xFE}}), 95, 21},
    };
    static const char kAround[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        test::ScopedLocale locale(c.locale);
        const CodePage cp = SystemCodePage();
        ASSERT_GT(c.set.size(), 6000u);
        std::vector<std::vector<std::string>> writings(6);
        for (const std::string& ch : c.set) writings[static_cast<size_t>(Writing(ch))].push_back(ch);
        std::mt19937 random(61);
        const auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
        const auto ascii = [&] {
            std::string s;
            for (size_t k = pick(3); k > 0; --k) s += kAround[pick(sizeof kAround - 1)];
            return s;
        };
        Rates rates;
        // Files are made until enough of them read both ways.
        while (rates.both < 600 && rates.files < 1000000) {
            std::vector<std::string> names(1 + pick(3));
            for (std::string& name : names) {
                name = ascii();
                // The first character from the whole set, the others in its writing.
                const std::string& first = c.set[pick(c.set.size())];
                const std::vector<std::string>& writing = writings[static_cast<size_t>(Writing(first))];
                name += first;
                for (size_t k = pick(4); k > 0; --k) name += writing[pick(writing.size())];
                name += ascii();
            }
            const std::string file = ListFile(names);
            Count(EncodeText(file, cp), file, rates);
        }
        std::printf(
            "Exports of random names under %s: %d files, %d read both ways; read back as written with no "
            "one to ask %.1f%%, the user asked %.1f%%\n",
            c.locale, rates.files, rates.both, rates.Right(), rates.Asked());
        EXPECT_GE(rates.both, 100) << "too few files read both ways to measure";
        EXPECT_GE(rates.Right(), c.right);
        EXPECT_LE(rates.Asked(), c.asked);
    }
}

// A file of one to three names of the group's words, some with a number or
// two words.
std::vector<std::string> Names(const std::vector<std::string>& words, std::mt19937& random) {
    const auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
    std::vector<std::string> names(1 + pick(3));
    for (std::string& name : names) {
        name = words[pick(words.size())];
        const size_t form = pick(20);
        if (form < 6) name += " " + std::to_string(1 + pick(99));
        if (form >= 6 && form < 9) name = words[pick(words.size())] + " " + name;
    }
    return names;
}

bool IsUtf8(const std::string& bytes) { return Utf16ToUtf8(Utf8ToUtf16(bytes)) == bytes; }

TEST(ReadingRates, FilesOfRealWordsInUtf8AndAsExportedUnderALocaleOfEachRow) {
    // One locale for each row of the code-page table.
    const char* const kLocales[] = {"pl_PL.UTF-8", "ru_RU.UTF-8", "el_GR.UTF-8", "tr_TR.UTF-8", "he_IL.UTF-8",
                                    "ar_SA.UTF-8", "lt_LT.UTF-8", "vi_VN.UTF-8", "th_TH.UTF-8", "ja_JP.UTF-8",
                                    "ko_KR.UTF-8", "zh_TW.UTF-8", "zh_CN.UTF-8", "de_DE.UTF-8"};
    // Only files that read both ways are judged: they are made of the words
    // that read both ways, in UTF-8 or as exported.
    constexpr int kFiles = 1000;
    constexpr double kAskedCeiling = 5;  // per cent of the files read both ways
    // Where only a handful of words read both ways, one that weighs about the
    // same both ways is a large share: the rate measured, a little above.
    const struct {
        const char* locale;
        const char* group;
        bool exports;  // else UTF-8 files
        double asked;
    } kFew[] = {
        {"ja_JP.UTF-8", "chinese", true, 8},     // 4 words: "邊界" reads as UTF-8 "粊E" too
        {"zh_TW.UTF-8", "japanese", false, 11},  // 3 words: "対象" reads in Big5 as "撖曇情" too
    };
    const auto ceiling = [&](const char* locale, const std::string& group, bool exports) {
        for (const auto& few : kFew)
            if (few.locale == std::string(locale) && few.group == group && few.exports == exports) return few.asked;
        return kAskedCeiling;
    };
    std::printf("%-12s %-9s | UTF-8: words, files, wrong, asked | exports: words, files, wrong, asked\n", "locale",
                "group");
    for (const char* name : kLocales) {
        test::ScopedLocale locale(name);
        const CodePage cp = SystemCodePage();
        for (const test::WordGroup& group : test::RealWords()) {
            SCOPED_TRACE(std::string(name) + " " + group.name);
            std::vector<std::string> inUtf8, exported;
            std::string text;
            for (const std::string& w : group.words) {
                if (DecodeWholeBytes(w, cp, text)) inUtf8.push_back(w);
                if (CanEncode(w, cp) && IsUtf8(EncodeText(w, cp))) exported.push_back(w);
            }
            std::mt19937 random(612);
            Rates utf8, exports;
            for (int f = 0; !inUtf8.empty() && f < kFiles; ++f) {
                const std::string file = ListFile(Names(inUtf8, random));
                Count(file, file, utf8);
            }
            for (int f = 0; !exported.empty() && f < kFiles; ++f) {
                const std::string file = ListFile(Names(exported, random));
                Count(EncodeText(file, cp), file, exports);
            }
            std::printf("%-12s %-9s | %5zu %5d %3d %5.1f%% | %5zu %5d %3d %5.1f%%\n", name, group.name.c_str(),
                        inUtf8.size(), utf8.both, utf8.wrong, utf8.Asked(), exported.size(), exports.both,
                        exports.wrong, exports.Asked());
            EXPECT_EQ(utf8.both, utf8.files);
            EXPECT_EQ(exports.both, exports.files);
            EXPECT_EQ(utf8.wrong, 0) << "read wrongly with no question: " << utf8.firstWrong;
            EXPECT_EQ(exports.wrong, 0) << "read wrongly with no question: " << exports.firstWrong;
            EXPECT_LE(utf8.Asked(), ceiling(name, group.name, false)) << "UTF-8 files";
            EXPECT_LE(exports.Asked(), ceiling(name, group.name, true)) << "exports";
        }
    }
}

}  // namespace
}  // namespace vq
