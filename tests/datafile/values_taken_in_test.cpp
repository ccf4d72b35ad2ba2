// Numbers a damaged file (or a radio) brings in that the data file cannot
// hold: the load takes what a new document holds in the field and names the
// value read, so the document can always be saved.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <sstream>

#include "datafile/data_file.h"
#include "datafile/document_intake.h"
#include "datafile/editor_names.h"
#include "datafile/fixture.h"
#include "datamodel/lang_text.h"
#include "support/full_document.h"

namespace vq {
namespace {

using test::Body;
using test::ReadFile;
using test::WriteFile;

using ValuesTakenIn = test::DataFileFixture;

// A field a damaged file was seen with, and the value the damage put there.
struct DamagedField {
    const char* where;               // as the load's message names it
    void (*nudge)(Codeplug&);        // changes the lowest stored byte of the field alone
    int32_t damaged;                 // the four bytes written over it
    const char* read;                // the value read, as the message shows it
    double (*get)(const Codeplug&);  // the field after the load
    double fresh;                    // what a new document holds there
    const char* now = nullptr;       // how the message shows it, where not as `fresh`
};

constexpr double kUnit = 0.00001;

// Named as the lists and settings windows name them; a channel's offset
// within its transmit frequency, as the editors show it.
const DamagedField kDamaged[] = {
    {"Options: UHF Scan Start[MHz]", [](Codeplug& d) { d.RadioSettings.Options.VFO_Scan_UHF_Start += 0.00003f; },
     -40000000, "-400.00000 MHz", [](const Codeplug& d) { return double{d.RadioSettings.Options.VFO_Scan_UHF_Start}; },
     400, "400.00000 MHz"},
    {"Options: UHF Scan End[MHz]", [](Codeplug& d) { d.RadioSettings.Options.VFO_Scan_UHF_End += 0.00003f; },
     -1306715039, "-13067.15039 MHz",
     [](const Codeplug& d) { return double{d.RadioSettings.Options.VFO_Scan_UHF_End}; }, 480, "480.00000 MHz"},
    {"Alarm: ID", [](Codeplug& d) { d.RadioSettings.Alarm.Number += 1; }, -1094527242, "-1094527242",
     [](const Codeplug& d) { return double(d.RadioSettings.Alarm.Number); }, 0},
    {"Channel 1: Rx Freq[MHz]", [](Codeplug& d) { d.Channels[0].RX_Fre += kUnit; }, -872415232, "-8724.15232 MHz",
     [](const Codeplug& d) { return d.Channels[0].RX_Fre; }, 440, "440.00000 MHz"},
    {"Channel 1: Tx Freq[MHz]", [](Codeplug& d) { d.Channels[0].Offset_Fre += kUnit; }, -123456789,
     "440.00000 MHz (offset -1234.56789 MHz)", [](const Codeplug& d) { return d.Channels[0].Offset_Fre; }, 0,
     "440.00000 MHz (offset 0.00000 MHz)"},
    {"Channel 4001: Rx Freq[MHz]", [](Codeplug& d) { d.Channels[4000].RX_Fre += kUnit; }, -1, "-0.00001 MHz",
     [](const Codeplug& d) { return d.Channels[4000].RX_Fre; }, 440, "440.00000 MHz"},
    {"Channel 4001: Tx Freq[MHz]", [](Codeplug& d) { d.Channels[4000].Offset_Fre += kUnit; }, -5,
     "440.00000 MHz (offset -0.00005 MHz)", [](const Codeplug& d) { return d.Channels[4000].Offset_Fre; }, 0,
     "440.00000 MHz (offset 0.00000 MHz)"},
    {"APRS: TX Frequency(MHz)", [](Codeplug& d) { d.Aprs.TX_Fre += kUnit; }, -54321, "-0.54321 MHz",
     [](const Codeplug& d) { return d.Aprs.TX_Fre; }, 145, "145.00000 MHz"},
    {"Roaming channel 3: Rx Freq[MHz]", [](Codeplug& d) { d.RoamChannels[2].RX_Fre += kUnit; }, -2000000000,
     "-20000.00000 MHz", [](const Codeplug& d) { return d.RoamChannels[2].RX_Fre; }, 0, "0.00000 MHz"},
    {"Roaming channel 3: Tx Freq[MHz]", [](Codeplug& d) { d.RoamChannels[2].TX_Fre += kUnit; }, -100000, "-1.00000 MHz",
     [](const Codeplug& d) { return d.RoamChannels[2].TX_Fre; }, 0, "0.00000 MHz"},
    {"Repeater ranges: VHF Repeater Low[MHz]", [](Codeplug& d) { d.AutoRepeaterRanges.VHF_Min += kUnit; }, -13600000,
     "-136.00000 MHz", [](const Codeplug& d) { return d.AutoRepeaterRanges.VHF_Min; }, 136, "136.00000 MHz"},
    {"Repeater ranges: UHF Repeater High[MHz]", [](Codeplug& d) { d.AutoRepeaterRanges.UHF_Max += kUnit; }, -48000000,
     "-480.00000 MHz", [](const Codeplug& d) { return d.AutoRepeaterRanges.UHF_Max; }, 480, "480.00000 MHz"},
};

// A small saved file: a new document with one roaming channel; and where
// each damaged field lies in it.
struct SmallFile {
    std::string bytes;
    std::vector<size_t> at;  // file offset of kDamaged[i]
};

// The value a damaged field holds after the load, as the message shows it.
std::string Now(const DamagedField& f) {
    std::ostringstream text;
    if (f.now)
        text << f.now;
    else
        text << f.fresh;
    return std::string(kNowArrow) + text.str();
}

void PutLong(std::string& bytes, size_t at, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

// Each file in the table fails to save as it loads today; once loaded it
// names the one damaged value as it was read, holds what a new document
// holds there, saves, and what it saved loads and saves to the same bytes.
TEST_F(ValuesTakenIn, DamagedFilesLoadNamingTheValueAndSave) {
    auto doc = NewDocument();
    // A new document's channels name scan list 1, which is not in use.
    for (ChannelRecord& c : doc->Channels) c.ScanList = 255;
    RoamChannel& roam = doc->RoamChannels[2];
    roam.Valid = 1;
    roam.RX_Fre = 430.1;
    roam.TX_Fre = 435.2;
    roam.CC = 1;
    roam.Slot = 1;
    roam.Name.Set("Roam");
    CopyCodeplug(*doc, WorkingData());
    DataFilePath = dir.File("small.rdt");
    ASSERT_TRUE(StoreDataFile());
    SmallFile file{ReadFile(DataFilePath), {}};
    const std::string body = Body(*doc);
    ASSERT_EQ(file.bytes.substr(9, body.size()), body);
    for (const DamagedField& f : kDamaged) {
        auto nudged = NewCodeplug();
        CopyCodeplug(*doc, *nudged);
        f.nudge(*nudged);
        const std::string other = Body(*nudged);
        ASSERT_EQ(other.size(), body.size()) << f.where;
        std::vector<size_t> differ;
        for (size_t i = 0; i < body.size(); ++i)
            if (body[i] != other[i]) differ.push_back(i);
        ASSERT_EQ(differ.size(), 1u) << f.where;
        file.at.push_back(9 + differ[0]);
    }

    for (size_t k = 0; k < std::size(kDamaged); ++k) {
        const DamagedField& f = kDamaged[k];
        SCOPED_TRACE(f.where);
        std::string damaged = file.bytes;
        PutLong(damaged, file.at[k], f.damaged);
        const std::string path = dir.File("damaged.rdt");
        WriteFile(path, damaged);
        messages.Clear();
        ASSERT_TRUE(LoadDataFile(path, true));
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{TakenValuesHeading(1, UnstorableTexts::kNewValue) + "\n" +
                                                             f.where + " = " + f.read + Now(f)});
        EXPECT_EQ(f.get(WorkingData()), f.fresh);
        EXPECT_EQ(f.get(SavedData()), f.fresh);

        messages.Clear();
        if (!StoreDataFile()) {
            ADD_FAILURE() << "the save failed: " << testing::PrintToString(messages.Texts());
            continue;
        }
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Save File OK"});
        const std::string saved = ReadFile(path);
        messages.Clear();
        ASSERT_TRUE(LoadDataFile(path, true));
        EXPECT_TRUE(messages.Texts().empty());
        ASSERT_TRUE(StoreDataFile());
        EXPECT_EQ(ReadFile(path), saved);
    }

    // All of them at once: one message, in file order, the first ten in the
    // text and every one in its details.
    std::string damaged = file.bytes;
    for (size_t k = 0; k < std::size(kDamaged); ++k) PutLong(damaged, file.at[k], kDamaged[k].damaged);
    const std::string path = dir.File("all.rdt");
    WriteFile(path, damaged);
    messages.Clear();
    ASSERT_TRUE(LoadDataFile(path, true));
    std::string expected = TakenValuesHeading(static_cast<int>(std::size(kDamaged)), UnstorableTexts::kNewValue);
    std::string details;
    for (size_t k = 0; k < std::size(kDamaged); ++k) {
        const std::string line = std::string(kDamaged[k].where) + " = " + kDamaged[k].read + Now(kDamaged[k]);
        if (k < 10) expected += "\n" + line;
        details += (k ? "\n" : "") + line;
    }
    expected += "\n" + Filled(98261, std::to_string(std::size(kDamaged) - 10)) + "\n\n" + GetLangText(97018, "OTHER");
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{expected});
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].details, details);
    messages.Clear();
    EXPECT_TRUE(StoreDataFile());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Save File OK"});
}

