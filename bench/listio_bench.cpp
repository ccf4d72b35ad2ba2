// List files: export of the full digital contact list and reading it into the
// staging, each beside writing and reading the same bytes with plain file
// calls; reading 160,000 digital contacts from a UTF-8 file whose texts take
// their ASCII forms; reading 40,000 with varied accented names whose UTF-8
// bytes also decode whole in the code page, beside the same file that reads
// one way only and beside the same file with a byte-order mark; preparing the 4002 staged channels of an import while
// "Channel 1" to "Channel 4000" are in use; and a whole import run of both
// contact lists at capacity, conflict check, commit and references included,
// into a document whose channels, group lists and keys point at the contacts.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "datamodel/channel_template.h"
#include "datamodel/codeplug.h"
#include "datamodel/defaults.h"
#include "datamodel/extended_switches.h"
#include "datamodel/lang_text.h"
#include "listio/consistent_set.h"
#include "listio/import_commit.h"
#include "listio/import_conflicts.h"
#include "listio/import_staging.h"
#include "listio/list_export.h"
#include "listio/list_import.h"
#include "listio/list_kinds.h"
#include "lists/list_state.h"
#include "platform/ascii_form.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "support/full_document.h"
#include "support/temp_folder.h"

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
    for (auto _ : state) {
        ImportFromFile(kPortDigitalContacts, ContactFile());
        if (!ImportedKindFlags[kPortDigitalContacts]) state.SkipWithError("import failed");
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
        static const char* const kNames[] = {"München",    "François Müller", "Øystein", "Łukasz",
                                             "Ærøskøbing", "Đorđe Šimić",     "Zoë",     "中文"};
        static const char* const kCities[] = {"Köln", "Besançon", "Tromsø", "Łódź", "Reykjavík"};
        std::string f = "Radio ID,Callsign,Name,City,State,Country,Remarks\r\n";
        for (int i = 0; i < kDigitalContactCount; ++i)
            f += std::to_string(1000000 + i) + ",DL" + std::to_string(i % 10000) + "," + kNames[i % 8] + " " +
                 std::to_string(i % 1000) + "," + kCities[i % 5] + ",Région,Österreich,Grüße " + std::to_string(i) +
                 "\r\n";
        const std::string p = Shared().folder.File("digital-utf8.csv");
        test::WriteFile(p, f);
        return p;
    }();
    for (auto _ : state) {
        ImportFromFile(kPortDigitalContacts, path);
        if (!ImportedKindFlags[kPortDigitalContacts] ||
            !IsUsed(Staging().DigitalContacts[kDigitalContactCount - 1].Valid))
            state.SkipWithError("import failed");
        ReportReplacedCharacters();
    }
    if (Staging().DigitalContacts[0].Name.Str() != "Munchen 0") state.SkipWithError("not read as UTF-8");
    Shared().messages.Clear();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(test::ReadFile(path).size()));
}
BENCHMARK(BM_ImportDigitalContactsFromUtf8)->Unit(benchmark::kMillisecond);

// 40,000 digital contacts from a UTF-8 file without a byte-order mark whose
// names and cities are varied accented Latin words, every name distinct, as
// real contact lists are: their bytes also decode whole in the code page, so
// both readings are weighed, cell by cell. Beside it, in the same iterations,
// the same file whose first row ends the code page's decode ("с测": a byte
// neither code page has a character for, and a lead byte without its
// second), so the file reads one way only; the counter "ratio" is the median
// time of the first over the second.
// Argument: 0 the C locale's Windows-1252, 1 GBK.
constexpr int kTwoWayContacts = 40000;

