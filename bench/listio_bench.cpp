// List files: export of the full digital contact list and reading it into the
// staging, each beside writing and reading the same bytes with plain file
// calls; reading 160,000 digital contacts from a UTF-8 file whose texts take
// their ASCII forms; reading 40,000 whose UTF-8 bytes also decode whole in
// the code page, of varied names, of names with few distinct stretches
// beyond ASCII and of varied names beside ASCII in every other column,
// beside the same file that reads one way only and beside the same file with
// a byte-order mark; preparing the 4002 staged channels of an import while
// "Channel 1" to "Channel 4000" are in use; and a whole import run of both
// contact lists at capacity, conflict check, commit and references included,
// into a document whose channels, group lists and keys point at the
// contacts.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "datamodel/channel_template.h"
#include "datamodel/codeplug.h"
#include "datamodel/defaults.h"
#include "datamodel/extended_switches.h"
#include "datamodel/lang_text.h"
#include "listio/columns/list_kinds.h"
#include "listio/columns/staged_lists.h"
#include "listio/consistent_set.h"
#include "listio/import/import_commit.h"
#include "listio/import/import_conflicts.h"
#include "listio/import/import_report.h"
#include "listio/import/list_import.h"
#include "listio/list_export.h"
#include "lists/list_state.h"
#include "platform/ascii_form.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "support/full_document.h"
#include "support/temp_folder.h"
#include "utf8_contact_file.h"

namespace {

using namespace vq;

struct Setting {
    Setting() {
        InitAllData();
        test::FillEveryList(WorkingData());
    }
    test::TempProgramFolder folder;
    ScopedRecordingMessages messages;
};

Setting& Shared() {
    static Setting s;
    return s;
}

std::string ContactFile() { return Shared().folder.File("digital.csv"); }

void BM_ExportDigitalContacts(benchmark::State& state) {
    Shared();
    for (auto _ : state)
        if (!ExportToFile(kPortDigitalContacts, ContactFile())) state.SkipWithError("export failed");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(test::ReadFile(ContactFile()).size()));
}
BENCHMARK(BM_ExportDigitalContacts)->Unit(benchmark::kMillisecond);

void BM_PlainWriteSameBytes(benchmark::State& state) {
    Shared();
    ExportToFile(kPortDigitalContacts, ContactFile());
    const std::string bytes = test::ReadFile(ContactFile());
    const std::string path = Shared().folder.File("plain.csv");
    for (auto _ : state) {
        int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) state.SkipWithError("write");
        close(fd);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_PlainWriteSameBytes)->Unit(benchmark::kMillisecond);

