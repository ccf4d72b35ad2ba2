// Which language reads a list file's header: the current one where it knows
// every caption, else the one of the program's three, in its code page read
// in the system's, that knows the most, so that a column of the user's own
// and a file of another list are told as before.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "listio/columns/kind_tables.h"
#include "listio/columns/list_columns.h"
#include "listio/list_export.h"
#include "listio_fixture.h"

namespace vq {
namespace {

using test::Cells;
using test::Line;

class FileLanguages : public test::ListIoTest {
protected:
    // A file's bytes as the program writes them under `language` and a locale
    // of code page `cp`: the cells built from that language's texts.
    static std::string Written(int language, CodePage cp, const std::vector<Cells>& lines) {
        SelectLanguage(language);
        std::string text;
        for (const Cells& cells : lines) {
            Cells shown;
            for (const std::string& c : cells) {
                // "#key rest": the text of key, then the rest.
                size_t end = 1;
                while (c.starts_with('#') && end < c.size() && c[end] != ' ') ++end;
                shown.push_back(c.starts_with('#') ? T(std::stoi(c.substr(1, end - 1))) + c.substr(end) : c);
            }
            text += Line(shown);
        }
        SelectLanguage(1);
        return EncodeText(text, cp);
    }
};

TEST_F(FileLanguages, TheLanguageThatKnowsTheMostCaptionsReadsTheFile) {
    // Files written under the Simplified Chinese interface of a GBK locale,
    // read under the English one of a Western locale.
    struct Case {
        const char* what;
        int kind;
        std::vector<Cells> lines;  // "#key": the language text of the file's language
        Cells ignored;             // captions named as not read
    } cases[] = {
        {"a channel file with a column of the user's own",
         kPortChannels,
         {{"#10000", "#20001", "#20010", "#20020", "Notes"}, {"1", "Home", "438.50000", "#20055", "x"}},
         {"Notes"}},
        {"a group-list file of one column per member",
         kPortGroupLists,
         {{"#11500", "#11501", "#11516 1", "#11516 2"}, {"1", "Wide", "Ann", "Bob"}},
         {}},
    };
    std::vector<std::pair<std::string, Cells>> named;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const std::string path = Write("kind" + std::to_string(k.kind) + ".csv", Written(2, CodePage::Gbk, k.lines));
        ASSERT_TRUE(ImportFromFile(run, k.kind, path));
        EXPECT_TRUE(Taken(k.kind));
        EXPECT_EQ(Messages(), Cells());
        if (!k.ignored.empty()) named.emplace_back(path, k.ignored);
    }
    EXPECT_EQ(run.Notes().ignoredColumns, named);
    // The choice cell read in the file's language, the members by their
    // captions of it.
    EXPECT_EQ(run.Staging().Channels[0].CH_Type, 2);
    EXPECT_EQ(run.places[kPortGroupLists].layout, kGroupMembersByColumn);
    EXPECT_EQ((Cells{run.Staging().GroupMembers[0].names[0], run.Staging().GroupMembers[0].names[1]}),
              (Cells{"Ann", "Bob"}));

    // A channel file given for the contacts is no contact file in any
    // language: refused in the current one's words, as before.
    run = BeginImportRun();
    messages.Clear();
    const std::string lines = Written(2, CodePage::Gbk, {{"#10000", "#20001", "#20010"}, {"1", "A", "430"}});
    ASSERT_TRUE(Import(kPortContacts, lines));
    EXPECT_FALSE(Taken(kPortContacts));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Messages()[0].starts_with(T(98285) + " \"" + KindName(kPortContacts) + "\"")) << Messages()[0];
}

}  // namespace
}  // namespace vq
