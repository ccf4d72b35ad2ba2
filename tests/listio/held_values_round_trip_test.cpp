// Every list of a document that a data file brought in comes back through its
// own export as it went: exported, imported unchanged and exported again, it
// gives the same file, the same document and the same bytes to the radio.
// The document's lists hold every sort of value a data file can carry beside
// those the editors write: choices beyond their fields' choices, references
// to entries out of use or beyond their lists, entries in use without what
// puts them in use or without a name, numbers beyond what the editors offer
// (tones, frequencies, radio IDs), and the values a record keeps beside what
// its list shows. Opening the file takes the values the lists can neither
// show nor carry as a new entry holds them; the import takes back the rest.
#include <gtest/gtest.h>

#define XXH_INLINE_ALL
#include <xxhash.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "consistent_set.h"
#include "datafile/data_file.h"
#include "datafile/field_io.h"
#include "listio/import/import_commit.h"
#include "listio/import/import_conflicts.h"
#include "listio/list_export.h"
#include "listio_fixture.h"
#include "opened_round_trip.h"
#include "radioimage/comm_data.h"
#include "radioimage/image_drivers.h"

namespace vq {
namespace {

// Values a byte of the data file can hold: the ends of the choices of the
// lists and of the radio's bit fields, and beyond them.
constexpr int kBytes[] = {0,  1,  2,  3,  4,  5,  7,   8,   13,  15,  16,  17,  23,  24,  31,
                          32, 33, 51, 52, 63, 99, 100, 101, 127, 128, 200, 249, 250, 254, 255};
// Two-byte numbers: DCS codes, the user tone in tenths of a hertz, channel
// numbers of zone and scan-list members.
constexpr int kWords[] = {0, 1, 2, 59, 60, 61, 499, 500, 1023, 1024, 2511, 2600, 2601, 3999, 4000, 4001, 32767};
// Contact numbers a channel or a one-touch key may hold, 0-based.
constexpr int kContactRefs[] = {0, 1, 59, 60, 9999, 10000, 65535};
// Frequencies in MHz: inside and outside the bands of band variant 0.
constexpr double kFrequencies[] = {0,         0.00001, 76,       108, 135.99999, 136,  174,        174.00001,
                                   399.99999, 400,     410.0125, 480, 480.00001, 1000, 21474.83647};
// Tones in Hz, as the radio keeps them in tenths: the editor takes 288 - 3106.
constexpr double kTones[] = {0, 0.1, 100, 287.9, 288, 1000, 3106, 3106.1, 5000, 6553.5};
constexpr double kFmFrequencies[] = {0, 0.01, 75.99, 76, 87.5, 108, 108.01, 655.35};
constexpr double kOffsets[] = {0, 0.00001, 0.00099, 0.001, 5, 90, 90.00001, 167.77215};
// Radio IDs beyond what the editors take, each given once (a list whose
// radio IDs repeat is refused by the import's check of repeated rows): to
// entries 1 to 4, whose own IDs the consistent set gives no other entry. (The
// consistent set's first contact has radio ID 0.)
constexpr int kRadioIds[] = {16776416, 16777214, 16777215, 0};
template <typename F>
void SetRadioId(F& field, size_t i, int round, bool contact) {
    if (i >= 1 && i <= std::size(kRadioIds) - (contact ? 1 : 0) && round != 1) field = kRadioIds[i - 1];
}

// The value of `values` that entry `i` takes in `round` for field `k`: the
// fields of one entry, and one field over the entries, run through the
// values at different paces.
template <typename T, size_t N>
T Pick(const T (&values)[N], size_t i, int k, int round) {
    return values[(i * 7 + static_cast<size_t>(k) * 3 + static_cast<size_t>(round) * 5) % N];
}
// Whether entry `i` takes an edge value for field `k` in `round` (else it
// keeps the value the consistent set gave it): a third of them.
bool Edge(size_t i, int k, int round) { return (i + static_cast<size_t>(k) + static_cast<size_t>(round)) % 3 == 0; }

template <typename F, typename T, size_t N>
void Set(F& field, const T (&values)[N], size_t i, int k, int round) {
    if (Edge(i, k, round)) field = static_cast<F>(Pick(values, i, k, round));
}

void FillChannels(Codeplug& d, int round) {
    for (size_t i = 0; i < 60; ++i) {
        ChannelRecord& c = d.Channels[i];
        int k = 0;
        for (int16_t* f :
             {&c.Offset_Dir,    &c.CH_Type,       &c.Power,       &c.Band_Width, &c.Reverse,   &c.TX_Forbid,
              &c.Call_Confirm,  &c.Talk_Around,   &c.Dec_Type,    &c.Dec_CTCSS,  &c.Enc_Type,  &c.Enc_CTCSS,
              &c.Own_ID,        &c.Ptt_ID,        &c.RepLock,     &c.SQLCON,     &c.ScanList,  &c.GroupID,
              &c.RPGA,          &c.RPGRCODE_2T,   &c.RPGRCODE_5T, &c.DTMFCode,   &c.CC,        &c.Slot,
              &c.TDMA,          &c.TDMA_Adaptive, &c.Relay,       &c.EMG_Key,    &c.Lone_Work, &c.Encrypt_Type,
              &c.R2ToneDecGroup})
            Set(*f, kBytes, i, ++k, round);
        Set(c.Ranging, kBytes, i, ++k, round);
        Set(c.Direct_Mode, kBytes, i, ++k, round);
        for (int16_t* f : {&c.Dec_DCS, &c.Enc_DCS, &c.Define_CTCSS}) Set(*f, kWords, i, ++k, round);
        Set(c.Call_ID_Index, kContactRefs, i, ++k, round);
        // Under SameName, channels of one name come in pairs told apart by
        // their frequencies; only the first of a pair takes edges, so that
        // no two channels become one.
        if (SameName <= 0 || i % 2 == 0) {
            Set(c.RX_Fre, kFrequencies, i, ++k, round);
            Set(c.Offset_Fre, kFrequencies, i, ++k, round);
        }
        // An offset of a channel without one, and a name of no characters.
        if (Edge(i, ++k, round)) c.Offset_Dir = 0;
        if (i % 11 == static_cast<size_t>(round)) c.Name.Set(i % 2 ? "" : "  ");
    }
}

void FillOtherLists(Codeplug& d, int round) {
    for (size_t i = 0; i < 60; ++i) {
        SetRadioId(d.RadioIds[i].Radio_ID, i, round, false);
        if (i % 13 == static_cast<size_t>(round)) d.RadioIds[i].Name.Set("");

        ZoneRecord& z = d.Zones[i];
        Set(z.Cur_CH, kWords, i, 2, round);
        Set(z.Cur_Sub_CH, kWords, i, 3, round);
        Set(z.Members[0], kWords, i, 4, round);
        if (i % 9 == 4) z.Member_Count = 0;
        if (i % 10 == static_cast<size_t>(round)) z.Name.Set("");

        ScanListRecord& s = d.ScanLists[i];
        Set(s.Scan_Mode, kBytes, i, 5, round);
        Set(s.Priority_Mode, kBytes, i, 6, round);
        Set(s.Return_CH, kBytes, i, 7, round);
        Set(s.Priority_CH1, kWords, i, 8, round);
        Set(s.Priority_CH2, kWords, i, 9, round);
        Set(s.Members[0], kWords, i, 10, round);
        for (int j = 0; j < s.Member_Count; ++j) s.Member_Flags[j] = static_cast<int16_t>(Pick(kBytes, i, j, round));
        if (i % 9 == 5) s.Member_Count = 0;
        if (i % 10 == static_cast<size_t>(round) + 1) s.Name.Set("");

        for (auto* c : {&d.Contacts[i], &d.DigitalContactList[i]}) {
            c->Call_Type = static_cast<int16_t>(Pick(kBytes, i, 11, round) % 4);
            c->Ring_Flag = static_cast<int16_t>(Pick(kBytes, i, 12, round) % 4);
            SetRadioId(c->Radio_ID, i, round, true);
        }
        // A friend of any ring style, and a mark on a contact that is no
        // private call.
        d.DigitalContactList[i].Friend = i % 3 == 0 ? 1 : 0;
        if (i % 14 == static_cast<size_t>(round)) d.Contacts[i].Name.Set("");

        GroupListRecord& g = d.GroupLists[i];
        Set(g.Members[0], kContactRefs, i, 14, round);
        if (i % 9 == 6) g.Member_Count = 0;
        if (i % 10 == static_cast<size_t>(round) + 2) g.Name.Set("");
    }
    for (size_t i = 0; i < d.PresetMessages.size(); ++i)
        if (i % 17 == static_cast<size_t>(round)) d.PresetMessages[i].Text.Set(i % 2 ? "" : "  ");
    for (size_t i = 0; i + 1 < d.FmChannels.size(); ++i) {
        Set(d.FmChannels[i].Scan, kBytes, i, 15, round);
        Set(d.FmChannels[i].Fre, kFmFrequencies, i, 16, round);
    }
    for (size_t i = 0; i < d.AutoRepeaterOffsets.size(); ++i)
        Set(d.AutoRepeaterOffsets[i].Offset_Fre, kOffsets, i, 17, round);
    for (size_t i = 0; i < d.RoamChannels.size(); ++i) {
        RoamChannel& r = d.RoamChannels[i];
        Set(r.RX_Fre, kFrequencies, i, 18, round);
        Set(r.TX_Fre, kFrequencies, i, 19, round);
        Set(r.CC, kBytes, i, 20, round);
        Set(r.Slot, kBytes, i, 21, round);
    }
}

void FillSignalling(Codeplug& d, int round) {
    RadioSettingsRecord& rs = d.RadioSettings;
    for (size_t i = 0; i < kFiveToneCodeCount; ++i) {
        FiveToneCode& c = rs.FiveTone.Tone_Codes[i];
        Set(c.Standard, kBytes, i, 1, round);
        Set(c.Period, kBytes, i, 2, round);
        c.Carried = static_cast<uint8_t>(Pick(kBytes, i, 3, round));
        // Lengths short of the code, beyond it, and none.
        Set(c.Code_Len, kBytes, i, 4, round);
    }
    for (size_t i = 0; i < kTwoToneCodeCount; ++i) {
        TwoToneCode& c = rs.TwoTone.Tone_Codes[i];
        Set(c.Tone_A, kTones, i, 5, round);
        Set(c.Tone_B, kTones, i, 6, round);
    }
    for (size_t i = 0; i < kDtmfCodeCount; ++i) {
        DtmfCode& c = rs.Dtmf.Dtmf_Codes[i];
        // A length short of the digits held.
        if (Edge(i, 7, round) && c.Code_Len > 1) c.Code_Len = static_cast<int16_t>(c.Code_Len / 2);
    }
    OneKeySettings& k = rs.OneKey;
    for (size_t i = 0; i < kQuickCallCount; ++i) {
        k.Quick_Calls[i].QC_Type = static_cast<int16_t>(Pick(kBytes, i, 8, round) % 6);
        k.Quick_Calls[i].QC_Code = static_cast<int16_t>(Pick(kBytes, i, 9, round));
    }
    for (size_t i = 0; i < kStatusMessageCount; ++i)
        if (i % 7 == static_cast<size_t>(round)) k.Status_Messages[i].Text.Set("");
    for (size_t i = 0; i < kOneKeyCount; ++i) {
        OneKeyEntry& e = k.One_Keys[i];
        Set(e.Key_Setting1, kBytes, i, 10, round);
        Set(e.Key_Setting2, kBytes, i, 11, round);
        Set(e.Key_Choice, kBytes, i, 12, round);
        Set(e.Contact_No, kContactRefs, i, 13, round);
        Set(e.Call_Kind, kBytes, i, 14, round);
        Set(e.Msg_Ref, kBytes, i, 15, round);
    }
}

// What the radio gets: the image a write packs, as a hash per block of 4 KiB,
// and what the packers say of the values they cannot send.
struct Sent {
    std::vector<uint64_t> blocks;
    std::vector<std::string> said;
};

class HeldValuesRoundTrip : public test::ListIoTest {
protected:
    void TearDown() override {
        SameName = 0;
        test::ListIoTest::TearDown();
    }
    // The document as the data file of `doc` opens.
    void Open(Codeplug& doc) {
        std::string body, error;
        ASSERT_TRUE(SerializeData(doc, body, error)) << error;
        const std::string path = folder.File("edges.rdt");
        test::WriteFile(path, MakeDataFileImage(kFileVersionText, body));
        messages.Clear();
        ASSERT_TRUE(LoadDataFile(path, true));
        // The open names what it took (and nothing else): values a list
        // can neither show nor carry back were there.
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_NE(Messages()[0].find(GetLangText(97004, "OTHER")), std::string::npos) << Messages()[0];
        messages.Clear();
    }
    static std::string Body() {
        std::string body, error;
        EXPECT_TRUE(SerializeData(WorkingData(), body, error)) << error;
        return body;
    }
    Sent Send() {
        CommData().Clear();
        auto doc = NewCodeplug();
        EXPECT_TRUE(CopyCodeplug(WorkingData(), *doc));
        ImageJob job{*doc, CommData().Bytes(), {0, 1}, {}};
        messages.Clear();
        PackImage(job);
        Sent sent{{}, Messages()};
        messages.Clear();
        constexpr size_t kBlock = 4096;
        const auto bytes = CommData().Bytes();
        for (size_t at = 0; at < bytes.size(); at += kBlock) sent.blocks.push_back(XXH3_64bits(&bytes[at], kBlock));
        CommData().Release();
        return sent;
    }
    std::vector<std::string> ExportAll(const std::string& stem) {
        std::vector<std::string> files;
        for (int kind = 0; kind < kListPortKindCount; ++kind) {
            const std::string path = folder.File(stem + std::to_string(kind) + ".csv");
            EXPECT_TRUE(ExportToFile(kind, path)) << kind;
            std::string text;
            EXPECT_TRUE(ReadWholeFile(path, text));
            files.push_back(text);
        }
        return files;
    }
    void ExpectSameFiles(const std::vector<std::string>& before, const std::vector<std::string>& after) {
        for (size_t kind = 0; kind < before.size(); ++kind) EXPECT_EQ(after[kind], before[kind]) << "kind " << kind;
    }
    static void ExpectSameBlocks(const Sent& before, const Sent& after) {
        EXPECT_EQ(after.said, before.said);
        ASSERT_EQ(after.blocks.size(), before.blocks.size());
        for (size_t b = 0; b < before.blocks.size(); ++b)
            if (after.blocks[b] != before.blocks[b]) {
                ADD_FAILURE() << "the radio gets other bytes in the block at 0x" << std::hex << b * 4096;
                return;
            }
    }
};

TEST_F(HeldValuesRoundTrip, EveryListComesBackThroughItsOwnExportAsItWent) {
    SetSystemCodePage(CodePage::Gbk);
    ExtendedSwitches.fill(1);
    for (int round = 0; round < 3; ++round) {
        SameName = static_cast<int16_t>(round == 2);
        SCOPED_TRACE("round " + std::to_string(round) + ", SameName " + std::to_string(SameName));
        InitAllData();
        auto doc = NewCodeplug();
        ASSERT_TRUE(CopyCodeplug(WorkingData(), *doc));
        test::FillConsistentSet(*doc, SameName > 0, 60);
        FillChannels(*doc, round);
        FillOtherLists(*doc, round);
        FillSignalling(*doc, round);
        ASSERT_NO_FATAL_FAILURE(Open(*doc));
        const std::string body = Body();
        auto opened = std::make_unique<Codeplug>(WorkingData());
        const Sent sent = Send();
        const std::vector<std::string> files = ExportAll("before");

        // Each list alone, then all of them in one run from a list-set file.
        for (int kind = 0; kind < kListPortKindCount; ++kind) {
            SCOPED_TRACE("kind " + std::to_string(kind));
            run = BeginCheckedImportRun();
            ASSERT_TRUE(ImportFromFile(run, kind, folder.File("before" + std::to_string(kind) + ".csv")))
                << testing::PrintToString(Messages());
            ReportImportNotes(run);
            ASSERT_TRUE(FinishImport(run));
            EXPECT_EQ(Messages(), std::vector<std::string>{});
            messages.Clear();
            EXPECT_TRUE(Body() == body) << test::CarriedDifference(*opened, WorkingData());
        }
        ASSERT_NO_FATAL_FAILURE(test::CarryListSet(run, folder));
        EXPECT_EQ(Messages(), std::vector<std::string>{});
        messages.Clear();

        EXPECT_TRUE(Body() == body);
        ExpectSameBlocks(sent, Send());
        ExpectSameFiles(files, ExportAll("after"));
    }
}

}  // namespace
}  // namespace vq
