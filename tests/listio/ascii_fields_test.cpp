// Contact texts are fields of plain ASCII: letters beyond it take their
// nearest ASCII form, and the import names that as it names its other
// changes (how many cells, the first with its place, its text and what the
// field holds); where a file reads two ways, the question which reading to
// take shows what the field holds in each.
#include <gtest/gtest.h>

#include <string>

#include "listio/columns/list_columns.h"
#include "listio/import/import_conflicts.h"
#include "listio_fixture.h"
#include "support/scoped_locale.h"

namespace vq {
namespace {

using test::Cells;
using test::Line;

class AsciiFields : public test::ListIoTest {
protected:
    const ContactRecord& Staged(int kind, size_t i) {
        return kind == kPortDigitalContacts ? run.Staging().DigitalContacts[i] : run.Staging().Contacts[i];
    }
    // The report's part on letters made ASCII.
    static std::string LettersPart(int32_t cells, const std::string& path, int32_t line, const std::string& caption,
                                   const std::string& text, const std::string& held) {
        return T(97420) + " " + std::to_string(cells) + "\n" + T(98223) + " " + path + ", " + T(98224) + " " +
               std::to_string(line) + ", \"" + caption + "\": \"" + text + "\" " + T(97421) + " \"" + held + "\"";
    }
};

TEST_F(AsciiFields, EveryAsciiFieldOfEveryKindNamesTheLettersItMadeAscii) {
    const struct {
        const char* caption;
        FixedText<16> ContactRecord::*field16;
        FixedText<15> ContactRecord::*field15;
        FixedText<8> ContactRecord::*field8;
    } columns[] = {
        {"Callsign", nullptr, nullptr, &ContactRecord::Call_Sign},
        {"Name", &ContactRecord::Name, nullptr, nullptr},
        {"City", nullptr, &ContactRecord::City, nullptr},
        {"State", &ContactRecord::State, nullptr, nullptr},
        {"Country", &ContactRecord::Country, nullptr, nullptr},
        {"Remarks", &ContactRecord::Remarks, nullptr, nullptr},
    };
    for (const int kind : {kPortContacts, kPortDigitalContacts})
        for (const auto& c : columns) {
            SCOPED_TRACE(std::to_string(kind) + " " + c.caption);
            run = BeginImportRun();
            messages.Clear();
            // In Windows-1252, as a spreadsheet of this locale writes it: one
            // reading only.
            const std::string text = Line({T(10500), "Radio ID", c.caption}) + Line({"1", "1001", "Zoë"}) +
                                     Line({"2", "1002", "Plain"}) + Line({"3", "1003", "Ærø"});
            const std::string path = Write("contacts.csv", EncodeText(text, CodePage::Windows1252));
            ASSERT_TRUE(ImportFromFile(run, kind, path));
            ASSERT_TRUE(Taken(kind));
            const auto held = [&](size_t i) {
                const ContactRecord& r = Staged(kind, i);
                return c.field16 ? (r.*c.field16).Str() : c.field15 ? (r.*c.field15).Str() : (r.*c.field8).Str();
            };
            EXPECT_EQ(held(0), "Zoe");
            EXPECT_EQ(held(2), "Aero");
            ReportImportNotes(run);
            EXPECT_EQ(Messages(), Cells{LettersPart(2, path, 2, c.caption, "Zoë", "Zoe")});
        }
}

TEST_F(AsciiFields, ARenamedRepeatedNameIsNamedToo) {
    // The second "Zoë" is renamed before it is stored: its letters count all
    // the same.
    const std::string path =
        Write("contacts.csv",
              EncodeText(Line({T(10500), "Radio ID", "Name"}) + Line({"1", "1001", "Zoë"}) + Line({"2", "1002", "Zoë"}),
                         CodePage::Windows1252));
    run = BeginCheckedImportRun();
    ASSERT_TRUE(ImportFromFile(run, kPortContacts, path));
    EXPECT_EQ(run.Staging().Contacts[0].Name.Str(), "Zoe");
    EXPECT_NE(run.Staging().Contacts[1].Name.Str(), "Zoe");
    messages.Clear();
    ReportImportNotes(run);
    EXPECT_EQ(Messages(), Cells{LettersPart(2, path, 2, "Name", "Zoë", "Zoe")});
}

TEST_F(AsciiFields, TheReadingQuestionShowsWhatTheFieldHoldsInEachReading) {
    test::ScopedLocale locale("zh_CN.UTF-8");
    messages.canAsk = true;
    const struct {
        const char* what;
        int kind;
        std::string file;  // UTF-8 "Ý" is GBK "脻": a close call
        std::string caption;
    } cases[] = {
        {"a contact file", kPortContacts, Line({T(10500), "Radio ID", "Name"}) + Line({"1", "1001", "Ý Lan"}), "Name"},
        {"a headerless digital contact file", kPortDigitalContacts, "1001,DL1AB,Ý Lan,Bonn,NRW,Germany,\r\n", "Name"},
    };
    for (const auto& c : cases)
        for (const MsgResult answer : {MsgResult::Yes, MsgResult::No}) {
            SCOPED_TRACE(c.what);
            run = BeginImportRun();
            messages.Clear();
            messages.QueueAnswer(answer);
            const std::string path = Write("contacts.csv", c.file);
            ASSERT_TRUE(ImportFromFile(run, c.kind, path));
            ASSERT_EQ(Messages().size(), 1u);
            const std::string q = Messages()[0];
            const std::string utf8 = "UTF-8: \"Ý Lan\" " + T(97421) + " \"Y Lan\"";
            const std::string gbk = "GBK: \"脻 Lan\" " + T(97421) + " \"? Lan\"";
            EXPECT_NE(q.find(", \"" + c.caption + "\"\n"), std::string::npos) << q;
            EXPECT_NE(q.find("\n" + utf8 + "\n"), std::string::npos) << q;
            EXPECT_NE(q.find("\n" + gbk + "\n"), std::string::npos) << q;
            // Yes takes the reading named first.
            const bool utf8First = q.find(utf8) < q.find(gbk);
            const bool tookUtf8 = utf8First == (answer == MsgResult::Yes);
            EXPECT_EQ(Staged(c.kind, 0).Name.Str(), tookUtf8 ? "Y Lan" : "? Lan");
        }
}

}  // namespace
}  // namespace vq
