// The import, export and conflict windows on real clicks: the pickers and
// what a cancelled one leaves, the question before replacing a file, the
// messages that end a run, and a conflict that keeps the import window open.
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "datafile/data_changed.h"
#include "datamodel/codeplug.h"
#include "datamodel/lang_text.h"
#include "listio/columns/list_columns.h"
#include "listio/columns/list_set_file.h"
#include "listio/gui/frm_conflict.h"
#include "listio/gui/frm_export.h"
#include "listio/gui/frm_import.h"
#include "listio/import/import_conflicts.h"
#include "listio/import/list_import.h"
#include "listio/list_export.h"
#include "listio/list_transfer.h"
#include "listio/reading/list_file_text.h"
#include "lists/list_state.h"
#include "platform/codepage.h"
#include "support/clear_lists.h"
#include "support/gui/program_environment.h"
#include "support/scoped_locale.h"
#include "support/temp_folder.h"

using namespace vq;

namespace {

// The comma goes in only once the line holds text, so a first cell must leave something in it; the
// rows built here begin with a header text or a number. The line ends in CR LF, so rows are joined
// simply by adding them up.
std::string Line(std::initializer_list<std::string> cells) {
    std::string line;
    for (const std::string& c : cells) {
        if (!line.empty()) line.push_back(',');
        AppendCsvCell(line, c);
    }
    return line + "\r\n";
}

// Expected texts are looked up by key under the language that init() selects, so the tests hold no
// copy of the wording, except for a few such as "Import Complete!" that are spelled out.
std::string T(int key) { return GetLangText(key); }

}  // namespace

// Qt Test runs init() before and cleanup() after each test slot, so no test sees another's folder
// or messages. The tests click the windows' own buttons, but put functions of their own in place
// of the file pickers and modal dialogs. Message boxes are answered from a queue, which has to be
// filled before the click, since the whole run happens inside it.
class TransferWindowsTest : public QObject {
    Q_OBJECT
    test::ProgramEnvironment* environment = nullptr;
    // The texts in the order shown, since the start of the test or the last Clear(). Comparing the
    // whole vector, or its size, therefore also proves that no further message came up.
    std::vector<std::string> Messages() const { return environment->messages.Texts(); }
    std::string File(const std::string& name) const { return environment->folder.File(name); }
    // Returns the full path, so a test can put the result straight into a box and find the same
    // path in the messages.
    std::string Write(const std::string& name, const std::string& bytes) const {
        test::WriteFile(File(name), bytes);
        return File(name);
    }
    static void Click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // A radio-ID file of the rows given as number and name.
    std::string RadioIds(const std::string& name, std::initializer_list<std::pair<int, const char*>> rows) const {
        std::string file = Line({T(10100), T(10101), T(10103)});
        int n = 0;
        // The running number decides which entry a row fills: row 2 ends up in RadioIds[1].
        for (const auto& [id, text] : rows) file += Line({std::to_string(++n), std::to_string(id), text});
        return Write(name, file);
    }

private slots:
    void init() {
        // Must come first: Messages(), File() and Write() all go through this pointer. cleanup()
        // deletes it, and Qt Test calls that after a failed check too.
        environment = new test::ProgramEnvironment;
        SelectLanguage(1);
        // The working document is shared by the whole program, so what an earlier test imported
        // would otherwise still be in it.
        test::ClearLists(WorkingData());
        // Also a global, set back so that every test starts from the same value.
        SameName = 0;
    }
    void cleanup() { delete environment; }

