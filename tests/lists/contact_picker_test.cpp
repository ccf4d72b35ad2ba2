/*
 * Drives the contact picker's logic without its window. Contact() writes records into the shared
 * working codeplug, LoadContactChoices turns the usable ones into an ordered list of choices, and
 * PickContactChoice hands one back through the ContactPick globals that the caller reads. Because
 * this state is shared, the fixture clears the lists before and after each test. The last part
 * needs no codeplug: it compares ExchangeSortOrder with a plain exchange sort, down to the order
 * in which equal names end.
 */
#include "lists/contact_picker.h"

#include <gtest/gtest.h>

#include <random>

#include "datamodel/codeplug.h"
#include "datamodel/lang_text.h"
#include "platform/codepage.h"
#include "support/clear_lists.h"
#include "support/temp_folder.h"
#include "support/test_seed.h"

namespace vq {
namespace {

class ContactPickerTest : public ::testing::Test {
protected:
    // As a member it is built before SetUp runs and destroyed after TearDown, so it spans the
    // whole test.
    test::TempProgramFolder folder;
    void SetUp() override { test::ClearLists(WorkingData()); }
    void TearDown() override { test::ClearLists(WorkingData()); }
    static void Contact(int i, const std::string& name, int32_t id, int type, int valid = 1) {
        ContactRecord& c = WorkingData().Contacts[static_cast<size_t>(i)];
        c.Valid = static_cast<int16_t>(valid);
        c.Name.Set(name);
        c.Radio_ID = id;
        c.Call_Type = static_cast<int16_t>(type);
    }
    static std::vector<std::string> Names(const std::vector<ContactChoice>& choices) {
        std::vector<std::string> out;
        for (const ContactChoice& c : choices) out.push_back(c.name);
        return out;
    }
};

TEST_F(ContactPickerTest, NoneEntryAloneIsPickable) {
    Contact(0, "   ", 5, 0);        // used, but no name
    Contact(1, "Hidden", 6, 0, 0);  // named, but not used
    // A leftover value unlike the none entry's text, so the name check after the pick cannot pass
    // by accident.
    ContactPickName = "x";
    const std::vector<ContactChoice> choices = LoadContactChoices(true);
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0].name, GetLangText(30350));
    EXPECT_FALSE(choices[0].name.empty());
    EXPECT_EQ(ChoiceLongText(choices[0]), GetLangText(30350));
    EXPECT_EQ(PickerRows(choices.size()), 1);

    ContactPickDone = 0;
    PickContactChoice(choices[0]);
    EXPECT_EQ(ContactPickName, GetLangText(30350));
    EXPECT_EQ(ContactPickId, -1);
    EXPECT_EQ(ContactPickCallType, "");
    EXPECT_EQ(ContactPickIndex, -1);
    EXPECT_EQ(ContactPickDone, -1);
    // Without the none entry the same two contacts give an empty list, so a caller must not assume
    // a first choice.
    EXPECT_TRUE(LoadContactChoices(false).empty());
}

TEST_F(ContactPickerTest, OrderTextsAndRows) {
    Contact(0, "b", 1, 0);
    Contact(1, "B", 2, 1);
    Contact(2, "a", 3, 2);
    Contact(3, "ab", 4, 7);  // a call type outside 0-2
    // Names sort by character code, so "B" comes before "a", and "ab" before "b". The none entry
    // stays in front of them.
    EXPECT_EQ(Names(LoadContactChoices(true)), (std::vector<std::string>{GetLangText(30350), "B", "a", "ab", "b"}));

    // Without the none entry the positions are B, a, ab, b, which come from slots 1, 2, 3, 0. The
    // index of a choice is its slot in Contacts, not its position here: "ab" is at position 2 with
    // index 3.
    const std::vector<ContactChoice> choices = LoadContactChoices(false);
    EXPECT_EQ(choices[0].callType, GetLangText(20551));
    EXPECT_EQ(choices[1].callType, GetLangText(20552));
    EXPECT_EQ(choices[2].callType, "");
    EXPECT_EQ(ChoiceLongText(choices[2]), "ab(4)()");
    EXPECT_EQ(choices[2].index, 3);

    // A row holds six choices and a started row counts in full: 6 choices fill one row, the
    // seventh opens a second.
    EXPECT_EQ(PickerRows(0), 0);
    EXPECT_EQ(PickerRows(6), 1);
    EXPECT_EQ(PickerRows(7), 2);
}

