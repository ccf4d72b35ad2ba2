// Painting the list grids of the main window: one full page of 20,000 rows of
// the digital contact list, and a refill of every grid with every list at
// capacity (36,932 rows). A refill leaves the rows to be painted when shown;
// reading every row of the page is what scrolling through all of it costs.
#include <benchmark/benchmark.h>

#include <string>

#include "datamodel/codeplug.h"
#include "datamodel/defaults.h"
#include "lists/list_grid.h"
#include "lists/list_state.h"
#include "mainwindow/grid_refill.h"
#include "support/temp_folder.h"

namespace {

using namespace vq;

// The position alone decides each value, so the same position gives an equal record in both
// contact lists. Position 5 gets ID 6, radio ID 1000005, call type and ring flag 2, and friend 1.
ContactRecord FullContact(int i) {
    ContactRecord c;
    c.ID = i + 1;
    c.Valid = 1;
    c.Call_Type = static_cast<int16_t>(i % 3);
    c.Radio_ID = 1000000 + i;
    c.Ring_Flag = static_cast<int16_t>(i % 3);
    c.Friend = static_cast<uint8_t>(i % 2);
    c.Name.Set("Contact " + std::to_string(i));
    c.City.Set("Some City Name");
    c.Call_Sign.Set("BG7ABC");
    c.State.Set("Guangdong");
    c.Country.Set("China");
    c.Remarks.Set("Remarks text 16c");
    return c;
}

// Every value is a constant or follows from the position, so each run paints the same texts.
// Records are written in place; a field not named here keeps what it held before the call.
void FillAtCapacity(Codeplug& cp) {
    for (size_t i = 0; i < cp.Channels.size(); ++i) {
        ChannelRecord& c = cp.Channels[i];
        c.Valid = 1;
        // Steps of 0.0125 from 430 that start over after 800 channels: position 801 gives
        // 430.0125, and the highest value is 439.9875.
        c.RX_Fre = 430 + 0.0125 * static_cast<double>(i % 800);
        c.Offset_Dir = static_cast<int16_t>(i % 3);
        c.Offset_Fre = 5;
        c.Dec_Type = static_cast<int16_t>(i % 3);
        c.Dec_CTCSS = static_cast<int16_t>(i % 52);
        // One step ahead of Dec_Type, so the two types differ in every channel: position 2 has
        // Dec_Type 2 and Enc_Type 0.
        c.Enc_Type = static_cast<int16_t>((i + 1) % 3);
        c.Enc_DCS = static_cast<int16_t>(i % 1024);
        c.Define_CTCSS = 2511;
        c.Name.Set("Channel " + std::to_string(i + 1));
        // The remainder keeps the index inside the contact list however many channels there are;
        // Own_ID is held inside the radio ID list the same way.
        c.Call_ID_Index = static_cast<int32_t>(i % kContactCount);
        c.Own_ID = static_cast<int16_t>(i % kRadioIdCount);
        c.RPGA = static_cast<int16_t>(i % 4);
    }
    for (size_t i = 0; i < cp.RadioIds.size(); ++i) {
        cp.RadioIds[i].Valid = 1;
        cp.RadioIds[i].Radio_ID = static_cast<int32_t>(i + 1);
        cp.RadioIds[i].Name.Set("Radio " + std::to_string(i + 1));
    }
    for (size_t i = 0; i < cp.Zones.size(); ++i) {
        cp.Zones[i].Valid = 1;
        // Only the count is set; the member entries stay as they were.
        cp.Zones[i].Member_Count = 250;
        cp.Zones[i].Cur_CH = static_cast<int16_t>(i);
        cp.Zones[i].Cur_Sub_CH = static_cast<int16_t>(i + 1);
        cp.Zones[i].Name.Set("Zone " + std::to_string(i + 1));
    }
    for (size_t i = 0; i < cp.ScanLists.size(); ++i) {
        cp.ScanLists[i].Valid = 1;
        cp.ScanLists[i].Member_Count = 50;
        cp.ScanLists[i].Priority_CH1 = 1;
        cp.ScanLists[i].Priority_CH2 = static_cast<int16_t>(i + 2);
        cp.ScanLists[i].Name.Set("Scan List " + std::to_string(i + 1));
    }
    for (auto& a : cp.AddressBook) {
        a.Valid = 1;
        a.Number.Set("12345678901234");
        // Must equal the number of digits in the text set above, which is 14.
        a.Number_Len = 14;
        a.Name.Set("Address entry");
    }
    for (size_t i = 0; i < cp.Contacts.size(); ++i) cp.Contacts[i] = FullContact(static_cast<int>(i));
    for (size_t i = 0; i < cp.DigitalContactList.size(); ++i)
        cp.DigitalContactList[i] = FullContact(static_cast<int>(i));
    // The braces fill the log's fields by position, so a field added or moved in the record shifts
    // these values.
    for (auto* logs : {&cp.CallLog1, &cp.CallLog2, &cp.CallLog3})
        for (auto& l : *logs) l = {1, 1, 123456, 2024, 3, 5, 14, 7, 0, 3725};
    for (auto* msgs : {&cp.Messages1, &cp.Messages2, &cp.Messages3, &cp.PresetMessages})
        for (auto& m : *msgs) {
            m.Valid = 1;
            m.Number = 42;
            // 182 characters with a line break in the middle: 90, the two of the break, and 90
            // more.
            m.Text.Set(std::string(90, 'x') + "\r\n" + std::string(90, 'y'));
        }
    for (auto& f : cp.FmChannels) f = {1, 1, 1, 99.5};
    for (size_t i = 0; i < cp.GroupLists.size(); ++i) {
        GroupListRecord& g = cp.GroupLists[i];
        g.Valid = 1;
        g.Name.Set("Group list " + std::to_string(i + 1));
        g.Member_Count = kGroupMemberCount;
        // Each list starts 64 contacts after the one before, wrapping at the end of the contacts:
        // list 2, member 3 refers to contact 131.
        for (int m = 0; m < kGroupMemberCount; ++m) g.Members[m] = static_cast<int32_t>((i * 64 + m) % kContactCount);
    }
    for (auto& e : cp.EncryptionCodes) e = {0x1234, 0xABCD};
    for (auto& o : cp.AutoRepeaterOffsets) o.Offset_Fre = 0.6;
    for (auto& r : cp.RoamChannels) {
        r.Valid = 1;
        r.RX_Fre = 438.5;
        r.TX_Fre = 430.9;
        r.CC = 1;
        r.Slot = 1;
        r.Name.Set("Roaming");
    }
}

// The folder is a member, so it exists before the constructor body runs and outlives everything
// done there. The fill follows InitAllData so that its values are the ones that stay.
struct Fixture {
    test::TempProgramFolder folder;
    Fixture() {
        InitAllData();
        FillAtCapacity(WorkingData());
        SetupGrids();
    }
};

// Built on the first call, by whichever benchmark runs first, and shared until the program ends.
// Benchmarks call it ahead of their timed loop to keep the filling out of the figures, and must
// leave the document as they found it.
Fixture& Data() {
    static Fixture f;
    return f;
}

void BM_PaintContactPage(benchmark::State& state) {
    Data();
    // The page is a global, so it is put back to 0 after the loop; otherwise the next benchmark
    // would start on this page.
    ContactListPage = 3;
    for (auto _ : state) {
        ReShow_GridData(17);
        // Reading one cell of the page's last row has that row painted, while the others stay
        // unpainted.
        benchmark::DoNotOptimize(MainGrid(17).Text(20000, 3));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kContactPageRows);
    ContactListPage = 0;
}
BENCHMARK(BM_PaintContactPage)->Unit(benchmark::kMillisecond);

void BM_PaintAndReadContactPage(benchmark::State& state) {
    Data();
    ContactListPage = 3;
    for (auto _ : state) {
        ReShow_GridData(17);
        const ListGrid& grid = MainGrid(17);
        // Starts at 1 because row 0 is not a list entry. One cell per row is enough to have the
        // row painted, so the time beyond BM_PaintContactPage is the cost of painting the page.
        for (int32_t row = 1; row < grid.Rows(); ++row) benchmark::DoNotOptimize(grid.Text(row, 3));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kContactPageRows);
    ContactListPage = 0;
}
BENCHMARK(BM_PaintAndReadContactPage)->Unit(benchmark::kMillisecond);

void BM_RefillAllGrids(benchmark::State& state) {
    Data();
    int64_t rows = 0;
    // Counted once, outside the timing, from what the grids hold at that moment; the subtraction
    // leaves out row 0 of each grid.
    for (int t = 0; t < kListTypeCount; ++t) rows += MainGrid(t).Rows() - 1;
    for (auto _ : state) {
        RefillAllGrids();
        benchmark::DoNotOptimize(MainGrid(0).Text(4002, 8));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * rows);
}
BENCHMARK(BM_RefillAllGrids)->Unit(benchmark::kMillisecond);

}  // namespace
