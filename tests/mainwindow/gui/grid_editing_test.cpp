// Editing the lists from the main window's grids: the pop-up menu, the keys,
// the row moves and the editors opened from a row, through the real window.
#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QToolBar>
#include <QtTest>

#include "datamodel/codeplug.h"
#include "datamodel/lang_text.h"
#include "lists/gui/list_grid_view.h"
#include "lists/list_edit.h"
#include "lists/list_grid.h"
#include "lists/list_selection.h"
#include "lists/list_state.h"
#include "mainwindow/gui/frm_main.h"
#include "mainwindow/startup.h"
#include "platform/message_box.h"
#include "support/clear_lists.h"
#include "support/gui/program_environment.h"

using namespace vq;

// Each test gets a window of its own from init, writes records straight into the working data,
// acts on the visible grid, and then checks both sides: the record in the data and the text in the
// grid. Grid rows count from 1, while record arrays and model rows count from 0, so grid row 3 is
// Channels[2].
class GridEditingTest : public QObject {
    Q_OBJECT
    test::ProgramEnvironment* environment = nullptr;
    FrmMain* window = nullptr;
    // Bound once, when the test object is built, so every test works on the same global data; init
    // clears its lists before each test.
    Codeplug& cp = WorkingData();

    // Reads the grid's stored text by list, not the widget on screen, so a list that is not being
    // shown can be checked too. The row counts from 1 and the column from 0.
    QString Cell(int listType, int gridRow, int col) const {
        return QString::fromStdString(MainGrid(listType).Text(gridRow, col));
    }
    // Follows CurrentListType: after Show(2) the helpers below act on the zone grid, so a test
    // must call Show before it selects rows or sends keys to another list.
    ListGridView* Shown() const { return window->Grid(CurrentListType); }
    QMenu* PopUp() const { return window->findChild<QMenu*>("MnuListEdit"); }
    // The entries the pop-up offers, in menu order.
    QString Offered() const {
        QStringList on;
        // Dropping the five characters of "MnuLE" leaves the bare word, so an enabled MnuLECopy
        // reads as "Copy". With nothing enabled the result is an empty string.
        for (const char* name : {"MnuLECopy", "MnuLECut", "MnuLEPaste", "MnuLEInsert", "MnuLEDelete"})
            if (window->Menu(name)->isEnabled()) on << QString(name).mid(5);
        return on.join(' ');
    }
    // Gives the point in viewport coordinates for the mouse calls. The scroll must come first: the
    // rectangle of a row outside the view would put the click where no cell is.
    QPoint CellCentre(int gridRow, int col) const {
        ListGridView* g = Shown();
        g->scrollTo(g->model()->index(gridRow - 1, col));
        return g->visualRect(g->model()->index(gridRow - 1, col)).center();
    }
    // Makes the row current through column 1; the operations and row moves that follow act on this
    // row.
    void Select(int gridRow) {
        Shown()->setFocus();
        Shown()->setCurrentIndex(Shown()->model()->index(gridRow - 1, 1));
    }
    void Key(int key, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(Shown(), static_cast<Qt::Key>(key), m);
    }
    // Writes the record only. The grid keeps its old text until ShowListByData refills it or an
    // operation repaints it, and some tests depend on that gap.
    ChannelRecord& Channel(int number, const char* name) {
        ChannelRecord& c = cp.Channels[static_cast<size_t>(number - 1)];
        c.Valid = 1;
        c.RX_Fre = 430;
        c.Name.Set(name);
        return c;
    }
    // Refills the grids from the data before switching lists, so records written just before the
    // call are visible. The node name is "N" and the list type: 2 gives "N2".
    void Show(int listType) {
        window->ShowListByData();
        window->tvTreeView_NodeClick(QString("N%1").arg(listType));
    }

private slots:
    void init() {
        environment = new test::ProgramEnvironment;
        RunStartup();
        window = new FrmMain;
        // Any dialog would wait for a user; answering 0 at once keeps the tests running.
        window->RunModal = [](QDialog&) { return 0; };
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        test::ClearLists(cp);
        // Every slot gets its own position as ID, slot 0 holding 1. The row-move test relies on
        // this to show that IDs stay with the slot when the records swap.
        for (int n = 1; n <= kChannelCount; ++n) cp.Channels[static_cast<size_t>(n - 1)].ID = static_cast<int16_t>(n);
        for (int n = 1; n <= kZoneCount; ++n) cp.Zones[static_cast<size_t>(n - 1)].ID = static_cast<int16_t>(n);
        ListClipboardFlags.fill(0);
        Show(0);
    }
    // The clipboard, its flags and the selection are globals that outlive the window, so a row
    // copied in one test would otherwise enable Paste in the next.
    void cleanup() {
        window->hide();
        delete window;
        window = nullptr;
        ListClipboardFlags.fill(0);
        ListClipboard = {};
        ResetListSelection();
        delete environment;
    }

