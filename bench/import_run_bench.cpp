// What an import run costs, job by job, each measured on its second call
// (the first makes what a process makes once: language texts, code page
// tables): a one-row channel file through the import window's run, twenty
// such runs, beginning a run after a run that imported every list, a channel
// file of 4,000 rows read into a run and the same file through the window's
// run (read and committed), 160,000 digital contacts from a UTF-8 file and
// from the program's own export, and a channel file whose one name cell
// holds 10 characters the code page lacks. The document holds every list at
// capacity, its references consistent, so that every list file imports back.
//
// Every benchmark runs its job once to warm up, then once through
// SecondCall<job>, a function of its own that a profiler counts alone:
//   valgrind --tool=callgrind --callgrind-out-file=cg.out build/bench/import_run_bench
//   callgrind_annotate --inclusive=yes --threshold=100 --auto=no cg.out | grep 'SecondCall<'
// A step of one job, such as the channel file's commit, counted alone (the
// collection on only inside the job's second call):
//   valgrind --tool=callgrind --callgrind-out-file=cg.out
//       --toggle-collect='*SecondCall<&(anonymous namespace)::ChannelBoxImport>*'
//       build/bench/import_run_bench --benchmark_filter=BM_ChannelBoxImport
//   callgrind_annotate --inclusive=yes --threshold=100 --auto=no cg.out | grep 'CommitImport(vq::ImportRun&) \['
// Native times of the second call:
//   build/bench/import_run_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "datamodel/codeplug.h"
#include "datamodel/defaults.h"
#include "datamodel/lang_text.h"
#include "listio/columns/list_kinds.h"
#include "listio/consistent_set.h"
#include "listio/import/import_report.h"
#include "listio/import/list_import.h"
#include "listio/list_export.h"
#include "listio/list_transfer.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "support/temp_folder.h"
#include "utf8_contact_file.h"

