// The staged lists of an import: a run builds only the lists its files and
// its commit use, each in memory that fits it (a large block only for a list
// of tens of megabytes), and a list whose copy fails gives back what it took.
#include "listio/columns/staged_lists.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "consistent_set.h"
#include "listio/import/import_commit.h"
#include "listio/import/import_conflicts.h"
#include "listio/list_export.h"
#include "listio_fixture.h"

namespace vq {
namespace {

// Calls `visit` with the name of every list of the staging and the list.
template <typename Staging, typename Visit>
void ForEachList(Staging& s, Visit visit) {
    visit("Channels", s.Channels);
    visit("ChannelRefs", s.ChannelRefs);
    visit("RadioIds", s.RadioIds);
    visit("Zones", s.Zones);
    visit("ZoneChannelRefs", s.ZoneChannelRefs);
    visit("ZoneMemberCells", s.ZoneMemberCells);
    visit("ScanLists", s.ScanLists);
    visit("ScanChannelRefs", s.ScanChannelRefs);
    visit("ScanMemberCells", s.ScanMemberCells);
    visit("AddressBook", s.AddressBook);
    visit("Contacts", s.Contacts);
    visit("PresetMessages", s.PresetMessages);
    visit("FmChannels", s.FmChannels);
    visit("GroupLists", s.GroupLists);
    visit("GroupMembers", s.GroupMembers);
    visit("GroupMemberCells", s.GroupMemberCells);
    visit("FiveToneCodes", s.FiveToneCodes);
    visit("TwoToneCodes", s.TwoToneCodes);
    visit("DtmfCodes", s.DtmfCodes);
    visit("QuickCalls", s.QuickCalls);
    visit("StatusMessages", s.StatusMessages);
    visit("OneKeys", s.OneKeys);
    visit("OneKeyRefs", s.OneKeyRefs);
    visit("DigitalContacts", s.DigitalContacts);
    visit("AutoRepeaterOffsets", s.AutoRepeaterOffsets);
    visit("RoamChannels", s.RoamChannels);
}

std::vector<std::string> BuiltLists(const ImportStaging& s) {
    std::vector<std::string> built;
    ForEachList(s, [&](const char* name, const auto& list) {
        if (list.Built()) built.push_back(name);
    });
    return built;
}

// The lists a file of each kind fills: the kind's own and the references
// its rows name, in the order of ForEachList.
const std::vector<std::string> kListsOfKind[kListPortKindCount] = {
    {"Channels", "ChannelRefs"},
    {"RadioIds"},
    {"Zones", "ZoneChannelRefs", "ZoneMemberCells"},
    {"ScanLists", "ScanChannelRefs", "ScanMemberCells"},
    {"AddressBook"},
    {"Contacts"},
    {"PresetMessages"},
    {"FmChannels"},
    {"GroupLists", "GroupMembers", "GroupMemberCells"},
    {"FiveToneCodes"},
    {"TwoToneCodes"},
    {"DtmfCodes"},
    {"QuickCalls"},
    {"StatusMessages"},
    {"OneKeys", "OneKeyRefs"},
    {"DigitalContacts"},
    {"AutoRepeaterOffsets"},
    {"RoamChannels"},
};

class StagedLists : public test::ListIoTest {};

// Each list's own export into the document it came from: the run builds the
// kind's lists and no other, neither while it reads nor while the commit
// looks every reference into the kind up again, and the document comes back
// as it was. A file the run does not take leaves nothing built.
TEST_F(StagedLists, ARunBuildsOnlyTheListsItsFilesAndItsCommitUse) {
    for (int16_t same : {0, 1}) {
        SameName = same;
        SetSystemCodePage(CodePage::Gbk);
        ExtendedSwitches.fill(1);
        InitAllData();
        test::FillConsistentSet(WorkingData(), same > 0, 12);
        const auto original = std::make_unique<Codeplug>(WorkingData());
        for (int kind = 0; kind < kListPortKindCount; ++kind) {
            SCOPED_TRACE("kind " + std::to_string(kind) + ", SameName " + std::to_string(same));
            const std::string path = folder.File("list" + std::to_string(kind) + ".csv");
            ASSERT_TRUE(ExportToFile(kind, path));
            run = BeginCheckedImportRun();
            ASSERT_TRUE(ImportFromFile(run, kind, path));
            ASSERT_TRUE(Taken(kind));
            EXPECT_EQ(BuiltLists(run.Staging()), kListsOfKind[kind]);
            ASSERT_TRUE(FinishImport(run)) << (Messages().empty() ? "" : Messages().back());
            EXPECT_EQ(BuiltLists(run.Staging()), kListsOfKind[kind]);
            EXPECT_TRUE(Messages().empty()) << Messages()[0];
            EXPECT_EQ(test::CarriedDifference(*original, WorkingData()), "");
            messages.Clear();
        }
    }
    run = BeginCheckedImportRun();
    EXPECT_TRUE(Import(kPortChannels, test::Line({"Nothing", "Known"}) + test::Line({"1", "2"})));
    EXPECT_FALSE(Taken(kPortChannels));
    EXPECT_EQ(BuiltLists(run.Staging()), std::vector<std::string>{});
}

// Bytes of the process's address space.
size_t AddressSpace() {
    size_t pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%zu", &pages) != 1) pages = 0;
        std::fclose(statm);
    }
    return pages * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// Whether `at` is where a mapping of the process starts: a block straight
// from the system is one of its own, while ordinary memory always has the
// allocator's bookkeeping before it.
bool StartsAMapping(const void* at) {
    const auto address = reinterpret_cast<std::uintptr_t>(at);
    bool starts = false;
    if (FILE* maps = std::fopen("/proc/self/maps", "r")) {
        char line[4096];
        while (!starts && std::fgets(line, sizeof line, maps)) starts = std::strtoull(line, nullptr, 16) == address;
        std::fclose(maps);
    }
    return starts;
}

// Every list is built in ordinary memory, the quick calls' 16 bytes as the
// contacts' two megabytes, but for the 160,000 digital contacts, which take
// a large block straight from the system.
TEST_F(StagedLists, OnlyAListOfTensOfMegabytesTakesALargeBlock) {
    auto staging = std::make_unique<ImportStaging>();
    ForEachList(*staging, [&](const char* name, auto& list) {
        SCOPED_TRACE(name);
        using List = typename std::remove_reference_t<decltype(list)>::List;
        const bool large = std::string(name) == "DigitalContacts";
        EXPECT_EQ(sizeof(List) >= (size_t{16} << 20), large);
        EXPECT_EQ(StartsAMapping(list.data()), large);
    });
}

// An entry whose copy fails, as an exhausted memory would, once
// `copiesLeft` copies were made (-1: never), and that holds memory of its own.
struct Fragile {
    static inline int copiesLeft = -1;
    std::array<char, 4096> bytes{};
    std::string text;
    Fragile() = default;
    Fragile(const Fragile& other) : bytes(other.bytes), text(other.text) {
        if (copiesLeft == 0) throw std::bad_alloc();
        if (copiesLeft > 0) --copiesLeft;
    }
    Fragile& operator=(const Fragile&) = default;
    bool operator==(const Fragile&) const = default;
};

// A list whose copy fails halfway gives back all it took, and a list it was
// to replace stays as it was. A block straight from the system shows in the
// address space; ordinary memory and the entries' texts are watched by the
// leak check of the sanitizer build.
template <size_t N>
void ExpectFailedCopiesGiveTheirMemoryBack() {
    using Staged = StagedList<Fragile, N>;
    Staged from;
    for (size_t i = 0; i < N; ++i) from[i].text = "an entry's text longer than any short string " + std::to_string(i);
    Staged into;
    into[0].text = "kept";
    const size_t space = AddressSpace();

    Fragile::copiesLeft = static_cast<int>(N / 2);
    EXPECT_THROW(Staged copy(from), std::bad_alloc);
    Fragile::copiesLeft = static_cast<int>(N / 2);
    EXPECT_THROW(into = from, std::bad_alloc);
    Fragile::copiesLeft = -1;

    EXPECT_LT(AddressSpace(), space + (size_t{4} << 20));
    EXPECT_EQ(into[0].text, "kept");
    into = from;
    EXPECT_TRUE(into == from);
}

TEST(StagedListCopy, AFailedCopyGivesItsMemoryBack) {
    static_assert(!StagedList<Fragile, 16>::kInLargeBlock);
    static_assert(StagedList<Fragile, 4096>::kInLargeBlock);
    {
        SCOPED_TRACE("ordinary memory");
        ExpectFailedCopiesGiveTheirMemoryBack<16>();
    }
    {
        SCOPED_TRACE("large block");
        ExpectFailedCopiesGiveTheirMemoryBack<4096>();
    }
}

}  // namespace
}  // namespace vq
