// Conflicts met while a list file is read: a repeated number stops the run,
// a repeated name asks once per run and then numbers or keeps the names.
#include "listio/import/import_conflicts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "listio/columns/list_columns.h"
#include "listio/import/import_commit.h"
#include "listio/list_transfer.h"
#include "listio/reading/list_file_text.h"
#include "listio_fixture.h"

namespace vq {
namespace {

using test::Cells;
using test::Line;

class Conflict : public test::ListIoTest {
protected:
    void SetUp() override {
        test::ListIoTest::SetUp();
        run = BeginCheckedImportRun();
    }
    // A channel file of the names, one row each.
    std::string Channels(const Cells& names) {
        std::string file = Line({T(10000), T(20001), T(20010)});
        for (size_t i = 0; i < names.size(); ++i) file += Line({std::to_string(i + 1), names[i], "430"});
        return file;
    }
    std::string StagedChannelName(size_t i) { return run.Staging().Channels[i].Name.Str(); }
    // A question about a repeated name as it names the file, both lines and
    // the name.
    static std::string Asked(int code, const std::string& path, int32_t line, int32_t earlier,
                             const std::string& name) {
        const std::string message = ConflictMessage(code);
        const size_t cut = message.find('\n');
        return message.substr(0, cut) + "\n" + path + ", " + T(98224) + " " + std::to_string(line) + " " + T(97105) +
               " " + T(98224) + " " + std::to_string(earlier) + ": \"" + name + "\"" + message.substr(cut);
    }
    const Cells& Lines() { return run.conflicts.lines; }
};

TEST_F(Conflict, ARepeatedRadioIdStopsTheRunWhateverTheCallTypesAndCommitsNothing) {
    // The radio ID alone is compared: a contact of another call type stops
    // the run as one of the same type does, and the message names both types.
    const std::string line = T(98224) + " ";
    const std::string privateCall = "\"" + T(20550) + "\" ", groupCall = "\"" + T(20551) + "\" ";
    const Cells contactHeader = {"No.", "Radio ID", "Name", T(10505)};
    const std::string ids = Line({T(10100), T(10101), T(10103)}) + Line({"1", "7", "Me"});
    struct Case {
        const char* what;
        int kind;
        std::string file;
        std::string repeated;  // as the message names it
        std::string text;      // the repeated cell, as the conflict list names it
    } cases[] = {
        {"contacts without a call type", kPortContacts,
         Line({"No.", "Radio ID", "Name"}) + Line({"1", "1001", "Ann"}) + Line({"2", "1001", "Bob"}) +
             Line({"3", "1002", "Cy"}),
         privateCall + "1001", "1001"},
        {"contacts of one call type", kPortContacts,
         Line(contactHeader) + Line({"1", "4201", "Ann", T(20551)}) + Line({"2", "4201", "Bob", T(20551)}),
         groupCall + "4201", "4201"},
        {"contacts of two call types", kPortContacts,
         Line(contactHeader) + Line({"1", "4201", "Ann", T(20551)}) + Line({"2", "4201", "Bob", T(20550)}),
         privateCall + "4201 (" + line + "2: " + groupCall + "4201)", "4201"},
        {"radio IDs", kPortRadioIds, ids + Line({"2", "7", "You"}), "7", "7"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        messages.Clear();
        const auto before = std::make_unique<Codeplug>(WorkingData());
        ListFileBoxes boxes;
        // A file taken before the repeat is not committed either.
        if (k.kind != kPortRadioIds) boxes[kPortRadioIds] = Write("ids.csv", ids);
        boxes[k.kind] = Write("repeats.csv", k.file);
        const ImportRunResult result = RunBoxImport(boxes);
        EXPECT_EQ(result.outcome, ImportOutcome::Stopped);
        EXPECT_EQ(Messages(), Cells{T(99007) + "\n" + boxes[k.kind] + ", " + line + "3 " + T(97105) + " " + line +
                                    "2: " + k.repeated});
        EXPECT_EQ(result.conflictLines,
                  Cells{T(99007) + "," + KindName(k.kind) + ":" + k.text + "(" + line + "3," + line + "2)"});
        EXPECT_TRUE(HasConflictsToOffer(result));
        EXPECT_TRUE(WorkingData() == *before);
    }
}

TEST_F(Conflict, TheDigitalContactListMayRepeatARadioId) {
    ListFileBoxes boxes;
    boxes[kPortDigitalContacts] = Write(
        "digital.csv", Line({"No.", "Radio ID", "Name"}) + Line({"1", "1001", "Ann"}) + Line({"2", "1001", "Bob"}));
    const ImportRunResult result = RunBoxImport(boxes);
    EXPECT_EQ(result.outcome, ImportOutcome::Completed);
    EXPECT_TRUE(result.conflictLines.empty());
    const Codeplug& w = WorkingData();
    EXPECT_EQ(w.DigitalContactList[0].Radio_ID, 1001);
    EXPECT_EQ(w.DigitalContactList[1].Radio_ID, 1001);
    EXPECT_EQ(w.DigitalContactList[1].Name.Str(), "Bob");
}

TEST_F(Conflict, RepeatedChannelNamesMatterOnlyWithoutSameName) {
    SameName = 1;
    ASSERT_TRUE(Import(kPortChannels, Channels({"A", "A"})));
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(Messages().empty());

    SameName = 0;
    messages.QueueAnswer(MsgResult::No);
    EXPECT_FALSE(Import(kPortChannels, Channels({"A", "A"})));
    EXPECT_EQ(Messages(), Cells{Asked(kSameName, folder.File("list.csv"), 3, 2, "A")});
    EXPECT_EQ(Lines().size(), 1u);
    EXPECT_TRUE(run.conflicts.renameAsked);
    EXPECT_EQ(run.conflicts.renameChoice, 0);
}

TEST_F(Conflict, NumberedNames) {
    struct Case {
        Cells staged;
        std::string name, want;
    } cases[] = {
        {{"Home"}, "Home", "Home1"},
        {{"Home", "Home1"}, "Home", "Home2"},
        {{"Home", "Home1", "Home2", "Home3", "Home4", "Home5", "Home6", "Home7", "Home8", "Home9"}, "Home", "Home10"},
        {{"Ch5"}, "Ch5", "Ch1"},
        {{"Ch5", "Ch1"}, "Ch5", "Ch2"},
        // The counter stays inside the 16-byte field: characters go at the front.
        {{"ABCDEFGHIJKLMNOP"}, "ABCDEFGHIJKLMNOPQRST", "BCDEFGHIJKLMNOP1"},
        {{"中文中文中文中文"}, "中文中文中文中文", "文中文中文中文1"},
    };
    SetSystemCodePage(CodePage::Gbk);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        run = BeginCheckedImportRun();
        ASSERT_TRUE(Import(kPortChannels, Channels(k.staged)));
        EXPECT_EQ(RenameForImport(run, kPortChannels, k.name), k.want);
    }
    EXPECT_EQ(StagedNameLength(kPortContacts), 16);
    EXPECT_EQ(StagedNameLength(kPortFmChannels), 0);
    EXPECT_TRUE(IsStagedNameFree(run, kPortFmChannels, "anything"));
}

TEST_F(Conflict, NamesCompareAsTheirFieldHoldsThem) {
    // Two names that differ only beyond byte 16 are one stored name.
    messages.QueueAnswer(MsgResult::Yes);
    messages.QueueAnswer(MsgResult::Yes);
    ASSERT_TRUE(Import(kPortChannels, Channels({"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPXYZW"})));
    EXPECT_EQ(Lines().size(), 1u);
    EXPECT_EQ(StagedChannelName(0), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(StagedChannelName(1), "BCDEFGHIJKLMNOP1");
}

TEST_F(Conflict, EveryCellCutOrChangedToFitItsFieldIsCountedAlsoWhenItsNameIsNumbered) {
    // The code page (Windows-1252) lacks the Chinese character.
    struct Case {
        const char* what;
        Cells names;
        int32_t cut;        // cells cut to their field
        int32_t firstLine;  // the line of the first, 0 none
        int64_t replaced;   // characters replaced by "?"
    } cases[] = {
        {"two names that repeat once cut", {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPXYZW"}, 2, 2, 0},
        {"only the numbered name is cut", {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOPQ"}, 1, 3, 0},
        {"three names, two numbered", {"ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOPR", "ABCDEFGHIJKLMNOPS"}, 3, 2, 0},
        {"a replaced character in a repeated name",
         {"\xE4\xB8\xAD"
          "A",
          "\xE4\xB8\xAD"
          "A"},
         0,
         0,
         2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        run = BeginCheckedImportRun();
        messages.Clear();
        messages.QueueAnswer(MsgResult::Yes);
        messages.QueueAnswer(MsgResult::Yes);
        const std::string path = Write("channels.csv", Channels(k.names));
        ASSERT_TRUE(ImportFromFile(run, kPortChannels, path));
        ASSERT_EQ(Lines().size(), k.names.size() - 1);
        const ImportNotes& tally = run.Notes();
        EXPECT_EQ(tally.cutCells.count, k.cut);
        EXPECT_EQ(tally.replacedCharacters.count, k.replaced);
        if (k.cut == 0) continue;
        // The first is named by its place and its column, whichever cell it is.
        EXPECT_EQ(tally.cutCells.file, path);
        EXPECT_EQ(tally.cutCells.line, k.firstLine);
        EXPECT_EQ(tally.cutCells.caption, T(20001));
    }
}

TEST_F(Conflict, TheAnswersHoldForTheWholeRun) {
    // Yes, Yes: every later repeated name is numbered without a question, in
    // the next file too.
    messages.QueueAnswer(MsgResult::Yes);
    messages.QueueAnswer(MsgResult::Yes);
    const std::string ids = Line({T(10100), T(10101), T(10103)}) + Line({"1", "1", "Home"}) + Line({"2", "2", "Home"}) +
                            Line({"3", "3", "Home"});
    ListFileBoxes boxes;
    boxes[kPortRadioIds] = Write("ids.csv", ids);
    boxes[kPortZones] =
        Write("zones.csv", Line({T(10200), T(20211), T(20202)}) + Line({"1", "Z", ""}) + Line({"2", "Z", ""}));
    ImportRunResult result = RunBoxImport(boxes);
    EXPECT_EQ(result.outcome, ImportOutcome::Completed);
    // The zones have no members: the end of the run tells they were dropped.
    const std::string dropped = T(97130) + " 2\n" + T(97131) + " \"Z\", " + boxes[kPortZones] + ", " + T(98224) +
                                " 2, \"" + T(20202) + "\": \"\"";
    EXPECT_EQ(Messages(), (Cells{Asked(kSameName, boxes[kPortRadioIds], 3, 2, "Home"),
                                 Asked(kAskRename, boxes[kPortRadioIds], 3, 2, "Home"), dropped}));
    EXPECT_EQ(result.conflictLines.size(), 3u);
    EXPECT_TRUE(HasConflictsToOffer(result));
    const Codeplug& w = WorkingData();
    EXPECT_EQ(w.RadioIds[1].Name.Str(), "Home1");
    EXPECT_EQ(w.RadioIds[2].Name.Str(), "Home2");
    EXPECT_EQ(w.Zones[1].Name.Str(), "Z1");

    // Yes, No: the names stay as they are.
    messages.Clear();
    messages.QueueAnswer(MsgResult::Yes);
    messages.QueueAnswer(MsgResult::No);
    result = RunBoxImport(boxes);
    EXPECT_EQ(result.outcome, ImportOutcome::Completed);
    EXPECT_EQ(Messages().size(), 3u);
    EXPECT_EQ(w.RadioIds[2].Name.Str(), "Home");
    EXPECT_EQ(w.Zones[1].Name.Str(), "Z");
    EXPECT_EQ(result.conflictLines.size(), 3u);
}

TEST_F(Conflict, RepeatedNamesOfOtherListsAreNoConflict) {
    for (int kind : {4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17})
        for (int id = 0; id < 12; ++id) EXPECT_EQ(CheckImportConflict(run, kind, 2, id, "1"), kNoConflict) << kind;
    // A number cell that is no number is not compared (the file then fails
    // on that cell).
    EXPECT_FALSE(Import(kPortRadioIds, Line({T(10100), T(10101), T(10103)}) + Line({"1", "x", "A"})));
    EXPECT_EQ(CheckImportConflict(run, kPortRadioIds, 2, 1, "x"), kNoConflict);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(Conflict, RowsPlacedByNumberAreComparedWhereverTheyLand) {
    // The rows fill places 5 and 2; a later row with the name of place 5
    // names that place, and a row that replaces place 2 takes its old name
    // out of the comparison.
    messages.QueueAnswer(MsgResult::Yes);
    messages.QueueAnswer(MsgResult::No);
    const std::string file = Line({T(10000), T(20001), T(20010)}) + Line({"5", "A"}) + Line({"2", "B"}) +
                             Line({"2", "C"}) + Line({"7", "B"}) + Line({"8", "A"});
    ASSERT_TRUE(Import(kPortChannels, file));
    const std::string line = T(98224) + " ";
    EXPECT_EQ(Lines(), Cells{T(99008) + "," + KindName(kPortChannels) + ":A(" + line + "6," + line + "2)"});
}

}  // namespace
}  // namespace vq
