/*
 * Checks the choice lists that FillOptLists builds for the options editor, where an entry pairs a
 * shown text with the code that goes into the record. Position and code often differ, so the tests
 * look at both. The lists depend on the codeplug, the extended switches, the edition and the
 * language file, so a test changes these first and calls FillOptLists afterwards. The fixture
 * resets zones, FM channels, offsets, switches and edition before each test.
 */
#include "settings/option_lists.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "option_fixture.h"

namespace vq {
namespace {

using test::OptionTest;

// Comparing the whole vector of texts checks the number and order of the entries as well as their
// wording.
std::vector<std::string> Texts(const ChoiceList& list) {
    std::vector<std::string> out;
    for (const OptionChoice& c : list) out.push_back(c.text);
    return out;
}
std::vector<int32_t> Codes(const ChoiceList& list) {
    std::vector<int32_t> out;
    for (const OptionChoice& c : list) out.push_back(c.code);
    return out;
}
// Expected texts come from the language files through the same keys, so a reworded translation
// does not break these tests.
std::string L(int key) { return GetLangText(key); }

// The trailing underscore keeps the fixture's name apart from the type OptionLists, which the test
// bodies use.
class OptionLists_ : public OptionTest {};

// With the switch off, codes 17 and 35 drop out of the lists, so 37 becomes 35. The second group
// also lacks 6 and 9 (35 and 33 entries), and the third is one entry shorter still. The 7 shows
// that a value other than 1 also counts as on.
TEST_F(OptionLists_, KeyFunctionListsFollowSwitchFive) {
    struct Case {
        uint8_t switch5;
        size_t a, b, c;
    } cases[] = {{1, 37, 35, 34}, {0, 35, 33, 32}, {7, 37, 35, 34}};
    for (const Case& c : cases) {
        ExtendedSwitches[5] = c.switch5;
        const OptionLists lists = FillOptLists(cp);
        EXPECT_EQ(lists.keyFunctions.size(), 37u);
        for (int item : {14, 15, 16}) EXPECT_EQ(lists.items[static_cast<size_t>(item)].size(), c.a) << item;
        for (int item : {17, 18}) EXPECT_EQ(lists.items[static_cast<size_t>(item)].size(), c.b) << item;
        for (int item : {19, 20, 21, 22, 23}) EXPECT_EQ(lists.items[static_cast<size_t>(item)].size(), c.c) << item;
    }
    // Entries carry their function code; the full list holds code n at n.
    ExtendedSwitches[5] = 0;
    const OptionLists lists = FillOptLists(cp);
    const std::vector<int32_t> b = Codes(lists.items[17]);
    EXPECT_EQ(b[0], 0);
    for (int32_t gone : {6, 9, 17, 35}) EXPECT_EQ(std::count(b.begin(), b.end(), gone), 0) << gone;
    EXPECT_EQ(lists.items[17][5].text, L(30054));  // code 5
    // Position and code part at the first gap: code 6 is left out, so position 6 holds code 7.
    EXPECT_EQ(lists.items[17][6].code, 7);
    for (int32_t n = 0; n < 37; ++n) EXPECT_EQ(lists.keyFunctions[static_cast<size_t>(n)].code, n);
    EXPECT_EQ(lists.keyFunctions[0].text, L(39006));
    // The text keys change series between codes 30 and 31: code 36 lies five past 31, and its key
    // is 39200 + 5 = 39205.
    EXPECT_EQ(lists.keyFunctions[30].text, L(30079));
    EXPECT_EQ(lists.keyFunctions[31].text, L(39200));
    EXPECT_EQ(GetKeyFunTextKey(36), 39205);
}

TEST_F(OptionLists_, FixedListsHoldTheirEntriesInPlace) {
    const OptionLists lists = FillOptLists(cp);
    const std::string s = L(39005);
    const std::string utc = L(39032);
    // The bounds-checked at() throws on a list that is too short, so the test fails instead of
    // reading past the end.
    auto at = [&](int item, size_t i) { return lists.items[static_cast<size_t>(item)].at(i).text; };

    // Entry i stands for i - 12 hours: 0 gives -12, 12 gives 0 and 25 gives 13, with no plus sign.
    const ChoiceList& zone = lists.items[52];
    ASSERT_EQ(zone.size(), 26u);
    EXPECT_EQ(zone[0].text, utc + "-12");
    EXPECT_EQ(zone[12].text, utc + "0");
    EXPECT_EQ(zone[25].text, utc + "13");

    ASSERT_EQ(lists.items[50].size(), 12u);
    EXPECT_EQ(at(50, 0), L(39044));
    EXPECT_EQ(at(50, 6), "30" + s);
    EXPECT_EQ(at(50, 7), "1" + L(39054));
    // A stored 0 has no entry here, since the codes start at 1. Position 29 is 30 seconds with
    // code 30, and the last entry has a text of its own with code 31.
    for (int item : {30, 49}) {
        const ChoiceList& hold = lists.items[static_cast<size_t>(item)];
        ASSERT_EQ(hold.size(), 31u);
        EXPECT_EQ(hold[29].text, "30" + s);
        EXPECT_EQ(hold[30].text, L(39015));
        EXPECT_EQ(hold[0].code, 1) << "position + 1";
        EXPECT_EQ(hold[30].code, 31);
    }
    EXPECT_EQ(Texts(lists.items[26]),
              (std::vector<std::string>{"2.5K", "5K", "6.25K", "10K", "12.5K", "20K", "25K", "30K", "50K"}));
    // Both lists have 26 entries but different steps: 0.5 + 25 * 0.1 = 3.0 here, and 25 * 0.2 =
    // 5.0 for item 90.
    EXPECT_EQ(at(4, 0), "0.5" + s);
    EXPECT_EQ(lists.items[4].size(), 26u);
    EXPECT_EQ(at(4, 25), "3.0" + s);
    EXPECT_EQ(at(90, 0), "0.0" + s);
    EXPECT_EQ(at(90, 25), "5.0" + s);
    EXPECT_EQ(lists.items[31].size(), 61u);
    EXPECT_EQ(at(31, 60), "1200" + L(39022));
    EXPECT_EQ(lists.items[35].size(), 51u);
    EXPECT_EQ(lists.items[74].size(), 256u);
    EXPECT_EQ(lists.items[101].size(), 256u);
    EXPECT_TRUE(lists.items[56].empty());
    // The ranging interval stores the number it shows.
    ASSERT_EQ(lists.items[96].size(), 251u);
    // The code is the position plus 5, so 251 entries run from 5 to 255.
    EXPECT_EQ(lists.items[96][0].code, 5);
    EXPECT_EQ(lists.items[96][250].code, 255);
}

TEST_F(OptionLists_, ListsBuiltFromTheDataCarryTheirEntryNumbers) {
    for (ZoneRecord& z : cp.Zones) z = ZoneRecord{};
    UseZone(2, "Three");
    UseZone(6, "Seven");
    cp.AutoRepeaterOffsets[0].Offset_Fre = 0.001;
    cp.AutoRepeaterOffsets[1].Offset_Fre = 0.0005;  // below 0.001 MHz: not listed
    cp.AutoRepeaterOffsets[2].Offset_Fre = 1;
    // SetUp gave this offset the value 5, which would otherwise be listed as a further entry with
    // code 4.
    cp.AutoRepeaterOffsets[3].Offset_Fre = 0;
    cp.FmChannels[100].Valid = 1;  // the FM VFO is never offered
    const OptionLists lists = FillOptLists(cp);

    // Items 80 and 81 store the zone number counted from 1 and keep 0 for off, while items 2 and
    // 48 store the zone's index from 0. The same zones are thus 3 and 7 here, but 2 and 6 there.
    for (int item : {80, 81}) {
        EXPECT_EQ(Texts(lists.items[static_cast<size_t>(item)]), (std::vector<std::string>{L(39006), "3", "7"}));
        EXPECT_EQ(Codes(lists.items[static_cast<size_t>(item)]), (std::vector<int32_t>{0, 3, 7}));
    }
    for (int item : {2, 48}) {
        EXPECT_EQ(Texts(lists.items[static_cast<size_t>(item)]), (std::vector<std::string>{"Three", "Seven"}));
        EXPECT_EQ(Codes(lists.items[static_cast<size_t>(item)]), (std::vector<int32_t>{2, 6}));
    }
    // The code is the offset's index plus 1, with 0 for off. Skipping the too small entry 1 does
    // not renumber entry 2, which keeps code 3.
    for (int item : {77, 78}) {
        EXPECT_EQ(Texts(lists.items[static_cast<size_t>(item)]),
                  (std::vector<std::string>{L(39006), "1.00 KHz", "1.00000 MHz"}));
        EXPECT_EQ(Codes(lists.items[static_cast<size_t>(item)]), (std::vector<int32_t>{0, 1, 3}));
    }
    // The text counts FM channels from 1, the code from 0. Both channels come from SetUp.
    EXPECT_EQ(Texts(lists.items[9]), (std::vector<std::string>{"2", "5"}));
    EXPECT_EQ(Codes(lists.items[9]), (std::vector<int32_t>{1, 4}));

    for (ZoneRecord& z : cp.Zones) z = ZoneRecord{};
    for (FmChannel& f : cp.FmChannels) f.Valid = 0;
    // With the FM VFO as the sole valid channel, the list must still come out empty.
    cp.FmChannels[100].Valid = 1;
    const OptionLists empty = FillOptLists(cp);
    EXPECT_TRUE(empty.items[2].empty());
    EXPECT_TRUE(empty.items[48].empty());
    EXPECT_TRUE(empty.items[9].empty());
    // The off entry does not depend on the zones, so it remains.
    EXPECT_EQ(empty.items[80].size(), 1u);
}

TEST_F(OptionLists_, TheLanguageListFollowsTheEdition) {
    struct Case {
        bool variant;
        const char* edition;
        std::vector<int> keys;
    } cases[] = {
        {true, "Soft_China", {39019}},
        {false, "Soft_TChina", {39018, 39019}},
        {false, "Soft_English", {39018}},
    };
    for (const Case& c : cases) {
        CountryVariant = c.variant;
        CountryDataText = c.edition;
        std::vector<std::string> want;
        for (int k : c.keys) want.push_back(L(k));
        EXPECT_EQ(Texts(FillOptLists(cp).items[25]), want) << c.edition;
    }
}

TEST_F(OptionLists_, AMissingLanguageKeyLeavesAnEmptyEntryInItsPlace) {
    // Replaces the language file with one that names a single key, so any other key lookup gives
    // an empty text.
    test::WriteFile(folder.File("language/english.ini"), "[OTHER]\r\n39006=Off\r\n");
    const OptionLists lists = FillOptLists(cp);
    for (int item : {12, 45, 112}) {
        EXPECT_EQ(Texts(lists.items[static_cast<size_t>(item)]), (std::vector<std::string>{"Off", ""})) << item;
        EXPECT_EQ(Codes(lists.items[static_cast<size_t>(item)]), (std::vector<int32_t>{0, 1}));
    }
    // Key functions without names still carry their own codes.
    EXPECT_EQ(lists.items[14].size(), 35u);
    EXPECT_EQ(lists.items[14][3].text, "");
    EXPECT_EQ(lists.items[14][3].code, 3);
    // These step texts are fixed and need no language key, so the list stays complete.
    EXPECT_EQ(lists.items[26].size(), 9u);
}

}  // namespace
}  // namespace vq