    void thePopUpOpensOnARowOnly() {
        Channel(3, "Three");
        // The header's viewport takes a click of its own, and a right click there must not open
        // the row menu.
        QTest::mouseClick(Shown()->horizontalHeader()->viewport(), Qt::RightButton, {}, QPoint(20, 5));
        QVERIFY(!PopUp()->isVisible());

        // A press without a release is enough: the menu has to be up, and the current cell moved,
        // as soon as the button goes down.
        QTest::mousePress(Shown()->viewport(), Qt::RightButton, {}, CellCentre(3, 2));
        QVERIFY(PopUp()->isVisible());
        QCOMPARE(Shown()->CurrentGridRow(), 3);
        QCOMPARE(Shown()->CurrentGridCol(), 2);
        // Paste is missing because init set the clipboard flags to 0. After the cut below, the
        // same menu offers it.
        QCOMPARE(Offered(), QString("Copy Cut Insert Delete"));
        PopUp()->hide();

        // An entry works on the row the pop-up was opened on.
        window->Menu("MnuLECut")->trigger();
        QCOMPARE(cp.Channels[2].Valid, int16_t(0));
        QCOMPARE(Cell(0, 3, 8), QString());
        // Row 6 holds no channel, so Cut and Delete drop out, while the filled clipboard adds
        // Paste. The press also makes row 6 the target of the paste.
        QTest::mousePress(Shown()->viewport(), Qt::RightButton, {}, CellCentre(6, 1));
        QCOMPARE(Offered(), QString("Copy Paste Insert"));
        PopUp()->hide();
        window->Menu("MnuLEPaste")->trigger();
        QCOMPARE(Cell(0, 6, 8), QString("Three"));
    }

    void theEntriesFollowTheListAndTheRow() {
        Channel(1, "One");
        // Channel 4000 is the last row that takes part in editing: row 3999 still offers Insert,
        // 4000 does not, and 4001 offers Copy alone although its record is valid.
        Channel(4000, "Last");
        Channel(4001, "VFO A");
        cp.RadioIds[0].Valid = 1;
        cp.AddressBook[0].Valid = 1;
        cp.Contacts[0].Valid = 1;
        cp.Contacts[0].Call_Type = 1;  // the only group call
        cp.Contacts[1].Valid = 1;
        // On page 1 the first row stands for index 20000, so the record set on the next line is
        // what makes row 1 of list 17 deletable; row 2 is index 20001 and empty.
        ContactListPage = 1;
        cp.DigitalContactList[20000].Valid = 1;
        cp.Zones[0].Valid = 1;
        cp.FmChannels[100].Valid = 1;
        // With every flag set, a missing Paste in the table comes from the list or the row, not
        // from an empty clipboard.
        ListClipboardFlags.fill(-1);
        struct Case {
            int listType, row;
            const char* offered;
        };
        const Case cases[] = {
            {0, 2, "Copy Paste Insert"},
            {0, 1, "Copy Cut Paste Insert Delete"},
            {0, 3999, "Copy Paste Insert"},
            {0, 4000, "Copy Cut Paste Delete"},
            {0, 4001, "Copy"},
            {0, 4002, "Copy"},
            {1, 1, "Delete"},
            {1, 2, ""},
            {4, 1, "Delete"},
            {5, 1, ""},  // the last group-call contact
            {5, 2, "Delete"},
            {17, 1, "Delete"},
            {17, 2, ""},
            {2, 1, "Copy Cut Paste Delete"},
            {2, 2, "Copy Paste"},
            {13, 101, "Copy"},
            {16, 1, ""},
            {18, 1, ""},
            {19, 1, ""},
        };
        // The menu is updated directly instead of opened, so lists that are not on display are
        // covered. The failure text names list, row and the entries found.
        for (const Case& c : cases) {
            window->UpdateListEditMenu(c.listType, c.row);
            QVERIFY2(Offered() == c.offered,
                     qPrintable(QString("%1/%2: %3").arg(c.listType).arg(c.row).arg(Offered())));
        }
        // Paste follows the list's own flag; the message lists share theirs.
        ListClipboardFlags.fill(0);
        window->UpdateListEditMenu(2, 1);
        QCOMPARE(Offered(), QString("Copy Cut Delete"));
        // The flag is set for list 10 but the menu is asked for list 12: Paste appears only if the
        // message lists look at one common flag.
        ListClipboardFlags[10] = -1;
        cp.PresetMessages[0].Valid = 1;
        window->UpdateListEditMenu(12, 1);
        QCOMPARE(Offered(), QString("Copy Cut Paste Delete"));
    }

