// Sections 21-31: preset messages, FM channels, group lists, encryption codes,
// repeater offsets, two-tone decode entries, alert tones, the GPS template,
// APRS, roaming channels and the repeater ranges.
#include "datafile/body_sections.h"
#include "datafile/group_lists.h"
#include "datafile/saved_lists.h"
#include "datamodel/band.h"
#include "datamodel/defaults.h"

namespace vq {

void PresetMessagesSection(FieldIo& io, Codeplug& doc) {
    ListSection(
        io, std::span(doc.PresetMessages), ListForm{"Preset message", 1, 1, 0}, CountSavedPresetMessages, kUsedEntry,
        EachEntry(ResetPresetMessageEntry), [](MessageRecord& m) { m.Valid = 1; },
        [&io](MessageRecord& m) { io.Z("Text", m.Text, kMessageTextLength); });
}

void FmChannelsSection(FieldIo& io, Codeplug& doc) {
    ListSection(
        io, std::span(doc.FmChannels), ListForm{"FM channel", 1, 1, 0}, CountSavedFmChannels, kUsedEntry,
        EachEntry(ResetFmChannelEntry), [](FmChannel& f) { f.Valid = 1; },
        [&io](FmChannel& f) {
            io.B("Scan", f.Scan);
            io.S("Fre", f.Fre, 2, 2);
        });
}

namespace {

// A save packs a list before it checks it: the places among the first
// Member_Count that hold no member (negative) are dropped, and a count of 0
// or less frees the list. What is left must fit: at most 64 members, each a
// 2-byte number. A member mended takes a new list's value, an empty place,
// so the packing drops it.
void MendGroupListMembers(FieldIo& io, GroupListRecord& g) {
    io.AtMost("Member_Count", g.Member_Count, kGroupMemberCount, [&] {
        return "= " + std::to_string(g.Member_Count) + "; a group list holds at most " +
               std::to_string(kGroupMemberCount);
    });
    for (int j = 0; j < g.Member_Count; ++j)
        if (g.Members[j] >= 0) io.Whole("member", g.Members[j], FieldIo::LargestOf(2));
}

}  // namespace

// The writer packs every used list first (the saved copy keeps the packed
// form, as the working copy does after a save): a list is stored with the
// members it has, in their order, whatever empty places lay between them.
// A save stores every group list packed (members to the front, a list left
// without members free) from a packed copy, leaving the document as it is;
// the save packs the working copy the same way once the file is in place.
void GroupListsSection(FieldIo& io, Codeplug& doc) {
    std::array<GroupListRecord, kGroupListCount> packed;
    std::span<GroupListRecord> lists(doc.GroupLists);
    // Mending works on the lists themselves.
    if (!io.Reading() && !io.Mending()) {
        packed = doc.GroupLists;
        std::string error;
        if (!TrimGroupLists(packed, error)) io.Fail(error);
        lists = packed;
    }
    ListSection(
        io, std::span<GroupListRecord, kGroupListCount>(lists), ListForm{"Group list", 1, 1, 0}, CountSavedGroupLists,
        kUsedEntry, EachEntry(ResetGroupListEntry), [](GroupListRecord& g) { g.Valid = 1; },
        [&io](GroupListRecord& g) {
            io.Z("Name", g.Name, 35);
            if (io.Mending()) {
                MendGroupListMembers(io, g);
                return;
            }
            io.B("Member_Count", g.Member_Count);
            for (int j = 0; j < g.Member_Count; ++j) {
                if (j >= kGroupMemberCount) io.Fail("more members than a group list holds");
                io.L("member", g.Members[j], 2);
            }
        });
}

void EncryptionCodesSection(FieldIo& io, Codeplug& doc) {
    ListSection(io, std::span(doc.EncryptionCodes), ListForm{"Encryption code", 1, 1, 0}, CollectEncryptionCodes,
                IsEncryptionCodeStored, ResetEncryptionCodes, kNoMark, [&io](EncryptionCode& e) {
                    io.L("Key", e.Key, 2);
                    io.L("Enhanced_Key", e.Enhanced_Key, 2);
                });
}

void RepeaterOffsetsSection(FieldIo& io, Codeplug& doc) {
    ListSection(io, std::span(doc.AutoRepeaterOffsets), ListForm{"Repeater offset", 1, 1, 0}, CollectRepeaterOffsets,
                IsRepeaterOffsetStored, ResetAutoRepeaterOffsets, kNoMark,
                [&io](AutoRepeaterOffset& o) { io.S("Offset_Fre", o.Offset_Fre, 5, 3); });
}

void TwoToneDecodesSection(FieldIo& io, Codeplug& doc) {
    ListSection(
        io, std::span(doc.TwoToneDecodes), ListForm{"Two-tone decode entry", 1, 1, 0}, CountSavedTwoToneDecodes,
        kUsedEntry, EachEntry([](TwoToneDecodeEntry& t, int i) {
            t.ID = static_cast<int16_t>(i);  // the position itself
            t.Valid = 0;
            t.Tone_A = t.Tone_B = 0;
            t.Response = 0;
            t.Name.Set("");
        }),
        [](TwoToneDecodeEntry& t) { t.Valid = 1; },
        [&io](TwoToneDecodeEntry& t) {
            io.S("Tone_A", t.Tone_A, 1, 2);
            io.S("Tone_B", t.Tone_B, 1, 2);
            io.B("Response", t.Response);
            io.Z("Name", t.Name, 16);
        });
}

void AlertTonesSection(FieldIo& io, Codeplug& doc) {
    struct Sequence {
        const char* label;
        AlertTone* tones;
    };
    AlertToneBlock& a = doc.AlertTones;
    for (const Sequence& s :
         {Sequence{"Talk tone", a.Talk_Tone}, Sequence{"Idle tone", a.Idle_Tone}, Sequence{"Reset tone", a.Reset_Tone}})
        for (int i = 0; i < kAlertToneSteps; ++i) {
            FieldIo::Scope scope(io, s.label, i + 1);
            io.L("Fre", s.tones[i].Fre, 2);
            io.L("Time", s.tones[i].Time, 2);
        }
}

void GpsTemplateSection(FieldIo& io, Codeplug& doc) {
    FieldIo::Scope scope(io, "GPS template");
    io.Z("text", doc.GpsTemplateText, 32);
}

void AprsSection(FieldIo& io, Codeplug& doc) {
    FieldIo::Scope scope(io, "APRS");
    AprsSettings& a = doc.Aprs;
    io.B("Work_Mode", a.Work_Mode);
    io.S("TX_Fre", a.TX_Fre, 5, 4);
    io.B("TX_Delay", a.TX_Delay);
    io.B("TX_Tone_Type", a.TX_Tone_Type);
    io.B("CTCSS", a.CTCSS);
    io.I2("DCS", a.DCS);
    io.B("TX_Interval", a.TX_Interval);
    io.B("Timed_TX", a.Timed_TX);
    io.B("Side_Tone", a.Side_Tone);
    io.B("Fixed_Beacon", a.Fixed_Beacon);
    io.B("Lat_Deg", a.Lat_Deg);
    io.B("Lat_Min", a.Lat_Min);
    io.B("Lat_Min_Frac", a.Lat_Min_Frac);
    io.B("Lat_NS", a.Lat_NS);
    io.B("Long_Deg", a.Long_Deg);
    io.B("Long_Min", a.Long_Min);
    io.B("Long_Min_Frac", a.Long_Min_Frac);
    io.B("Long_EW", a.Long_EW);
    io.Z("Dest_Call", a.Dest_Call, 6);
    io.B("Dest_SSID", a.Dest_SSID);
    io.Z("Own_Call", a.Own_Call, 6);
    io.B("Own_SSID", a.Own_SSID);
    io.Z("Path", a.Path, 20);
    io.F("Symbol_Table", a.Symbol_Table, 1);
    io.F("Symbol", a.Symbol, 1);
    io.Z("TX_Text", a.TX_Text, 60);
    if (io.Has(1233)) {
        io.B("TX_Power", a.TX_Power);
        io.B("APRS_Pre_Carrier", a.APRS_Pre_Carrier);
    } else if (io.Reading()) {
        a.TX_Power = a.APRS_Pre_Carrier = 0;
    }
}

void RoamChannelsSection(FieldIo& io, Codeplug& doc) {
    if (!io.Has(1233)) {
        if (io.Reading())
            for (RoamChannel& r : doc.RoamChannels) r.Valid = 0;
        return;
    }
    ListSection(
        io, std::span(doc.RoamChannels), ListForm{"Roaming channel", 2, 2, 0}, CountSavedRoamChannels, kUsedEntry,
        EachEntry([](RoamChannel& r, int) { r.Valid = 0; }), [](RoamChannel& r) { r.Valid = 1; },
        [&io](RoamChannel& r) {
            io.S("RX_Fre", r.RX_Fre, 5, 4);
            io.S("TX_Fre", r.TX_Fre, 5, 4);
            if (io.Has(1234)) {
                io.B("CC", r.CC);
                io.B("Slot", r.Slot);
            } else if (io.Reading()) {
                r.CC = 16;
                r.Slot = 2;
            }
            if (io.Has(1236))
                io.Z("Name", r.Name, 16);
            else if (io.Reading())
                r.Name.Set("");
        });
}

// Older files take the ranges from the band limits in force.
void RepeaterRangesSection(FieldIo& io, Codeplug& doc) {
    FieldIo::Scope scope(io, "Repeater ranges");
    AutoRepeaterRangeBlock& r = doc.AutoRepeaterRanges;
    if (io.Has(1237)) {
        io.S("VHF_Min", r.VHF_Min, 5, 4);
        io.S("VHF_Max", r.VHF_Max, 5, 4);
        io.S("UHF_Min", r.UHF_Min, 5, 4);
        io.S("UHF_Max", r.UHF_Max, 5, 4);
    } else if (io.Reading()) {
        r.VHF_Min = BandRanges.BandRxLow[1];
        r.VHF_Max = BandRanges.BandRxHigh[1];
        r.UHF_Min = BandRanges.BandRxLow[0];
        r.UHF_Max = BandRanges.BandRxHigh[0];
    }
    if (io.Has(1238))
        io.B("Reset", r.Reset);
    else if (io.Reading())
        r.Reset = 0;
}

}  // namespace vq