    void importPickersOfferTheirFilesAndACancelKeepsTheBox() {
        Frm_Import window;
        window.show();
        QStringList filters;
        QString answer;
        // Both variables are captured by reference: a test changes `answer` between clicks to play
        // the next pick, and `filters` gains one entry per click. A null or empty answer stands
        // for a cancelled picker.
        window.ChooseOpenFile = [&](const QString& filter) {
            filters << filter;
            return answer;
        };
        QLineEdit* contacts = window.rows.Text_File[kPortContacts];
        contacts->setText("kept.csv");
        // `answer` is still null here, so this click is the cancelled one and the text set before
        // it has to survive.
        Click(window.rows.CommandIn[kPortContacts]);
        QCOMPARE(contacts->text(), QString("kept.csv"));
        answer = "/tmp/picked.csv";
        Click(window.rows.CommandIn[kPortChannels]);
        QCOMPARE(window.rows.Text_File[kPortChannels]->text(), answer);
        Click(window.rows.CommandIn[kPortDigitalContacts]);
        // One filter per click, in click order: 0 for contacts, 1 for channels, 2 for digital
        // contacts. The cancelled click counts too, as the filter is noted before the answer is
        // given.
        QCOMPARE(filters.size(), 3);
        QVERIFY(filters[0].endsWith(";;Down Contact List (*.cgi)"));
        QVERIFY(filters[0].startsWith("Contacts (*.CSV"));
        // The .cgi choice belongs to the two contact lists only; channels must not offer it.
        QVERIFY(!filters[1].contains(".cgi"));
        QVERIFY(filters[2].contains(".cgi"));
        // A cancelled list-set picker goes no further.
        answer.clear();
        Click(window.rows.Command_List);
        // A set that was picked would bring up the question T(29101), so an empty record shows
        // that the click ended at the picker.
        QVERIFY(Messages().empty());
    }

    void exportPickerAsksBeforeReplacingAFile() {
        Frm_Export window;
        window.show();
        QString answer;
        window.ChooseSaveFile = [&](const QString&) { return answer; };
        QLineEdit* box = window.rows.Text_File[kPortZones];
        // The file has to exist before the click, since only an existing file brings up the
        // question about replacing it.
        answer = QString::fromStdString(Write("old.csv", "x"));
        environment->messages.QueueAnswer(MsgResult::No);
        Click(window.rows.CommandIn[kPortZones]);
        // After No the box is still empty: the picked path is put in only once the question is
        // answered with Yes.
        QCOMPARE(box->text(), QString());
        QCOMPARE(Messages(), std::vector<std::string>{answer.toStdString() + "\n" + T(99120)});
        environment->messages.QueueAnswer(MsgResult::Yes);
        Click(window.rows.CommandIn[kPortZones]);
        QCOMPARE(box->text(), answer);
        // This path is only named, not written, so it is taken without a question.
        answer = QString::fromStdString(File("new.csv"));
        Click(window.rows.CommandIn[kPortZones]);
        QCOMPARE(box->text(), answer);
        // The two messages are those of the No and the Yes for old.csv; picking new.csv added
        // none.
        QCOMPARE(Messages().size(), size_t{2});
        // A cancelled picker leaves the last accepted path in the box, as in the import window.
        answer.clear();
        Click(window.rows.CommandIn[kPortZones]);
        QCOMPARE(box->text(), QString::fromStdString(File("new.csv")));
    }

    void exportNamesTheFilesItCouldNotWrite() {
        WorkingData().RadioIds[0].Valid = 1;
        WorkingData().RadioIds[0].Name.Set("Me");
        Frm_Export window;
        window.show();
        window.rows.Text_File[kPortRadioIds]->setText(QString::fromStdString(File("ids.csv")));
        // The folder does not exist, so this file cannot be opened for writing, while ids.csv
        // beside it can.
        window.rows.Text_File[kPortZones]->setText(QString::fromStdString(File("no/such/folder/zones.csv")));
        Click(window.rows.transfer);
        // Only the path that failed is named. The window still closes, and the radio-ID file is
        // written all the same: one failure does not stop the other lists.
        QCOMPARE(Messages().back(), T(98231) + "\n" + File("no/such/folder/zones.csv"));
        QVERIFY(!window.isVisible());
        QVERIFY(test::ReadFile(File("ids.csv")).find("Me") != std::string::npos);

        environment->messages.Clear();
        // The first window has closed itself, so the run without a failure gets a new one, and a
        // cleared record to compare as a whole.
        Frm_Export again;
        again.show();
        again.rows.Text_File[kPortRadioIds]->setText(QString::fromStdString(File("ids2.csv")));
        Click(again.rows.transfer);
        QCOMPARE(Messages(), std::vector<std::string>{"Export Complete!"});
    }

