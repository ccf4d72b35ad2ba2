/*
 * Drives the program's main window as a user would, through tree nodes, menu and toolbar actions,
 * mouse, keyboard and closing, and checks the shown grids, global state and written files. Before
 * a test, a fresh program folder is set up, startup runs and a window is opened in it; afterwards
 * the window goes first, then the globals are reset and the folder is released. Dialogs and
 * message boxes do not block, because the window's dialog hook and the recorded messages stand in
 * for them. Tests that need another edition, language or stored placement write it first, delete
 * the window and start again.
 */
#include "mainwindow/gui/frm_main.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QtTest>
#include <cstdlib>

#include "datamodel/codeplug.h"
#include "datamodel/document_state.h"
#include "datamodel/edition.h"
#include "datamodel/extended_switches.h"
#include "datamodel/lang_text.h"
#include "datamodel/progress.h"
#include "lists/gui/list_grid_view.h"
#include "lists/list_grid.h"
#include "lists/list_state.h"
#include "mainwindow/grid_layout.h"
#include "mainwindow/gui/frm_extended.h"
#include "mainwindow/gui/frm_normal.h"
#include "mainwindow/startup.h"
#include "platform/gui/twips.h"
#include "platform/message_box.h"
#include "support/gui/program_environment.h"
#include "support/temp_folder.h"

using namespace vq;

// Qt Test makes one object and runs the private slots on it, so the members carry over from test
// to test. What init does not set anew or cleanup does not reset leaks into the next one.
class FrmMainTest : public QObject {
    Q_OBJECT
    test::ProgramEnvironment* environment = nullptr;
    // Borrowed, like messages below: both point into environment and dangle once cleanup has
    // deleted it.
    test::TempProgramFolder* folder = nullptr;
    ScopedRecordingMessages* messages = nullptr;
    // Owned by the fixture through a raw pointer. A test that restarts the program must delete the
    // old window itself, since Start overwrites the pointer.
    FrmMain* window = nullptr;
    QStringList modals;

    // Startup comes before the window, which is built from the state startup leaves behind. Files
    // a test wants startup to read must therefore be in the folder before this call.
    void Start() {
        RunStartup();
        window = new FrmMain;
        // A real modal dialog would wait for a user and hang the test. The hook notes the dialog's
        // object name and returns at once with 0, as if it had been closed without OK.
        window->RunModal = [this](QDialog& d) {
            modals << d.objectName();
            return 0;
        };
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    // Finds a node by the key kept in its user data, not by its label, so lookups hold in any
    // language. A null result means the tree has no such node, and the edition and annex tests
    // rely on that.
    QTreeWidgetItem* Node(const QString& key) const {
        for (QTreeWidgetItemIterator it(window->tvTreeView); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString() == key) return *it;
        return nullptr;
    }
    // Takes grid rows counted with the heading as row 0, whereas the model holds data rows alone;
    // hence the minus one. Cell(0, 4001, 0) reads model row 4000.
    QString Cell(int listType, int gridRow, int col) const {
        auto* m = window->Grid(listType)->model();
        return m->data(m->index(gridRow - 1, col)).toString();
    }
    QAction* Button(const char* key) const { return window->tbToolBar->findChild<QAction*>(key); }
    // Hands the event straight to the widget, so the effect is complete when this returns. A delta
    // of 120 is one notch away from the user, -120 one notch towards them.
    static void Wheel(QWidget* target, int delta, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWheelEvent e(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta), Qt::NoButton, mods,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &e);
    }

private slots:
    // The environment must exist before Start, because startup reads and writes files in its
    // folder.
    void init() {
        environment = new test::ProgramEnvironment;
        folder = &environment->folder;
        messages = &environment->messages;
        modals.clear();
        Start();
    }
    void cleanup() {
        // Hiding sends no close event, so a test that changed the document does not run into the
        // save question here.
        if (window) window->hide();
        delete window;
        window = nullptr;
        // These globals outlive the window. They are reset here as well as in some tests, because
        // a failed check returns from the test before its own reset.
        ProgressShown = false;
        ExtendedSwitches.fill(0);
        ContactListPage = 0;
        CurrentListType = 0;
        delete environment;
    }

