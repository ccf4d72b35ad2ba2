// The two-tone editor's window on real events: clicks and Enter move the
// in-cell editors over both grids, OK commits the editor still open, Cancel
// leaves both blocks as they were.
#include "signalling/gui/frm_2tone.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include "datamodel/codeplug.h"
#include "datamodel/defaults.h"
#include "datamodel/lang_text.h"
#include "lists/gui/list_grid_view.h"
#include "platform/codepage.h"
#include "support/clear_lists.h"
#include "support/gui/program_environment.h"

using namespace vq;

// Runs the two-tone window with real mouse and key events and compares both the grid cells and the
// codeplug behind them. Each test starts from cleared lists and default two-tone settings, changes
// the entries it needs in the working data, and only then builds the window. MSHFlexGrid1 holds
// the codes and opens its editors on a single click; MSHFlexGrid2, on tab index 2, holds the
// decode entries and is opened here by double click. Edits show in the grid at once but reach the
// working data only through OK.
class Frm2ToneTest : public QObject {
    Q_OBJECT
    test::ProgramEnvironment* environment = nullptr;
    Codeplug& cp = WorkingData();

    static void Show(QDialog& d) {
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
    }
    static QPoint CellCentre(ListGridView* g, int row, int col) {
        // Rows are counted from 1 here, as the numbers in column 0 are, while the model counts
        // from 0. Row 5 of the grid is therefore model row 4 and Tone_Codes[4]. Columns are the
        // same in both.
        return g->visualRect(g->GridModel()->index(row - 1, col)).center();
    }
    static void Click(ListGridView* g, int row, int col) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, CellCentre(g, row, col));
    }
    static void DoubleClick(ListGridView* g, int row, int col) {
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, CellCentre(g, row, col));
    }
    // The editor lies over the cell and has the focus.
    static bool Over(QWidget* editor, ListGridView* g, int row, int col) {
        // visualRect gives viewport coordinates, but an editor's geometry is relative to its
        // parent, so the point has to be mapped before the two can be compared.
        const QPoint centre = g->viewport()->mapTo(editor->parentWidget(), CellCentre(g, row, col));
        return editor->isVisible() && editor->geometry().contains(centre) && editor->hasFocus();
    }
    // Key presses of any characters (keyClicks takes ASCII only).
    static void Type(QWidget* w, const QString& text) {
        for (QChar c : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    static QString Cell(ListGridView* g, int row, int col) {
        return g->GridModel()->data(g->GridModel()->index(row - 1, col), Qt::DisplayRole).toString();
    }

private slots:
    void init() {
        environment = new test::ProgramEnvironment;
        test::ClearLists(cp);
        InitTwoToneList(cp.RadioSettings.TwoTone, cp.TwoToneDecodes);
    }
    void cleanup() {
        // The lists are emptied while the environment still exists, so the next test finds nothing
        // left over.
        test::ClearLists(cp);
        delete environment;
    }

    void codeGridEditorsFollowClicksAndEnter() {
        Frm2Tone dlg;
        Show(dlg);
        QCOMPARE(dlg.windowTitle(), QString::fromStdString(GetLangText(60051, "OPTION")));
        QVERIFY(!dlg.SSTab1->isTabEnabled(1));
        ListGridView* g = dlg.MSHFlexGrid1;
        QCOMPARE(Cell(g, 24, 0), QString("24"));

        Click(g, 5, 2);  // a code not in use opens at tone A
        QCOMPARE(g->CurrentGridCol(), 1);
        QVERIFY(Over(dlg.Text1, g, 5, 1));
        // The "x" is refused as it is typed, so five key presses leave four digits.
        QTest::keyClicks(dlg.Text1, "1x000");
        QCOMPARE(dlg.Text1->text(), QString("1000"));
        QTest::keyClick(dlg.Text1, Qt::Key_Return);
        QVERIFY(Over(dlg.Text1, g, 5, 2));
        QCOMPARE(Cell(g, 5, 1), QString("1000.0"));
        // Zero is below the lowest tone, so Enter stores the limit: the cell shows 288.0 and OK
        // later writes 288.0 as Tone_B.
        QTest::keyClicks(dlg.Text1, "0");
        QTest::keyClick(dlg.Text1, Qt::Key_Return);
        QVERIFY(Over(dlg.Text3, g, 5, 3));
        QCOMPARE(Cell(g, 5, 2), QString("288.0"));
        // "~" and "\" are dropped, which leaves the nine letters "NorthGate". The box holds eight,
        // so the cell ends up with "NorthGat".
        QTest::keyClicks(dlg.Text3, "North~\\Gate");
        QTest::keyClick(dlg.Text3, Qt::Key_Return);
        QVERIFY(Over(dlg.Text1, g, 6, 1));
        QCOMPARE(Cell(g, 5, 3), QString("NorthGat"));

        // The name editor still open at OK is stored too.
        Click(g, 5, 3);
        QVERIFY(Over(dlg.Text3, g, 5, 3));
        // Without selecting first, the typed letters would meet a box already full with eight
        // characters.
        dlg.Text3->selectAll();
        QTest::keyClicks(dlg.Text3, "South");
        QSignalSpy finished(&dlg, &QDialog::finished);
        QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
        const TwoToneCode& c = cp.RadioSettings.TwoTone.Tone_Codes[4];
        QCOMPARE(c.Valid, int16_t(1));
        QCOMPARE(c.Tone_A, 1000.0);
        QCOMPARE(c.Tone_B, 288.0);
        QCOMPARE(QString::fromStdString(c.Name.Str()), QString("South"));
    }
    // The radio takes the names one byte per character in the system code
    // page: a character that takes two there (every Chinese one, and "é" in
    // GBK) never enters either name box, typed or pasted.
    void nameBoxesTakeOnlyCharactersOfOneByte() {
        // One round: the system code page, the text offered to the box, and what must remain of
        // it.
        struct Case {
            CodePage system;
            QString typed;
            QString kept;
        };
        // The same "é" is lost under GBK and kept under Windows-1252, where it is one byte. The
        // space before "Ab" survives in the first case because it is a single byte too.
        const Case cases[] = {
            {CodePage::Gbk, QString::fromUtf8("张三 Ab"), " Ab"},
            {CodePage::Gbk, QString::fromUtf8("Café"), "Caf"},
            {CodePage::Big5, QString::fromUtf8("約翰‧Jo"), "Jo"},
            {CodePage::Windows1252, QString::fromUtf8("Café 张"), QString::fromUtf8("Café ")},
        };
        TwoToneCode& code = cp.RadioSettings.TwoTone.Tone_Codes[0];
        // Both first entries must be in use: in a row not in use the click would open tone A
        // instead of the name.
        code.Valid = 1;
        code.Tone_A = 1000;
        code.Tone_B = 288;
        cp.TwoToneDecodes[0].Valid = 1;
        cp.TwoToneDecodes[0].Tone_A = 700;
        for (const Case& c : cases) {
            SetSystemCodePage(c.system);
            Frm2Tone dlg;
            Show(dlg);
            Click(dlg.MSHFlexGrid1, 1, 3);
            QVERIFY(Over(dlg.Text3, dlg.MSHFlexGrid1, 1, 3));
            Type(dlg.Text3, c.typed);
            QCOMPARE(dlg.Text3->text(), c.kept);
            dlg.Text3->clear();
            // insert() hands over the whole string at once without key events, as a paste does, so
            // a filter working on key presses alone would fail here.
            dlg.Text3->insert(c.typed);
            QCOMPARE(dlg.Text3->text(), c.kept);
            dlg.SSTab1->setCurrentIndex(2);
            DoubleClick(dlg.MSHFlexGrid2, 1, 4);
            QVERIFY(Over(dlg.Text4, dlg.MSHFlexGrid2, 1, 4));
            Type(dlg.Text4, c.typed);
            QCOMPARE(dlg.Text4->text(), c.kept);
            // Closing without OK leaves the stored names empty, so the next round starts with
            // empty name boxes.
            dlg.reject();
        }
        ResetSystemCodePage();
    }

    void decodeEditorsOpenOnDoubleClickAndCommitOnTheGrid() {
        cp.TwoToneDecodes[1].Valid = 1;
        cp.TwoToneDecodes[1].Tone_A = 700;
        Frm2Tone dlg;
        Show(dlg);
        dlg.SSTab1->setCurrentIndex(2);
        ListGridView* g = dlg.MSHFlexGrid2;

        // The click is on the name column, but without a tone A there is no entry to name.
        DoubleClick(g, 4, 4);  // an empty row opens at tone A
        QVERIFY(Over(dlg.Text2[2], g, 4, 1));
        QTest::keyClicks(dlg.Text2[2], "1200");
        QTest::keyClick(dlg.Text2[2], Qt::Key_Return);
        // In this grid Enter closes the editor and gives the focus back to the grid. In the code
        // grid it opens the next cell's editor instead.
        QVERIFY(g->hasFocus());
        QVERIFY(dlg.Text2[2]->isHidden());
        QCOMPARE(Cell(g, 4, 1), QString("1200.0"));
        // Entering a tone puts row 4 in use, and its response cell shows the first choice, text
        // 60057, without being touched. One press of Down then picks text 60058, which OK stores
        // as Response 1.
        QCOMPARE(Cell(g, 4, 3), QString::fromStdString(GetLangText(60057, "OPTION")));

        DoubleClick(g, 4, 3);
        QVERIFY(Over(dlg.Combo2[1], g, 4, 3));
        QTest::keyClick(dlg.Combo2[1], Qt::Key_Down);
        QTest::keyClick(dlg.Combo2[1], Qt::Key_Return);
        QCOMPARE(Cell(g, 4, 3), QString::fromStdString(GetLangText(60058, "OPTION")));

        // Emptying tone A of entry 2 takes it out of use, all four cells.
        DoubleClick(g, 2, 1);
        QVERIFY(Over(dlg.Text2[2], g, 2, 1));
        // Row 2 began with 700 Hz. With the tone deleted its cell goes blank, and OK turns that
        // into Valid 0 at index 1.
        QTest::keyClick(dlg.Text2[2], Qt::Key_Delete);
        QTest::keyClick(dlg.Text2[2], Qt::Key_Return);
        QCOMPARE(Cell(g, 2, 1), QString());

        DoubleClick(g, 4, 4);
        QVERIFY(Over(dlg.Text4, g, 4, 4));
        // No Enter follows, so "Depot" reaches the entry only because OK commits the open name
        // editor of this grid as well.
        QTest::keyClicks(dlg.Text4, "Depot");
        QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
        const TwoToneDecodeEntry& e = cp.TwoToneDecodes[3];
        QCOMPARE(e.Valid, int16_t(1));
        QCOMPARE(e.Tone_A, 1200.0);
        QCOMPARE(int(e.Response), 1);
        QCOMPARE(QString::fromStdString(e.Name.Str()), QString("Depot"));
        QCOMPARE(cp.TwoToneDecodes[1].Valid, int16_t(0));
    }

    void cancelLeavesBothBlocksAsTheyWere() {
        cp.RadioSettings.TwoTone.Tone_Codes[0].Valid = 1;
        // The grid rounds to one decimal and shows 1234.6. The final comparison needs the stored
        // 1234.56 intact, so showing a tone must not write the rounded value back.
        cp.RadioSettings.TwoTone.Tone_Codes[0].Tone_A = 1234.56;
        cp.RadioSettings.TwoTone.First_Tone_Time = 200;
        // A copy of the whole record, so a change to any field that counts in its comparison is
        // noticed, not just to those set here.
        const TwoToneRecord tones = cp.RadioSettings.TwoTone;
        const auto decodes = cp.TwoToneDecodes;
        Frm2Tone dlg;
        Show(dlg);
        QCOMPARE(Cell(dlg.MSHFlexGrid1, 1, 1), QString("1234.6"));
        Click(dlg.MSHFlexGrid1, 1, 1);
        // Finished edits in both grids and a toggled check box are pending when Cancel is clicked,
        // so there is something to drop in each block.
        QTest::keyClicks(dlg.Text1, "9");
        QTest::keyClick(dlg.Text1, Qt::Key_Return);
        dlg.Check1->click();
        dlg.SSTab1->setCurrentIndex(2);
        DoubleClick(dlg.MSHFlexGrid2, 1, 1);
        QTest::keyClicks(dlg.Text2[2], "1000");
        QTest::keyClick(dlg.Text2[2], Qt::Key_Return);
        QTest::mouseClick(dlg.CommandCancel, Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QVERIFY(cp.RadioSettings.TwoTone == tones);
        QVERIFY(cp.TwoToneDecodes == decodes);
    }
};

QTEST_MAIN(Frm2ToneTest)
#include "frm_2tone_test.moc"