namespace {

using namespace vq;

// A job that did not do what it measures ends the program with the last
// message it showed.
[[noreturn]] void Fail(const char* what, int number, const RecordingMessageService& messages) {
    const std::vector<std::string> texts = messages.Texts();
    std::fprintf(stderr, "%s %d failed: %s\n", what, number, texts.empty() ? "" : texts.back().c_str());
    std::abort();
}

struct Setting {
    Setting() {
        // The names of the full document are written in GBK.
        SetSystemCodePage(CodePage::Gbk);
        InitAllData();
        test::FillConsistentSet(WorkingData(), false);
        for (int kind = 0; kind < kListPortKindCount; ++kind) {
            everyList[static_cast<size_t>(kind)] = folder.File("full" + std::to_string(kind) + ".csv");
            if (!ExportToFile(kind, everyList[static_cast<size_t>(kind)])) Fail("export of kind", kind, messages);
        }
        const std::string header = "\"" + GetLangText(20001) + "\",\"" + GetLangText(20010) + "\"\r\n";
        oneRow = folder.File("one-row.csv");
        test::WriteFile(oneRow, header + "\"One\",430\r\n");
        std::string cell;
        for (int i = 0; i < 10; ++i) cell += "\xD0\x96";
        unknownCharacters = folder.File("unknown-characters.csv");
        test::WriteFile(unknownCharacters, header + "\"" + cell + "\",430\r\n");
        utf8Contacts = folder.File("digital-utf8.csv");
        test::WriteFile(utf8Contacts, bench::Utf8DigitalContactFile());
        CopyCodeplug(WorkingData(), *full);
    }
    // Each benchmark starts from the full document.
    void Restore() { CopyCodeplug(*full, WorkingData()); }
    test::TempProgramFolder folder;
    ScopedRecordingMessages messages;
    ListFileBoxes everyList;
    std::string oneRow;
    std::string unknownCharacters;
    std::string utf8Contacts;
    std::unique_ptr<Codeplug> full = NewCodeplug();
};

Setting& Shared() {
    static Setting s;
    return s;
}

ListFileBoxes ChannelBoxes(const std::string& file) {
    ListFileBoxes boxes;
    boxes[kPortChannels] = file;
    return boxes;
}

ListFileBoxes OneRowBoxes() { return ChannelBoxes(Shared().oneRow); }

// ---- The jobs ----

void OneRowBoxImport() {
    if (RunBoxImport(OneRowBoxes()).outcome != ImportOutcome::Completed) Fail("one-row import", 0, Shared().messages);
}

void TwentyOneRowBoxImports() {
    for (int i = 0; i < 20; ++i)
        if (RunBoxImport(OneRowBoxes()).outcome != ImportOutcome::Completed)
            Fail("one-row import", i, Shared().messages);
}

// Every list at capacity, each from its own file.
ImportRun FullImport() {
    ImportRun run = BeginImportRun();
    for (int kind = 0; kind < kListPortKindCount; ++kind)
        if (!ImportFromFile(run, kind, Shared().everyList[static_cast<size_t>(kind)]))
            Fail("import of kind", kind, Shared().messages);
    return run;
}

// The run of a full import gives way to a new one.
ImportRun& LastRun() {
    static ImportRun run;
    return run;
}
void BeginImportRunAfterFullImport() { LastRun() = BeginImportRun(); }

// A file into a run of its own, and what the run tells.
void ImportOne(int kind, const std::string& path) {
    ImportRun run = BeginImportRun();
    if (!ImportFromFile(run, kind, path) || !run.Imported(kind)) Fail("import of kind", kind, Shared().messages);
    ReportImportNotes(run);
}

void ChannelImport() { ImportOne(kPortChannels, Shared().everyList[kPortChannels]); }

// The channel list's own export back through the window's run: the commit
// looks every zone, scan list and selection up again in the new channels.
void ChannelBoxImport() {
    if (RunBoxImport(ChannelBoxes(Shared().everyList[kPortChannels])).outcome != ImportOutcome::Completed)
        Fail("channel import", 0, Shared().messages);
}

void DigitalContactsFromUtf8() { ImportOne(kPortDigitalContacts, Shared().utf8Contacts); }

void DigitalContactsOwnExport() { ImportOne(kPortDigitalContacts, Shared().everyList[kPortDigitalContacts]); }

void UnknownCharacters() { ImportOne(kPortChannels, Shared().unknownCharacters); }

// ---- The benchmarks: the job once to warm up, then once measured ----

// The call a profiler counts: the job's second.
template <void (*Job)()>
[[gnu::noinline]] void SecondCall() {
    Job();
}

template <void (*Job)()>
void Measure(benchmark::State& state, CodePage cp = CodePage::Gbk) {
    Shared().Restore();
    SetSystemCodePage(cp);
    Job();
    for (auto _ : state) SecondCall<Job>();
    SetSystemCodePage(CodePage::Gbk);
    Shared().messages.Clear();
}

void BM_OneRowBoxImport(benchmark::State& state) { Measure<OneRowBoxImport>(state); }
BENCHMARK(BM_OneRowBoxImport)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TwentyOneRowBoxImports(benchmark::State& state) { Measure<TwentyOneRowBoxImports>(state); }
BENCHMARK(BM_TwentyOneRowBoxImports)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BeginImportRunAfterFullImport(benchmark::State& state) {
    Shared().Restore();
    LastRun() = FullImport();
    BeginImportRunAfterFullImport();
    for (auto _ : state) {
        state.PauseTiming();
        LastRun() = FullImport();
        state.ResumeTiming();
        SecondCall<BeginImportRunAfterFullImport>();
    }
    Shared().messages.Clear();
}
BENCHMARK(BM_BeginImportRunAfterFullImport)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ChannelImport(benchmark::State& state) { Measure<ChannelImport>(state); }
BENCHMARK(BM_ChannelImport)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ChannelBoxImport(benchmark::State& state) { Measure<ChannelBoxImport>(state); }
BENCHMARK(BM_ChannelBoxImport)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_DigitalContactsFromUtf8(benchmark::State& state) {
    Measure<DigitalContactsFromUtf8>(state, CodePage::Windows1252);
}
BENCHMARK(BM_DigitalContactsFromUtf8)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_DigitalContactsOwnExport(benchmark::State& state) { Measure<DigitalContactsOwnExport>(state); }
BENCHMARK(BM_DigitalContactsOwnExport)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_UnknownCharactersInOneCell(benchmark::State& state) {
    Measure<UnknownCharacters>(state, CodePage::Windows1252);
}
BENCHMARK(BM_UnknownCharactersInOneCell)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