void BM_ImportDigitalContacts(benchmark::State& state) {
    Shared();
    ExportToFile(kPortDigitalContacts, ContactFile());
    ImportRun run;
    for (auto _ : state) {
        ImportFromFile(run, kPortDigitalContacts, ContactFile());
        if (!run.Staging().ImportedKindFlags[kPortDigitalContacts]) state.SkipWithError("import failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(test::ReadFile(ContactFile()).size()));
}
BENCHMARK(BM_ImportDigitalContacts)->Unit(benchmark::kMillisecond);

// A digital contact file as a database or a script writes it on this
// system: UTF-8 without a byte-order mark, every row with letters beyond
// ASCII, some of them without an ASCII form. Must stay under 1 s.
void BM_ImportDigitalContactsFromUtf8(benchmark::State& state) {
    Shared();
    static const std::string path = [] {
        const std::string p = Shared().folder.File("digital-utf8.csv");
        test::WriteFile(p, bench::Utf8DigitalContactFile());
        return p;
    }();
    ImportRun run;
    for (auto _ : state) {
        ImportFromFile(run, kPortDigitalContacts, path);
        if (!run.Staging().ImportedKindFlags[kPortDigitalContacts] ||
            !IsUsed(run.Staging().DigitalContacts[kDigitalContactCount - 1].Valid))
            state.SkipWithError("import failed");
        ReportImportNotes(run);
    }
    if (run.Staging().DigitalContacts[0].Name.Str() != "Munchen 0") state.SkipWithError("not read as UTF-8");
    Shared().messages.Clear();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(test::ReadFile(path).size()));
}
BENCHMARK(BM_ImportDigitalContactsFromUtf8)->Unit(benchmark::kMillisecond);

// 40,000 digital contacts from a UTF-8 file without a byte-order mark whose
// bytes also decode whole in the code page, so both readings are weighed,
// cell by cell. Beside it, in the same iterations, the same file whose first
// row ends the code page's decode ("с测": a byte neither code page has a
// character for, and a lead byte without its second), so the file reads one
// way only; the counter "ratio" is the median time of the first over the
// second.
//
// The reading weighs each stretch (a run of bytes beyond ASCII, under a
// double-byte code page with the trail bytes its lead bytes take) once with
// the bytes beside it and looks the rest up, so what a file costs hangs on
// how many of its stretches are new. Three files are read:
// - varied names (second argument 0): names and cities of syllables, plain
//   or accented, no two names alike, a state from a list of 32 regions, a
//   country, mostly in ASCII, and no remark: 193,550 stretches, 108,920 of
//   them distinct;
// - few distinct stretches (second argument 1): 40 first names and 64 family
//   names of real people, 16 cities, and the same state, country and remark
//   in every row: 276,178 stretches, 123 distinct;
// - varied names only (second argument 2): a first name and a family name
//   of two syllables each, one plain and one accented, no two names alike,
//   and the rest in ASCII (callsign, "Berlin", a state from a list of 8,
//   "Germany", no remark), so the names weigh alone: 80,000 stretches, one
//   in each word, 55,232 of them distinct.
// The counters "stretches" and "distinct_stretches" give them (of the file
// without a mark) as the code page of the run cuts them: the same in both,
// every letter beyond ASCII taking two bytes.
// First argument: 0 the C locale's Windows-1252, 1 GBK.
constexpr int kTwoWayContacts = 40000;

enum class NameVariety { Varied, FewStretches, VariedNamesOnly };

// Letters beyond ASCII whose two UTF-8 bytes decode whole in both code pages:
// none ends in a byte Windows-1252 leaves empty (0x81, 0x8D, 0x8F, 0x90,
// 0x9D), and under GBK the two make one character.
constexpr const char* kAccentedVowels[] = {"à", "á", "â", "ã", "ä", "å", "æ", "è", "é", "ê", "ë", "ì", "í",
                                           "î", "ï", "ò", "ó", "ô", "õ", "ö", "ø", "ù", "ú", "û", "ü", "ý",
                                           "ă", "ą", "ę", "ě", "ő", "ű", "ů", "ū", "ē", "ī", "œ"};
constexpr const char* kAccentedConsonants[] = {"ß", "ç", "ñ", "ć", "ğ", "ł", "ń", "ň", "ř", "ś", "ş", "š",
                                               "ť", "ź", "ż", "ž", "ș", "ț", "ľ", "ĺ", "ŕ", "ņ", "ķ", "ģ"};
constexpr const char* kAccentedCapitals[] = {"Ç", "Ñ", "Ć", "Ğ", "Ń", "Ň", "Ř", "Ś", "Ş", "Š", "Ź", "Ż", "Ž", "Ș", "Ț"};

template <size_t N>
const char* Pick(std::mt19937& random, const char* const (&from)[N]) {
    return from[random() % N];
}

// A word of `syllables` syllables, each a consonant and a vowel, both plain
// or both accented (two in five), and now and then a consonant after of the
// same kind. Every word holds a plain syllable and an accented one, so its
// letters beyond ASCII stand in runs of two to six beside ASCII letters,
// seldom the same run beside the same letters twice.
std::string SyllableWord(std::mt19937& random, int syllables) {
    static constexpr std::string_view kVowels = "aeiouy", kConsonants = "bcdfghjklmnprstvwz",
                                      kCapitals = "BCDFGHJKLMNPRSTVWZ";
    for (;;) {
        std::string word;
        int accented = 0;
        for (int k = 0; k < syllables; ++k) {
            const bool accent = random() % 5 < 2;
            accented += accent;
            if (accent) {
                word += k == 0 ? Pick(random, kAccentedCapitals) : Pick(random, kAccentedConsonants);
                word += Pick(random, kAccentedVowels);
            } else {
                word += (k == 0 ? kCapitals : kConsonants)[random() % kConsonants.size()];
                word += kVowels[random() % kVowels.size()];
            }
            if (random() % 10 >= 3) continue;
            if (accent)
                word += Pick(random, kAccentedConsonants);
            else
                word += kConsonants[random() % kConsonants.size()];
        }
        if (accented > 0 && accented < syllables) return word;
    }
}

std::string RandomWord(std::mt19937& random) { return SyllableWord(random, 2 + static_cast<int>(random() % 2)); }

// The names of the file: for varied names a first name and a family name,
// half of them with a second family name, no two alike; for few distinct
// stretches every pair of 40 first names and 64 family names of real people,
// shuffled, as a contact database holds them; where only the names go beyond
// ASCII a first name and a family name of two syllables each, so one run of
// letters beyond ASCII in each, no two names alike.
const std::vector<std::string>& ContactNames(NameVariety variety) {
    static const std::vector<std::string> varied = [] {
        std::mt19937 random(40000);
        std::vector<std::string> all;
        std::unordered_set<std::string> seen;
        while (all.size() < size_t{kTwoWayContacts}) {
            // One draw after another: the order of the operands of a sum is
            // the compiler's.
            std::string name = RandomWord(random);
            name += " " + RandomWord(random);
            if (random() % 2) name += "-" + RandomWord(random);
            if (seen.insert(name).second) all.push_back(std::move(name));
        }
        return all;
    }();
    static const std::vector<std::string> few = [] {
        static const char* const kFirst[] = {
            "José",  "María",  "François", "Jürgen",   "Søren",  "Mikołaj", "Zoë",    "Björn",  "Gaël",     "Inês",
            "Agnès", "Håkon",  "Øyvind",   "Renée",    "Ştefan", "Doña",    "Kübra",  "Zoltán", "Jiří",     "Gábor",
            "Péter", "Mónica", "Óscar",    "Stéphane", "Hélène", "Jérôme",  "Ferrán", "Joël",   "Ségolène", "Göran",
            "Måns",  "Bjørn",  "Ørjan",    "Pål",      "Élise",  "Noémie",  "Tomáš",  "Anaïs",  "Çağla",    "Gülşen",
        };
        static const char* const kFamily[] = {
            "Müller",    "Schäfer",   "Großmann",  "Böhm",        "Köhler",    "Sánchez",   "Gómez",     "Pérez",
            "Muñoz",     "Hernández", "Rodríguez", "Martínez",    "Fernández", "Nuñez",     "Lefèvre",   "Dubois",
            "Lefébure",  "Girard",    "Mercier",   "Bérubé",      "Côté",      "Gagné",     "Pelletier", "Lévesque",
            "Nørgaard",  "Sørensen",  "Jørgensen", "Åberg",       "Öberg",     "Ström",     "Wałęsa",    "Kowalczyk",
            "Dąbrowski", "Wójcik",    "Kamiński",  "Lewandowski", "Zieliński", "Szymański", "Woźniak",   "Kozłowski",
            "Dvořák",    "Novák",     "Svoboda",   "Procházka",   "Kříž",      "Horváth",   "Kovács",    "Tóth",
            "Szabó",     "Varga",     "Yılmaz",    "Kaya",        "Demir",     "Şahin",     "Çelik",     "Yıldız",
            "Öztürk",    "Aydın",     "Özdemir",   "Arslan",      "Doğan",     "Kılıç",     "Aslan",     "Çetin",
        };
        std::vector<std::string> all;
        for (const char* first : kFirst)
            for (const char* family : kFamily)
                for (const char* second : kFamily)
                    if (family != second) all.push_back(std::string(first) + " " + family + "-" + second);
        std::mt19937 random(40000);
        std::shuffle(all.begin(), all.end(), random);
        all.resize(kTwoWayContacts);
        return all;
    }();
    static const std::vector<std::string> namesOnly = [] {
        std::mt19937 random(40002);
        std::vector<std::string> all;
        std::unordered_set<std::string> seen;
        while (all.size() < size_t{kTwoWayContacts}) {
            std::string name = SyllableWord(random, 2);
            name += " " + SyllableWord(random, 2);
            if (seen.insert(name).second) all.push_back(std::move(name));
        }
        return all;
    }();
    switch (variety) {
        case NameVariety::Varied: return varied;
        case NameVariety::FewStretches: return few;
        case NameVariety::VariedNamesOnly: break;
    }
    return namesOnly;
}

// The file's bytes; `oneWay`: with "с测" for the first name, `mark`: after a
// UTF-8 byte-order mark.
std::string TwoWayContactBytes(NameVariety variety, bool oneWay, bool mark) {
    static const char* const kCities[] = {"Köln",    "Besançon", "Tromsø", "Poznań", "Reykjavík", "Málaga",
                                          "Zürich",  "Göteborg", "Kraków", "Pécs",   "Brașov",    "Eskişehir",
                                          "Córdoba", "Malmö",    "Plzeň",  "Gdańsk"};
    static const char* const kStates[] = {
        "Île-de-France", "Rhône-Alpes", "Bayern",      "Thüringen", "Kärnten",       "Graubünden",  "Genève",
        "Andalucía",     "Aragón",      "Cataluña",    "Galicia",   "País Vasco",    "Skåne",       "Östergötland",
        "Trøndelag",     "Østfold",     "Małopolskie", "Śląskie",   "Plzeňský kraj", "Bács-Kiskun", "Pest",
        "İzmir",         "Muğla",       "Braşov",      "Timiş",     "Évora",         "Setúbal",     "Québec",
        "São Paulo",     "Ceará",       "Maranhão",    "Paraná"};
    static const char* const kAsciiStates[] = {"Bayern",   "Hessen", "Sachsen", "Brandenburg",
                                               "Saarland", "Bremen", "Hamburg", "Berlin"};
    static const char* const kCountries[] = {"Austria", "Germany", "Spain",   "France",   "Sweden",      "Norway",
                                             "Denmark", "Poland",  "Czechia", "Hungary",  "Türkiye",     "Romania",
                                             "Brazil",  "Canada",  "Iceland", "Portugal", "Switzerland", "Curaçao"};
    std::mt19937 random(40000);
    std::string f = mark ? "\xEF\xBB\xBF" : "";
    f += "Radio ID,Callsign,Name,City,State,Country,Remarks\r\n";
    for (int i = 0; i < kTwoWayContacts; ++i) {
        // The same names in both files but the first.
        std::string name = ContactNames(variety)[static_cast<size_t>(i)];
        if (oneWay && i == 0) name = "с测";
        f += std::to_string(1000000 + i) + ",DL" + std::to_string(i % 10000) + "," + name + ",";
        if (variety == NameVariety::Varied) {
            f += RandomWord(random) + ",";
            f += std::string(Pick(random, kStates)) + ",";
            f += std::string(Pick(random, kCountries)) + ",\r\n";
        } else if (variety == NameVariety::VariedNamesOnly) {
            f += "Berlin," + std::string(Pick(random, kAsciiStates)) + ",Germany,\r\n";
        } else {
            f += std::string(Pick(random, kCities)) + ",Région,Österreich,Grüße " + std::to_string(i) + "\r\n";
        }
    }
    return f;
}

std::string TwoWayContactFile(NameVariety variety, bool oneWay, bool mark = false) {
    const char* const prefix = variety == NameVariety::Varied         ? "varied-"
                               : variety == NameVariety::FewStretches ? "few-"
                                                                      : "names-only-";
    const std::string path = Shared().folder.File(std::string(prefix) + (mark     ? "digital-marked.csv"
                                                                         : oneWay ? "digital-one-way.csv"
                                                                                  : "digital-two-ways.csv"));
    test::WriteFile(path, TwoWayContactBytes(variety, oneWay, mark));
    return path;
}

// How many stretches `bytes` holds under `cp` and how many differ, with the
// byte before and the byte after each: a stretch is a run of bytes beyond
// ASCII and, under a double-byte code page, the trail bytes its lead bytes
// take, as the reading cuts them.
void CountStretches(benchmark::State& state, std::string_view bytes, CodePage cp) {
    std::unordered_set<std::string_view> distinct;
    int64_t stretches = 0;
    for (size_t i = 0; i < bytes.size();) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const size_t start = i;
        while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) >= 0x80)
            i += CharByteCount(static_cast<uint8_t>(bytes[i]), cp);
        i = std::min(i, bytes.size());
        const size_t from = start > 0 ? start - 1 : 0, to = std::min(i + 1, bytes.size());
        distinct.insert(bytes.substr(from, to - from));
        ++stretches;
    }
    state.counters["stretches"] = static_cast<double>(stretches);
    state.counters["distinct_stretches"] = static_cast<double>(distinct.size());
}