    void keysRunTheirOperationOnce() {
        Channel(1, "One");
        Channel(2, "Two");
        Channel(3, "Three");
        Channel(5, "Five");
        // Entries enabled as a pop-up left them: their shortcuts must not
        // run a command the grid runs too.
        window->UpdateListEditMenu(0, 1);
        Select(1);
        // Insert at row 1 moves every channel down one, and the gap at row 4 does not absorb the
        // shift: Three goes from 3 to 4 and Five from 5 to 6. Run twice, it would leave One in row
        // 3.
        Key(Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(Cell(0, 2, 8), QString("One"));
        QCOMPARE(Cell(0, 1, 8), QString());
        QCOMPARE(Cell(0, 4, 8), QString("Three"));
        QCOMPARE(Cell(0, 6, 8), QString("Five"));

        Select(2);
        Key(Qt::Key_X, Qt::ControlModifier);  // twice would copy the freed row
        QCOMPARE(Cell(0, 2, 8), QString());
        // Pasting into a free row reveals what the clipboard holds: One, which the insert had
        // moved to row 2 before the cut.
        Select(9);
        Key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Cell(0, 9, 8), QString("One"));

        Select(3);
        Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);  // not Ctrl alone: nothing
        Key(Qt::Key_Delete, Qt::ControlModifier);                 // nothing either
        QCOMPARE(Cell(0, 3, 8), QString("Two"));
        // Row 9 already carries the name One, so this second paste arrives as One1. Had
        // Ctrl+Shift+C copied row 3, the name would come from Two.
        Select(10);
        Key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Cell(0, 10, 8), QString("One1"));  // the clipboard still holds channel 1
        Select(3);
        // Delete works with Shift held but not with Ctrl, as the unchanged row 3 above showed.
        Key(Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(Cell(0, 3, 8), QString());
        QCOMPARE(cp.Channels[2].Valid, int16_t(0));
        // Keys act whatever the pop-up offers: Ctrl+X cuts a radio ID.
        cp.RadioIds[0].Valid = 1;
        // For a valid radio ID the pop-up offers Delete alone, so this cut can only have come
        // through the grid's own key handling.
        Show(1);
        Select(1);
        Key(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(cp.RadioIds[0].Valid, int16_t(0));
        QCOMPARE(ListClipboardFlags[1], int16_t(-1));
        QVERIFY(environment->messages.Messages().empty());
    }

    void aRefusedInsertSaysWhyAndMovesNothing() {
        Channel(1, "One");
        // Insert pushes the later channels down by one, and with channel 4000 in use the last one
        // has nowhere to go. The whole operation is refused: slot 2 stays empty, so no partial
        // shift took place.
        Channel(4000, "Last");
        window->ShowListByData();
        Select(1);
        Key(Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(environment->messages.Texts(), std::vector<std::string>{GetLangText(98140)});
        QCOMPARE(Cell(0, 1, 8), QString("One"));
        QCOMPARE(cp.Channels[1].Valid, int16_t(0));
        QCOMPARE(cp.Channels[3999].Name.Str(), std::string("Last"));
    }

    void aDeletedChannelLeavesItsZoneThroughTheGridRefill() {
        Channel(5, "Five");
        ZoneRecord& z = cp.Zones[0];
        z.Valid = 1;
        z.Member_Count = 1;
        // Members hold channel indexes from 0, so 4 means channel 5. It is the zone's sole member,
        // and deleting it empties the zone, which then stops being valid.
        z.Members[0] = 4;
        z.Name.Set("Only");
        Show(2);
        QCOMPARE(Cell(2, 1, 3), QString("Only"));
        Show(0);
        Select(5);
        Key(Qt::Key_Delete);
        QCOMPARE(z.Valid, int16_t(0));
        // Read while the channel grid is still showing: the delete itself must have refilled the
        // zone grid, as the test does not call Show(2) again.
        QCOMPARE(Cell(2, 1, 3), QString());
    }

    void rowMovesSwapChannelsAndZonesWithTheirReferences() {
        Channel(1, "One");
        Channel(2, "Two");
        Channel(4000, "Last");
        ZoneRecord& z = cp.Zones[0];
        z.Valid = 1;
        z.Member_Count = 2;
        z.Members[0] = 0;
        // The zone points at both ends of the channel range, indexes 0 and 3999, so both moves
        // below have a reference to carry along.
        z.Members[1] = 3999;
        window->ShowListByData();

        Select(1);
        // Row 1 has nothing above it, so the move must leave the data as it is.
        window->MoveRowUp();
        QCOMPARE(Cell(0, 1, 8), QString("One"));
        QAction* down = window->tbToolBar->findChild<QAction*>("T_Down");
        QVERIFY(down->isEnabled());
        down->trigger();
        QCOMPARE(Cell(0, 1, 8), QString("Two"));
        QCOMPARE(Cell(0, 2, 8), QString("One"));
        QCOMPARE(Cell(0, 1, 0), QString("1"));  // the numbers stay
        QCOMPARE(cp.Channels[1].ID, int16_t(2));
        // One went from index 0 to index 1, and the zone's member followed it; without that update
        // the zone would now contain Two.
        QCOMPARE(z.Members[0], int16_t(1));
        QCOMPARE(Shown()->CurrentGridRow(), 2);
        // Model row 1 is grid row 2. Column 12 lies far from the cell that was selected, so this
        // shows the whole moved row is selected.
        QVERIFY(Shown()->selectionModel()->isSelected(Shown()->model()->index(1, 12)));

        Select(4000);
        // Row 4001 exists but lies outside the movable range, so channel 4000 must not swap with
        // it.
        window->MoveRowDown();
        QCOMPARE(Cell(0, 4000, 8), QString("Last"));
        QCOMPARE(Shown()->CurrentGridRow(), 4000);
        window->tbToolBar->findChild<QAction*>("T_Up")->trigger();
        QCOMPARE(Cell(0, 3999, 8), QString("Last"));
        QCOMPARE(z.Members[1], int16_t(3998));
        QVERIFY(Shown()->IsRowVisible(3999));

        // Far from the visible rows the moved row is scrolled to the middle.
        Select(3999);
        // Scrolls away without changing the current row, which stays at 3999; the move then has to
        // bring row 3998 back into view.
        Shown()->SetTopRow(1);
        window->MoveRowUp();
        QCOMPARE(Shown()->CurrentGridRow(), 3998);
        QVERIFY(Shown()->IsRowVisible(3998));

        cp.Zones[249].Valid = 1;
        cp.Zones[249].Name.Set("Z250");
        Show(2);
        Select(250);
        // Row 250 is the last zone, so moving down changes nothing; the move up after it swaps the
        // records and leaves ID 249 in slot 248.
        window->MoveRowDown();
        QCOMPARE(Cell(2, 250, 3), QString("Z250"));
        QCOMPARE(Shown()->CurrentGridRow(), 250);
        window->MoveRowUp();
        QCOMPARE(Cell(2, 249, 3), QString("Z250"));
        QCOMPARE(cp.Zones[248].ID, int16_t(249));
    }

    void aRowOpensItsEditorAndIsRepaintedAfterwards() {
        Channel(5, "Five");
        window->ShowListByData();
        QList<int> opened;
        // This editor changes the data and leaves the grid alone, so "Edited" can reach the cell
        // only through the repaint that follows the editor. The row it receives counts from 1.
        window->SetListEditor(0, [&](FrmMain& main, int32_t row) {
            QCOMPARE(&main, window);
            opened << row;
            cp.Channels[static_cast<size_t>(row - 1)].Name.Set("Edited");
        });
        QTest::mouseDClick(Shown()->viewport(), Qt::LeftButton, {}, CellCentre(5, 3));
        QCOMPARE(opened, QList<int>{5});
        QCOMPARE(CurrentRowByList[0], 5);
        QCOMPARE(CurrentColByList[0], 3);
        QCOMPARE(Cell(0, 5, 8), QString("Edited"));

        Select(7);
        // Written after the last refill, so the grid has not yet shown this channel when Return
        // opens the editor on row 7.
        Channel(7, "Seven");
        Key(Qt::Key_Return);
        QCOMPARE(opened, (QList<int>{5, 7}));
        QCOMPARE(Cell(0, 7, 8), QString("Edited"));

        // A list without an editor only repaints the row.
        window->SetListEditor(2, {});
        cp.Zones[1].Valid = 1;
        cp.Zones[1].Name.Set("Behind");
        Show(2);
        // The grid was filled with "Behind"; the new name shows up only if the double-click
        // repaints the row with no editor to call.
        cp.Zones[1].Name.Set("Changed");
        QTest::mouseDClick(Shown()->viewport(), Qt::LeftButton, {}, CellCentre(2, 3));
        QCOMPARE(Cell(2, 2, 3), QString("Changed"));
        QCOMPARE(opened.size(), 2);
    }
};

// The macro supplies main and the application object. The moc include after it is needed because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(GridEditingTest)
#include "grid_editing_test.moc"