    void emptyBoxesCompleteWithoutChange() {
        // A full copy, so the comparison at the end covers the whole document and not just some of
        // its lists.
        const auto before = std::make_unique<Codeplug>(WorkingData());
        Frm_Import window;
        int imported = 0;
        window.Imported = [&] { ++imported; };
        window.show();
        // ImportCompleted is a global. Checking it before the click shows that the true found
        // afterwards comes from this run.
        QVERIFY(!ImportCompleted);
        Click(window.rows.transfer);
        // canAsk is left as it was, and no question before the commit appears; the tests that set
        // it expect that question ahead of this message.
        QCOMPARE(Messages(), std::vector<std::string>{"Import Complete!"});
        QVERIFY(!window.isVisible());
        QCOMPARE(imported, 1);
        QVERIFY(ImportCompleted);
        QVERIFY(WorkingData() == *before);
    }

    void aFailedFileIsNamedAndTheOthersAreTaken() {
        Frm_Import window;
        window.show();
        window.rows.Text_File[kPortRadioIds]->setText(
            QString::fromStdString(RadioIds("ids.csv", {{7, "Seven"}, {8, "Eight"}})));
        // The first line has none of the list's column names, so the file fails as a whole and not
        // row by row.
        const std::string broken = Write("broken.csv", "no header here\r\n1,2\r\n");
        // The two spaces after the path are not part of the file's name. The messages below give
        // the path without them, so the box's text is trimmed before it is used.
        window.rows.Text_File[kPortPresetMessages]->setText(QString::fromStdString(broken) + "  ");
        Click(window.rows.transfer);
        const std::vector<std::string> shown = Messages();
        QCOMPARE(shown.size(), size_t{2});
        // Said in words, with the routine's code beside them.
        QVERIFY(shown[0].rfind(T(98285), 0) == 0);
        QVERIFY(shown[0].find("(ImportFromFileError---6--" + broken + ")") != std::string::npos);
        // The closing message names the failed file again beneath the success text, as the run
        // goes on to commit the others.
        QCOMPARE(shown[1], "Import Complete!\n" + T(98230) + "\n" + broken);
        QCOMPARE(WorkingData().RadioIds[1].Name.Str(), std::string("Eight"));
        QVERIFY(!window.isVisible());
    }

    void rowsTakenOtherwiseThanTheyStandAreNamedInTheQuestionAndTheRunCompletes() {
        // A number left out, a cell beyond the header, an entry filled twice.
        const std::string path = Write("book.csv", Line({T(10400), T(10401), T(10402)}) + Line({"1", "100", "Imp1"}) +
                                                       Line({"2", "", "Imp2"}) + Line({"3", "300", "Imp3", "extra"}) +
                                                       Line({"3", "333", "Imp3b"}));
        environment->messages.canAsk = true;
        environment->messages.QueueAnswer(MsgResult::Yes);
        Frm_Import window;
        window.show();
        window.rows.Text_File[kPortAddressBook]->setText(QString::fromStdString(path));
        Click(window.rows.transfer);
        const std::vector<std::string> shown = Messages();
        QCOMPARE(shown.size(), size_t{2});
        const std::string at = path + ", " + T(98224) + " ";
        const std::string report = T(97175) + " 1\n" + T(97176) + " " + at + "4, " + T(97177) + " 4: \"extra\"\n\n" +
                                   T(97170) + " 1\n" + T(97171) + " " + at + "3, \"" + T(10401) + "\" " + T(97172) +
                                   " \"2\", \"Imp2\"\n\n" + T(97173) + " 1\n" + T(97174) + " " + at + "5 " + T(97105) +
                                   " " + T(98224) + " 4: 3";
        QVERIFY2(shown[0].starts_with(report + "\n\n" + T(98300)), shown[0].c_str());
        // The count is as before: two rows of the file made entries.
        std::string caption = T(29114);
        // The caption is a menu text, whose '&' marks the shortcut key; the question shows it
        // without the mark.
        std::erase(caption, '&');
        QVERIFY2(shown[0].find(caption + ": 0 now, 2 in the files") != std::string::npos, shown[0].c_str());
        QCOMPARE(shown[1], std::string("Import Complete!"));
        QVERIFY(!window.isVisible());
        const Codeplug& d = WorkingData();
        // Entry n of the file is AddressBook[n - 1]. Entry 2 stays out of use since its row had no
        // number, and entry 3 holds 333 and not 300, because the later row replaces the earlier
        // one.
        QCOMPARE(d.AddressBook[0].Name.Str(), std::string("Imp1"));
        QVERIFY(!IsUsed(d.AddressBook[1].Valid));
        QCOMPARE(d.AddressBook[2].Name.Str(), std::string("Imp3b"));
        QCOMPARE(d.AddressBook[2].Number.Str(), std::string("333"));
    }

