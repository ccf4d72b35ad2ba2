// The channel editor as the user reaches it: from a row of the real main
// window's channel grid, with the contact picker opened from it.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "datamodel/channel_template.h"
#include "datamodel/codeplug.h"
#include "datamodel/lang_text.h"
#include "editors/gui/frm_x_ch.h"
#include "lists/gui/frm_contact_sel.h"
#include "lists/gui/list_grid_view.h"
#include "lists/list_grid.h"
#include "lists/list_selection.h"
#include "lists/list_state.h"
#include "mainwindow/gui/frm_main.h"
#include "mainwindow/startup.h"
#include "support/clear_lists.h"
#include "support/gui/program_environment.h"

using namespace vq;

// Each test function gets a new environment and main window from init, while the codeplug behind
// them is the shared one and has to be cleared on both sides.
class ChannelEditorTest : public QObject {
    Q_OBJECT
    test::ProgramEnvironment* environment = nullptr;
    FrmMain* window = nullptr;
    Codeplug& cp = WorkingData();

    // Grid rows count the header as row 0, so channel 5 is grid row 5 here but model row 4 in the
    // view that CellCentre works on.
    QString Cell(int gridRow, int col) const { return QString::fromStdString(MainGrid(0).Text(gridRow, col)); }
    QPoint CellCentre(QTableView* g, int row, int col) const {
        // Without scrolling, a row out of sight would give a point outside the viewport, and the
        // click would miss it.
        g->scrollTo(g->model()->index(row, col));
        return g->visualRect(g->model()->index(row, col)).center();
    }

private slots:
    void init() {
        environment = new test::ProgramEnvironment;
        RunStartup();
        window = new FrmMain;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Clearing comes after startup, so the test begins with empty lists instead of the data
        // startup left; the channels are then numbered from 1.
        test::ClearLists(cp);
        for (int n = 1; n <= kChannelCount; ++n) cp.Channels[static_cast<size_t>(n - 1)].ID = static_cast<int16_t>(n);
    }
    void cleanup() {
        // The window goes first, while the environment it was started in still exists.
        delete window;
        test::ClearLists(cp);
        delete environment;
    }

    void doubleClickOpensTheRowAndTheStoreRepaintsIt() {
        for (int i = 0; i < 3; ++i) {
            ContactRecord& k = cp.Contacts[static_cast<size_t>(i)];
            k.Valid = 1;
            k.Name.Set(std::string("Desk ") + char('A' + i));
            k.Radio_ID = 10 + i;
            k.Call_Type = 0;
        }
        for (int row : {5, 6}) {
            ChannelRecord& c = cp.Channels[static_cast<size_t>(row - 1)];
            // The copy overwrites the whole record, so the ID and name must be set after it.
            c = ChannelTemplate;
            c.ID = static_cast<int16_t>(row);
            c.Name.Set(row == 5 ? "Five" : "Six");
        }
        window->ShowListByData();
        window->tvTreeView_NodeClick("N0");

        QStringList seen;
        // Takes the place of the blocking dialog loop and is entered twice, nested: the double
        // click below runs it for the editor, and the editor's contact button runs it again for
        // the picker. The list "seen" records the order of events.
        window->RunModal = [&](QDialog& d) {
            if (auto* picker = qobject_cast<Frm_Contact_Sel*>(&d)) {
                d.show();
                QTableWidget* g = picker->MSFlexGrid1;
                // The contacts run across the columns, so column 1 of row 0 is the second one.
                const QPoint at = CellCentre(g, 0, 1);  // "Desk B"
                QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, at);
                seen << "picker";
                return d.result();
            }
            auto* editor = qobject_cast<Frm_X_CH*>(&d);
            if (!editor) return 0;
            d.show();
            // QVERIFY returns without a value, which a function returning int does not allow,
            // hence the void lambda.
            [&] { QVERIFY(QTest::qWaitForWindowActive(&d)); }();
            seen << d.windowTitle() << editor->Text3->text();
            editor->Text3->setFocus();
            editor->Text3->selectAll();
            QTest::keyClicks(editor->Text3, "Fifth");
            QTest::mouseClick(editor->Command_Contact, Qt::LeftButton);
            seen << editor->Command_Contact->text();
            // Next stores row 5 and repaints it while the window stays open.
            QTest::mouseClick(editor->Command_Next, Qt::LeftButton);
            // The two cells show what was stored for channel 5; the name field already belongs to
            // channel 6.
            seen << Cell(5, 8) << Cell(5, 9) << editor->Text3->text();
            cp.Channels[5].Name.Set("Six changed");  // shown again when the window closes
            QTest::mouseClick(editor->CommandCancel, Qt::LeftButton);
            return d.result();
        };
        QTableView* grid = window->Grid(0);
        // Model row 4 is channel 5. The whole dialog exchange happens inside this call, so "seen"
        // is complete afterwards.
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(grid, 4, 3));
        const QString caption = QString::fromStdString(GetLangText(20000)) + "---5";
        QCOMPARE(seen, (QStringList{caption, "Five", "picker", "Desk B", "Fifth", "Desk B", "Six"}));
        QCOMPARE(QString::fromStdString(cp.Channels[4].Name.Str()), QString("Fifth"));
        // The stored index counts from 0, so "Desk B" is 1.
        QCOMPARE(cp.Channels[4].Call_ID_Index, 1);
        // Next moved on to channel 6, and the list's current row followed.
        QCOMPARE(CurrentRowByList[0], 6);
        QCOMPARE(Cell(6, 8), QString("Six changed"));
    }
};

QTEST_MAIN(ChannelEditorTest)
#include "channel_editor_test.moc"
