// The general options record as the options editor sees it: which item
// (choice list Combo1(k)) edits each field of OptionRecord, with the field's
// width and the coding between a chosen entry and the stored value, and where
// each item stands in the window.
//
// Every entry of an item's choice list carries the value its coding stores
// (option_lists.h), so one codec serves every item: showing a field selects
// the entry that carries its value, choosing an entry stores that value.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "datamodel/settings_blocks.h"

namespace vq {

inline constexpr int kOptionItemCount = 113;
inline constexpr int kOptionPageCount = 16;
inline constexpr int kOptionFieldCount = 116;

// How a chosen entry becomes the stored value (the code the entry carries).
enum class Coding : uint8_t {
    None,           // the field is not edited by a choice list
    Position,       // the 0-based position in the list
    PositionPlus1,  // the position + 1
    Number,         // the number the entry's text writes
    NumberMinus1,   // that number - 1
    EntryData,      // the entry number the list attaches (0 for its first entry)
    ZoneByName,     // the 0-based index of the zone the entry names
    KeyFunction,    // the key-function code 0-36
    Bits,           // the position, written into some bits of a byte
};

enum class FieldWidth : uint8_t { Int16, Byte, Text, Single, Double, Reserved };

struct OptionField {
    int number = 0;  // 1-116 in record order; 0 for the byte after the repeater ranges
    FieldWidth width = FieldWidth::Reserved;
    int bytes = 0;  // Text: characters; Reserved: bytes
    int item = -1;  // the choice list that edits it, -1 none
    Coding coding = Coding::None;
    int16_t OptionRecord::*i16 = nullptr;
    uint8_t OptionRecord::*u8 = nullptr;
    int keyIndex = -1;  // Key_Func[keyIndex]
    uint8_t mask = 0xFF;
    uint8_t shift = 0;
    bool rangeReset = false;  // AutoRepeaterRangeBlock::Reset
};

// One row per field in record order (a bit byte has one row per item that
// edits some of its bits), then the reset byte of the repeater ranges.
std::span<const OptionField> OptionFields();
// The row of item k, null for an item without a field (33, 56, 65, 74).
const OptionField* FieldOfItem(int item);
Coding ItemCoding(int item);

// The item's value as its coding sees it (the bits of a bit item, shifted
// down); 0 for an item without a field.
int32_t ReadItemValue(const OptionRecord& options, const AutoRepeaterRangeBlock& ranges, int item);
// Stores a value into the item's field, masked to the field (a bit item
// changes only its bits); nothing for an item without a field.
void WriteItemValue(OptionRecord& options, AutoRepeaterRangeBlock& ranges, int item, int32_t value);

// ---- Where the items stand ----

inline constexpr int kNoPage = -1;
struct OptionItemPlace {
    int page = kNoPage;  // 0-15
    int column = 0;      // 0 left, 1 right
    int row = 0;         // screen order within the column
};
OptionItemPlace ItemPlace(int item);
// Hidden by design: no code shows these.
bool IsItemHiddenByDesign(int item);
// The caption key: 30120 + k up to item 79, 39020 + k from item 80.
int ItemLabelKey(int item);

// The items that follow an extended switch: shown while switch `number` is
// on, or with `inverted` while it is off.
struct SwitchRule {
    int number;
    int item;  // -1: the GPS template text box
    bool inverted;
};
std::span<const SwitchRule> SwitchRules();
inline constexpr int kGpsTextBox = -1;

// The option items 14-23: key functions of PF1, PF2, PF3, P1, P2, short press
// then long press, in the order of OptionRecord::Key_Func.
inline constexpr int kFirstKeyItem = 14;
inline constexpr int kLastKeyItem = 23;

}  // namespace vq