    void startsWithFactoryDataAndTheChannelGrid() {
        QCOMPARE(window->windowTitle(), QString("VQ_RK8[VQ-RK8:UHF{400 - 480 MHz} VHF{136 - 174 MHz}][File:new.rdt]"));
        QCOMPARE(CurrentListType, int16_t(0));
        QVERIFY(window->Grid(0)->isVisible());
        for (int t = 1; t < kListTypeCount; ++t) QVERIFY(!window->Grid(t)->isVisible());
        QCOMPARE(Cell(0, 1, 0), QString("1"));
        QCOMPARE(Cell(0, 1, 8), QString("Channel 1"));
        QCOMPARE(Cell(0, 2, 8), QString("Channel 2"));
        // Rows 1 to 4000 are the numbered channels, so the first VFO row is 4001.
        QCOMPARE(Cell(0, 4001, 0), QString("VFO A"));
        QCOMPARE(window->Grid(0)->model()->headerData(8, Qt::Horizontal).toString(), QString("Channel Name"));
        QVERIFY(Button("T_Up")->isVisible());
        QVERIFY(Button("T_Down")->isVisible());
        QCOMPARE(Node("NR")->text(0), QString("VQ-RK8"));
        QVERIFY(Node("NR")->isExpanded());
        QVERIFY(Node("N17")->isExpanded());
        QCOMPARE(Node("N19")->parent(), Node("ND"));
        QCOMPARE(window->menuBar()->actions().first()->text(), QString("File"));
        QVERIFY(messages->Messages().empty());
    }

    void gridShapesPerListType() {
        for (int t = 0; t < kListTypeCount; ++t) {
            const GridShape shape = MainGridShape(t);
            // The shape counts the heading row, which the model supplies as header data instead of
            // as a row.
            QCOMPARE(window->Grid(t)->model()->rowCount(), shape.rows - 1);
            QCOMPARE(window->Grid(t)->model()->columnCount(), shape.cols);
        }
        // Hidden columns: width 0 in the table.
        QVERIFY(window->Grid(1)->isColumnHidden(2));
        // This column depends on an extended switch, which is off here; the switch test below
        // turns it on and sees the column appear.
        QVERIFY(window->Grid(5)->isColumnHidden(4));
        QVERIFY(!window->Grid(17)->isColumnHidden(4));
        // The trailing column fills what is left of a grid, less 350 twips, and
        // goes when the other columns are wider than the grid.
        window->resize(TwipsToPixels(12000), TwipsToPixels(8000));
        // The new width arrives through the event loop, so the check is retried instead of made
        // once.
        QTRY_COMPARE(window->Grid(4)->columnWidth(3),
                     window->Grid(4)->width() - window->Grid(4)->FixedColumnsWidth() - TwipsToPixels(350));
        QVERIFY(window->Grid(0)->isColumnHidden(12));
    }

    void menuEntriesByEdition() {
        QVERIFY(!CountryVariant);
        QVERIFY(window->Menu("MnuToolIn")->isVisible());
        QVERIFY(window->Menu("MnuToolMode")->isVisible());
        QVERIFY(!window->Menu("MnuSetLanguage")->isVisible());
        QVERIFY(window->Menu("MnuToolRec")->isVisible());
        QVERIFY(window->Menu("MnuToolAnnex")->isVisible());
        QVERIFY(!window->Menu("MnuHelpAutoTest")->isVisible());
        QVERIFY(window->Menu("MnuViewToolBar")->isChecked());
        QVERIFY(!window->Menu("MnuView5Tone")->isVisible());

        delete window;
        test::WriteFile(folder->File("CountryData.ini"), "Domestic\r\n");
        // The length is passed because the content has zero bytes; built from the literal alone,
        // the string would end after the first byte.
        test::WriteFile(folder->File("Setting.ini"), std::string("\x01\x00\x00\x00\x01\x00\x00\x00", 8));
        Start();
        QVERIFY(CountryVariant);
        QVERIFY(!window->Menu("MnuToolIn")->isVisible());
        QVERIFY(!window->Menu("MnuToolOut")->isVisible());
        QVERIFY(!window->Menu("MnuToolMode")->isVisible());
        QVERIFY(window->Menu("MnuSetLanguage")->isVisible());
        QVERIFY(window->Menu("MnuView5Tone")->isVisible());
        QVERIFY(!window->Menu("MnuView2Tone")->isVisible());
        QVERIFY(window->Menu("MnuViewDTMF")->isVisible());
        QVERIFY(!Node("N17"));
        QVERIFY(!Node("C170"));
        QCOMPARE(window->Grid(17)->model()->rowCount(), 20000);
    }

