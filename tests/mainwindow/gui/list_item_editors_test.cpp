// The group list, message, FM, encryption code, repeater offset and roaming
// editors as the user reaches them, from a double-click on a row of the real
// main window's grid, and the friends editor from its tree node.
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include "datamodel/codeplug.h"
#include "datamodel/lang_text.h"
#include "editors/gui/frm_friend.h"
#include "editors/gui/frm_x_emg_code.h"
#include "editors/gui/frm_x_fm.h"
#include "editors/gui/frm_x_wanderch.h"
#include "editors/gui/record_editor.h"
#include "lists/gui/list_grid_view.h"
#include "lists/list_grid.h"
#include "lists/list_selection.h"
#include "lists/list_state.h"
#include "mainwindow/gui/frm_main.h"
#include "mainwindow/startup.h"
#include "support/clear_lists.h"
#include "support/gui/program_environment.h"

using namespace vq;

// Each test puts its own function in RunModal, which receives the dialog the window would have
// run, drives it and returns its result. DoubleClick returns only after that, so the checks on
// data and grid follow it directly.
class ListItemEditorsTest : public QObject {
    Q_OBJECT
    test::ProgramEnvironment* environment = nullptr;
    FrmMain* window = nullptr;
    Codeplug& cp = WorkingData();

    QString Cell(int listType, int gridRow, int col) const {
        return QString::fromStdString(MainGrid(listType).Text(gridRow, col));
    }
    // Shows the list's grid (those without a tree node too) and double-clicks
    // its row.
    void DoubleClick(int listType, int gridRow) {
        // Refills the grids first, so records a test has just written are on screen when the
        // editor opens.
        window->ShowListByData();
        window->SelectGrid(listType);
        ListGridView* g = window->Grid(listType);
        // A hidden column has no area to click, so the search starts at column 1 and moves right
        // to the first visible one.
        int col = 1;
        while (g->isColumnHidden(col)) ++col;
        const QModelIndex at = g->model()->index(gridRow - 1, col);
        g->scrollTo(at);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(at).center());
    }
    // Shows the dialog without running a modal loop, so the test can type into it at once. The
    // result is null if the window opened another kind of dialog.
    template <class Dialog>
    static Dialog* Open(QDialog& d) {
        d.show();
        // QVERIFY returns without a value on failure, which a function returning a pointer cannot
        // do, so it sits in a lambda of its own. A failure is recorded, but Open carries on.
        [&] { QVERIFY(QTest::qWaitForWindowActive(&d)); }();
        return qobject_cast<Dialog*>(&d);
    }