    void aConflictKeepsTheWindowOpenAndTheListsAsTheyWere() {
        const auto before = std::make_unique<Codeplug>(WorkingData());
        Frm_Import window;
        std::vector<QStringList> shownLists;
        // Stands in for running the dialog, which would otherwise block the click until someone
        // closed it. The rows are read here because the dialog need not outlive the call.
        window.RunModal = [&](QDialog& d) {
            auto* list = qobject_cast<Frm_Conflict*>(&d);
            QStringList lines;
            // The cast gives null for any other kind of dialog; the loop is then skipped and an
            // empty list is recorded, which fails the row count below.
            for (int r = 0; list && r < list->MSFlexGrid1->rowCount(); ++r)
                lines << list->MSFlexGrid1->item(r, 0)->text();
            shownLists.push_back(lines);
            return 1;
        };
        window.show();
        const QString ids = QString::fromStdString(RadioIds("ids.csv", {{1001, "A"}, {1001, "B"}}));
        window.rows.Text_File[kPortRadioIds]->setText(ids);
        // Two answers for two messages: Ok to the conflict itself, then Yes to the offer of
        // showing the list.
        environment->messages.QueueAnswer(MsgResult::Ok);
        environment->messages.QueueAnswer(MsgResult::Yes);
        Click(window.rows.transfer);
        const std::string repeated =
            ids.toStdString() + ", " + T(98224) + " 3 " + T(97105) + " " + T(98224) + " 2: 1001";
        QCOMPARE(Messages(), (std::vector<std::string>{T(99007) + "\n" + repeated, T(99011)}));
        QVERIFY(window.isVisible());
        QCOMPARE(window.rows.Text_File[kPortRadioIds]->text(), ids);
        QVERIFY(!ImportCompleted);
        QVERIFY(WorkingData() == *before);
        QCOMPARE(shownLists.size(), size_t{1});
        // The header row and a single entry: the pair of rows makes one conflict, not one for each
        // row.
        QCOMPARE(shownLists[0].size(), 2);
        QCOMPARE(shownLists[0][0], QString::fromStdString(T(29211)));
        // The list names the list without the menu's mark, and the lines.
        QCOMPARE(shownLists[0][1], QString::fromStdString(T(99007) + "," + KindName(kPortRadioIds) + ":1001(" +
                                                          T(98224) + " 3," + T(98224) + " 2)"));

        // No to the offer: no list.
        environment->messages.Clear();
        environment->messages.QueueAnswer(MsgResult::Ok);
        environment->messages.QueueAnswer(MsgResult::No);
        // The same window is used again with its path still in place, so the run meets the same
        // conflict; only the answer to the offer differs.
        Click(window.rows.transfer);
        QCOMPARE(shownLists.size(), size_t{1});
        QVERIFY(window.isVisible());
    }