    void treeSelectsGridsAndPages() {
        window->tvTreeView_NodeClick("N5");
        QCOMPARE(CurrentListType, int16_t(5));
        QVERIFY(window->Grid(5)->isVisible());
        QVERIFY(!window->Grid(0)->isVisible());
        QVERIFY(!Button("T_Up")->isVisible());
        window->tvTreeView_NodeClick("N2");
        QVERIFY(Button("T_Down")->isVisible());

        // Pages hold 20000 entries and indices start at 0, so index 60000 is the first row of page
        // 3 (3 * 20000) and is labelled 60001. The last row of that page is 80000.
        WorkingData().DigitalContactList[60000].Valid = 1;
        WorkingData().DigitalContactList[60000].Name.Set("Entry 60000");
        // The key's digits are the list type, 17, followed by the page, 3.
        window->tvTreeView_NodeClick("C173");
        QCOMPARE(ContactListPage, int16_t(3));
        QCOMPARE(CurrentListType, int16_t(17));
        QVERIFY(window->Grid(17)->isVisible());
        QCOMPARE(Cell(17, 1, 0), QString("60001"));
        QCOMPARE(Cell(17, 1, 3), QString("Entry 60000"));
        QCOMPARE(Cell(17, 20000, 0), QString("80000"));

        // A new language keeps the page and its labels.
        window->Form_ReLoad();
        QCOMPARE(ContactListPage, int16_t(3));
        QVERIFY(window->Grid(17)->isVisible());
        QCOMPARE(Cell(17, 1, 0), QString("60001"));
        QCOMPARE(Cell(17, 1, 3), QString("Entry 60000"));
        WorkingData().DigitalContactList[60000] = {};

        // Neither of these two nodes changes the list type or opens a dialog: the type stays 17,
        // and the list of dialogs below holds the one from N20 alone.
        window->tvTreeView_NodeClick("NR");
        window->tvTreeView_NodeClick("NP");
        QCOMPARE(CurrentListType, int16_t(17));
        window->tvTreeView_NodeClick("N20");
        QCOMPARE(modals, QStringList({"Frm_Normal"}));
    }