// A document with one entry in use in every list and a value of its own in
// every stored setting, small enough to save many times over.
std::unique_ptr<Codeplug> OneOfEach() {
    auto doc = NewCodeplug();
    test::FillEveryList(*doc);
    test::FillSettings(*doc, 7);
    auto keepFirst = [](auto& list, std::initializer_list<size_t> keep = {0}) {
        for (size_t i = 0; i < list.size(); ++i)
            if (std::find(keep.begin(), keep.end(), i) == keep.end()) list[i].Valid = 0;
    };
    keepFirst(doc->Channels, {0, 4000, 4001});
    keepFirst(doc->RadioIds);
    keepFirst(doc->Zones);
    keepFirst(doc->ScanLists);
    keepFirst(doc->AddressBook);
    keepFirst(doc->Contacts);
    keepFirst(doc->DigitalContactList, {0, 1});
    keepFirst(doc->PresetMessages);
    keepFirst(doc->FmChannels, {0, kFmChannelCount - 1});
    keepFirst(doc->GroupLists);
    keepFirst(doc->TwoToneDecodes);
    keepFirst(doc->RoamChannels);
    for (size_t i = 1; i < doc->EncryptionCodes.size(); ++i)
        doc->EncryptionCodes[i].Key = doc->EncryptionCodes[i].Enhanced_Key = 0xFFFF;
    for (size_t i = 1; i < doc->AutoRepeaterOffsets.size(); ++i) doc->AutoRepeaterOffsets[i].Offset_Fre = 0;
    return doc;
}