    void theQuestionBeforeTheCommitNamesWhatGoesAndNoChangesNothing() {
        // Channels 1-22, zone "Local" and scan list "Analog Rpts" hold some of
        // channels 1-18; a channel file holds rows 19-22 only.
        Codeplug& w = WorkingData();
        for (size_t i = 0; i < 22; ++i) {
            w.Channels[i].Valid = 1;
            w.Channels[i].Name.Set("Ch" + std::to_string(i + 1));
            w.Channels[i].RX_Fre = 430 + static_cast<double>(i) / 10;
            w.Channels[i].ScanList = 255;
        }
        w.Contacts[0].Valid = 1;
        w.Contacts[0].Name.Set("Alice");
        ZoneRecord& zone = w.Zones[0];
        zone.Valid = 1;
        zone.Name.Set("Local");
        zone.Member_Count = 6;
        // Members hold channel indexes from 0, so the zone has channels 1-6 and the scan list
        // below, with indexes 2-4, has channels 3-5. None of them is among rows 19-22, so both
        // lists end up empty.
        for (int16_t j = 0; j < 6; ++j) zone.Members[j] = j;
        ScanListRecord& scan = w.ScanLists[0];
        scan.Valid = 1;
        scan.Name.Set("Analog Rpts");
        scan.Member_Count = 3;
        for (int16_t j = 0; j < 3; ++j) scan.Members[j] = static_cast<int16_t>(j + 2);
        // With the saved copy equal to the working one the document counts as unchanged, which the
        // checks after No and after Yes depend on.
        SavedData() = w;
        const auto before = std::make_unique<Codeplug>(w);
        std::string file = Line({T(10000), T(20001), T(20010), T(20036), T(20025)});
        for (int row = 19; row <= 22; ++row)
            file += Line({std::to_string(row), "New" + std::to_string(row), "440", row == 19 ? "Analog Rpts" : "",
                          row == 19 ? "Bob" : "Alice"});
        const QString path = QString::fromStdString(Write("rows19to22.csv", file));

        environment->messages.canAsk = true;
        Frm_Import window;
        window.show();
        window.rows.Text_File[kPortChannels]->setText(path);
        // The end-of-run report opens the question: the zone and scan list
        // that will lose every member, and the first cell that names nothing
        // (or a list that goes), with its place; the two zone selections
        // that name "Local" are counted with it.
        environment->messages.QueueAnswer(MsgResult::No);
        Click(window.rows.transfer);
        const std::vector<std::string> shown = Messages();
        QCOMPARE(shown.size(), size_t{1});
        const std::string q = shown[0];
        // The rows that leave the scan list empty take none, told first.
        const std::string filled = T(97100) + " 3\n" + T(97101) + " " + path.toStdString() + ", " + T(98224) +
                                   " 3, \"" + T(20036) + "\": \"" + T(20089) + "\"\n\n";
        QVERIFY2(q.starts_with(filled + T(97130) + " 2\n" + T(97131) + " \"Local\", "), q.c_str());
        const std::string lost = T(97132) + " 4\n" + T(97133) + " " + path.toStdString() + ", " + T(98224) + " 2, \"" +
                                 T(20025) + "\": \"Bob\"";
        QVERIFY2(q.find(lost + "\n\n" + T(98300)) != std::string::npos, q.c_str());
        QCOMPARE(environment->messages.Messages()[0].buttons, MsgButtons::YesNo);
        std::string caption = T(29110);
        std::erase(caption, '&');
        // 22 channels now against the 4 rows of the file, then the zone and the scan list that go,
        // each with its count and name.
        for (const std::string& part :
             {T(98300), caption + ": 22 now, 4 in the files", T(98303) + " 1: \"Local\"",
              T(98305) + " 1: \"Analog Rpts\"", T(98309) + " 1: \"New19\"", T(98310) + " 1: \"New19\"", T(98312)})
            QVERIFY2(q.find(part) != std::string::npos, (part + "\n--- in ---\n" + q).c_str());
        // No: the document, its saved copy and its change state as they were;
        // the window stays with its boxes.
        QVERIFY(WorkingData() == *before);
        // Both copies are compared, since a commit that was begun and then dropped could leave
        // either of them altered.
        QVERIFY(SavedData() == *before);
        QVERIFY(!IsDataChanged());
        QVERIFY(!ImportCompleted);
        QVERIFY(window.isVisible());
        QCOMPARE(window.rows.Text_File[kPortChannels]->text(), path);

        // Yes: committed as the question said.
        environment->messages.Clear();
        // canAsk is not set again: Clear() empties the record but leaves that switch as it is, so
        // the question comes up a second time.
        environment->messages.QueueAnswer(MsgResult::Yes);
        Click(window.rows.transfer);
        QCOMPARE(Messages().size(), size_t{2});
        // The same text to the letter, so the No left nothing behind that would change the counts
        // or places.
        QCOMPARE(Messages()[0], q);
        QCOMPARE(Messages()[1], std::string("Import Complete!"));
        QVERIFY(!window.isVisible());
        // Channel 1 is not in the file and goes out of use, while row 19 fills Channels[18]. The
        // zone and the scan list go with their last members.
        QVERIFY(!IsUsed(WorkingData().Channels[0].Valid));
        QCOMPARE(WorkingData().Channels[18].Name.Str(), std::string("New19"));
        QVERIFY(!IsUsed(WorkingData().Zones[0].Valid));
        QVERIFY(!IsUsed(WorkingData().ScanLists[0].Valid));
        QVERIFY(IsDataChanged());
    }

