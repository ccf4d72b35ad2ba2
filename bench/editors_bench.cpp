// The record editors' form models on full lists: loading the channel editor
// on a codeplug at capacity (a used row, and a free row whose proposed name
// must be made unique among 4001 others), and ordering the contact picker's
// 10,000 choices (random names with many duplicates, and names in reverse
// order, which makes the exchange sort move the most); the friends search,
// count and list over a full 160,000-entry digital contact list.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "datamodel/channel_template.h"
#include "datamodel/codeplug.h"
#include "editors/channel_form.h"
#include "editors/friend_form.h"
#include "editors/scan_list_form.h"
#include "editors/zone_form.h"
#include "lists/contact_picker.h"
#include "lists/friends.h"
#include "lists/list_selection.h"
#include "lists/record_lookups.h"
#include "platform/message_box.h"
#include "support/clear_lists.h"
#include "support/full_codeplug.h"
#include "support/temp_folder.h"

namespace {

using namespace vq;

void FullContacts(bool reversed) {
    std::mt19937 rng(7);
    auto& contacts = WorkingData().Contacts;
    for (size_t i = 0; i < contacts.size(); ++i) {
        ContactRecord& c = contacts[i];
        c.Valid = 1;
        c.Radio_ID = static_cast<int32_t>(1000 + i);
        c.Call_Type = static_cast<int16_t>(i % 3);
        // About 2,000 different names, so most names occur several times.
        const size_t n = reversed ? contacts.size() - i : rng() % 2000;
        c.Name.Set((n % 2 ? "Unit " : "unit ") + std::to_string(n));
    }
}

void BM_ChannelFormLoad(benchmark::State& state) {
    test::TempProgramFolder folder;
    test::FillFourKinds(WorkingData());
    FullContacts(false);
    ResetChannelTemplate();
    const bool freeRow = state.range(0) != 0;
    CurrentListType = 0;
    CurrentRowByList[0] = 2000;
    WorkingData().Channels[1999].Valid = freeRow ? 0 : 1;
    for (auto _ : state) {
        ChannelForm form;
        form.Load();
        benchmark::DoNotOptimize(form.Text3);
    }
    test::ClearLists(WorkingData());
}
BENCHMARK(BM_ChannelFormLoad)->Arg(0)->Arg(1)->ArgName("freeRow")->Unit(benchmark::kMillisecond);

void BM_PickerChoices(benchmark::State& state) {
    test::TempProgramFolder folder;
    FullContacts(state.range(0) != 0);
    for (auto _ : state) {
        std::vector<ContactChoice> choices = LoadContactChoices(false);
        benchmark::DoNotOptimize(choices.data());
    }
    test::ClearLists(WorkingData());
}
BENCHMARK(BM_PickerChoices)->Arg(0)->Arg(1)->ArgName("reversed")->Unit(benchmark::kMillisecond);

// A full digital contact list: every entry a used private contact with its
// own radio ID and name, every tenth marked as a friend.
void FullDigitalContacts(Codeplug& cp) {
    auto& list = cp.DigitalContactList;
    for (size_t i = 0; i < list.size(); ++i) {
        ContactRecord& c = list[i];
        c.Valid = 1;
        c.Call_Type = 0;
        c.Radio_ID = static_cast<int32_t>(1000000 + i);
        c.Name.Set("Member " + std::to_string(i));
        c.Friend = i % 10 == 0 ? 1 : 0;
    }
}

// The worst searches go through the whole list: the last entry by name, by
// ID and name, and an ID no entry has.
void BM_FriendSearch(benchmark::State& state) {
    FullDigitalContacts(WorkingData());
    const std::string lastName = "Member " + std::to_string(kDigitalContactCount - 1);
    const std::string lastId = std::to_string(1000000 + kDigitalContactCount - 1);
    const std::pair<std::string, std::string> searches[] = {{"", lastName}, {lastId, lastName}, {"42", ""}};
    const auto& [idText, nameText] = searches[state.range(0)];
    FriendEntry found;
    for (auto _ : state) benchmark::DoNotOptimize(SearchDigitalContact(idText, nameText, found));
    test::ClearLists(WorkingData());
}
BENCHMARK(BM_FriendSearch)->DenseRange(0, 2)->ArgName("name_idname_none")->Unit(benchmark::kMillisecond);

void BM_CountFriends(benchmark::State& state) {
    FullDigitalContacts(SavedData());
    for (auto _ : state) benchmark::DoNotOptimize(CountFriends());
    test::ClearLists(SavedData());
}
BENCHMARK(BM_CountFriends)->Unit(benchmark::kMillisecond);

// The friends window's list: 16,000 friends found, the first 1000 listed.
void BM_FriendListLoad(benchmark::State& state) {
    test::TempProgramFolder folder;
    FullDigitalContacts(WorkingData());
    ScopedRecordingMessages messages;
    for (auto _ : state) {
        FriendForm form;
        form.Load();
        benchmark::DoNotOptimize(form.Rows.data());
    }
    test::ClearLists(WorkingData());
}
BENCHMARK(BM_FriendListLoad)->Unit(benchmark::kMillisecond);

}  // namespace

