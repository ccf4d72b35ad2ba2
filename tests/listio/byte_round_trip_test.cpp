// A rich document exported as a list set and imported back into itself saves
// byte for byte as it did before, in each of the three code pages, with
// SameName off and on: no stored field is lost on the way, the values the
// program keeps beside what it shows (a channel's tone of the other type, the
// values beside a scan list's members, the byte of a five-tone code no window
// shows) included.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "consistent_set.h"
#include "datafile/data_file.h"
#include "listio/import/import_commit.h"
#include "listio/import/import_conflicts.h"
#include "listio/list_export.h"
#include "listio_fixture.h"
#include "opened_round_trip.h"

namespace vq {
namespace {

bool Gap(size_t i) { return i % 7 == 3; }

constexpr size_t kAllRows = 1u << 20;
// Enough rows for every list of 250 entries to be full and for gaps and
// repeated names to show in the long ones; a whole document at capacity is
// exported and read back once, the code pages, languages and columns
// otherwise over this many rows, as their faults show in any row.
constexpr size_t kSomeRows = 300;

// Takes entries between used ones out of use where nothing points at them,
// so rows keep their numbers across gaps.
void MakeGaps(Codeplug& d) {
    std::set<int32_t> channels, contacts, messages, statuses;
    for (const ZoneRecord& z : d.Zones) {
        if (!IsUsed(z.Valid)) continue;
        channels.insert(z.Members, z.Members + z.Member_Count);
        channels.insert({z.Cur_CH, z.Cur_Sub_CH});
    }
    for (const ScanListRecord& s : d.ScanLists) {
        if (!IsUsed(s.Valid)) continue;
        channels.insert(s.Members, s.Members + s.Member_Count);
        channels.insert({s.Priority_CH1 - 2, s.Priority_CH2 - 2});
    }
    for (const ChannelRecord& c : d.Channels)
        if (IsUsed(c.Valid)) contacts.insert(c.Call_ID_Index);
    for (const GroupListRecord& g : d.GroupLists)
        if (IsUsed(g.Valid)) contacts.insert(g.Members, g.Members + g.Member_Count);
    for (const OneKeyEntry& e : d.RadioSettings.OneKey.One_Keys) {
        if (e.Key_Choice == 2) contacts.insert(e.Contact_No - 1);
        (e.Call_Kind == 6 ? statuses : messages).insert(e.Msg_Ref - 1);
    }
    for (size_t i = 0; i < static_cast<size_t>(kMemoryChannelCount); ++i)
        if (Gap(i) && !channels.count(static_cast<int32_t>(i))) d.Channels[i].Valid = 0;
    for (size_t i = 0; i < d.Contacts.size(); ++i)
        if (Gap(i) && !contacts.count(static_cast<int32_t>(i))) d.Contacts[i].Valid = 0;
    for (size_t i = 0; i < d.PresetMessages.size(); ++i)
        if (Gap(i) && !messages.count(static_cast<int32_t>(i))) d.PresetMessages[i].Valid = 0;
    StatusMessage* status = d.RadioSettings.OneKey.Status_Messages;
    for (size_t i = 0; i < kStatusMessageCount; ++i)
        if (Gap(i) && !statuses.count(static_cast<int32_t>(i))) status[i].Valid = 0;
    for (size_t i = 0; i < d.DigitalContactList.size(); ++i)
        if (Gap(i)) d.DigitalContactList[i].Valid = 0;
    for (size_t i = 0; i < d.AddressBook.size(); ++i)
        if (Gap(i)) d.AddressBook[i].Valid = 0;
    for (size_t i = 0; i + 1 < d.FmChannels.size(); ++i)
        if (Gap(i)) d.FmChannels[i].Valid = 0;
    for (size_t i = 0; i < d.RoamChannels.size(); ++i)
        if (Gap(i)) d.RoamChannels[i].Valid = 0;
    for (size_t i = 0; i < d.Zones.size(); ++i)
        if (Gap(i) && static_cast<int16_t>(i) != d.RadioSettings.Options.Zone_A &&
            static_cast<int16_t>(i) != d.RadioSettings.Options.Zone_B)
            d.Zones[i].Valid = 0;
}

// Every stored field the list files carry away from its default, and the
// fields they do not carry set too, so that a loss shows; the first `rows`
// entries of every list (all of them by default).
void FillEveryField(Codeplug& d, bool sameName, size_t rows = kAllRows) {
    test::FillConsistentSet(d, sameName, rows);
    MakeGaps(d);
    for (size_t i = 0; i < d.Channels.size(); ++i) {
        ChannelRecord& c = d.Channels[i];
        c.Relay = static_cast<int16_t>(i / 3 % 2);
        if (c.Dec_Type != 2) c.Dec_DCS = 17;
        if (c.Dec_Type != 1) c.Dec_CTCSS = 9;
        if (c.Enc_Type != 2) c.Enc_DCS = 17;
        if (c.Enc_Type != 1) c.Enc_CTCSS = 9;
    }
    for (ScanListRecord& s : d.ScanLists)
        for (int j = 0; j < s.Member_Count; ++j) s.Member_Flags[j] = static_cast<int16_t>(j % 3);
    for (FiveToneCode& c : d.RadioSettings.FiveTone.Tone_Codes) c.Carried = 3;
}

class ByteRoundTrip : public test::ListIoTest {
protected:
    void TearDown() override {
        test::Wide() = test::WideLetters{};
        test::ListIoTest::TearDown();
    }
    static std::string Body(Codeplug& doc) {
        std::string body, error;
        EXPECT_TRUE(SerializeData(doc, body, error)) << error;
        return body;
    }
    // Exports every list of WorkingData and imports the set back into it.
    void ExportAndImport() {
        ASSERT_NO_FATAL_FAILURE(test::CarryListSet(run, folder));
        ASSERT_TRUE(Messages().empty()) << Messages()[0];
    }
    static void ExpectSameBytes(const std::string& before, const std::string& after) {
        ASSERT_EQ(before.size(), after.size());
        const auto at = std::mismatch(before.begin(), before.end(), after.begin()).first - before.begin();
        EXPECT_EQ(static_cast<size_t>(at), before.size()) << "first difference at byte " << at;
    }
};

TEST_F(ByteRoundTrip, EveryKindSavesAsItDidInEachCodePage) {
    struct Case {
        CodePage cp;
        test::WideLetters letters;
    } cases[] = {{CodePage::Windows1252, {"é", "éàüöäßçñ", "Grüße"}}, {CodePage::Gbk, {}}, {CodePage::Big5, {}}};
    for (const Case& k : cases)
        for (int16_t same : {0, 1})
            for (uint8_t switches : {0, 1}) {
                const bool capacity = &k == &cases[0] && same == 0 && switches == 0;
                SCOPED_TRACE(std::string(CodePageName(k.cp)) + ", SameName " + std::to_string(same) + ", switches " +
                             std::to_string(switches) + (capacity ? ", every list at capacity" : ""));
                SetSystemCodePage(k.cp);
                test::Wide() = k.letters;
                SameName = same;
                ExtendedSwitches.fill(switches);
                InitAllData();
                FillEveryField(WorkingData(), same > 0, capacity ? kAllRows : kSomeRows);
                const std::string before = Body(WorkingData());
                ExportAndImport();
                ExpectSameBytes(before, Body(WorkingData()));
            }
}

// The Contacts file hides the texts whose extended switch is off (all of them
// on a fresh install): a row that replaces the same contact keeps them, any
// other row has them cleared.
TEST_F(ByteRoundTrip, ContactTextsWhoseSwitchIsOffStayWithTheSameContact) {
    for (uint8_t switches : {0, 1}) {
        SCOPED_TRACE("switches " + std::to_string(switches));
        InitAllData();
        ExtendedSwitches.fill(switches);
        const std::string before = Body(WorkingData());
        ASSERT_EQ(WorkingData().Contacts[0].City.Str(), "Unknown");
        ExportAndImport();
        EXPECT_EQ(WorkingData().Contacts[0].City.Str(), "Unknown");
        ExpectSameBytes(before, Body(WorkingData()));
    }
    SetSystemCodePage(CodePage::Gbk);
    InitAllData();
    FillEveryField(WorkingData(), false);
    ExtendedSwitches.fill(0);
    ExtendedSwitches[2] = 1;  // the state column only
    Codeplug& d = WorkingData();
    const ContactRecord first = d.Contacts[0], second = d.Contacts[1];
    const std::string path = folder.File("contacts.csv");
    ASSERT_TRUE(ExportToFile(kPortContacts, path));
    // Another contact at number 1 (another ID), another call type at 2.
    d.Contacts[0].Radio_ID += 1;
    d.Contacts[1].Call_Type = static_cast<int16_t>((d.Contacts[1].Call_Type + 1) % 3);
    d.Contacts[2].City.Set("Elsewhere");
    run = BeginCheckedImportRun();
    ASSERT_TRUE(ImportFromFile(run, kPortContacts, path));
    ASSERT_TRUE(FinishImport(run));
    EXPECT_EQ(d.Contacts[0].City.Str(), "");
    EXPECT_EQ(d.Contacts[0].Remarks.Str(), "");
    EXPECT_EQ(d.Contacts[0].State.Str(), first.State.Str());
    EXPECT_EQ(d.Contacts[1].Call_Sign.Str(), "");
    EXPECT_EQ(d.Contacts[1].Country.Str(), "");
    EXPECT_EQ(d.Contacts[1].State.Str(), second.State.Str());
    EXPECT_EQ(d.Contacts[2].City.Str(), "Elsewhere");
}

// A file the program wrote reads under any of its languages: every kind
// exported under one language imports under each other one without a word,
// under the same locale (the language chosen in the program) and under the
// locale of its own language, and the document saves as it did.
TEST_F(ByteRoundTrip, EveryKindExportedUnderOneLanguageReadsUnderEachOther) {
    struct Side {
        int language;  // 1 English, 2 Simplified, 3 Traditional Chinese
        CodePage cp;   // of the locale
    };
    const Side english{1, CodePage::Windows1252}, chinese{2, CodePage::Gbk}, tchinese{3, CodePage::Big5};
    struct Case {
        Side exported, imported;
    } cases[] = {
        // Another language under the same locale.
        {{1, CodePage::Gbk}, chinese},
        {{1, CodePage::Gbk}, {3, CodePage::Gbk}},
        {chinese, {1, CodePage::Gbk}},
        {chinese, {3, CodePage::Gbk}},
        {{3, CodePage::Gbk}, {1, CodePage::Gbk}},
        {{3, CodePage::Gbk}, chinese},
        {{1, CodePage::Big5}, tchinese},
        {tchinese, {1, CodePage::Big5}},
        // Each language under its own locale: the captions' bytes read in
        // another code page.
        {chinese, english},
        {english, tchinese},
        {tchinese, chinese},
        {chinese, tchinese},
        {tchinese, english},
        {english, chinese},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("exported in language " + std::to_string(k.exported.language) + " under " +
                     CodePageName(k.exported.cp) + ", imported in language " + std::to_string(k.imported.language) +
                     " under " + CodePageName(k.imported.cp));
        // Names in characters of both code pages; ASCII where they differ.
        if (k.exported.cp != k.imported.cp) test::Wide() = test::WideLetters{"o", "abcdefgh", "Note"};
        SetSystemCodePage(k.exported.cp);
        SelectLanguage(k.exported.language);
        InitAllData();
        FillEveryField(WorkingData(), false, kSomeRows);
        const std::string before = Body(WorkingData());
        std::vector<std::string> files;
        for (int kind = 0; kind < kListPortKindCount; ++kind) {
            files.push_back(folder.File("kind" + std::to_string(kind) + ".csv"));
            ASSERT_TRUE(ExportToFile(kind, files.back()));
        }
        SetSystemCodePage(k.imported.cp);
        SelectLanguage(k.imported.language);
        run = BeginCheckedImportRun();
        for (int kind = 0; kind < kListPortKindCount; ++kind) {
            ASSERT_TRUE(ImportFromFile(run, kind, files[static_cast<size_t>(kind)])) << kind;
            EXPECT_TRUE(Taken(kind)) << kind;
        }
        ReportImportNotes(run);
        ASSERT_TRUE(FinishImport(run));
        EXPECT_EQ(Messages(), std::vector<std::string>());
        messages.Clear();
        SetSystemCodePage(k.exported.cp);
        ExpectSameBytes(before, Body(WorkingData()));
        test::Wide() = test::WideLetters{};
    }
}

}  // namespace
}  // namespace vq