// Gives `watch` every number of `doc` a mending pass meets; the count of
// values it changed.
int WatchEveryNumber(Codeplug& doc, const std::function<void(const BodyNumber&)>& watch) {
    UnstorableTexts none;
    BodyWriter out;
    FieldIo io(out, kCurrentFileVersion);
    io.Mend(&none, nullptr);
    io.WatchNumbers(&watch);
    for (const BodySection& s : BodySections()) s.io(io, doc);
    return none.count;
}

// Every number the body holds, met once per kind of entry, is set just
// outside what the file holds on each side. Whenever the save refuses it,
// the load's step names it as read and gives it a value the save takes: a
// new document's there, or 0. Whenever the save takes it as it is, the step
// leaves it alone. So the step and the save can never disagree.
TEST_F(ValuesTakenIn, EveryNumberTheSaveRefusesIsMendedAndNoOther) {
    auto doc = OneOfEach();
    const auto pristine = OneOfEach();
    std::string body, error;
    ASSERT_TRUE(SerializeData(*doc, body, error)) << error;
    const auto fresh = NewDocument();

    const auto* base = reinterpret_cast<const unsigned char*>(static_cast<const CodeplugLists*>(doc.get()));
    const auto* freshBase = reinterpret_cast<const unsigned char*>(static_cast<const CodeplugLists*>(fresh.get()));
    std::vector<BodyNumber> numbers;
    std::set<std::string> kinds;
    const std::function<void(const BodyNumber&)> watch = [&](const BodyNumber& n) {
        const auto* at = static_cast<const unsigned char*>(n.field);
        // The counts and indexes a section works out are no fields of the document.
        if (at < base || at >= base + sizeof(CodeplugLists)) return;
        if (kinds.insert(std::string(n.label) + ":" + n.name + ":" + std::to_string(n.most)).second)
            numbers.push_back(n);
    };
    EXPECT_EQ(WatchEveryNumber(*doc, watch), 0);
    // Every section with numbers, contacts and members included.
    for (const char* kind : {"Identity:BandVariant", "Five-tone:Dec_Response", "Channel:RX_Fre", "Zone:Member_Count",
                             "Scan list:member", "Contact:Call_Type", "Digital contact:Radio_ID", "Group list:member",
                             "Encryption code:Key", "Repeater offset:Offset_Fre", "APRS:TX_Fre",
                             "Roaming channel:TX_Fre", "Repeater ranges:UHF_Max", "Talk tone:Fre"})
        EXPECT_TRUE(std::any_of(kinds.begin(), kinds.end(), [&](const std::string& k) {
            return k.rfind(std::string(kind) + ":", 0) == 0;
        })) << kind;

    for (const BodyNumber& n : numbers) {
        bool refusedOnce = false;
        for (bool above : {false, true}) {
            SCOPED_TRACE(n.where + (above ? " above " : " below ") + std::to_string(n.most));
            unsigned char before[16];
            ASSERT_LE(n.size, sizeof before);
            std::memcpy(before, n.field, n.size);
            if (!n.pushOutside(above)) continue;
            const bool refused = !SerializeData(*doc, body, error);
            const UnstorableTexts taken = TakeAsTheFileHoldsIt(*doc, *fresh);
            if (refused) {
                refusedOnce = true;
                // The save names the entry (a group list's count in words of its own).
                EXPECT_NE(error.find(n.where.substr(0, n.where.rfind(": ") + 2)), std::string::npos) << error;
                // A length that gives a later field its room (an address
                // book number's) takes that field along.
                ASSERT_GE(taken.count, 1);
                // The field as the editors name it, where they show it.
                const std::string entry = n.where.substr(0, n.where.rfind(": ") + 2);
                EditorsName shown;
                const std::string where =
                    NameAsTheEditors(n.label, n.name, 0, 0, shown) ? entry + shown.caption : n.where;
                // A field wider than two bytes, which a file can bring in
                // outside what the save takes (two-byte ones read as 0 to
                // 32767 or 65535), is one the editors show.
                if (n.most > 65535) {
                    EXPECT_NE(where, n.where);
                }
                EXPECT_EQ(taken.first[0].rfind(where + " = ", 0), 0u) << taken.first[0];
                const auto* now = static_cast<const unsigned char*>(n.field);
                const unsigned char zero[16] = {};
                EXPECT_TRUE(std::memcmp(now, freshBase + (now - base), n.size) == 0 ||
                            std::memcmp(now, zero, n.size) == 0);
                EXPECT_TRUE(SerializeData(*doc, body, error)) << error;
            } else {
                EXPECT_EQ(taken.count, 0) << testing::PrintToString(taken.first);
            }
            std::memcpy(n.field, before, n.size);
            // A mended length takes the text it counts along (an address
            // book number): the next number starts from the whole document.
            if (taken.count > 0) {
                ASSERT_TRUE(CopyCodeplug(*pristine, *doc));
            }
        }
        EXPECT_TRUE(refusedOnce || n.size == 1) << n.where;
    }
}