// The zone and scan-list editors on a codeplug at capacity (4000 used
// channels, every zone with 250 members and every scan list with 50): the
// form's load with the channel rows its window fills the two member lists
// from, and a store of the full member list with its reference upkeep.
namespace {

using namespace vq;

template <typename Form>
Form& OpenForm(std::unique_ptr<Form>& form, int listType, int row) {
    CurrentListType = static_cast<int16_t>(listType);
    CurrentRowByList[static_cast<size_t>(listType)] = row;
    form = std::make_unique<Form>();
    form->Load();
    return *form;
}

void BM_ZoneEditorLoad(benchmark::State& state) {
    test::TempProgramFolder folder;
    test::FillFourKinds(WorkingData());
    for (auto _ : state) {
        std::unique_ptr<ZoneForm> form;
        ZoneForm& f = OpenForm(form, 2, 125);
        std::vector<ChannelPickRow> available, members;
        ZoneMemberPickRows(f.ShownZone, available, members);
        benchmark::DoNotOptimize(members.data());
    }
    test::ClearLists(WorkingData());
}
BENCHMARK(BM_ZoneEditorLoad)->Unit(benchmark::kMillisecond);

void BM_ZoneEditorStore(benchmark::State& state) {
    test::TempProgramFolder folder;
    test::FillFourKinds(WorkingData());
    std::unique_ptr<ZoneForm> form;
    ZoneForm& f = OpenForm(form, 2, 125);
    for (int i = 0; i < f.ShownZone.Member_Count; ++i) f.Members.push_back(f.ShownZone.Members[i] + 1);
    for (auto _ : state) benchmark::DoNotOptimize(f.SaveEntry(EditMode::Close));
    test::ClearLists(WorkingData());
}
BENCHMARK(BM_ZoneEditorStore)->Unit(benchmark::kMillisecond);

void BM_ScanListEditorLoad(benchmark::State& state) {
    test::TempProgramFolder folder;
    test::FillFourKinds(WorkingData());
    for (auto _ : state) {
        std::unique_ptr<ScanListForm> form;
        ScanListForm& f = OpenForm(form, 3, 125);
        std::vector<ChannelPickRow> members;
        for (int i = 0; i < f.EditCopy.Member_Count; ++i)
            members.push_back(MakeChannelPickRow(f.EditCopy.Members[i] + 1));
        std::vector<ChannelPickRow> available = AllChannelPickRows();
        benchmark::DoNotOptimize(available.data());
    }
    test::ClearLists(WorkingData());
}
BENCHMARK(BM_ScanListEditorLoad)->Unit(benchmark::kMillisecond);

void BM_ScanListEditorStore(benchmark::State& state) {
    test::TempProgramFolder folder;
    test::FillFourKinds(WorkingData());
    std::unique_ptr<ScanListForm> form;
    ScanListForm& f = OpenForm(form, 3, 125);
    for (int i = 0; i < f.EditCopy.Member_Count; ++i) f.Members.push_back(f.EditCopy.Members[i] + 1);
    for (auto _ : state) benchmark::DoNotOptimize(f.SaveEntry(EditMode::Close));
    test::ClearLists(WorkingData());
}
BENCHMARK(BM_ScanListEditorStore)->Unit(benchmark::kMillisecond);

}  // namespace