double Millis(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Imports the file and tells whether it was read as UTF-8: names hold ASCII,
// the nearest form of the UTF-8 reading's letters.
bool ImportTwoWayFile(const std::string& path, NameVariety variety) {
    static const auto second = [](NameVariety v) {
        size_t changed = 0;
        return AsciiForm(ContactNames(v)[1], changed).substr(0, 16);
    };
    static const std::string secondVaried = second(NameVariety::Varied), secondFew = second(NameVariety::FewStretches),
                             secondNamesOnly = second(NameVariety::VariedNamesOnly);
    ImportRun run;
    ImportFromFile(run, kPortDigitalContacts, path);
    ReportImportNotes(run);
    Shared().messages.Clear();
    return run.Staging().ImportedKindFlags[kPortDigitalContacts] &&
           IsUsed(run.Staging().DigitalContacts[kTwoWayContacts - 1].Valid) &&
           run.Staging().DigitalContacts[1].Name.Str() == (variety == NameVariety::Varied         ? secondVaried
                                                           : variety == NameVariety::FewStretches ? secondFew
                                                                                                  : secondNamesOnly);
}
// The imports apart, so that a profiler (valgrind --tool=callgrind) can count
// the instructions of each.
[[gnu::noipa]] bool ImportReadTwoWays(const std::string& path, NameVariety v) { return ImportTwoWayFile(path, v); }
[[gnu::noipa]] bool ImportReadOneWay(const std::string& path, NameVariety v) { return ImportTwoWayFile(path, v); }
[[gnu::noipa]] bool ImportReadWithMark(const std::string& path, NameVariety v) { return ImportTwoWayFile(path, v); }

// Runs `a` and `b` in turn in each iteration and reports their medians and
// the ratio of the first over the second.
template <typename A, typename B>
void InTurn(benchmark::State& state, A a, B b, const char* aName, const char* bName) {
    std::vector<double> ta, tb;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (!a()) state.SkipWithError(aName);
        const auto t1 = std::chrono::steady_clock::now();
        if (!b()) state.SkipWithError(bName);
        const auto t2 = std::chrono::steady_clock::now();
        ta.push_back(Millis(t1 - t0));
        tb.push_back(Millis(t2 - t1));
    }
    state.counters[std::string(aName) + "_ms"] = Median(ta);
    state.counters[std::string(bName) + "_ms"] = Median(tb);
    state.counters["ratio"] = Median(tb) > 0 ? Median(ta) / Median(tb) : 0;
}

