// How often a list file whose bytes read both as UTF-8 and in the system code
// page is read the way it was written, and how often the user would be asked:
// random files of the program's own exports under each double-byte code page,
// and UTF-8 files of real words under each code page. The rates are printed;
// the floors sit below what was measured.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "listio/list_file_text.h"
#include "platform/codepage.h"
#include "support/scoped_locale.h"

namespace vq {
namespace {

struct Rates {
    int files = 0;
    int both = 0;   // read both ways
    int right = 0;  // of those, the reading taken was the one written
    int asked = 0;  // of those, the user would be asked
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
}

void Print(const char* what, const char* locale, const Rates& r) {
    std::printf(
        "%s under %s: %d files, %d read both ways; of those the written reading taken %.1f%%, the user asked "
        "%.1f%%; of all files read as written %.2f%%\n",
        what, locale, r.files, r.both, r.Right(), r.Asked(), 100.0 * (r.files - r.both + r.right) / r.files);
}

// Every character of a double-byte code page but private-use ones, as UTF-8.
std::vector<std::string> Repertoire(CodePage cp) {
    std::set<std::string> chars;
    std::string text;
    for (int lead = 0x80; lead <= 0xFF; ++lead) {
        const int bytes = static_cast<int>(CharByteCount(static_cast<uint8_t>(lead), cp));
        for (int trail = bytes == 1 ? 0 : 0x40; trail <= (bytes == 1 ? 0 : 0xFE); ++trail) {
            const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            if (!DecodeWholeBytes(std::string_view(pair, static_cast<size_t>(bytes)), cp, text)) continue;
            const std::u16string u = Utf8ToUtf16(text);
            if (u.size() == 1 && u[0] >= 0x80 && !(u[0] >= 0xE000 && u[0] <= 0xF8FF)) chars.insert(text);
        }
    }
    return {chars.begin(), chars.end()};
}

TEST(ReadingRates, ExportsOfRandomNamesInEachDoubleByteCodePage) {
    const struct {
        const char* locale;
        int files;
        double right;  // floors, in per cent of the files read both ways
        double asked;  // ceilings
    } cases[] = {
        {"zh_CN.UTF-8", 60000, 70, 15},
        {"zh_TW.UTF-8", 60000, 80, 20},
        {"ja_JP.UTF-8", 60000, 65, 25},
        {"ko_KR.UTF-8", 60000, 70, 25},
    };
    static const char kAround[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        test::ScopedLocale locale(c.locale);
        const CodePage cp = SystemCodePage();
        const std::vector<std::string> repertoire = Repertoire(cp);
        ASSERT_GT(repertoire.size(), 7000u);
        std::mt19937 random(61);
        const auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
        const auto ascii = [&] {
            std::string s;
            for (size_t k = pick(3); k > 0; --k) s += kAround[pick(sizeof kAround - 1)];
            return s;
        };
        Rates rates;
        for (int f = 0; f < c.files; ++f) {
            std::vector<std::string> names(1 + pick(3));
            for (std::string& name : names) {
                name = ascii();
                for (size_t k = 1 + pick(4); k > 0; --k) name += repertoire[pick(repertoire.size())];
                name += ascii();
            }
            const std::string file = ListFile(names);
            Count(EncodeText(file, cp), file, rates);
        }
        Print("Exports of random names", c.locale, rates);
        EXPECT_GE(rates.both, 100) << "too few files read both ways to measure";
        EXPECT_GE(rates.Right(), c.right);
        EXPECT_LE(rates.Asked(), c.asked);
    }
}

// Real words, a kind to a file.
const std::vector<std::vector<std::string>> kWords = {
    {"Müller",    "Café",      "Zürich",    "München",  "Straße",    "Köln",    "Besançon", "François",  "Élodie",
     "École",     "Hôtel",     "Noël",      "Zoë",      "Søren",     "Tromsø",  "Ærø",      "Åsa",       "Malmö",
     "Göteborg",  "Reykjavík", "Þór",       "Łódź",     "Łukasz",    "Gdańsk",  "Kraków",   "Wrocław",   "Poznań",
     "Dvořák",    "Čeština",   "Plzeň",     "Žilina",   "Košice",    "Győr",    "Pécs",     "Timișoara", "Brașov",
     "Ştefan",    "İstanbul",  "Eskişehir", "Muğla",    "Çanakkale", "Việt",    "Hà Nội",   "Đà Nẵng",   "Nguyễn",
     "São Paulo", "João",      "España",    "Málaga",   "Córdoba",   "León",    "Señor",    "Jürgen",    "Österreich",
     "Région",    "Đorđe",     "Šimić",     "Šiauliai", "Rīga",      "Jūrmala", "Pärnu",    "Õismäe"},
    {"Αθήνα", "Θεσσαλονίκη", "Πάτρα", "Ηράκλειο", "Λάρισα",  "Βόλος",    "Ιωάννινα", "Καβάλα",
     "Ρόδος", "Κέρκυρα",     "Χανιά", "Σπάρτη",   "Γιώργος", "Δημήτρης", "Νίκος",    "Ελένη",
     "Μαρία", "ΑΘΗΝΑ",       "Ω",     "Σταθμός",  "Κέντρο",  "Λιμάνι"},
    {"Москва",  "Новосибирск", "Екатеринбург", "Казань", "Омск",  "Самара", "Ростов",  "Уфа",   "Пермь",
     "Воронеж", "Волгоград",   "Київ",         "Харків", "Одеса", "Львів",  "Мінськ",  "Софія", "Пловдив",
     "Београд", "Скопје",      "Алматы",       "Иван",   "Пётр",  "Сергей", "Наталья", "Ёлка",  "Юрий",
     "Щукин",   "Эдуард",      "Жуков",        "Город",  "База",  "Штаб",   "Ж"},
    {"北京", "上海", "广州", "深圳", "天津", "重庆", "成都", "武汉", "杭州", "南京", "西安", "长沙", "臺北", "高雄",
     "臺中", "香港", "澳門", "中文", "测试", "频道", "对讲", "警察", "消防", "救护", "调度", "小",   "王",   "李",
     "张",   "刘",   "陈",   "杨",   "黄",   "赵",   "周",   "吴",   "徐",   "孙",   "马",   "朱",   "胡",   "林"},
    {"東京", "大阪", "京都", "横浜", "名古屋", "札幌", "神戸",  "福岡",   "広島",     "仙台",
     "千葉", "新潟", "静岡", "佐藤", "鈴木",   "高橋", "田中",  "渡辺",   "伊藤",     "山本",
     "中村", "小林", "吉田", "山田", "佐々木", "カナ", "アイ",  "タロウ", "ひらがな", "すずき",
     "ｱｲｳ",  "ﾃｽﾄ",  "ｶﾅ",   "無線", "中継",   "駅前", "消防署"},
    {"서울", "부산", "인천", "대구", "대전", "광주", "울산", "수원", "창원", "청주", "전주", "제주",
     "김",   "이",   "박",   "최",   "정",   "강",   "조",   "윤",   "장",   "임",   "한",   "오",
     "철",   "민수", "지영", "현우", "서연", "무전", "중계", "경찰", "소방", "본부", "한국"},
};

TEST(ReadingRates, Utf8FilesOfRealWordsUnderEveryLocale) {
    // One locale for each row of the code-page table.
    const struct {
        const char* locale;
        double right;  // floors, in per cent of the files read both ways
        double asked;  // ceilings
    } cases[] = {
        {"pl_PL.UTF-8", 97, 8},  {"ru_RU.UTF-8", 97, 8},  {"el_GR.UTF-8", 97, 8}, {"tr_TR.UTF-8", 97, 8},
        {"he_IL.UTF-8", 97, 8},  {"ar_SA.UTF-8", 97, 8},  {"lt_LT.UTF-8", 97, 8}, {"vi_VN.UTF-8", 97, 8},
        {"th_TH.UTF-8", 97, 20}, {"ja_JP.UTF-8", 92, 12}, {"ko_KR.UTF-8", 92, 8}, {"zh_TW.UTF-8", 95, 25},
        {"zh_CN.UTF-8", 95, 8},  {"de_DE.UTF-8", 97, 8},
    };
    constexpr int kFiles = 4000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        test::ScopedLocale locale(c.locale);
        std::mt19937 random(612);
        const auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
        Rates rates;
        for (int f = 0; f < kFiles; ++f) {
            const std::vector<std::string>& words = kWords[pick(kWords.size())];
            std::vector<std::string> names(1 + pick(3));
            for (std::string& name : names) {
                name = words[pick(words.size())];
                const size_t form = pick(20);
                if (form < 6) name += " " + std::to_string(1 + pick(99));
                if (form >= 6 && form < 9) name = words[pick(words.size())] + " " + name;
            }
            const std::string file = ListFile(names);
            Count(file, file, rates);
        }
        Print("UTF-8 files of real words", c.locale, rates);
        EXPECT_GE(rates.Right(), c.right);
        EXPECT_LE(rates.Asked(), c.asked);
    }
}

}  // namespace
}  // namespace vq
