/*
 * Checks the table that ties each option item to its place in OptionRecord. ReadItemValue and
 * WriteItemValue go through an item number, and FillOptLists supplies the values each item may
 * take. The tests write a value, read it back and compare the rest of the record, so an item that
 * reaches into a neighbouring field or bit is caught.
 */
#include <gtest/gtest.h>

#include "option_fixture.h"
#include "settings/option_fields.h"
#include "settings/option_lists.h"

namespace vq {
namespace {

using test::OptionTest;

// Every field away from 0 and from its neighbours, bits mixed.
OptionRecord Varied() {
    // A running counter gives successive fields different numbers; modulo 200 keeps them within a
    // uint8_t. Fields coded as bits are skipped and set as whole bytes below.
    OptionRecord o;
    int n = 3;
    for (const OptionField& f : OptionFields()) {
        if (f.i16) o.*(f.i16) = static_cast<int16_t>(n++ % 200);
        if (f.u8 && f.coding != Coding::Bits) o.*(f.u8) = static_cast<uint8_t>(n++ % 200);
    }
    for (int16_t& k : o.Key_Func) k = static_cast<int16_t>(n++ % 37);
    o.Lock_Bits = 0xA5;
    o.Misc_Bits = 0x5A;
    o.Power_On_Text1.Set("ABC");
    o.APRS_Fre = 144.39;
    o.VFO_Scan_UHF_End = 470;
    return o;
}

class OptionCodec : public OptionTest {};

TEST_F(OptionCodec, TheTableCoversEveryFieldOnceAndEveryItemWithAField) {
    std::vector<int> numbers;
    // Successive rows with one number count once, so 1, 2, 2, 3 gives 1, 2, 3. A number that
    // returns later is added again and fails the comparison.
    for (const OptionField& f : OptionFields())
        if (f.number > 0 && (numbers.empty() || numbers.back() != f.number)) numbers.push_back(f.number);
    // Must hold before the loop below indexes the vector.
    ASSERT_EQ(numbers.size(), static_cast<size_t>(kOptionFieldCount));
    for (int i = 0; i < kOptionFieldCount; ++i) EXPECT_EQ(numbers[static_cast<size_t>(i)], i + 1);
    for (int k = 0; k < kOptionItemCount; ++k) {
        // These four items have no field, and the round trip test skips them.
        const bool noField = k == 33 || k == 56 || k == 65 || k == 74;
        EXPECT_EQ(FieldOfItem(k) == nullptr, noField) << "item " << k;
    }
}

// Each item, each entry of its list: the stored value shows that entry again,
// and writing changes that item's field (or bits) and nothing else.
TEST_F(OptionCodec, EveryInListValueRoundTripsAndTouchesOnlyItsField) {
    ExtendedSwitches[5] = 1;
    // Using every third zone leaves gaps, so a zone's index differs from its rank: Z3 is the
    // second zone in use.
    for (int z = 0; z < kZoneCount; z += 3) UseZone(z, "Z" + std::to_string(z));
    const OptionLists lists = FillOptLists(cp);
    const OptionRecord before = Varied();
    const AutoRepeaterRangeBlock rangesBefore{.VHF_Min = 136, .UHF_Max = 480, .Reset = 1};
    for (int k = 0; k < kOptionItemCount; ++k) {
        if (!FieldOfItem(k)) continue;
        const ChoiceList& list = lists.items[static_cast<size_t>(k)];
        for (size_t e = 0; e < list.size(); ++e) {
            OptionRecord o = before;
            AutoRepeaterRangeBlock r = rangesBefore;
            WriteItemValue(o, r, k, list[e].code);
            // Compares positions, so two entries of one list that share a code would fail as well.
            ASSERT_EQ(FindChoice(list, ReadItemValue(o, r, k)), static_cast<int>(e)) << "item " << k << " entry " << e;
            for (int j = 0; j < kOptionItemCount; ++j) {
                if (j != k) {
                    ASSERT_EQ(ReadItemValue(o, r, j), ReadItemValue(before, rangesBefore, j)) << k << " moved " << j;
                }
            }
            // Putting the old value back must restore the whole record, which also catches a stray
            // change that no item reads.
            WriteItemValue(o, r, k, ReadItemValue(before, rangesBefore, k));
            ASSERT_EQ(o, before) << "item " << k;
            ASSERT_EQ(r, rangesBefore) << "item " << k;
        }
    }
}

TEST_F(OptionCodec, BitItemsChangeOnlyTheirBits) {
    OptionRecord o;
    AutoRepeaterRangeBlock r;
    // Bit 3 alone is clear, and it is the one item 102 sets.
    o.Lock_Bits = 0xF7;
    WriteItemValue(o, r, 102, 1);  // knob lock on
    EXPECT_EQ(o.Lock_Bits, 0xFF);
    WriteItemValue(o, r, 110, 2);  // automatic repeater B, bits 6-7
    EXPECT_EQ(o.Lock_Bits, 0xBF);
    EXPECT_EQ(ReadItemValue(o, r, 110), 2);

    o.Misc_Bits = 0x0C;  // bits 2-3 belong to no item
    // Item 108 is bit 0, item 111 bit 1 and item 106 bits 4 to 7: with 0x0C they fill the byte.
    // Clearing 106 and 108 then leaves 0x0E.
    WriteItemValue(o, r, 108, 1);
    WriteItemValue(o, r, 111, 1);
    WriteItemValue(o, r, 106, 15);
    EXPECT_EQ(o.Misc_Bits, 0xFF);
    WriteItemValue(o, r, 106, 0);
    WriteItemValue(o, r, 108, 0);
    EXPECT_EQ(o.Misc_Bits, 0x0E);
    // The low four bits of 16 are 0, so the item reads as 0 and the byte stays 0x0E.
    WriteItemValue(o, r, 106, 16);  // beyond four bits: kept out of the neighbours
    EXPECT_EQ(o.Misc_Bits, 0x0E);
}

TEST_F(OptionCodec, PlacesFollowThePageLayout) {
    EXPECT_EQ(ItemPlace(48).page, 0);
    EXPECT_EQ(ItemPlace(48).row, 4);
    EXPECT_EQ(ItemPlace(95).page, 9);
    EXPECT_EQ(ItemPlace(95).column, 1);
    EXPECT_EQ(ItemPlace(7).page, kNoPage);
    // The label keys are not one run: they jump between items 79 and 80.
    EXPECT_EQ(ItemLabelKey(79), 30199);
    EXPECT_EQ(ItemLabelKey(80), 39100);
    int placed = 0;
    for (int k = 0; k < kOptionItemCount; ++k) placed += ItemPlace(k).page != kNoPage;
    // Ten items have no place on a page, item 7 among them.
    EXPECT_EQ(placed, kOptionItemCount - 10);
}

}  // namespace
}  // namespace vq
