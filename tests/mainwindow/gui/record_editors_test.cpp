// The radio-ID, zone, scan-list, address-book and contact editors as the user
// reaches them: a double-click on a row of the real main window's grid opens
// the list's editor on that row, and Previous and Next walk the list, each
// storing and repainting the row it leaves.
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include "datamodel/codeplug.h"
#include "datamodel/lang_text.h"
#include "editors/gui/frm_x_cb.h"
#include "editors/gui/frm_x_contact.h"
#include "editors/gui/frm_x_person.h"
#include "editors/gui/frm_x_scan.h"
#include "editors/gui/frm_x_zone.h"
#include "lists/gui/list_grid_view.h"
#include "lists/list_grid.h"
#include "lists/list_selection.h"
#include "lists/list_state.h"
#include "mainwindow/gui/frm_main.h"
#include "mainwindow/startup.h"
#include "support/clear_lists.h"
#include "support/gui/program_environment.h"

using namespace vq;

// The window and codeplug are shared by the whole case table in the one test. Each case edits the
// first entry of a different list, so an edit left by one case doesn't change what a later case
// expects to find.
class RecordEditorsTest : public QObject {
    Q_OBJECT
    test::ProgramEnvironment* environment = nullptr;
    FrmMain* window = nullptr;
    Codeplug& cp = WorkingData();

    // Two used entries at rows 1 and 2 of every list these editors edit; the
    // digital contacts on the second page.
    void FillTwoRows() {
        // The array index counts from 0 but the names count from 1: i = 0 gives "Id 1", "Zone 1"
        // and so on. The test relies on that trailing " 1" to recognise the first entry in every
        // editor.
        for (int i = 0; i < 2; ++i) {
            const std::string n = std::to_string(i + 1);
            ChannelRecord& ch = cp.Channels[static_cast<size_t>(i)];
            ch.Valid = 1;
            ch.Name.Set("Ch " + n);
            RadioIdRecord& id = cp.RadioIds[static_cast<size_t>(i)];
            id.Valid = 1;
            id.Radio_ID = 100 + i;
            id.Name.Set("Id " + n);
            ZoneRecord& z = cp.Zones[static_cast<size_t>(i)];
            z.Valid = 1;
            z.Name.Set("Zone " + n);
            // The one member is the channel with the same index, made valid above: "Zone 2" holds
            // Members[0] = 1, which is "Ch 2".
            z.Member_Count = 1;
            z.Members[0] = static_cast<int16_t>(i);
            ScanListRecord& s = cp.ScanLists[static_cast<size_t>(i)];
            s.Valid = 1;
            s.Name.Set("Scan " + n);
            s.Member_Count = 1;
            s.Members[0] = static_cast<int16_t>(i);
            AddressBookRecord& a = cp.AddressBook[static_cast<size_t>(i)];
            a.Valid = 1;
            a.Number.Set("0" + n);
            // Must match the number's length: "0" + "1" is "01", two digits.
            a.Number_Len = 2;
            a.Name.Set("Book " + n);
            for (ContactRecord* c : {&cp.Contacts[static_cast<size_t>(i)],
                                     &cp.DigitalContactList[static_cast<size_t>(kContactPageRows + i)]}) {
                c->Valid = 1;
                c->Call_Type = 1;
                c->Radio_ID = 200 + i;
                c->Name.Set("Contact " + n);
            }
        }
    }
    // Rows count from 1 here, while the Qt view's model counts from 0. Cell(t, 1, c) and index(0,
    // c) therefore mean the same entry.
    QString Cell(int listType, int row, int col) const {
        return QString::fromStdString(MainGrid(listType).Text(row, col));
    }

private slots:
    void init() {
        environment = new test::ProgramEnvironment;
        RunStartup();
        window = new FrmMain;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        test::ClearLists(cp);
        FillTwoRows();
        // The records were written straight into the codeplug after the window was built, so the
        // window has to be told to show them.
        window->ShowListByData();
    }
    // The window goes before the environment it was started in. The codeplug is reached by
    // reference and outlives both, so it is cleared by hand.
    void cleanup() {
        delete window;
        test::ClearLists(cp);
        delete environment;
    }

