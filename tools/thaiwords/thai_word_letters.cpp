#include "thaiwords/thai_word_letters.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>
#include <vector>

namespace vq::thaiwords {
namespace {

constexpr char32_t kFirstThai = 0x0E01;
constexpr size_t kRepetitionMark = 0x0E46 - kFirstThai, kAbbreviationMark = 0x0E2F - kFirstThai;

// The letter's place from U+0E01, or -1 for what is no Thai letter.
int LetterOf(char32_t c) {
    if (c < kFirstThai || c > kFirstThai + kThaiLetters - 1) return -1;
    const int place = static_cast<int>(c - kFirstThai);
    return IsThaiLetterByte(static_cast<unsigned char>(kFirstThaiLetterByte + place)) ? place : -1;
}

// The characters of a line of UTF-8; what is not well formed stands as
// U+FFFD, which parts runs as any other non-letter.
std::vector<char32_t> Decoded(std::string_view line) {
    std::vector<char32_t> out;
    const auto* bytes = reinterpret_cast<const uint8_t*>(line.data());
    const auto length = static_cast<int32_t>(line.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        out.push_back(c < 0 ? char32_t{0xFFFD} : static_cast<char32_t>(c));
    }
    return out;
}

void Set(ThaiLetters& set, size_t letter) { (letter < 64 ? set.low : set.high) |= uint64_t{1} << (letter % 64); }

}  // namespace

WordLetters ReadWordLetters(std::istream& dictionary) {
    WordLetters result;
    std::array<int, kThaiLetters> starts{}, ends{};
    std::string line;
    bool first = true;
    while (std::getline(dictionary, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The first line counts the words.
        if (first && !line.empty() && line.find_first_not_of("0123456789") == std::string::npos) {
            first = false;
            continue;
        }
        first = false;
        const std::string_view word = std::string_view(line).substr(0, line.find('/'));
        if (word.empty()) continue;
        ++result.words;
        bool looked = false;
        const std::vector<char32_t> characters = Decoded(word);
        for (size_t i = 0; i < characters.size();) {
            size_t end = i;
            while (end < characters.size() && LetterOf(characters[end]) >= 0) ++end;
            if (end - i >= 2) {
                looked = true;
                ++starts[static_cast<size_t>(LetterOf(characters[i]))];
                ++ends[static_cast<size_t>(LetterOf(characters[end - 1]))];
                for (size_t k = i + 1; k < end; ++k)
                    Set(result.orthography.followers[static_cast<size_t>(LetterOf(characters[k - 1]))],
                        static_cast<size_t>(LetterOf(characters[k])));
            }
            i = end > i ? end : i + 1;
        }
        result.looked += looked;
    }
    for (size_t letter = 0; letter < kThaiLetters; ++letter)
        if (starts[letter] >= kWordsEnough) Set(result.orthography.starts, letter);
    ThaiOrthography& o = result.orthography;
    // A few loanwords end with letters Thai words do not ("โฮ"): a letter
    // ends words where one in kWordsPerEnd of the list's ends with it. The
    // abbreviation mark ends the words it shortens ("กรุงเทพฯ"), which a word
    // list holds few of.
    const int endsEnough = std::max(kWordsEnough, static_cast<int>(result.looked / kWordsPerEnd));
    for (size_t letter = 0; letter < kThaiLetters; ++letter) {
        if (ends[letter] < endsEnough && letter != kAbbreviationMark) continue;
        o.followers[letter].low |= o.starts.low;
        o.followers[letter].high |= o.starts.high;
        // The repetition mark repeats the word before it ("ดีๆ"), which no
        // word list holds.
        Set(o.followers[letter], kRepetitionMark);
    }
    o.followers[kRepetitionMark].low |= o.starts.low;
    o.followers[kRepetitionMark].high |= o.starts.high;
    return result;
}

std::string TableSource(const WordLetters& letters, const std::string& source) {
    std::string out;
    out += "// Made by tools/thaiwords from " + source + ", " + std::to_string(letters.words) + " words (" +
           std::to_string(letters.looked) + " of two or more Thai letters):\n";
    out += "// the letters a word begins with, then per letter from U+0E01 to U+0E4E the\n";
    out += "// letters that follow it in a word or begin the next where it ends one, a bit\n";
    out += "// each by its place from U+0E01.\n";
    out += "// clang-format off\n";
    const auto set = [](const ThaiLetters& s) {
        char text[64];
        std::snprintf(text, sizeof text, "{0x%016llxu, 0x%016llxu}", static_cast<unsigned long long>(s.low),
                      static_cast<unsigned long long>(s.high));
        return std::string(text);
    };
    out += set(letters.orthography.starts) + ",\n{{\n";
    for (size_t letter = 0; letter < kThaiLetters; ++letter) {
        // The letter itself, after a dotted circle where it is a mark.
        const auto c = static_cast<unsigned>(kFirstThai + letter);
        const bool mark = c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || c >= 0x0E47;
        char name[48];
        if (LetterOf(c) < 0)
            std::snprintf(name, sizeof name, "  // U+%04X, no letter\n", c);
        else
            std::snprintf(name, sizeof name, "  // U+%04X %s%c%c%c\n", c, mark ? "\u25CC" : "", 0xE0 | (c >> 12),
                          0x80 | ((c >> 6) & 0x3F), 0x80 | (c & 0x3F));
        out += name;
        out += "  " + set(letters.orthography.followers[letter]) + ",\n";
    }
    out += "}}\n// clang-format on\n";
    return out;
}

}  // namespace vq::thaiwords
