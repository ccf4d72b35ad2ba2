/*
 * Builds the navigation tree under different editions, switches and language files and compares
 * the node keys, in order, with written-out lists. BuildTreeNodes takes no argument: its result
 * follows the globals CountryVariant and ExtendedSwitches and the texts in the language file. Each
 * test therefore sets these before it builds, and the fixture puts the two globals back
 * afterwards.
 */
#include "mainwindow/nav_tree.h"

#include <gtest/gtest.h>

#include "datamodel/document_state.h"
#include "datamodel/edition.h"
#include "datamodel/extended_switches.h"
#include "platform/profile_file.h"
#include "support/temp_folder.h"

namespace vq {
namespace {

class NavTreeTest : public ::testing::Test {
protected:
    test::TempProgramFolder folder;
    void TearDown() override {
        CountryVariant = true;
        ExtendedSwitches.fill(0);
    }
    static std::vector<std::string> Keys() {
        std::vector<std::string> keys;
        for (const TreeNode& n : BuildTreeNodes()) keys.push_back(n.key);
        return keys;
    }
    // Returns a pointer into the caller's vector, or null for a key that is not there. The vector
    // must outlive the pointer, so the tests keep the built tree in a local.
    static const TreeNode* Find(const std::vector<TreeNode>& nodes, const std::string& key) {
        for (const TreeNode& n : nodes)
            if (n.key == key) return &n;
        return nullptr;
    }
};

TEST_F(NavTreeTest, ExportEditionHasTheDigitalContactPages) {
    CountryVariant = false;
    // Switch 8 is what brings in N29: the next test leaves it at 0 and its list has no N29.
    ExtendedSwitches[8] = 1;
    const std::vector<std::string> want = {"NR",   "NP",   "ND",   "NA",   "N0",   "N1",  "N2",   "N3",   "N4",
                                           "N5",   "N12",  "N13",  "N15",  "N16",  "N17", "C170", "C171", "C172",
                                           "C173", "C174", "C175", "C176", "C177", "N18", "N19",  "N20",  "N21",
                                           "N22",  "N23",  "N24",  "N26",  "N27",  "N28", "N29",  "N30"};
    EXPECT_EQ(Keys(), want);

    const std::vector<TreeNode> nodes = BuildTreeNodes();
    EXPECT_EQ(Find(nodes, "NR")->text, ModelName);
    EXPECT_EQ(Find(nodes, "N0")->parent, "NP");
    EXPECT_EQ(Find(nodes, "N4")->parent, "NA");
    EXPECT_EQ(Find(nodes, "N19")->parent, "ND");
    EXPECT_EQ(Find(nodes, "N19")->text, "Roaming Channel");
    EXPECT_EQ(Find(nodes, "N29")->parent, "NA");
    // Eight pages of 20000 contacts each: page k starts at k * 20000 + 1, so C177 starts at 7 *
    // 20000 + 1 = 140001.
    EXPECT_EQ(Find(nodes, "C170")->text, "1---20000");
    EXPECT_EQ(Find(nodes, "C177")->text, "140001---160000");
    EXPECT_EQ(Find(nodes, "C173")->parent, "N17");
    EXPECT_TRUE(Find(nodes, "N17")->expanded);
    EXPECT_TRUE(Find(nodes, "NA")->expanded);
    EXPECT_FALSE(Find(nodes, "N0")->expanded);
}

TEST_F(NavTreeTest, DomesticEditionWithoutTheAprsSwitch) {
    CountryVariant = true;
    const std::vector<std::string> want = {"NR",  "NP",  "ND",  "NA",  "N0",  "N1",  "N2",  "N3",  "N4",
                                           "N5",  "N12", "N13", "N15", "N16", "N18", "N19", "N20", "N21",
                                           "N22", "N23", "N24", "N26", "N27", "N28", "N30"};
    EXPECT_EQ(Keys(), want);
}

TEST_F(NavTreeTest, SettingsNodesExistOnlyWithTheirTexts) {
    CountryVariant = true;
    ExtendedSwitches[8] = 1;
    // A language file without the texts 12020 to 12039.
    test::WriteFile(folder.File("language/english.ini"), "[OTHER]\r\n12000=Channel\r\n12029=APRS\r\n");
    ClearProfileCache();
    // N20 to N28 and N30 drop out for want of a text, while N29 stays because 12029 is present and
    // switch 8 is on. Without 12029, below, the switch alone no longer brings it in and N19 comes
    // last.
    const std::vector<std::string> want = {"NR", "NP",  "ND",  "NA",  "N0",  "N1",  "N2",  "N3", "N4",
                                           "N5", "N12", "N13", "N15", "N16", "N18", "N19", "N29"};
    EXPECT_EQ(Keys(), want);
    test::WriteFile(folder.File("language/english.ini"), "[OTHER]\r\n12000=Channel\r\n");
    ClearProfileCache();
    EXPECT_EQ(Keys().back(), "N19");
    EXPECT_EQ(BuildTreeNodes()[1].text, "");  // group texts come from the file too
}

}  // namespace
}  // namespace vq