// Every kind of entry whose numbers an open can take is named in the words
// of each language: a message in Chinese names no entry in English.
TEST_F(ValuesTakenIn, EveryKindOfEntryHasItsWordsInEachLanguage) {
    struct EnglishAfter {
        ~EnglishAfter() { SelectLanguage(1); }
    } englishAfter;
    auto doc = OneOfEach();
    std::set<std::string> labels;
    const std::function<void(const BodyNumber&)> watch = [&](const BodyNumber& n) {
        if (*n.label) labels.insert(n.label);
    };
    WatchEveryNumber(*doc, watch);
    ASSERT_GT(labels.size(), 30u);
    for (const int language : {1, 2, 3}) {
        SelectLanguage(language);
        std::set<std::string> words;
        for (const std::string& label : labels) {
            SCOPED_TRACE(std::to_string(language) + " " + label);
            const std::string named = EntryKindAsTheEditors(label);
            if (language == 1) {
                EXPECT_EQ(named, label);
            } else if (label != "APRS" && label != "DTMF") {
                EXPECT_NE(named, label);
            }
            // Two kinds never share their words.
            EXPECT_TRUE(words.insert(named).second);
        }
    }
}

// Contact rules beyond single fields: a number given twice, more friend marks
// than the count holds.
TEST_F(ValuesTakenIn, ContactNumbersAndFriendMarksBeyondTheFileAreMended) {
    auto doc = OneOfEach();
    const auto fresh = NewDocument();
    std::string body, error;

    doc->Contacts[1] = doc->Contacts[0];
    doc->Contacts[1].ID = 1;  // contact 2 claims contact 1's number
    ASSERT_FALSE(SerializeData(*doc, body, error));
    UnstorableTexts taken = TakeAsTheFileHoldsIt(*doc, *fresh);
    const std::string now(kNowArrow);
    EXPECT_EQ(taken.first, std::vector<std::string>{"Contact 2: ID = 1" + now + "2"});
    EXPECT_EQ(doc->Contacts[1].ID, 2);
    ASSERT_TRUE(SerializeData(*doc, body, error)) << error;

    // 65,535 marks fit the two-byte count; the ones after are taken away.
    constexpr int kMarks = 65537;
    for (int i = 0; i < kMarks; ++i) {
        ContactRecord& c = doc->DigitalContactList[static_cast<size_t>(i)];
        c.ID = i + 1;
        c.Valid = 1;
        c.Call_Type = 0;
        c.Friend = 1;
    }
    ASSERT_FALSE(SerializeData(*doc, body, error));
    taken = TakeAsTheFileHoldsIt(*doc, *fresh);
    EXPECT_EQ(taken.first, (std::vector<std::string>{"Digital contact 65536: Friend = 1" + now + "0",
                                                     "Digital contact 65537: Friend = 1" + now + "0"}));
    EXPECT_EQ(doc->DigitalContactList[65534].Friend, 1);
    EXPECT_EQ(doc->DigitalContactList[65535].Friend, 0);
    EXPECT_TRUE(SerializeData(*doc, body, error)) << error;
}

}  // namespace
}  // namespace vq