TEST_F(ContactPickerTest, PreselectionNeedsAllThreeAndTheLastWins) {
    Contact(0, "Base", 100, 1);
    Contact(1, "Base", 100, 1);  // the same contact twice
    Contact(2, "Base", 100, 0);
    const std::vector<ContactChoice> choices = LoadContactChoices(false);
    const std::string group = GetLangText(20551);
    const int32_t k = PreselectedChoice(choices, "Base", 100, group);
    ASSERT_GE(k, 0);
    // All names here are "Base", so comparing type and ID is enough to spot a later match.
    for (size_t j = static_cast<size_t>(k) + 1; j < choices.size(); ++j)
        EXPECT_FALSE(choices[j].callType == group && choices[j].id == 100) << "a later match exists";
    EXPECT_EQ(PreselectedChoice(choices, "Base", 100, GetLangText(20552)), -1);
    EXPECT_EQ(PreselectedChoice(choices, "Base", 101, group), -1);
    EXPECT_EQ(PreselectedChoice(choices, "base", 100, group), -1);

    // Two equal choices: the index handed back is the one picked.
    std::vector<int32_t> picked;
    for (const ContactChoice& c : choices) {
        if (c.callType != group) continue;
        PickContactChoice(c);
        picked.push_back(ContactPickIndex);
    }
    // Which of the two twins comes first is not checked here, only that each hands back its own
    // slot.
    std::sort(picked.begin(), picked.end());
    EXPECT_EQ(picked, (std::vector<int32_t>{0, 1}));
}

// The procedure as stated, on whole choices: the order equal names end in
// depends on every exchange it makes.
std::vector<size_t> ReferenceOrder(const std::vector<std::u16string>& names) {
    // Holds indices into names, so the result tells which original entry ends at each place.
    std::vector<size_t> pos(names.size());
    for (size_t k = 0; k < pos.size(); ++k) pos[k] = k;
    // Writing i + 1 < size keeps an empty list from wrapping the unsigned size. Equal names are
    // never exchanged with each other, yet the sort is not stable: for b, b, a the first step
    // swaps places 0 and 2, giving 2, 1, 0, so the second b ends before the first.
    for (size_t i = 0; i + 1 < pos.size(); ++i)
        for (size_t l = i + 1; l < pos.size(); ++l)
            if (names[pos[i]] > names[pos[l]]) std::swap(pos[i], pos[l]);
    return pos;
}

TEST(ExchangeSortOrder, EqualsTheStatedProcedureWithManyDuplicates) {
    std::mt19937 rng(test::TestSeed(12345));
    // Seven characters in names of one to three give at most 7 + 49 + 343 = 399 different names,
    // so 3000 of them must repeat many times.
    const std::u16string alphabet = u"aAbB \u00e9\u4e2d";
    for (size_t count : {0u, 1u, 2u, 3000u}) {
        std::vector<std::u16string> names(count);
        for (auto& n : names) {
            const size_t len = 1 + rng() % 3;
            for (size_t k = 0; k < len; ++k) n.push_back(alphabet[rng() % alphabet.size()]);
        }
        std::vector<std::u16string_view> views(names.begin(), names.end());
        EXPECT_EQ(ExchangeSortOrder(views), ReferenceOrder(names)) << count << " names";
    }
    // Already sorted and reversed inputs, with runs of equal names.
    std::vector<std::u16string> runs;
    for (char16_t c = u'z'; c >= u'a'; --c)
        for (int k = 0; k < 5; ++k) runs.push_back(std::u16string(1, c));
    std::vector<std::u16string_view> views(runs.begin(), runs.end());
    EXPECT_EQ(ExchangeSortOrder(views), ReferenceOrder(runs));
    std::reverse(runs.begin(), runs.end());
    // Reversing exchanges the strings the views point into, so the views have to be taken again.
    views.assign(runs.begin(), runs.end());
    EXPECT_EQ(ExchangeSortOrder(views), ReferenceOrder(runs));
}

}  // namespace
}  // namespace vq
