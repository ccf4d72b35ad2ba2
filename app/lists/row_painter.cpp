/*
 * Turns one stored record into the cell texts of one grid row. ShowListRow blanks the row, works
 * out the record's index from the row and the list type, and lets the painter for that type write
 * its columns through a RowWriter. Where a list's records carry a used flag, it is tested first,
 * so a free record leaves only the blanks. Names of contacts, radio IDs and channels are looked up
 * through the references in the record, so a row shows them as they stand when it is painted.
 */
#include "lists/row_painter.h"

#include <algorithm>
#include <string>

#include "datamodel/codeplug.h"
#include "datamodel/conversions.h"
#include "lists/list_state.h"
#include "lists/list_text_cache.h"
#include "lists/record_lookups.h"
#include "lists/value_formatters.h"

namespace vq {
namespace {

// Writes the texts of one row; cells of the trailing column are never written.
class RowWriter {
public:
    // Holds the grid by reference, so a writer must not outlive it; ShowListRow keeps one on its
    // stack for a single row.
    RowWriter(ListGrid& grid, int32_t row) : grid_(grid), row_(row) {}
    void operator()(int32_t col, std::string text) {
        // The bound also drops a column the grid does not have: with 10 columns, writes reach
        // column 8 at most and column 9 stays as ShowListRow blanked it.
        if (col < grid_.Cols() - 1) grid_.SetText(row_, col, std::move(text));
    }

private:
    ListGrid& grid_;
    int32_t row_;
};

template <std::size_t N>
std::string Str(const FixedText<N>& t) {
    return t.Str();
}

// For values kept in tenths: 35 shows as "3.5".
std::string Tenths(int v) { return FormatFixed(v * 0.1, 1); }

void PaintChannel(const ChannelRecord& c, RowWriter& w) {
    w(1, FormatFreqMHz(c.RX_Fre));
    // The transmit text is derived from the receive frequency: 439.125 with direction 2 and offset
    // 7.6 shows "431.52500".
    w(2, FormatTxFreq(c.RX_Fre, c.Offset_Dir, c.Offset_Fre));
    w(3, TableText(kChannelTypeTexts, c.CH_Type));
    w(4, TableText(kPowerTexts, c.Power));
    w(5, TableText(kBandwidthTexts, c.Band_Width));
    // Decode comes before encode, and both share the one user tone Define_CTCSS.
    w(6, FormatToneText(c.Dec_Type, c.Dec_CTCSS, c.Dec_DCS, c.Define_CTCSS));
    w(7, FormatToneText(c.Enc_Type, c.Enc_CTCSS, c.Enc_DCS, c.Define_CTCSS));
    w(8, Str(c.Name));
    w(9, GetContactName(c.Call_ID_Index));
    w(10, GetRadioIdName(c.Own_ID));
    w(11, FormatSignalText(c.RPGA, c.DTMFCode, c.RPGRCODE_2T, c.RPGRCODE_5T));
}

// The name stored in a channel slot, used or not; a slot outside the list
// (a damaged reference) shows nothing.
std::string SlotName(int32_t index) {
    if (index < 0 || index >= kChannelCount) return {};
    return WorkingData().Channels[static_cast<size_t>(index)].Name.Str();
}

void PaintZone(const ZoneRecord& z, RowWriter& w) {
    w(3, Str(z.Name));
    w(4, std::to_string(z.Member_Count));
    // A zone without members has no current channels to name, so columns 5 and 6 stay blank
    // whatever Cur_CH and Cur_Sub_CH hold.
    if (z.Member_Count < 1) return;
    w(5, SlotName(z.Cur_CH));
    w(6, SlotName(z.Cur_Sub_CH));
}

void PaintScanList(const ScanListRecord& s, RowWriter& w) {
    w(1, Str(s.Name));
    w(2, std::to_string(s.Member_Count));
    w(3, TableText(kScanModeTexts, s.Scan_Mode));
    w(4, GetChannelRefText(s.Priority_CH1, ""));
    w(5, GetChannelRefText(s.Priority_CH2, ""));
    w(6, Tenths(s.Back_Scan_A));
    w(7, Tenths(s.Back_Scan_B));
    w(8, Tenths(s.RX_Resume));
    w(9, Tenths(s.TX_Resume));
}

void PaintContact(const ContactRecord& c, RowWriter& w) {
    w(1, std::to_string(c.Radio_ID));
    // The text key depends on two fields: flag 1 gives 10554, flag 2 gives 20558 or 20557
    // depending on Friend, and other flags keep 10553.
    int32_t ring = 10553;
    if (c.Ring_Flag == 1) ring = 10554;
    if (c.Ring_Flag == 2) ring = c.Friend != 0 ? 20558 : 20557;
    w(2, ListLangText(ring));
    w(3, Str(c.Name));
    w(4, Str(c.City));
    w(5, TableText(kCallTypeTexts, c.Call_Type));
    w(6, Str(c.Call_Sign));
    w(7, Str(c.State));
    w(8, Str(c.Country));
    w(9, Str(c.Remarks));
}

void PaintCallLog(const CallLogRecord& l, RowWriter& w) {
    w(1, std::to_string(l.Call_Number));
    w(2, FormatDateTime(l.Year, l.Month, l.Day, l.Hour, l.Minute, l.Second));
    w(3, FormatDuration(l.Duration));
}

// listType must be 9 to 12, because listType - 9 picks the text table: type 10 uses entry 1. Types
// 11 and 12 show no status and leave column 2 blank.
void PaintMessage(int listType, const MessageRecord& m, RowWriter& w) {
    w(1, std::to_string(m.Number));
    if (listType <= 10) w(2, TableText(kMessageStatusTexts[listType - 9], m.Status));
    w(3, TableText(kSendTypeTexts[listType - 9], m.Send_Type));
    w(4, FormatOneLine(m.Text.Str()));
}

void PaintGroupList(const GroupListRecord& g, RowWriter& w) {
    w(1, Str(g.Name));
    w(2, std::to_string(g.Member_Count));
    std::string names;
    // Column 2 shows the stored count as it is, but the walk is capped at kGroupMemberCount, so a
    // damaged count cannot run on past the members. A count of 0 or less gives an empty text.
    const int count = std::min<int>(g.Member_Count, kGroupMemberCount);
    for (int i = 0; i < count; ++i) {
        if (i > 0) names += '|';
        names += GetContactName(g.Members[i]);
    }
    w(3, std::move(names));
}

void PaintRoamChannel(const RoamChannel& r, RowWriter& w) {
    w(1, FormatFreqMHz(r.RX_Fre));
    w(2, FormatFreqMHz(r.TX_Fre));
    w(3, FormatColourCode(r.CC));
    w(4, FormatTimeSlot(r.Slot));
    w(5, Str(r.Name));
}

// The index is not checked here and any type but 9, 10 and 11 falls to the preset messages, so
// callers must test both first, as ShowListRow does.
const MessageRecord& MessageAt(int listType, size_t i) {
    const Codeplug& cp = WorkingData();
    switch (listType) {
        case 9: return cp.Messages1[i];
        case 10: return cp.Messages2[i];
        case 11: return cp.Messages3[i];
        default: return cp.PresetMessages[i];
    }
}

// As with MessageAt, the caller checks the index; type 8 takes the default.
const CallLogRecord& CallLogAt(int listType, size_t i) {
    const Codeplug& cp = WorkingData();
    switch (listType) {
        case 6: return cp.CallLog1[i];
        case 7: return cp.CallLog2[i];
        default: return cp.CallLog3[i];
    }
}

// The record of list `listType` at `index` when it exists (and, where the
// list has a used flag, is used), handed to `paint`.
template <typename List, typename Paint>
void PaintUsed(const List& list, int64_t index, Paint paint) {
    // The sign is tested before the cast, since a negative index turned into size_t would become a
    // huge number.
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return;
    const auto& rec = list[static_cast<size_t>(index)];
    if (IsUsed(rec.Valid)) paint(rec);
}

}  // namespace

void ShowListRow(int listType, int32_t row, ListGrid& grid) {
    if (row < 0 || row >= grid.Rows()) return;
    // The painters write just the columns they have, and nothing for a free record, so without
    // this blanking the texts of an earlier record would remain.
    for (int32_t c = 1; c < grid.Cols(); ++c) grid.SetText(row, c, std::string());

    const Codeplug& cp = WorkingData();
    RowWriter w(grid, row);
    // Row 1 shows the first record. The digital contact list is shown by pages: with 20000 rows a
    // page, row 5 of page 2 is index 2 x 20000 + 5 - 1 = 40004. The product is formed in 64 bits
    // so that it cannot overflow an int32_t.
    const int64_t index = listType == 17 ? int64_t{ContactListPage} * kContactPageRows + row - 1 : row - 1;
    switch (listType) {
        case 0: PaintUsed(cp.Channels, index, [&](const auto& r) { PaintChannel(r, w); }); break;
        case 1:
            PaintUsed(cp.RadioIds, index, [&](const RadioIdRecord& r) {
                w(1, std::to_string(r.Radio_ID));
                w(3, Str(r.Name));
            });
            break;
        case 2: PaintUsed(cp.Zones, index, [&](const auto& r) { PaintZone(r, w); }); break;
        case 3: PaintUsed(cp.ScanLists, index, [&](const auto& r) { PaintScanList(r, w); }); break;
        case 4:
            PaintUsed(cp.AddressBook, index, [&](const AddressBookRecord& r) {
                w(1, LeftOfTrimmed(r.Number.Str(), r.Number_Len));
                w(2, Str(r.Name));
            });
            break;
        case 5: PaintUsed(cp.Contacts, index, [&](const auto& r) { PaintContact(r, w); }); break;
        case 17: PaintUsed(cp.DigitalContactList, index, [&](const auto& r) { PaintContact(r, w); }); break;
        case 6:
        case 7:
        case 8:
            // One check serves all three logs, because CallLogAt indexes without testing.
            if (index >= 0 && index < kCallLogCount) {
                const CallLogRecord& r = CallLogAt(listType, static_cast<size_t>(index));
                if (IsUsed(r.Valid)) PaintCallLog(r, w);
            }
            break;
        case 9:
        case 10:
        case 11:
        case 12:
            if (index >= 0 && index < kMessageCount) {
                const MessageRecord& r = MessageAt(listType, static_cast<size_t>(index));
                if (IsUsed(r.Valid)) PaintMessage(listType, r, w);
            }
            break;
        case 13:
            PaintUsed(cp.FmChannels, index, [&](const FmChannel& r) {
                w(1, FormatFixed2(r.Fre));
                w(2, TableText(kFmScanTexts, r.Scan));
            });
            break;
        case 15: PaintUsed(cp.GroupLists, index, [&](const auto& r) { PaintGroupList(r, w); }); break;
        case 16:
            if (index >= 0 && index < kEncryptionCodeCount) {
                const EncryptionCode& r = cp.EncryptionCodes[static_cast<size_t>(index)];
                w(1, HexPadded(r.Key, 4));
                w(2, HexPadded(r.Enhanced_Key, 4));
            }
            break;
        case 18:
            // FormatFreqUnit gives an empty text for an offset below 0.001 MHz, so such a row
            // looks blank although it is painted.
            if (index >= 0 && index < kAutoRepeaterOffsetCount)
                w(1, FormatFreqUnit(cp.AutoRepeaterOffsets[static_cast<size_t>(index)].Offset_Fre));
            break;
        case 19: PaintUsed(cp.RoamChannels, index, [&](const auto& r) { PaintRoamChannel(r, w); }); break;
        default: break;
    }
    // The grid is told once, after the cells are set, and also when the record was free and the
    // row was merely blanked.
    grid.RowsChanged(row, row);
}

void RepaintListRow(int listType, int32_t row) { ShowListRow(listType, row, MainGrid(listType)); }

}  // namespace vq