// Sets the code page of the run and tells whether it decodes the file without
// a mark whole, so that both readings are weighed.
bool TwoWaySetting(benchmark::State& state, NameVariety variety) {
    Shared();
    const CodePage cp = state.range(0) == 0 ? CodePage::Windows1252 : CodePage::Gbk;
    SetSystemCodePage(cp);
    const std::string bytes = TwoWayContactBytes(variety, false, false);
    CountStretches(state, bytes, cp);
    std::string text;
    if (DecodeWholeBytes(bytes, cp, text)) return true;
    state.SkipWithError("the code page does not decode the file whole");
    ResetSystemCodePage();
    return false;
}

// Instructions of each import, without the machine's noise (here for GBK and
// varied names; nine calls of each):
//   valgrind --tool=callgrind --callgrind-out-file=cg.out build/bench/listio_bench
//       --benchmark_filter='BM_ImportContactsReadTwoWaysBesideOneWay/1/0/'
//   callgrind_annotate --inclusive=yes --threshold=100 --auto=no cg.out | grep -E 'ImportRead(TwoWays|OneWay)\('
void BM_ImportContactsReadTwoWaysBesideOneWay(benchmark::State& state) {
    const auto variety = static_cast<NameVariety>(state.range(1));
    if (!TwoWaySetting(state, variety)) return;
    const std::string twoWays = TwoWayContactFile(variety, false), oneWay = TwoWayContactFile(variety, true);
    // What the first import of a run makes once (the ASCII forms'
    // transliterator) is made before either is timed.
    ImportTwoWayFile(oneWay, variety);
    InTurn(
        state, [&] { return ImportReadTwoWays(twoWays, variety); }, [&] { return ImportReadOneWay(oneWay, variety); },
        "two_ways", "one_way");
    ResetSystemCodePage();
}
BENCHMARK(BM_ImportContactsReadTwoWaysBesideOneWay)
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(9);