    void aFileThatReadsLikelyBothWaysIsReadAsThePersonChooses() {
        // A GBK export whose bytes are UTF-8 too ("小" reads "С"), a close
        // call.
        test::ScopedLocale locale("zh_CN.UTF-8");
        // In GBK "小" is the bytes D0 A1. Read as UTF-8 these are one valid two-byte character,
        // (0x10 << 6) | 0x21 = U+0421, the Cyrillic "С", so the bytes alone cannot settle the
        // reading.
        const std::string path =
            Write("messages.csv",
                  EncodeText(Line({T(11200), T(11204)}) + Line({"1", "AB"}) + Line({"2", "小"}), CodePage::Gbk));
        for (const auto& [answer, read] : {std::pair{MsgResult::Yes, "小"}, std::pair{MsgResult::No, "С"}}) {
            // Both rounds read the same file, so the lists and the saved copy are emptied first;
            // otherwise the second round would begin with the messages the first one imported.
            test::ClearLists(WorkingData());
            SavedData() = WorkingData();
            environment->messages.Clear();
            environment->messages.canAsk = true;
            Frm_Import window;
            window.show();
            window.rows.Text_File[kPortPresetMessages]->setText(QString::fromStdString(path));
            // Answers are used up in the order queued, and the file has to be read before there is
            // anything to commit, so the reading's answer goes first.
            environment->messages.QueueAnswer(answer);          // the reading
            environment->messages.QueueAnswer(MsgResult::Yes);  // replace the lists
            Click(window.rows.transfer);
            const std::vector<std::string> shown = Messages();
            QCOMPARE(shown.size(), size_t{3});
            // The question names both readings of the cell that leaves the
            // reading in doubt, the likelier first and taken by Yes.
            QVERIFY2(shown[0].starts_with(T(97310) + "\n" + T(97303) + " " + path + ", " + T(98224) + " 3, \"" +
                                          T(11204) + "\"\nGBK: \"小\"\nUTF-8: \"С\"\n\n"),
                     shown[0].c_str());
            // With this set of buttons Escape counts as Yes, so leaving the box that way takes the
            // likelier reading and not the other.
            QCOMPARE(environment->messages.Messages()[0].buttons, MsgButtons::YesNoEscapeYes);
            QVERIFY(shown[1].starts_with(T(98300)));
            QCOMPARE(shown[2], std::string("Import Complete!"));
            QCOMPARE(WorkingData().PresetMessages[0].Text.Str(), std::string("AB"));
            // Yes gives the GBK reading and No the UTF-8 one; "AB" in the row above is the same in
            // both.
            QCOMPARE(WorkingData().PresetMessages[1].Text.Str(), std::string(read));
        }
    }

    void aListSetAsksOnceForTheWholeSet() {
        WorkingData().RadioIds[0].Valid = 1;
        WorkingData().RadioIds[0].Radio_ID = 55;
        WorkingData().RadioIds[0].Name.Set("Five");
        WorkingData().Channels[0].Valid = 1;
        WorkingData().Channels[0].Name.Set("One");
        WorkingData().Channels[0].RX_Fre = 430;
        WorkingData().Channels[0].Define_CTCSS = 670;
        const std::string set = File("all.LST");
        // Written from the lists as they stand, so the import finds one radio ID and one channel
        // on both sides: "1 now, 1 in the files".
        QVERIFY(ExportToFileList(set, BuildDefaultListEntries()));
        environment->messages.canAsk = true;
        Frm_Import window;
        window.ChooseOpenFile = [&](const QString&) { return QString::fromStdString(set); };
        window.show();
        // The first Yes answers the question about reading a set, the second the one before the
        // commit.
        environment->messages.QueueAnswer(MsgResult::Yes);
        environment->messages.QueueAnswer(MsgResult::Yes);
        Click(window.rows.Command_List);
        const std::vector<std::string> shown = Messages();
        // Three messages for a set of many lists: a question per list would make more. The channel
        // and radio-ID counts are both looked for in the same text, shown[1].
        QCOMPARE(shown.size(), size_t{3});
        QCOMPARE(shown[0], T(29101));
        QVERIFY(shown[1].starts_with(T(98300)));
        std::string channels = T(29110), ids = T(29111);
        std::erase(channels, '&');
        std::erase(ids, '&');
        QVERIFY(shown[1].find(channels + ": 1 now, 1 in the files") != std::string::npos);
        QVERIFY(shown[1].find(ids + ": 1 now, 1 in the files") != std::string::npos);
        QCOMPARE(shown[2], std::string("Import Complete!"));
        QCOMPARE(WorkingData().RadioIds[0].Radio_ID, 55);
    }

