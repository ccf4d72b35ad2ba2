// What a list carries and what an open keeps agree, field by field: a value
// the list's own export and import bring back unchanged is one an open keeps,
// and a value an open takes is one the list cannot bring back. A choice table
// narrowed or widened on one side alone, or a value the import keeps beside
// what its file shows that the open takes, fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "datafile/document_intake.h"
#include "datamodel/band.h"
#include "datamodel/channel_template.h"
#include "datamodel/defaults.h"
#include "listio/import/import_commit.h"
#include "listio/import/import_conflicts.h"
#include "listio/import/import_report.h"
#include "listio/import/list_import.h"
#include "listio/list_export.h"
#include "listio_fixture.h"

namespace vq {
namespace {

// One field under test. `set` has to leave the entry complete enough for its list to export and
// import it, and `get` reads the same field from any codeplug, so one row serves both the opened
// copy and WorkingData.
struct ChoiceField {
    const char* name;
    int kind;
    int entries;  // how many entries of the list take a value at once
    // Puts entry k in use, as its list file takes it back, with the field at
    // `v` (cast to the field's type).
    std::function<void(Codeplug&, int k, int v)> set;
    // Gives the value after the cast to the field's type. Comparisons use this and not the `v`
    // handed to `set`, since a byte field given 256 holds 0.
    std::function<int(const Codeplug&, int k)> get;
};

// Rebuilds the whole record at each call, so nothing from an earlier value or import remains. Call
// it from setters only: reading a field through it would wipe that field.
ChannelRecord& Channel(Codeplug& d, int k) {
    ChannelRecord& c = d.Channels[static_cast<size_t>(k)];
    c = ChannelFromTemplate(k + 1, ReceiveRangeMiddle(0), 0, 0);
    c.Valid = 1;
    c.Name.Set("Ch " + std::to_string(k + 1));
    return c;
}

// Narrowing is intended: -1 in a uint8_t field becomes 255 and 256 becomes 0, so different inputs
// may test the same held value.
template <class T>
T As(int v) {
    return static_cast<T>(v);
}

// The optional statement runs after the template and before the field is assigned, so it can set
// up a neighbouring field but not overwrite the value under test. Its text is added to the name,
// which tells the two RepLock rows apart in a failure. The braces in int{...} refuse at compile
// time a field type that int cannot hold.
#define VQ_CHANNEL_FIELD(field, ...)                                                               \
    ChoiceField {                                                                                  \
        "Channel " #field __VA_OPT__(" (" #__VA_ARGS__ ")"), kPortChannels, 200,                   \
            [](Codeplug& d, int k, int v) {                                                        \
                ChannelRecord& c = Channel(d, k);                                                  \
                __VA_ARGS__;                                                                       \
                c.field = As<decltype(c.field)>(v);                                                \
            },                                                                                     \
            [](const Codeplug& d, int k) { return int{d.Channels[static_cast<size_t>(k)].field}; } \
    }

ContactRecord& Contact(Codeplug& d, int k) {
    ContactRecord& c = d.Contacts[static_cast<size_t>(k)];
    ResetContactEntry(c, k);
    c.Valid = 1;
    c.Name.Set("Contact " + std::to_string(k + 1));
    // IDs and names differ from entry to entry, from 1000 and "Contact 1" upwards, so no two
    // entries are duplicates.
    c.Radio_ID = 1000 + k;
    return c;
}

// Returns the entry as it stands, without a reset. Anything a row needs besides its own field has
// to be set by that row.
OneKeyEntry& Key(Codeplug& d, int k) { return d.RadioSettings.OneKey.One_Keys[k]; }

RoamChannel& Roam(Codeplug& d, int k) {
    RoamChannel& r = d.RoamChannels[static_cast<size_t>(k)];
    // The values go by position, so reordering the members of RoamChannel changes what this line
    // sets.
    r = RoamChannel{1, ReceiveRangeMiddle(0), ReceiveRangeMiddle(0), 1, 0, {}};
    r.Name.Set("Roam " + std::to_string(k + 1));
    return r;
}

FiveToneCode& Five(Codeplug& d, int k) {
    FiveToneCode& c = d.RadioSettings.FiveTone.Tone_Codes[k];
    ResetFiveToneCode(c, k);
    c.Valid = 1;
    c.Code.Set("123");
    // Kept equal to the length of "123"; change both together.
    c.Code_Len = 3;
    c.Text.Set("Code " + std::to_string(k + 1));
    return c;
}

// A field is covered only if it has a row here. Where a field is tested under a certain setting of
// another one, the row sets that first, as Enc_DCS does with Enc_Type; RepLock is tested under two
// values of CH_Type.
const ChoiceField kFields[] = {
    VQ_CHANNEL_FIELD(Offset_Dir, c.Offset_Fre = 1),
    VQ_CHANNEL_FIELD(CH_Type),
    VQ_CHANNEL_FIELD(Power),
    VQ_CHANNEL_FIELD(Band_Width),
    VQ_CHANNEL_FIELD(Reverse),
    VQ_CHANNEL_FIELD(TX_Forbid),
    VQ_CHANNEL_FIELD(Call_Confirm),
    VQ_CHANNEL_FIELD(Talk_Around),
    VQ_CHANNEL_FIELD(Dec_Type),
    VQ_CHANNEL_FIELD(Enc_Type),
    VQ_CHANNEL_FIELD(Dec_CTCSS, c.Dec_Type = 1),
    VQ_CHANNEL_FIELD(Enc_DCS, c.Enc_Type = 2),
    VQ_CHANNEL_FIELD(Ptt_ID),
    VQ_CHANNEL_FIELD(RepLock, c.CH_Type = 0),
    VQ_CHANNEL_FIELD(RepLock, c.CH_Type = 1),
    VQ_CHANNEL_FIELD(SQLCON),
    VQ_CHANNEL_FIELD(RPGA),
    VQ_CHANNEL_FIELD(CC),
    VQ_CHANNEL_FIELD(Slot),
    VQ_CHANNEL_FIELD(TDMA),
    VQ_CHANNEL_FIELD(TDMA_Adaptive),
    VQ_CHANNEL_FIELD(Relay),
    VQ_CHANNEL_FIELD(EMG_Key),
    VQ_CHANNEL_FIELD(Lone_Work),
    VQ_CHANNEL_FIELD(Encrypt_Type),
    VQ_CHANNEL_FIELD(R2ToneDecGroup),
    VQ_CHANNEL_FIELD(Ranging),
    VQ_CHANNEL_FIELD(Direct_Mode),
    {"Contact Call_Type", kPortContacts, 200,
     [](Codeplug& d, int k, int v) { Contact(d, k).Call_Type = As<int16_t>(v); },
     [](const Codeplug& d, int k) { return int{d.Contacts[static_cast<size_t>(k)].Call_Type}; }},
    {"Quick call QC_Type", kPortQuickCalls, kQuickCallCount,
     [](Codeplug& d, int k, int v) {
         d.RadioSettings.OneKey.Quick_Calls[k] = QuickCall{As<int16_t>(v), 0};
     },
     [](const Codeplug& d, int k) { return int{d.RadioSettings.OneKey.Quick_Calls[k].QC_Type}; }},
    {"One-touch key Key_Setting1", kPortOneKeys, kOneKeyCount,
     [](Codeplug& d, int k, int v) { Key(d, k).Key_Setting1 = As<int16_t>(v); },
     [](const Codeplug& d, int k) { return int{d.RadioSettings.OneKey.One_Keys[k].Key_Setting1}; }},
    {"One-touch key Key_Choice", kPortOneKeys, kOneKeyCount,
     [](Codeplug& d, int k, int v) {
         // Key does not reset the entry, so Contact_No is set again with each value and cannot
         // carry over from an earlier import.
         Key(d, k).Contact_No = 0;
         Key(d, k).Key_Choice = As<int16_t>(v);
     },
     [](const Codeplug& d, int k) { return int{d.RadioSettings.OneKey.One_Keys[k].Key_Choice}; }},
    {"One-touch key Call_Kind", kPortOneKeys, kOneKeyCount,
     [](Codeplug& d, int k, int v) { Key(d, k).Call_Kind = As<int16_t>(v); },
     [](const Codeplug& d, int k) { return int{d.RadioSettings.OneKey.One_Keys[k].Call_Kind}; }},
    {"FM channel Scan", kPortFmChannels, kFmChannelCount - 1,
     [](Codeplug& d, int k, int v) {
         // `entries` is one less than kFmChannelCount for this row, so `k` never reaches the last
         // entry.
         FmChannel& f = d.FmChannels[static_cast<size_t>(k)];
         ResetFmChannelEntry(f, k);
         f.Valid = 1;
         f.Scan = As<int16_t>(v);
     },
     [](const Codeplug& d, int k) { return int{d.FmChannels[static_cast<size_t>(k)].Scan}; }},
    {"Roaming channel Slot", kPortRoamChannels, 200,
     [](Codeplug& d, int k, int v) { Roam(d, k).Slot = As<uint8_t>(v); },
     [](const Codeplug& d, int k) { return int{d.RoamChannels[static_cast<size_t>(k)].Slot}; }},
    {"Roaming channel CC", kPortRoamChannels, 200, [](Codeplug& d, int k, int v) { Roam(d, k).CC = As<uint8_t>(v); },
     [](const Codeplug& d, int k) { return int{d.RoamChannels[static_cast<size_t>(k)].CC}; }},
    {"Five-tone code Standard", kPortFiveToneCodes, kFiveToneCodeCount,
     [](Codeplug& d, int k, int v) { Five(d, k).Standard = As<uint8_t>(v); },
     [](const Codeplug& d, int k) { return int{d.RadioSettings.FiveTone.Tone_Codes[k].Standard}; }},
};

#undef VQ_CHANNEL_FIELD

// Every small value, and a few far ones.
std::vector<int> Values() {
    std::vector<int> v;
    // This loop gives 142 values and the next adds 7, 149 in all, so a row with 200 entries tests
    // them in a single batch.
    for (int x = -1; x <= 140; ++x) v.push_back(x);
    for (int x : {255, 256, 511, 512, 1023, 1024, 32767}) v.push_back(x);
    return v;
}

class ListedChoices : public test::ListIoTest {
protected:
    // The list of `kind` exported from WorkingData and imported back into
    // it; false when the import refuses the file (WorkingData stays).
    bool Carried(int kind) {
        const std::string path = folder.File("list.csv");
        // Leaves just this export's messages for the failure text on the next line.
        messages.Clear();
        EXPECT_TRUE(ExportToFile(kind, path)) << testing::PrintToString(Messages());
        ImportRun carry = BeginCheckedImportRun();
        if (!ImportFromFile(carry, kind, path)) return false;
        ReportImportNotes(carry);
        // The import reaches WorkingData only here. A refusal at this step counts as not carried,
        // the same as a refused file.
        return FinishImport(carry);
    }
};

TEST_F(ListedChoices, WhatAListCarriesBackIsWhatAnOpenKeeps) {
    const std::vector<int> values = Values();
    for (const ChoiceField& f : kFields) {
        SCOPED_TRACE(f.name);
        // Each pass puts one value in each entry, up to `entries` of them. A list of 100 entries
        // would need two passes, with 100 and then 49 values.
        for (size_t from = 0; from < values.size(); from += static_cast<size_t>(f.entries)) {
            const int count = static_cast<int>(std::min(values.size() - from, static_cast<size_t>(f.entries)));
            // Starts each batch from factory data, since the previous batch was imported into the
            // same WorkingData.
            InitAllData();
            Codeplug& w = WorkingData();
            std::vector<int> held;
            for (int k = 0; k < count; ++k) {
                f.set(w, k, values[from + static_cast<size_t>(k)]);
                held.push_back(f.get(w, k));
            }
            std::unique_ptr<Codeplug> opened = NewCodeplug();
            // The copy has to be made before Carried runs, because a successful import writes over
            // `w`. Both paths thus start from the same data.
            ASSERT_TRUE(CopyCodeplug(w, *opened));
            TakeAsAFileOpens(*opened);
            std::vector<bool> carried(held.size());
            // If the file is accepted, one round trip settles the whole batch, each entry being
            // compared with what it held before the export.
            if (Carried(f.kind)) {
                for (int k = 0; k < count; ++k) carried[k] = f.get(w, k) == held[k];
            } else {
                // A file is refused whole: each value alone, in every entry.
                for (int k = 0; k < count; ++k) {
                    // All entries are overwritten because a refused import leaves the batch in
                    // place, and one other bad value would have the file refused again. A refused
                    // batch of 149 values costs 149 more round trips.
                    for (int j = 0; j < count; ++j) f.set(w, j, values[from + static_cast<size_t>(k)]);
                    // Carried must be tested first: after a refusal `w` still holds the value just
                    // set, and the comparison alone would report it as carried.
                    carried[k] = Carried(f.kind) && f.get(w, 0) == held[k];
                }
            }
            for (int k = 0; k < count; ++k) {
                const bool kept = f.get(*opened, k) == held[k];
                // Only agreement is checked. A value that both sides replace passes as well as one
                // that both keep, so the test needs no list of valid choices.
                EXPECT_EQ(kept, carried[k])
                    << "value " << held[k] << (kept ? " kept by the open" : " taken by the open") << ", "
                    << (carried[k] ? "carried back" : "not carried back") << " by the list";
            }
        }
    }
}

}  // namespace
}  // namespace vq
