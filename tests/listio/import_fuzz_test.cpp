// A corpus-driven fuzz test of the list reader and the whole import run
// (header recognition, cell checks, conflict check, commit): the files the
// exporter writes for every kind, under either SameName, a contact page and
// a headerless contact file, each mutated many ways, some spliced with
// another kind's file. Run under the sanitizers with the core tests; every
// run must end with the document either committed from files it took or left
// byte for byte as it was, and the data file must still take it.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "consistent_set.h"
#include "datafile/data_file.h"
#include "listio/import/import_commit.h"
#include "listio/import/import_conflicts.h"
#include "listio/list_export.h"
#include "listio_fixture.h"
#include "support/test_seed.h"

namespace vq {
namespace {

// Rows kept in the corpus: enough for every column and reference to appear.
constexpr size_t kRows = 8;
constexpr int kMutationsPerFile = 5;

struct CorpusFile {
    int kind;
    std::string name;  // ".csv" or ".cgi"
    std::string bytes;
};

class ImportFuzz : public test::ListIoTest {
protected:
    void SetUp() override {
        test::ListIoTest::SetUp();
        SetSystemCodePage(CodePage::Gbk);
        ExtendedSwitches.fill(1);
    }

    // The exported files of every kind of a filled document, under SameName
    // `same`, and the contact list once as a page and once as headerless
    // seven-field records.
    std::vector<CorpusFile> Corpus(int16_t same) {
        SameName = same;
        InitAllData();
        test::FillConsistentSet(WorkingData(), same > 0, kRows);
        std::vector<CorpusFile> corpus;
        for (int kind = 0; kind < kListPortKindCount; ++kind) {
            const std::string path = folder.File("export.csv");
            EXPECT_TRUE(ExportToFile(kind, path)) << kind;
            corpus.push_back({kind, "file.csv", test::ReadFile(path)});
        }
        std::string page, records;
        for (const ContactRecord& c : WorkingData().DigitalContactList) {
            if (!IsUsed(c.Valid)) continue;
            const std::string fields = std::to_string(c.Radio_ID) + "," + c.Call_Sign.Str() + "," + c.Name.Str() + "," +
                                       c.City.Str() + "," + c.State.Str() + "," + c.Country.Str() + "," +
                                       c.Remarks.Str();
            page += std::to_string(page.size()) + "," + fields + "<br/>";
            records += fields + "\r\n";
        }
        corpus.push_back(
            {kPortDigitalContacts, "page.cgi", "No.,Radio ID,Callsign,Name,City,State,Country,Remarks<br/>" + page});
        corpus.push_back({kPortContacts, "page.cgi", "No.,Radio ID,Name<br/>1,7,Ann<br/>2,8,Ben<br/>"});
        corpus.push_back({kPortDigitalContacts, "records.csv", records});
        return corpus;
    }

    std::string Mutate(const std::vector<CorpusFile>& corpus, const std::string& file, int m) {
        static const std::vector<std::string> kTokens = {"\"",
                                                         "",
                                                         "1e999",
                                                         "-1e999",
                                                         "1e308",
                                                         "NaN",
                                                         "inf",
                                                         "-0",
                                                         "0x10",
                                                         "99999999999999999999",
                                                         "-1",
                                                         "16777216",
                                                         "480.00001",
                                                         "D778N",
                                                         "D7",
                                                         "<br/>",
                                                         "|",
                                                         "||||",
                                                         "\"a,b\"",
                                                         "\xD6\xD0\xCE\xC4",
                                                         "\xEF\xBB\xBF",
                                                         std::string(300, 'x'),
                                                         std::string(10001, 'y')};
        auto pick = [&](size_t n) { return n == 0 ? size_t{0} : static_cast<size_t>(rng_() % n); };
        std::string f = file;
        switch (m % 6) {
            case 0:  // cut short
                return f.substr(0, pick(f.size() + 1));
            case 1:  // bytes changed
                for (int k = 0; k < 1 + m % 5; ++k)
                    if (!f.empty()) f[pick(f.size())] = static_cast<char>(rng_());
                return f;
            case 2:
            case 3: {  // cells replaced by tokens, in the header too
                for (int k = 0; k < 1 + m % 3; ++k) {
                    std::vector<size_t> starts = {0};
                    for (size_t p = 0; p < f.size(); ++p)
                        if (f[p] == ',' || f[p] == '\n') starts.push_back(p + 1);
                    const size_t at = starts[pick(starts.size())];
                    size_t end = f.find_first_of(",\r\n", at);
                    if (end == std::string::npos) end = f.size();
                    f = f.substr(0, at) + kTokens[pick(kTokens.size())] + f.substr(end);
                }
                return f;
            }
            case 4: {  // another file's header over these rows, or its rows
                const std::string& other = corpus[pick(corpus.size())].bytes;
                const size_t a = f.find('\n'), b = other.find('\n');
                if (a == std::string::npos || b == std::string::npos) return other;
                return m % 2 ? other.substr(0, b + 1) + f.substr(a + 1) : f + other.substr(b + 1);
            }
            default: {  // lines repeated, dropped or swapped
                std::vector<std::string> lines;
                size_t start = 0;
                while (start < f.size()) {
                    size_t end = f.find('\n', start);
                    end = end == std::string::npos ? f.size() : end + 1;
                    lines.push_back(f.substr(start, end - start));
                    start = end;
                }
                if (lines.empty()) return f;
                const size_t i = pick(lines.size()), j = pick(lines.size());
                if (m % 3 == 0)
                    lines.insert(lines.begin() + static_cast<long>(i), lines[j]);
                else if (m % 3 == 1)
                    lines.erase(lines.begin() + static_cast<long>(i));
                else
                    std::swap(lines[i], lines[j]);
                std::string out;
                for (const std::string& l : lines) out += l;
                return out;
            }
        }
    }

    std::mt19937 rng_{test::TestSeed(20261212)};
};

TEST_F(ImportFuzz, MutatedExportsNeitherCrashNorCorrupt) {
    int stopped = 0, refused = 0, committed = 0;
    for (int16_t same : {0, 1}) {
        const std::vector<CorpusFile> corpus = Corpus(same);
        const auto original = std::make_unique<Codeplug>(WorkingData());
        for (const CorpusFile& c : corpus)
            for (int m = 0; m < kMutationsPerFile; ++m) {
                SCOPED_TRACE("SameName " + std::to_string(same) + ", kind " + std::to_string(c.kind) + " " + c.name +
                             ", mutation " + std::to_string(m));
                WorkingData() = *original;
                messages.Clear();
                const std::string path = Write(c.name, Mutate(corpus, c.bytes, m));
                run = BeginCheckedImportRun();
                if (!ImportFromFile(run, c.kind, path)) {
                    // Stopped by a cell or a conflict: nothing is committed.
                    ++stopped;
                    EXPECT_TRUE(WorkingData() == *original);
                    continue;
                }
                ReportImportNotes(run);
                if (!run.Staging().ImportedKindFlags[static_cast<size_t>(c.kind)]) {
                    ++refused;
                    EXPECT_FALSE(messages.Texts().empty());
                }
                if (!FinishImport(run)) {
                    EXPECT_TRUE(WorkingData() == *original);
                    continue;
                }
                ++committed;
                // Whatever was taken, the data file holds it.
                std::string body, error;
                EXPECT_TRUE(SerializeData(WorkingData(), body, error)) << error;
            }
    }
    // Every road was taken.
    EXPECT_GT(stopped, 10);
    EXPECT_GT(refused, 10);
    EXPECT_GT(committed, 30);
}

}  // namespace
}  // namespace vq