private slots:
    void init() {
        environment = new test::ProgramEnvironment;
        RunStartup();
        window = new FrmMain;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        test::ClearLists(cp);
        ResetListSelection();
    }
    void cleanup() {
        delete window;
        test::ClearLists(cp);
        delete environment;
    }

    void eachListOpensItsEditorOnTheRow() {
        struct Case {
            int listType;
            int row;
            const char* editor;
        };
        // The rows differ from list to list, so an editor opened with another list's row would
        // show up in its title. Row 101 of list 13 is the one with a name, VFO1, in place of a
        // number.
        const Case cases[] = {
            {9, 4, "vq::Frm_X_SMS"},       {10, 5, "vq::Frm_X_SMS"},          {11, 6, "vq::Frm_X_SMS"},
            {12, 7, "vq::Frm_X_SMS"},      {13, 101, "vq::Frm_X_FM"},         {15, 8, "vq::Frm_X_GCall"},
            {16, 9, "vq::Frm_X_EMG_Code"}, {18, 10, "vq::Frm_X_AutoRepFreq"}, {19, 11, "vq::Frm_X_WanderCH"},
        };
        for (const Case& c : cases) {
            QString opened;
            window->RunModal = [&](QDialog& d) {
                opened = QString(d.metaObject()->className()) + " " + d.windowTitle();
                return 0;
            };
            DoubleClick(c.listType, c.row);
            const std::string label = c.listType == 13 ? "VFO1" : std::to_string(c.row);
            // Lists 9 to 12 have consecutive caption keys, 20900 to 20903; the others go by
            // hundreds, so list 13 uses 21300 and list 19 uses 21900.
            const int captionKey = c.listType <= 12 ? 20891 + c.listType : c.listType * 100 + 20000;
            QCOMPARE(opened, QString(c.editor) + " " + QString::fromStdString(GetLangText(captionKey) + "---" + label));
            QCOMPARE(CurrentRowByList[static_cast<size_t>(c.listType)], c.row);
        }
    }

    // The encryption codes have no used flag: their row is repainted all the
    // same after the editor stored it.
    void storedRowsAreRepainted() {
        // Index 2 is grid row 3, the row double-clicked below.
        cp.EncryptionCodes[2] = {0x1111, 0x2222};
        window->RunModal = [&](QDialog& d) {
            auto* e = Open<Frm_X_EMG_Code>(d);
            // Selecting the old key first makes the typing replace it instead of adding to it.
            // Lower-case input is stored as a number, and the grid shows it as "ABCD".
            e->Text1[0]->selectAll();
            QTest::keyClicks(e->Text1[0], "abcd");
            QTest::mouseClick(e->CommandOK, Qt::LeftButton);
            return d.result();
        };
        DoubleClick(16, 3);
        QCOMPARE(cp.EncryptionCodes[2].Key, 0xABCD);
        QCOMPARE(Cell(16, 3, 1), QString("ABCD"));

        // 120 MHz warns once, stores 108 and closes.
        window->RunModal = [&](QDialog& d) {
            auto* e = Open<Frm_X_FM>(d);
            QTest::keyClicks(e->Text1, "120");
            QTest::mouseClick(e->CommandOK, Qt::LeftButton);
            return d.result();
        };
        // The window reads RunModal at each opening, so the function set just above now handles
        // the FM editor. Row 4 is FmChannels[3].
        DoubleClick(13, 4);
        QCOMPARE(environment->messages.Texts(), std::vector<std::string>{GetLangText(2001)});
        QCOMPARE(Cell(13, 4, 1), QString("108.00"));
        QCOMPARE(cp.FmChannels[3].Fre, 108.0);
    }

    void roamingRefusalPutsTheFocusOnTheReceiveBox() {
        bool stayed = false;
        window->RunModal = [&](QDialog& d) {
            auto* e = Open<Frm_X_WanderCH>(d);
            // The focus starts on the other box, so finding it on Text1[0] afterwards proves that
            // the refusal moved it.
            e->Text1[1]->setFocus();
            QTest::keyClicks(e->Text1[1], "438.5");
            QTest::mouseClick(e->CommandOK, Qt::LeftButton);
            // The window's focus, whether or not the offscreen platform made
            // it the active window.
            stayed = d.isVisible() && d.focusWidget() == e->Text1[0];
            // OK left the dialog open, so it is cancelled here; the record must then still be
            // unused.
            QTest::mouseClick(e->CommandCancel, Qt::LeftButton);
            return d.result();
        };
        DoubleClick(19, 2);
        QVERIFY(stayed);
        QCOMPARE(environment->messages.Texts(), std::vector<std::string>{GetLangText(99122)});
        QCOMPARE(cp.RoamChannels[1].Valid, int16_t{0});
    }

    void treeNodeOpensTheFriendsEditor() {
        cp.DigitalContactList[4].Valid = 1;
        cp.DigitalContactList[4].Radio_ID = 77;
        cp.DigitalContactList[4].Name.Set("Pal");
        cp.DigitalContactList[4].Friend = 1;
        // Starts at -1, so a node that opens nothing, or a different dialog, fails the comparison
        // just as a wrong count does.
        int rows = -1;
        window->RunModal = [&](QDialog& d) {
            if (auto* f = qobject_cast<Frm_Friend*>(&d)) rows = f->ListView1->topLevelItemCount();
            return 0;
        };
        // One contact is both valid and marked as a friend, so one row is expected.
        window->tvTreeView_NodeClick("N30");
        QCOMPARE(rows, 1);
    }
};

QTEST_MAIN(ListItemEditorsTest)
#include "list_item_editors_test.moc"
