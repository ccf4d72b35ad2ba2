// Whole sets of list files through the core road of an import (list-set file,
// conflict check, commit): a set exported from a document comes back into a
// fresh one, and damaged sets import, or leave what failed as it was.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "consistent_set.h"
#include "datamodel/progress.h"
#include "listio/columns/list_set_file.h"
#include "listio/import/import_commit.h"
#include "listio/import/import_conflicts.h"
#include "listio/list_export.h"
#include "listio_fixture.h"
#include "support/test_seed.h"

namespace vq {
namespace {

// Entries of each list in use: every column and reference appears.
constexpr size_t kRows = 12;
// One round per file, the five kinds of damage in turn: each file met once.
constexpr int kRounds = kListPortKindCount;

// Compares the list of one kind in two documents, so that the damage test can show a failed file
// left its list alone. A kind without a case counts as equal, so a new kind needs its own case
// here or its check passes without comparing anything.
bool SameList(int kind, const Codeplug& a, const Codeplug& b) {
    const RadioSettingsRecord& x = a.RadioSettings;
    const RadioSettingsRecord& y = b.RadioSettings;
    // Works for built-in arrays and containers alike. It reads as many elements of q as p has,
    // which holds because both sides are the same member of two documents.
    auto same = [](const auto& p, const auto& q) { return std::equal(std::begin(p), std::end(p), std::begin(q)); };
    switch (kind) {
        case kPortChannels: return a.Channels == b.Channels;
        case kPortRadioIds: return a.RadioIds == b.RadioIds;
        case kPortZones: return a.Zones == b.Zones;
        case kPortScanLists: return a.ScanLists == b.ScanLists;
        case kPortAddressBook: return a.AddressBook == b.AddressBook;
        case kPortContacts: return a.Contacts == b.Contacts;
        case kPortPresetMessages: return a.PresetMessages == b.PresetMessages;
        case kPortFmChannels: return a.FmChannels == b.FmChannels;
        case kPortGroupLists: return a.GroupLists == b.GroupLists;
        case kPortFiveToneCodes: return same(x.FiveTone.Tone_Codes, y.FiveTone.Tone_Codes);
        case kPortTwoToneCodes: return same(x.TwoTone.Tone_Codes, y.TwoTone.Tone_Codes);
        case kPortDtmfCodes: return same(x.Dtmf.Dtmf_Codes, y.Dtmf.Dtmf_Codes);
        case kPortQuickCalls: return same(x.OneKey.Quick_Calls, y.OneKey.Quick_Calls);
        case kPortStatusMessages: return same(x.OneKey.Status_Messages, y.OneKey.Status_Messages);
        case kPortOneKeys: return same(x.OneKey.One_Keys, y.OneKey.One_Keys);
        case kPortDigitalContacts: return a.DigitalContactList == b.DigitalContactList;
        case kPortRepeaterOffsets: return a.AutoRepeaterOffsets == b.AutoRepeaterOffsets;
        case kPortRoamChannels: return a.RoamChannels == b.RoamChannels;
        default: return true;
    }
}

// Carries a whole set out of and back into WorkingData. ExportSet writes the files, the test then
// resets or damages what it wants, and ImportSet stages and commits them. A file that fails on its
// own does not make ImportSet false; it is listed in run.failedFiles, so callers have to look at
// both.
class SetImport : public test::ListIoTest {
protected:
    void SetUp() override {
        test::ListIoTest::SetUp();
        SetSystemCodePage(CodePage::Gbk);
        ExtendedSwitches.fill(1);
    }
    // Exports every list of WorkingData with the list-set file "set.LST".
    std::string ExportSet() {
        const std::string list = folder.File("set.LST");
        // A fatal assertion cannot be used in a function that returns a value, so a failed export
        // is recorded and the test goes on.
        EXPECT_TRUE(ExportToFileList(list, entries));
        return list;
    }
    // Shared by the export and the damage test, which pairs entries[k] with the bytes of file k;
    // the order must therefore stay fixed, with at least kRounds entries.
    const std::vector<ListFileEntry> entries = BuildDefaultListEntries();
    // A run through the list-set file; true when it was committed.
    bool ImportSet(const std::string& list) {
        // A new run for each import keeps anything staged or noted by an earlier one out of this
        // one.
        run = BeginCheckedImportRun();
        if (!ImportFromFileList(run, list)) return false;
        // Comes before the commit, so the notes are reported even when the commit is then refused.
        ReportImportNotes(run);
        return FinishImport(run);
    }
};

TEST_F(SetImport, AnExportedSetComesBackIntoAFreshDocumentUnderEitherSameName) {
    for (int16_t same : {0, 1}) {
        SCOPED_TRACE("SameName " + std::to_string(same));
        SameName = same;
        InitAllData();
        test::FillConsistentSet(WorkingData(), same > 0, kRows);
        // The copy must be taken before InitAllData, which resets the very document it is compared
        // with later.
        const auto original = std::make_unique<Codeplug>(WorkingData());
        const std::string list = ExportSet();
        // Without this reset the comparison would pass even if the import did nothing.
        InitAllData();
        ASSERT_TRUE(ImportSet(list)) << (Messages().empty() ? "" : Messages().back());
        EXPECT_TRUE(Messages().empty()) << Messages()[0];
        EXPECT_EQ(test::CarriedDifference(*original, WorkingData()), "");
    }
}

TEST_F(SetImport, ASetWrittenWithSameNameOffKeepsEveryMemberWithSameNameOn) {
    // Its files carry member names only: each is found by its name.
    SameName = 0;
    test::FillConsistentSet(WorkingData(), false, kRows);
    // Gives used channels a Relay value away from 0: Valid 1 sets 1 and Valid 0 sets 0. It is done
    // before both the copy and the export, so the two agree.
    for (ChannelRecord& c : WorkingData().Channels) c.Relay = c.Valid % 2;
    const auto original = std::make_unique<Codeplug>(WorkingData());
    const std::string list = ExportSet();
    // Switched between export and import on purpose: the files are written under one setting and
    // read under the other.
    SameName = 1;
    InitAllData();
    ASSERT_TRUE(ImportSet(list));
    EXPECT_TRUE(Messages().empty()) << Messages()[0];
    int zones = 0, scanLists = 0;
    // One loop counts both lists, so scan lists are counted up to kZoneCount.
    for (size_t i = 0; i < kZoneCount; ++i) {
        zones += IsUsed(WorkingData().Zones[i].Valid);
        scanLists += IsUsed(WorkingData().ScanLists[i].Valid);
    }
    EXPECT_EQ(zones, static_cast<int>(kRows));
    EXPECT_EQ(scanLists, static_cast<int>(kRows));
    EXPECT_EQ(test::CarriedDifference(*original, WorkingData()), "");
}

TEST_F(SetImport, AMemberNameThatChannelsShareFindsTheFirstOfThemUnderSameName) {
    // Two channels share "Twin"; a zone file without frequency cells names it
    // twice: both places find the first "Twin", and the repeat goes.
    SameName = 1;
    for (size_t i = 0; i < 3; ++i) {
        ChannelRecord& c = WorkingData().Channels[i];
        c.Valid = 1;
        c.Name.Set(i < 2 ? "Twin" : "Solo");
        // The twins differ in frequency, 430 and 431, but the zone file has no cell that could
        // tell them apart.
        c.RX_Fre = 430 + static_cast<double>(i);
    }
    const std::string zones = Write("zones.csv", "\"" + T(10200) + "\",\"" + T(20211) + "\",\"" + T(20202) + "\",\"" +
                                                     T(20221) + "\"\r\n1,Z,Twin|Solo|Twin,Solo\r\n");
    run = BeginCheckedImportRun();
    // Only the zone file is imported, so its member names have to be found among the channels
    // already in the document.
    ASSERT_TRUE(ImportFromFile(run, kPortZones, zones));
    ASSERT_TRUE(FinishImport(run));
    const ZoneRecord& z = WorkingData().Zones[0];
    ASSERT_TRUE(IsUsed(z.Valid));
    // Twin, Solo, Twin resolve to channel indexes 0, 2, 0; the second 0 is dropped, which leaves 0
    // and 2.
    ASSERT_EQ(z.Member_Count, 2);
    EXPECT_EQ(z.Members[0], 0);
    EXPECT_EQ(z.Members[1], 2);
    // Cur_CH holds the channel's index, 2 for Solo, not its place among the members, which is 1.
    EXPECT_EQ(z.Cur_CH, 2);
}

TEST_F(SetImport, DamagedSetsImportOrLeaveWhatFailedAsItWas) {
    test::FillConsistentSet(WorkingData(), false, kRows);
    const auto pristine = std::make_unique<Codeplug>(WorkingData());
    const std::string list = ExportSet();
    std::vector<std::string> files;
    for (const ListFileEntry& e : entries) files.push_back(test::ReadFile(ListSetMemberPath(list, e.fileName)));

    std::mt19937 rng(test::TestSeed(1234));
    // Returns 0 for an empty range, since a remainder by zero is undefined.
    auto pick = [&](size_t n) { return n == 0 ? size_t{0} : static_cast<size_t>(rng() % n); };
    static const std::string kTokens[] = {"\"", "1e308", "-1", "", "x|y||z", "99999999999999999999", "0.5", "25.6"};
    int committed = 0, failed = 0, stopped = 0;
    for (int round = 0; round < kRounds; ++round) {
        const auto k = static_cast<size_t>(round);
        std::string file = files[k];
        const size_t firstLine = file.find('\n') + 1;
        // The shift fixes which file meets which damage: round 0 gives case 2, a replaced cell,
        // round 1 a cut, round 2 a repeated row, round 3 a lost header and round 4 changed bytes.
        switch ((round + 2) % 5) {
            case 0: file = file.substr(firstLine); break;   // no header
            // The new length lies between 0 and size - 1, so at least one byte is lost.
            case 3: file.resize(pick(file.size())); break;  // cut short anywhere
            case 1:
                for (int n = 0; n < 3 && !file.empty(); ++n) file[pick(file.size())] = "\",|\r\n\xFF-0"[pick(8)];
                break;
            case 2: {
                // Collects where a cell may begin: "a,b\r\nc" gives 0, 2 and 5. Commas inside
                // quoted texts count too, so the token may also replace part of a cell.
                std::vector<size_t> starts = {0};
                for (size_t p = 0; p < file.size(); ++p)
                    if (file[p] == ',' || file[p] == '\n') starts.push_back(p + 1);
                const size_t at = starts[pick(starts.size())];
                size_t end = file.find_first_of(",\r\n", at);
                // The start after the final line break lies at the end of the file; the token is
                // then appended.
                if (end == std::string::npos) end = file.size();
                file = file.substr(0, at) + "\"" + kTokens[pick(std::size(kTokens))] + "\"" + file.substr(end);
                break;
            }
            default:
                // The first row once more: a repeated number or name.
                file += file.substr(firstLine, file.find('\n', firstLine) + 1 - firstLine);
        }
        const std::string path = ListSetMemberPath(list, entries[k].fileName);
        test::WriteFile(path, file);
        // An earlier round may have committed, so each round starts from the same document.
        WorkingData() = *pristine;
        messages.Clear();
        SCOPED_TRACE("round " + std::to_string(round) + ", file " + entries[k].fileName);

        if (!ImportSet(list)) {
            ++stopped;
            // A stopped import must leave the whole document unchanged, not just the damaged
            // file's list.
            EXPECT_TRUE(WorkingData() == *pristine);
            EXPECT_FALSE(Messages().empty());
        } else if (!run.failedFiles.empty()) {
            ++failed;
            // The damaged file must be the only one that failed; the others in the set are intact.
            EXPECT_EQ(run.failedFiles, std::vector<std::string>{path});
            EXPECT_FALSE(Messages().empty());
            EXPECT_TRUE(SameList(entries[k].kind, WorkingData(), *pristine));
        } else {
            // The damage left the file readable. What it then holds depends on the draw, so no
            // content is compared.
            ++committed;
        }
        EXPECT_FALSE(ProgressShown);
        // Restores the file, so the next round again has a single damaged one.
        test::WriteFile(path, files[k]);
    }
    // Both outcomes must occur, or the checks above could pass without being reached.
    EXPECT_GT(committed, 0);
    EXPECT_GT(failed + stopped, 0);
}

}  // namespace
}  // namespace vq
