/*
 * Links the numbered items of the options screen to their stored fields, their places on the pages
 * and their label texts. kFields describes the record field by field, with packed bytes split into
 * one row per bit group, and kItemIndex turns it round so that FieldOfItem finds an item's row
 * directly. ReadItemValue and WriteItemValue move the raw stored number; converting it to a list
 * position is left to the caller, guided by ItemCoding. The page, hidden and switch tables are
 * separate from kFields, so a new item has to be entered in each one that concerns it.
 */
#include "settings/option_fields.h"

#include <algorithm>
#include <vector>

namespace vq {
namespace {

using O = OptionRecord;
using W = FieldWidth;
using C = Coding;

// A negative item means that no choice list edits the field: its coding becomes None whatever was
// passed, and kItemIndex skips the row.
constexpr OptionField I16(int no, int16_t O::*m, int item, Coding c = C::Position) {
    return {.number = no, .width = W::Int16, .item = item, .coding = item < 0 ? C::None : c, .i16 = m};
}
constexpr OptionField U8(int no, uint8_t O::*m, int item, Coding c = C::Position) {
    return {.number = no, .width = W::Byte, .item = item, .coding = item < 0 ? C::None : c, .u8 = m};
}
// Sets neither member pointer, because the value lives in the Key_Func array; keyIndex is what
// leads the read and write functions there.
constexpr OptionField Key(int no, int keyIndex) {
    return {.number = no,
            .width = W::Int16,
            .item = kFirstKeyItem + keyIndex,
            .coding = C::KeyFunction,
            .keyIndex = keyIndex};
}
// The mask is given in place within the byte and the shift is the position of its lowest bit, so
// 0xC0 goes with 6 and holds values 0 to 3.
constexpr OptionField Bits(int no, uint8_t O::*m, int item, uint8_t mask, uint8_t shift) {
    return {.number = no, .width = W::Byte, .item = item, .coding = C::Bits, .u8 = m, .mask = mask, .shift = shift};
}
// Fields no choice list edits: texts and frequencies (their boxes), reserved
// bytes (not held in OptionRecord: the converters keep them).
constexpr OptionField Other(int no, FieldWidth w, int bytes = 0) { return {.number = no, .width = w, .bytes = bytes}; }

// Rows follow the field numbers, and 114 and 115 repeat once per bit group; the masks sharing a
// byte must not overlap, or writing one item would change another. The last row belongs to
// AutoRepeaterRangeBlock instead of OptionRecord, hence its number 0 and the rangeReset mark.
constexpr OptionField kFields[] = {
    I16(1, &O::Key_Beep, 12),
    I16(2, &O::Display_Mode, 0),
    I16(3, &O::Key_Lock, 13),
    I16(4, &O::Auto_Power_Off, 10),
    I16(5, &O::TOT, 24),
    I16(6, &O::Language, 25),
    I16(7, &O::Power_On_Screen, 44),
    I16(8, &O::Power_On_Password_On, 45),
    I16(9, &O::Step, 26),
    I16(10, &O::SQL_Level_A, 27),
    I16(11, &O::SQL_Level_B, 46),
    I16(12, &O::Power_Save, 11),
    I16(13, &O::VOX_Level, 3),
    I16(14, &O::VOX_Delay, 4),
    I16(15, &O::Scan_Mode, 28),
    I16(16, &O::Mic_Gain, 29),
    Key(17, 0),
    Key(18, 1),
    Key(19, 2),
    Key(20, 3),
    Key(21, 4),
    Key(22, 5),
    Key(23, 6),
    Key(24, 7),
    Key(25, 8),
    Key(26, 9),
    I16(27, &O::Work_Mode_A, 1),
    I16(28, &O::Work_Mode_B, 47),
    I16(29, &O::Tail_Elim_Mode, 5),
    I16(30, &O::Tail_Elim_Fre, 6),
    I16(31, &O::Group_Call_Hold, 30, C::PositionPlus1),
    I16(32, &O::Private_Call_Hold, 49, C::PositionPlus1),
    I16(33, &O::Pre_Carrier, 35),
    I16(34, &O::Wake_Head_Len, 31),
    I16(35, &O::FM_Channel, 9, C::NumberMinus1),
    I16(36, &O::FM_Work_Mode, 8),
    I16(37, &O::Zone_A, 2, C::ZoneByName),
    I16(38, &O::Zone_B, 48, C::ZoneByName),
    I16(39, &O::FM_Radio, 7),
    I16(40, &O::Record_Func, 32),
    I16(41, &O::Man_Down, -1),  // the alarm settings edit it
    I16(42, &O::Mon_Key_Func, 34),
    I16(43, &O::Backlight_Level, 36),
    I16(44, &O::Backlight_Time, 50),
    I16(45, &O::GPS, 37),
    I16(46, &O::SMS_Alert, 38),
    I16(47, &O::Fre_Display, 39),
    I16(48, &O::FM_Mon_Key_Func, 40),
    I16(49, &O::Main_CH_Set, 41),
    I16(50, &O::Sub_CH_Mode, 42),
    I16(51, &O::TBST, 43),
    I16(52, &O::Call_Alert, 51),
    I16(53, &O::Time_Zone, 52),
    I16(54, &O::Talk_Permit_Tone, 53),
    I16(55, &O::Digital_Reset_Tone, 54),
    I16(56, &O::VOX_Headset, 55),
    Other(57, W::Text, 14),
    Other(58, W::Reserved, 4),
    Other(59, W::Text, 8),
    Other(60, W::Reserved, 2),
    I16(61, &O::Voice_Prompt, 57),
    I16(62, &O::Idle_CH_Tone, 58),
    I16(63, &O::Standby_Time, 59),
    I16(64, &O::Missed_Call_Filter, 60),
    I16(65, &O::Power_On_Tone, 61),
    I16(66, &O::Call_End_Prompt, 62),
    I16(67, &O::Max_Volume, 63),
    U8(68, &O::Remote_Stun_Kill, 64),
    U8(69, &O::Remote_Disable, -1),  // carried unchanged
    U8(70, &O::Remote_Monitor, 66),
    U8(71, &O::GPS_Fix, 67),
    U8(72, &O::Call_Contact_Select, 68),
    Other(73, W::Text, 14),
    Other(74, W::Reserved, 2),
    U8(75, &O::Long_Press_Time, 69),
    U8(76, &O::Volume_Prompt, 70),
    U8(77, &O::Auto_Repeater_A, 71),
    U8(78, &O::Digital_Monitor, 72),
    U8(79, &O::APRS_Report, 73),
    Other(80, W::Double),            // shown in a hidden box, never stored
    U8(81, &O::Man_Down_Delay, -1),  // the alarm settings edit it
    U8(82, &O::Analog_Call_Hold, 75),
    U8(83, &O::Time_Display, 76),
    Other(84, W::Reserved, 1),
    Other(85, W::Single),
    Other(86, W::Single),
    Other(87, W::Single),
    Other(88, W::Single),
    U8(89, &O::Auto_Rep_Offset_UHF, 77, C::EntryData),
    U8(90, &O::Auto_Rep_Offset_VHF, 78, C::EntryData),
    U8(91, &O::Talk_CH_Hold, 79),
    U8(92, &O::Priority_Zone_A, 80, C::EntryData),
    U8(93, &O::Priority_Zone_B, 81, C::EntryData),
    U8(94, &O::Audio_Enhance, 82),
    U8(95, &O::SMS_Confirm, 83),
    U8(96, &O::Monitor_CC, 84),
    U8(97, &O::Monitor_ID, 85),
    U8(98, &O::Monitor_Slot_Hold, 86),
    U8(99, &O::Last_Caller, 87),
    U8(100, &O::Earphone_Max_Volume, 88),
    U8(101, &O::GPS_Template, 89),
    U8(102, &O::Record_Delay, 90),
    U8(103, &O::Call_Screen_Mode, 91),
    U8(104, &O::Bluetooth, 92),
    U8(105, &O::BT_Local_Mic, 93),
    U8(106, &O::BT_Local_Speaker, 94),
    U8(107, &O::Ext_Record_Tone, 95),
    U8(108, &O::Ranging_Interval, 96, C::Number),
    U8(109, &O::BT_Mic_Gain, 97),
    U8(110, &O::BT_Volume_Gain, 98),
    U8(111, &O::CH_Number_Display, 99),
    U8(112, &O::Show_Contact, 100),
    U8(113, &O::Roam_Timer, 101),
    Bits(114, &O::Lock_Bits, 105, 0x01, 0),  // forced key lock
    Bits(114, &O::Lock_Bits, 107, 0x02, 1),  // call sign display colour
    Bits(114, &O::Lock_Bits, 109, 0x04, 2),  // distance unit
    Bits(114, &O::Lock_Bits, 102, 0x08, 3),  // knob lock
    Bits(114, &O::Lock_Bits, 103, 0x10, 4),  // keypad lock
    Bits(114, &O::Lock_Bits, 104, 0x20, 5),  // side-key lock
    Bits(114, &O::Lock_Bits, 110, 0xC0, 6),  // automatic repeater B
    Bits(115, &O::Misc_Bits, 108, 0x01, 0),  // last call while transmitting
    Bits(115, &O::Misc_Bits, 111, 0x02, 1),  // message format; bits 2-3 are kept
    Bits(115, &O::Misc_Bits, 106, 0xF0, 4),  // key tone volume
    Other(116, W::Reserved, 9),
    {.number = 0, .width = W::Byte, .item = 112, .coding = C::Position, .rangeReset = true},
};

// Item -> row of kFields, -1 none.
struct ItemIndex {
    std::array<int, kOptionItemCount> row{};
    // If two rows named the same item, the later one would win.
    constexpr ItemIndex() {
        row.fill(-1);
        for (int i = 0; i < static_cast<int>(std::size(kFields)); ++i)
            if (kFields[i].item >= 0) row[static_cast<size_t>(kFields[i].item)] = i;
    }
};
// Built at compile time, so an item number in kFields beyond kOptionItemCount stops the build
// instead of writing past the array.
constexpr ItemIndex kItemIndex;

// Pages in screen order: the left column, then the right one.
struct PageLayout {
    std::vector<int> left, right;
};
// The position in this table is the page number and the order within a column is the row on
// screen, so moving an entry moves the item.
const PageLayout kPages[kOptionPageCount] = {
    {{0, 1, 2, 47, 48, 41, 42}, {}},
    {{3, 4, 55}, {92, 93, 94, 97, 98}},
    {{5, 6}, {}},
    {{8, 9, 40}, {}},
    {{10, 11}, {}},
    {{13, 14, 15, 19, 20, 69, 16, 17, 18, 21, 22, 23}, {102, 103, 104, 105}},
    {{24, 26, 27, 46, 43, 68, 75, 79, 112}, {80, 81}},
    {{30, 49, 35, 31, 60, 64, 72, 84, 85, 86, 66, 83, 111, 101}, {}},
    {{44, 45}, {}},
    {{38, 51, 54, 53, 12, 58, 61, 70, 106}, {95}},
    {{36, 50, 59, 76, 87, 91, 107, 62, 99, 100, 108}, {}},
    {{37, 67, 52, 96, 109}, {89}},
    {{28}, {}},
    {{71, 110, 77, 78}, {}},
    {{32, 90}, {}},
    {{29, 63, 82, 88}, {}},
};

// Rows are counted separately for each column: item 40 gets page 3, column 0, row 2, and item 92
// gets page 1, column 1, row 0. Items on no page keep the default place.
std::array<OptionItemPlace, kOptionItemCount> BuildPlaces() {
    std::array<OptionItemPlace, kOptionItemCount> places{};
    for (int p = 0; p < kOptionPageCount; ++p) {
        int row = 0;
        for (int item : kPages[p].left) places[static_cast<size_t>(item)] = {p, 0, row++};
        row = 0;
        for (int item : kPages[p].right) places[static_cast<size_t>(item)] = {p, 1, row++};
    }
    return places;
}

// Hiding is independent of having a place: item 16 is listed on a page and hidden, while item 7 is
// hidden and on no page.
constexpr int kHiddenByDesign[] = {7, 16, 17, 18, 21, 22, 23, 25, 33, 34, 39, 56, 57, 65, 73, 74, 101};

// The same first number appears in several rows, so a search has to go on past the first match.
constexpr SwitchRule kSwitchRules[] = {
    {5, 37, false}, {5, 89, false}, {5, kGpsTextBox, false}, {5, 96, false}, {6, 92, false}, {6, 93, false},
    {6, 94, false}, {6, 97, false}, {6, 98, false},          {7, 95, false}, {7, 90, true},
};

bool ValidItem(int item) { return item >= 0 && item < kOptionItemCount; }

}  // namespace

std::span<const OptionField> OptionFields() { return kFields; }

// Null has two causes, a number out of range and an item without a row in kFields; callers must
// test for it before using the field.
const OptionField* FieldOfItem(int item) {
    if (!ValidItem(item)) return nullptr;
    const int row = kItemIndex.row[static_cast<size_t>(item)];
    return row < 0 ? nullptr : &kFields[row];
}

Coding ItemCoding(int item) {
    const OptionField* f = FieldOfItem(item);
    return f ? f->coding : Coding::Position;
}

int32_t ReadItemValue(const OptionRecord& options, const AutoRepeaterRangeBlock& ranges, int item) {
    const OptionField* f = FieldOfItem(item);
    if (!f) return 0;
    // This test and the next must come before the member pointers are used: the range row and the
    // key rows have none, and would fall through to the byte access with a null pointer.
    if (f->rangeReset) return ranges.Reset;
    if (f->keyIndex >= 0) return options.Key_Func[f->keyIndex];
    if (f->i16) return options.*(f->i16);
    // Plain bytes and bit groups share this expression. With Lock_Bits at 0x90, item 110 reads
    // (0x90 & 0xC0) >> 6 = 2 and item 103 reads (0x90 & 0x10) >> 4 = 1.
    return (options.*(f->u8) & f->mask) >> f->shift;
}

// An item without a field is ignored silently. Values are narrowed to the field's width without a
// range test, so the caller has to pass one that fits.
void WriteItemValue(OptionRecord& options, AutoRepeaterRangeBlock& ranges, int item, int32_t value) {
    const OptionField* f = FieldOfItem(item);
    if (!f) return;
    if (f->rangeReset) {
        ranges.Reset = static_cast<uint8_t>(value);
    } else if (f->keyIndex >= 0) {
        options.Key_Func[f->keyIndex] = static_cast<int16_t>(value);
    } else if (f->i16) {
        options.*(f->i16) = static_cast<int16_t>(value);
    } else {
        uint8_t& byte = options.*(f->u8);
        // Clears the item's own bits and keeps the rest: writing 5 to item 106 turns 0x0E into
        // 0x0E | 0x50 = 0x5E. The second mask cuts off a value too large for the group, so it
        // cannot spill into its neighbours.
        byte = static_cast<uint8_t>((byte & ~f->mask) | ((static_cast<uint32_t>(value) << f->shift) & f->mask));
    }
}

OptionItemPlace ItemPlace(int item) {
    // Built on the first call and kept. That call must come after kPages is initialised, which
    // happens at run time because it holds vectors.
    static const std::array<OptionItemPlace, kOptionItemCount> places = BuildPlaces();
    return ValidItem(item) ? places[static_cast<size_t>(item)] : OptionItemPlace{};
}

bool IsItemHiddenByDesign(int item) { return std::ranges::find(kHiddenByDesign, item) != std::end(kHiddenByDesign); }

// The label keys lie in two ranges that change at item 80: item 79 gives 30199 and item 80 gives
// 39100. The item number is not checked.
int ItemLabelKey(int item) { return item < 80 ? 30120 + item : 39020 + item; }

std::span<const SwitchRule> SwitchRules() { return kSwitchRules; }

}  // namespace vq