    // The dialog is driven from inside the double-click: the main window calls RunModal, the
    // callback works the editor and notes what it sees, and the comparisons run once the click has
    // returned.
    void eachEditorOpensOnItsRowAndWalksTheList() {
        struct Case {
            int listType;
            QString node;
            const char* editor;
            const char* nameBox;
            int nameColumn;
            int captionKey;
            int firstLabel;  // the caption's number of row 1
        };
        const Case cases[] = {
            {1, "N1", "Frm_X_Person", "Text1_1", 3, 20100, 1},
            {2, "N2", "Frm_X_Zone", "Text1_1", 3, 20200, 1},
            {3, "N3", "Frm_X_Scan", "Text1", 1, 20300, 1},
            {4, "N4", "Frm_X_CB", "Text1_1", 2, 20400, 1},
            {5, "N5", "Frm_X_Contact", "Text1_1", 3, 20500, 1},
            {17, "C171", "Frm_X_Contact", "Text1_1", 3, 20599, 20001},
        };
        for (const Case& c : cases) {
            window->tvTreeView_NodeClick(c.node);
            QCoreApplication::processEvents();  // the grid shown takes its place
            QStringList seen;
            window->RunModal = [&](QDialog& d) {
                // Another dialog is refused unseen. The list of notes then stays empty and the
                // size check below fails with the name of the expected editor.
                if (d.objectName() != c.editor) return 0;
                d.show();
                auto* name = d.findChild<QLineEdit*>(c.nameBox);
                auto* next = d.findChild<QPushButton*>("Command_Next");
                auto* previous = d.findChild<QPushButton*>("Command_Prev");
                // Notes come in pairs, a caption and a name, taken at three moments: on opening,
                // after Next and after Previous.
                seen << d.windowTitle() << name->text();
                name->setFocus();
                // Typing replaces the selection, so "Zone 1" becomes "Edited" and not "Zone
                // 1Edited".
                name->selectAll();
                QTest::keyClicks(name, "Edited");
                QTest::mouseClick(next, Qt::LeftButton);
                // The editor now stands on row 2, so the name is read from row 1 of the grid,
                // which shows that leaving the row stored and repainted it.
                seen << d.windowTitle() << Cell(c.listType, 1, c.nameColumn);
                QTest::mouseClick(previous, Qt::LeftButton);
                seen << d.windowTitle() << name->text();
                // Cancel comes after Next has already stored row 1, so it only ends the dialog.
                QTest::mouseClick(d.findChild<QPushButton*>("CommandCancel"), Qt::LeftButton);
                return d.result();
            };
            QTableView* grid = window->Grid(c.listType);
            const QModelIndex first = grid->model()->index(0, c.nameColumn);
            // The click lands at a viewport position, so the row must be scrolled into view for
            // visualRect to give a point that can be hit.
            grid->scrollTo(first);
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(first).center());
            const QString key = QString::fromStdString(GetLangText(c.captionKey)) + "---";
            // For list 17 the captions are text 20599 followed by "---20001", "---20002" and
            // "---20001" again. The blank second entry is a placeholder, as the original name
            // differs from list to list and is checked by its ending.
            const QStringList expected = {key + QString::number(c.firstLabel),     "",
                                          key + QString::number(c.firstLabel + 1), "Edited",
                                          key + QString::number(c.firstLabel),     "Edited"};
            // Checked before the indexing below, which would run past the end of a shorter list.
            QVERIFY2(seen.size() == 6, c.editor);
            for (int i : {0, 2, 3, 4, 5}) QCOMPARE(seen[i], expected[i]);
            QVERIFY2(seen[1].endsWith(" 1"), qPrintable(seen[1]));  // row 1's own name
            // Next moved the selection from 1 to 2 and Previous moved it back.
            QCOMPARE(CurrentRowByList[static_cast<size_t>(c.listType)], 1);
        }
        QVERIFY(environment->messages.Texts().empty());
    }
};

QTEST_MAIN(RecordEditorsTest)
#include "record_editors_test.moc"