// Names of people as a contact database holds them: a first name and two
// family names with letters beyond ASCII whose bytes both code pages decode,
// no two alike.
const std::vector<std::string>& VariedNames() {
    static const std::vector<std::string> names = [] {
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
    return names;
}

std::string TwoWayContactFile(bool oneWay, bool mark = false) {
    static const char* const kCities[] = {"Köln",    "Besançon", "Tromsø", "Poznań", "Reykjavík", "Málaga",
                                          "Zürich",  "Göteborg", "Kraków", "Pécs",   "Brașov",    "Eskişehir",
                                          "Córdoba", "Malmö",    "Plzeň",  "Gdańsk"};
    std::mt19937 random(40000);
    std::string f = mark ? "\xEF\xBB\xBF" : "";
    f += "Radio ID,Callsign,Name,City,State,Country,Remarks\r\n";
    for (int i = 0; i < kTwoWayContacts; ++i) {
        // The same names in both files but the first.
        std::string name = VariedNames()[static_cast<size_t>(i)];
        if (oneWay && i == 0) name = "с测";
        f += std::to_string(1000000 + i) + ",DL" + std::to_string(i % 10000) + "," + name + "," +
             kCities[random() % std::size(kCities)] + ",Région,Österreich,Grüße " + std::to_string(i) + "\r\n";
    }
    const std::string path = Shared().folder.File(mark     ? "digital-marked.csv"
                                                  : oneWay ? "digital-one-way.csv"
                                                           : "digital-two-ways.csv");
    test::WriteFile(path, f);
    return path;
}

double Millis(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Imports the file and tells whether it was read as UTF-8: names hold ASCII,
// the nearest form of the UTF-8 reading's letters.
bool ImportTwoWayFile(const std::string& path) {
    static const std::string second = [] {
        size_t changed = 0;
        return AsciiForm(VariedNames()[1], changed);
    }();
    ImportFromFile(kPortDigitalContacts, path);
    ReportReplacedCharacters();
    Shared().messages.Clear();
    return ImportedKindFlags[kPortDigitalContacts] && IsUsed(Staging().DigitalContacts[kTwoWayContacts - 1].Valid) &&
           Staging().DigitalContacts[1].Name.Str() == second.substr(0, 16);
}
// The imports apart, so that a profiler (valgrind --tool=callgrind) can count
// the instructions of each.
[[gnu::noipa]] bool ImportReadTwoWays(const std::string& path) { return ImportTwoWayFile(path); }
[[gnu::noipa]] bool ImportReadOneWay(const std::string& path) { return ImportTwoWayFile(path); }
[[gnu::noipa]] bool ImportReadWithMark(const std::string& path) { return ImportTwoWayFile(path); }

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

void BM_ImportContactsReadTwoWaysBesideOneWay(benchmark::State& state) {
    Shared();
    SetSystemCodePage(state.range(0) == 0 ? CodePage::Windows1252 : CodePage::Gbk);
    const std::string twoWays = TwoWayContactFile(false), oneWay = TwoWayContactFile(true);
    // What the first import of a run makes once (the ASCII forms'
    // transliterator) is made before either is timed.
    ImportTwoWayFile(oneWay);
    InTurn(
        state, [&] { return ImportReadTwoWays(twoWays); }, [&] { return ImportReadOneWay(oneWay); }, "two_ways",
        "one_way");
    ResetSystemCodePage();
}
BENCHMARK(BM_ImportContactsReadTwoWaysBesideOneWay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(9);

// The same 40,000 contacts from a UTF-8 file with a byte-order mark (no
// reading to choose) beside the file without one; "ratio" is the first's
// median time over the second's. Argument: as above.
void BM_ImportContactsWithMarkBesideWithout(benchmark::State& state) {
    Shared();
    SetSystemCodePage(state.range(0) == 0 ? CodePage::Windows1252 : CodePage::Gbk);
    const std::string marked = TwoWayContactFile(false, true), plain = TwoWayContactFile(false);
    ImportTwoWayFile(plain);
    InTurn(
        state, [&] { return ImportReadWithMark(marked); }, [&] { return ImportReadTwoWays(plain); }, "with_mark",
        "without");
    ResetSystemCodePage();
}
BENCHMARK(BM_ImportContactsWithMarkBesideWithout)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(9);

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
    for (auto _ : state) ClearImportList(kPortChannels);
    benchmark::DoNotOptimize(Staging().Channels[0]);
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
        BeginCheckedImportRun();
        const bool read =
            ImportFromFile(kPortContacts, contacts) && ImportFromFile(kPortDigitalContacts, ContactFile());
        ReportReplacedCharacters();
        if (!read || !ImportedKindFlags[kPortContacts] || !ImportedKindFlags[kPortDigitalContacts] || !FinishImport())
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
        BeginImportRun();
        ImportFromFile(kPortChannels, path);
        if (!ImportedKindFlags[kPortChannels]) state.SkipWithError("import failed");
        ReportReplacedCharacters();
    }
    Shared().messages.Clear();
}
BENCHMARK(BM_ImportHugeCellOfUnknownCharacters)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