// The same 40,000 contacts from a UTF-8 file with a byte-order mark (no
// reading to choose) beside the file without one; "ratio" is the first's
// median time over the second's. Arguments: as above.
// Instructions of each import (here for GBK and varied names):
//   valgrind --tool=callgrind --callgrind-out-file=cg.out build/bench/listio_bench
//       --benchmark_filter='BM_ImportContactsWithMarkBesideWithout/1/0/'
//   callgrind_annotate --inclusive=yes --threshold=100 --auto=no cg.out | grep -E 'ImportRead(WithMark|TwoWays)\('
void BM_ImportContactsWithMarkBesideWithout(benchmark::State& state) {
    const auto variety = static_cast<NameVariety>(state.range(1));
    if (!TwoWaySetting(state, variety)) return;
    const std::string marked = TwoWayContactFile(variety, false, true), plain = TwoWayContactFile(variety, false);
    ImportTwoWayFile(plain, variety);
    InTurn(
        state, [&] { return ImportReadWithMark(marked, variety); }, [&] { return ImportReadTwoWays(plain, variety); },
        "with_mark", "without");
    ResetSystemCodePage();
}
BENCHMARK(BM_ImportContactsWithMarkBesideWithout)
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(9);

void BM_PlainReadSameBytes(benchmark::State& state) {
    Shared();
    ExportToFile(kPortDigitalContacts, ContactFile());
    std::string bytes;
    for (auto _ : state) {
        bytes.clear();
        int fd = open(ContactFile().c_str(), O_RDONLY);
        char buf[1 << 16];
        ssize_t n = 0;
        while ((n = read(fd, buf, sizeof buf)) > 0) bytes.append(buf, static_cast<size_t>(n));
        close(fd);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_PlainReadSameBytes)->Unit(benchmark::kMillisecond);

void BM_StageTemplateChannels(benchmark::State& state) {
    Shared();
    ResetChannelTemplate();
    Codeplug& d = WorkingData();
    for (int i = 0; i < kMemoryChannelCount; ++i) {
        d.Channels[static_cast<size_t>(i)].Valid = 1;
        d.Channels[static_cast<size_t>(i)].Name.Set("Channel " + std::to_string(i + 1));
    }
    // Built once; each clear prepares the built list again in place.
    const auto staging = std::make_unique<ImportStaging>();
    benchmark::DoNotOptimize(staging->Channels[0]);
    for (auto _ : state) ClearImportList(*staging, kPortChannels);
    benchmark::DoNotOptimize(staging->Channels[0]);
}
BENCHMARK(BM_StageTemplateChannels)->Unit(benchmark::kMillisecond);

void BM_ImportBothContactListsAndCommit(benchmark::State& state) {
    Shared();
    SetSystemCodePage(CodePage::Gbk);
    ExtendedSwitches.fill(1);
    SameName = 0;
    test::FillConsistentSet(WorkingData(), false);
    const std::string contacts = Shared().folder.File("contacts.csv");
    if (!ExportToFile(kPortContacts, contacts) || !ExportToFile(kPortDigitalContacts, ContactFile()))
        state.SkipWithError("export failed");
    for (auto _ : state) {
        ImportRun run = BeginCheckedImportRun();
        const bool read =
            ImportFromFile(run, kPortContacts, contacts) && ImportFromFile(run, kPortDigitalContacts, ContactFile());
        ReportImportNotes(run);
        if (!read || !run.Staging().ImportedKindFlags[kPortContacts] ||
            !run.Staging().ImportedKindFlags[kPortDigitalContacts] || !FinishImport(run))
            state.SkipWithError("import failed");
    }
    if (!Shared().messages.Texts().empty()) state.SkipWithError(Shared().messages.Texts()[0].c_str());
}
BENCHMARK(BM_ImportBothContactListsAndCommit)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A channel file whose one name cell holds many characters the code page
// lacks (10,000, then a million): only what the name's field could hold is
// worked on, so both cost what a file of short names does.
void BM_ImportHugeCellOfUnknownCharacters(benchmark::State& state) {
    Shared();
    SetSystemCodePage(CodePage::Windows1252);
    std::string name;
    for (int64_t i = 0; i < state.range(0); ++i) name += "\xD0\x96";
    const std::string path = Shared().folder.File("huge-cell.csv");
    test::WriteFile(path, "\"" + GetLangText(20001) + "\",\"" + GetLangText(20010) + "\"\r\n\"" + name + "\",430\r\n");
    for (auto _ : state) {
        ImportRun run = BeginImportRun();
        ImportFromFile(run, kPortChannels, path);
        if (!run.Staging().ImportedKindFlags[kPortChannels]) state.SkipWithError("import failed");
        ReportImportNotes(run);
    }
    Shared().messages.Clear();
}
BENCHMARK(BM_ImportHugeCellOfUnknownCharacters)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