    void anEmptyConflictListShowsOnlyItsHeader() {
        Frm_Conflict list;
        QCOMPARE(list.windowTitle(), QString::fromStdString(T(29210)));
        // Row 0 is the header, so entries begin at row 1: two entries make three rows, and "two"
        // is in row 2.
        QCOMPARE(list.MSFlexGrid1->rowCount(), 1);
        QCOMPARE(list.MSFlexGrid1->item(0, 0)->text(), QString::fromStdString(T(29211)));
        QCOMPARE(list.CommandClose->text(), QString::fromStdString(T(90002)));
        Frm_Conflict filled({"one", "two"});
        QCOMPARE(filled.MSFlexGrid1->rowCount(), 3);
        QCOMPARE(filled.MSFlexGrid1->item(2, 0)->text(), QString("two"));
    }

    void aConflictEntryShowsItsWholeText() {
        const std::string line = FormatConflictLine(kSameNumber, 5, 12, 3, "1234567");
        Frm_Conflict list({line});
        list.show();
        // Column widths and row heights are settled only once the window is really shown, so they
        // are not measured before that.
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QTableWidget* grid = list.MSFlexGrid1;
        const QString text = QString::fromStdString(line);
        QCOMPARE(grid->item(1, 0)->text(), text);
        // The text wraps within the column and its row is as tall as it.
        const QRect need = grid->fontMetrics().boundingRect(QRect(0, 0, grid->columnWidth(0) - 8, 10000),
                                                            Qt::TextWordWrap | Qt::AlignCenter, text);
        QVERIFY(need.width() <= grid->columnWidth(0));
        QVERIFY2(grid->rowHeight(1) >= need.height(), qPrintable(QString::number(grid->rowHeight(1))));
        QVERIFY(grid->wordWrap());
    }

    void theListSetRoadBothWays() {
        // Entry 5 with entries 1-4 out of use: the gap shows that an entry returns to its own
        // number and is not moved up to the first free place.
        WorkingData().RadioIds[4].Valid = 1;
        WorkingData().RadioIds[4].Radio_ID = 55;
        WorkingData().RadioIds[4].Name.Set("Five");
        const QString set = QString::fromStdString(File("all.LST"));
        {
            Frm_Export window;
            window.show();
            QStringList filters;
            window.ChooseSaveFile = [&](const QString& filter) {
                filters << filter;
                return set;
            };
            // No to the question: nothing is written and the window stays.
            environment->messages.QueueAnswer(MsgResult::No);
            Click(window.rows.Command_List);
            // The answer No is tested first, while the file does not exist yet, so its absence
            // proves that nothing was written.
            QVERIFY(!QFile::exists(set));
            QCOMPARE(filters, QStringList{QString::fromStdString(T(29104)) + " (*.LST *.lst)"});
            environment->messages.QueueAnswer(MsgResult::Yes);
            Click(window.rows.Command_List);
            QCOMPARE(Messages().back(), std::string("Export Complete!"));
            // The first message is still the question from the round answered No, as the record is
            // not cleared between the two.
            QCOMPARE(Messages()[0], T(29131));
        }
        QVERIFY(QFile::exists(set));
        // Emptied after the export, so what is found at the end can only have come from the files.
        test::ClearLists(WorkingData());
        environment->messages.Clear();
        Frm_Import window;
        window.ChooseOpenFile = [&](const QString&) { return set; };
        int imported = 0;
        window.Imported = [&] { ++imported; };
        window.show();
        environment->messages.QueueAnswer(MsgResult::Yes);
        Click(window.rows.Command_List);
        QCOMPARE(Messages(), (std::vector<std::string>{T(29101), "Import Complete!"}));
        QCOMPARE(imported, 1);
        QCOMPARE(WorkingData().RadioIds[4].Name.Str(), std::string("Five"));
        QCOMPARE(WorkingData().RadioIds[4].Radio_ID, 55);
    }
};

// Makes the application object the windows need and runs the slots. The class with Q_OBJECT is
// declared in a .cpp file, so its moc output has to be included below it, or the program would not
// link.
QTEST_MAIN(TransferWindowsTest)
#include "transfer_windows_test.moc"