    void theKeyboardMovesTheGridAsTheMouseDoes() {
        QTreeWidget* tree = window->tvTreeView;
        tree->setFocus();
        // Starts one node above N2, so that the arrow key, not this call, brings the selection to
        // it.
        tree->setCurrentItem(Node("N0"));
        QTest::keyClick(tree, Qt::Key_Down);
        QCOMPARE(tree->currentItem(), Node("N2"));
        QCOMPARE(CurrentListType, int16_t(2));
        QVERIFY(window->Grid(2)->isVisible());
        QTest::keyClick(tree, Qt::Key_Down);
        QCOMPARE(CurrentListType, int16_t(3));
        QTest::keyClick(tree, Qt::Key_Up);
        QCOMPARE(CurrentListType, int16_t(2));

        // A page of the digital contact list.
        tree->setCurrentItem(Node("C172"));
        QTest::keyClick(tree, Qt::Key_Down);
        QCOMPARE(ContactListPage, int16_t(3));
        QCOMPARE(CurrentListType, int16_t(17));
        QCOMPARE(Cell(17, 1, 0), QString("60001"));

        // A node that opens a window opens it on Enter or Space, not when the
        // arrows pass over it.
        QTreeWidgetItem* basic = Node("N20");
        QVERIFY(basic);
        // Asks the tree for the row just above instead of naming it, so the arrow key lands on N20
        // whatever stands before it.
        tree->setCurrentItem(tree->itemAbove(basic));
        QTest::keyClick(tree, Qt::Key_Down);
        QCOMPARE(tree->currentItem(), basic);
        QVERIFY(modals.isEmpty());
        QTest::keyClick(tree, Qt::Key_Return);
        QTest::keyClick(tree, Qt::Key_Space);
        QCOMPARE(modals, QStringList({"Frm_Normal", "Frm_Normal"}));
        QCOMPARE(CurrentListType, int16_t(17));

        // The mouse, once per click.
        QTreeWidgetItem* contacts = Node("N5");
        // The rectangle used for the click is relative to the viewport. A node scrolled out of
        // sight would give a point outside it, and the click would miss.
        tree->scrollToItem(contacts);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(contacts).center());
        QCOMPARE(CurrentListType, int16_t(5));
        QVERIFY(window->Grid(5)->isVisible());
    }

    void progressWindowKeepsTheTreeAway() {
        // While this flag is set, a click on a node is ignored and the channel grid stays
        // selected.
        ProgressShown = true;
        window->tvTreeView_NodeClick("N5");
        QCOMPARE(CurrentListType, int16_t(0));
        ProgressShown = false;
    }

    void closingWithUnchangedDataWritesSettingsAndPlacement() {
        QVERIFY(QFile::exists(QString::fromStdString(folder->File("Setting.ini"))));
        // Startup leaves the file present but empty. Its eight bytes come with a completed close,
        // which makes the size a sign of whether the window really closed.
        QCOMPARE(test::ReadFile(folder->File("Setting.ini")).size(), size_t(0));
        window->move(TwipsToPixels(1500), TwipsToPixels(750));
        QVERIFY(window->close());
        QVERIFY(messages->Messages().empty());
        QCOMPARE(test::ReadFile(folder->File("Setting.ini")), std::string(8, '\0'));
        QSettings store("VQ_RK8", "VQ_RK8");
        store.beginGroup("Settings");
        QVERIFY(store.contains("MainLeft"));
        QVERIFY(store.value("MainWidth").toInt() > 0);
        const int left = store.value("MainLeft").toInt();

        // The next start takes the placement back.
        delete window;
        Start();
        // The stored position is a whole number of twips, so the window's pixel position is
        // converted and rounded the same way before comparing.
        QCOMPARE(int(std::lround(PixelsToTwips(window->x()))), left);
    }

    void theFirstWindowFitsTheAvailableAreaAndAKeptPlaceOffScreenComesBack() {
        delete window;
        window = nullptr;
        // The hook is static and outlives the window, so the real one is kept and put back at the
        // end for the tests that follow.
        const auto screens = FrmMain::AvailableScreenAreas;
        // A screen whose panels leave this area free.
        const QRect area(40, 30, 700, 500);
        FrmMain::AvailableScreenAreas = [area] { return QList<QRect>{area}; };
        Start();
        // With no placement kept, the window including its frame fills the free area exactly.
        QCOMPARE(window->frameGeometry(), area);

        // Kept far off the screen (a screen that is gone): back onto this one.
        QSettings store("VQ_RK8", "VQ_RK8");
        store.beginGroup("Settings");
        // The size is cut to whole pixels and stored as the twips of those pixels, so the restored
        // width can be compared exactly. It is smaller than the area, so bringing the window back
        // needs a move, not a resize.
        const double width = TwipsToPixels(5000), height = TwipsToPixels(4000);
        for (auto [key, value] : {std::pair{"MainLeft", 90000.0},
                                  {"MainTop", -60000.0},
                                  {"MainWidth", PixelsToTwips(int(width))},
                                  {"MainHeight", PixelsToTwips(int(height))}})
            store.setValue(key, QString::number(std::lround(value)));
        // Writes the values out before the new window looks them up.
        store.sync();
        delete window;
        window = nullptr;
        Start();
        const QRect frame = window->frameGeometry();
        // The whole frame must lie inside the area, title bar included, or the user could not drag
        // the window.
        QVERIFY2(
            area.contains(frame),
            qPrintable(QString("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
        QCOMPARE(window->width(), int(width));
        FrmMain::AvailableScreenAreas = screens;
    }

    void closingWithChangedDataAsksFirst() {
        WorkingData().Channels[0].Name.Set("Changed");
        // Answers are queued before the call that asks, since the message boxes take them in order
        // while close() is still running.
        messages->QueueAnswer(MsgResult::Cancel);
        QVERIFY(!window->close());
        QVERIFY(window->isVisible());
        QCOMPARE(messages->Messages().size(), size_t(1));
        QCOMPARE(messages->Messages()[0].text, GetLangText(9001, "MSG"));
        QCOMPARE(messages->Messages()[0].buttons, MsgButtons::YesNoCancel);
        QCOMPARE(test::ReadFile(folder->File("Setting.ini")).size(), size_t(0));

        // Yes, but the save fails: the window stays.
        IsUntitled = false;
        DataFilePath = folder->File("no such folder/x.rdt");
        messages->Clear();
        // Yes answers the save question, Ok the failure message that follows. That second message
        // names the file without its folder.
        messages->QueueAnswer(MsgResult::Yes);
        messages->QueueAnswer(MsgResult::Ok);
        QVERIFY(!window->close());
        QVERIFY(window->isVisible());
        QVERIFY(messages->Messages().size() >= 3);
        QCOMPARE(messages->Messages()[1].text, "\"x.rdt\"" + GetLangText(99114));

        // Yes on an untitled document whose save dialog is cancelled: stays.
        IsUntitled = true;
        // An empty name stands for a cancelled dialog. The save then counts as not done, and the
        // close is refused.
        window->ChooseSaveFile = [](const QString&) { return QString(); };
        messages->Clear();
        messages->QueueAnswer(MsgResult::Yes);
        QVERIFY(!window->close());

        // Yes with a good name: saved, then closed.
        window->ChooseSaveFile = [this](const QString&) { return QString::fromStdString(folder->File("saved.rdt")); };
        messages->Clear();
        messages->QueueAnswer(MsgResult::Yes);
        QVERIFY(window->close());
        QVERIFY(QFile::exists(QString::fromStdString(folder->File("saved.rdt"))));
        // Saving under a chosen name also makes it the document's path.
        QCOMPARE(DataFilePath, folder->File("saved.rdt"));
        QCOMPARE(test::ReadFile(folder->File("Setting.ini")).size(), size_t(8));
    }

    void closingWithChangedDataAndNoDiscardsThem() {
        WorkingData().Channels[0].Name.Set("Changed");
        // No drops the changes: the question is the one message, and the window closes.
        messages->QueueAnswer(MsgResult::No);
        QVERIFY(window->close());
        QCOMPARE(messages->Messages().size(), size_t(1));
    }

    void splitterStaysInsideItsLimits() {
        window->resize(TwipsToPixels(15000), TwipsToPixels(9000));
        const double width = PixelsToTwips(window->centralWidget()->width());
        window->imgSplitter_MouseDown(0, 0);
        QVERIFY(window->picSplitter->isVisible());
        // Far beyond both edges, to reach the limits whatever the window's width. While dragging,
        // the bar stops at 30 twips on the left and at half the width on the right.
        window->imgSplitter_MouseMove(-100000, 0);
        QCOMPARE(window->picSplitter->x(), TwipsToPixels(30));
        window->imgSplitter_MouseMove(100000, 0);
        QCOMPARE(window->picSplitter->x(), TwipsToPixels(width / 2));
        window->imgSplitter_MouseUp(0, 0);
        QVERIFY(!window->picSplitter->isVisible());
        // The final position is read back from the bar, which sits on a whole pixel. The expected
        // value takes the same trip through pixels, with less than one twip allowed for rounding.
        QVERIFY(std::abs(window->SplitterLeft() - PixelsToTwips(TwipsToPixels(width / 2))) < 1);
        QCOMPARE(window->tvTreeView->width(), TwipsToPixels(window->SplitterLeft()));
        QCOMPARE(window->Grid(0)->x(), TwipsToPixels(window->SplitterLeft() + 40));

        // SizeControls corrects its argument in place and has a wider right limit than dragging:
        // 1e9 becomes the width less 30, not half the width, and -5 becomes 30.
        double x = 1e9;
        window->SizeControls(x);
        QCOMPARE(x, width - 30);
        x = -5;
        window->SizeControls(x);
        QCOMPARE(x, 30.0);
        // Moving the mouse without a press does nothing.
        window->imgSplitter_MouseMove(500, 0);
        QVERIFY(!window->picSplitter->isVisible());
    }

    void toolBarAndStatusBarSwitches() {
        const int before = window->tvTreeView->height();
        window->Menu("MnuViewToolBar")->trigger();
        QVERIFY(!window->tbToolBar->isVisible());
        QVERIFY(!window->Menu("MnuViewToolBar")->isChecked());
        // The freed height reaches the tree with a later layout pass, hence the retry. The grid
        // follows, 30 twips shorter than the tree.
        QTRY_VERIFY(window->tvTreeView->height() > before);
        QCOMPARE(window->Grid(0)->height(), window->tvTreeView->height() - TwipsToPixels(30));
        window->Menu("MnuViewStatusBar")->trigger();
        QVERIFY(!window->statusBar()->isVisible());
        window->Menu("MnuViewToolBar")->trigger();
        QVERIFY(window->tbToolBar->isVisible());
    }

    void wheelNotchMovesOneRow() {
        ListGridView* g = window->Grid(0);
        g->setFocus();
        // From row 5, one notch down gives 6 and two notches up give 4. After a notch with Ctrl
        // held and a single event of -240 the row is still 4.
        g->SetCurrentGridRow(5);
        Wheel(g->viewport(), -120);
        QCOMPARE(g->CurrentGridRow(), 6);
        Wheel(g->viewport(), 120);
        Wheel(g->viewport(), 120);
        QCOMPARE(g->CurrentGridRow(), 4);
        Wheel(g->viewport(), 120, Qt::ControlModifier);
        Wheel(g->viewport(), -240);
        QCOMPARE(g->CurrentGridRow(), 4);
        // Row 1 is the first data row, and a notch up must not move onto the heading.
        g->SetCurrentGridRow(1);
        Wheel(g->viewport(), 120);
        QCOMPARE(g->CurrentGridRow(), 1);
    }

    void extendedAndAnnexSwitchCommands() {
        // Plays the user's part inside the dialog without showing it: the cast tells which dialog
        // was opened, and its OK handler is called directly.
        window->RunModal = [](QDialog& d) {
            if (auto* ext = qobject_cast<Frm_Extended*>(&d)) {
                ext->Check1[0]->setChecked(true);
                ext->CommandOK_Click();
            } else if (auto* annex = qobject_cast<Frm_Annex*>(&d)) {
                ExtendedSwitches[8] = 1;  // the APRS box is never shown
                annex->CommandOK_Click();
            }
            return 0;
        };
        window->Menu("MnuToolExtended")->trigger();
        QCOMPARE(ExtendedSwitches[0], uint8_t(1));
        // The grid keeps the column's width in twips. Going from zero to 3500 is what makes the
        // column visible in the table.
        QCOMPARE(MainGrid(5).ColWidth(4), 3500);
        QVERIFY(!window->Grid(5)->isColumnHidden(4));
        QCOMPARE(test::ReadFile(folder->File("Init.EXT")).size(), size_t(100));

        QVERIFY(!Node("N29"));
        window->Menu("MnuToolAnnex")->trigger();
        // The flag tells the window that the annex dialog ended with OK, and the tree is then
        // rebuilt with N29.
        QVERIFY(AnnexSaved);
        QVERIFY(Node("N29"));

        // Closed without OK: the tree stays as it is.
        window->RunModal = [](QDialog&) { return 0; };
        // The switch is off now, yet N29 must remain, because a dialog left without OK does not
        // rebuild the tree. The flag must also have dropped back to false from the earlier OK.
        ExtendedSwitches[8] = 0;
        window->Menu("MnuToolAnnex")->trigger();
        QVERIFY(!AnnexSaved);
        QVERIFY(Node("N29"));
    }

    // Every button of the toolbar says what it is, in every language.
    void everyToolBarButtonHasATip() {
        struct Case {
            const char* locale;
            const char* edition;
            QString portTip;
        };
        // The expected port tip differs in the three cases, which proves that the language really
        // changed before the other tips are checked for being present.
        const Case cases[] = {{"0409", "Soft_English", "Com Port"},
                              {"0804", "Domestic", QString::fromUtf8("通讯端口")},
                              {"0404", "Soft_English", QString::fromUtf8("通訊埠")}};
        for (const Case& c : cases) {
            delete window;
            window = nullptr;
            // Locale and edition are set before Start because the language is settled during
            // startup.
            setenv(kLocaleVariable, c.locale, 1);
            test::WriteFile(folder->File("CountryData.ini"), std::string(c.edition) + "\r\n");
            Start();
            QCOMPARE(Button("TCommPort")->toolTip(), c.portTip);
            for (QAction* a : window->tbToolBar->actions())
                if (!a->isSeparator()) QVERIFY2(!a->toolTip().isEmpty(), qPrintable(a->objectName() + " " + c.locale));
        }
    }

    void aboutAndModelCommands() {
        window->Menu("MnuHelpAbout")->trigger();
        Button("TAbout")->trigger();
        window->Menu("MnuModelInfo")->trigger();
        window->Menu("MnuSetCom")->trigger();
        Button("TCommPort")->trigger();
        window->Menu("MnuHelpAutoTest")->trigger();
        window->Menu("MnuToolBootImage")->trigger();
        // Order and repeats matter: the About and port dialogs appear twice because a menu entry
        // and a toolbar button both open them.
        QCOMPARE(modals, QStringList({"frmAbout", "frmAbout", "FrmModel", "FrmComSet", "FrmComSet", "Frm_AutoTest",
                                      "Frm_Pic"}));
    }
};

// Supplies main with a QApplication and runs init and cleanup around each test slot. The class is
// declared in a source file, so its moc output has to be included after it.
QTEST_MAIN(FrmMainTest)
#include "frm_main_test.moc"
