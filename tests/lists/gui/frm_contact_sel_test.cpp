// The contact picker's window on real events: which cells can be picked,
// the marked cell, and what the handshake holds after a pick or Escape.
#include "lists/gui/frm_contact_sel.h"

#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include "datamodel/codeplug.h"
#include "datamodel/lang_text.h"
#include "support/clear_lists.h"
#include "support/gui/program_environment.h"

using namespace vq;

// Runs the picker window against the shared contact list and the ContactPick globals. Each test
// sets up contacts and the caller's values, builds the window, then sends it mouse and key events.
// Qt Test calls init and cleanup around every test slot, so no contacts carry over.
class FrmContactSelTest : public QObject {
    Q_OBJECT
    test::ProgramEnvironment* environment = nullptr;

    // Contact i is named "C" and i + 1, has ID 100 + i and call type i % 3, so the expected texts
    // follow from the slot: slot 3 is C4, 103, type 0.
    static void Contacts(int n) {
        for (int i = 0; i < n; ++i) {
            ContactRecord& c = WorkingData().Contacts[static_cast<size_t>(i)];
            c.Valid = 1;
            c.Name.Set("C" + std::to_string(i + 1));
            c.Radio_ID = 100 + i;
            c.Call_Type = static_cast<int16_t>(i % 3);
        }
    }
    // Plays the window that opens the picker. It must run before the dialog is built, because the
    // constructor already reads these values. Done at 0 and index at -1 let a test see whether a
    // pick took place.
    static void Caller(int16_t allowNone, const std::string& name, int32_t id, const std::string& type) {
        ContactPickAllowNone = allowNone;
        ContactPickName = name;
        ContactPickId = id;
        ContactPickCallType = type;
        ContactPickDone = 0;
        ContactPickIndex = -1;
    }
    // A cell without an item reads as empty text, so unused places in the last row need no special
    // case.
    static QString Cell(const Frm_Contact_Sel& d, int row, int col) {
        const QTableWidgetItem* item = d.MSFlexGrid1->item(row, col);
        return item ? item->text() : QString();
    }
    static void DoubleClick(Frm_Contact_Sel& d, int row, int col) {
        QTableWidget* g = d.MSFlexGrid1;
        // The rectangle is in viewport coordinates, so the events go to the viewport and not to
        // the grid. The single click comes first, as with a real mouse, and makes the cell current
        // before the double-click arrives.
        const QPoint at = g->visualRect(g->model()->index(row, col)).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, at);
    }

private slots:
    void init() {
        environment = new test::ProgramEnvironment;
        test::ClearLists(WorkingData());
    }
    void cleanup() {
        test::ClearLists(WorkingData());
        delete environment;
    }

    void noneEntryAlone() {
        // The none entry is allowed, but the empty name does not match its caption, so it is
        // marked only once it is clicked.
        Caller(-1, "", -1, "");
        Frm_Contact_Sel d;
        d.show();
        QCOMPARE(d.windowTitle(), QString::fromStdString(GetLangText(99119)));
        QCOMPARE(d.MSFlexGrid1->columnCount(), 6);
        QCOMPARE(Cell(d, 0, 0), QString::fromStdString(GetLangText(30350)));
        QCOMPARE(Cell(d, 0, 1), QString());
        DoubleClick(d, 0, 1);  // an empty cell: nothing
        QCOMPARE(ContactPickDone, int16_t{0});
        QVERIFY(d.isVisible());
        DoubleClick(d, 0, 0);
        QCOMPARE(Cell(d, 0, 0), QString::fromStdString(GetLangText(30350)));  // marked: its caption only
        QCOMPARE(ContactPickDone, int16_t{-1});
        QCOMPARE(ContactPickName, GetLangText(30350));
        QCOMPARE(ContactPickId, -1);
        QCOMPARE(ContactPickCallType, std::string());
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }

    void noneEntryPreselectedShowsItsCaptionOnly() {
        Contacts(2);
        const QString none = QString::fromStdString(GetLangText(30350));
        // These are the very values a pick of the none entry leaves behind, so reopening the
        // picker finds it again.
        Caller(-1, none.toStdString(), -1, "");
        Frm_Contact_Sel d;
        d.show();
        QCOMPARE(d.MarkedCell(), 0);
        QCOMPARE(Cell(d, 0, 0), none);
        // Moving away and back rewrites the cell twice. A contact would gain its ID and type when
        // marked; the none entry must keep its bare caption. C1 must also lose its additions when
        // left.
        d.MSFlexGrid1->setCurrentCell(0, 1);
        d.MSFlexGrid1->setCurrentCell(0, 0);
        QCOMPARE(Cell(d, 0, 0), none);
        QCOMPARE(Cell(d, 0, 1), QString("C1"));
    }

    void rowsAndThePickedCell() {
        Contacts(6);
        Caller(0, "C4", 103, GetLangText(20550));
        {
            // Never shown: the rows, the current cell and the mark are all set by the constructor.
            Frm_Contact_Sel d;
            QCOMPARE(d.MSFlexGrid1->rowCount(), 1);
            // The caller's contact is current and marked with its ID and type.
            QCOMPARE(d.MSFlexGrid1->currentColumn(), 3);
            QCOMPARE(Cell(d, 0, 3), QString::fromStdString("C4(103)(" + GetLangText(20550) + ")"));
            QCOMPARE(d.MarkedCell(), 3);
        }
        // The seventh contact opens a second row of the six-column grid. Nothing was picked, so
        // the caller's values still name C4.
        Contacts(7);
        Frm_Contact_Sel d;
        d.show();
        QCOMPARE(d.MSFlexGrid1->rowCount(), 2);
        d.MSFlexGrid1->setCurrentCell(1, 0);  // "C7": the mark moves with the selection
        QCOMPARE(Cell(d, 0, 3), QString("C4"));
        QCOMPARE(Cell(d, 1, 0), QString::fromStdString("C7(106)(" + GetLangText(20550) + ")"));
        // Row 1, column 3 would be choice 9, but the last one is 6. The mark therefore stays on
        // C7, which is 1 * 6 + 0 = 6.
        d.MSFlexGrid1->setCurrentCell(1, 3);  // past the last choice: the mark stays
        QCOMPARE(d.MarkedCell(), 6);
        DoubleClick(d, 1, 4);
        QCOMPARE(ContactPickDone, int16_t{0});
        // The Return key picks the current cell just as a double-click does. Column 1 is slot 1:
        // C2, ID 101, type 1.
        d.MSFlexGrid1->setCurrentCell(0, 1);
        QTest::keyClick(d.MSFlexGrid1, Qt::Key_Return);
        QCOMPARE(ContactPickDone, int16_t{-1});
        QCOMPARE(ContactPickName, std::string("C2"));
        QCOMPARE(ContactPickId, 101);
        QCOMPARE(ContactPickCallType, GetLangText(20551));
        QCOMPARE(ContactPickIndex, 1);
    }

    void escapeLeavesTheCallersValues() {
        Contacts(3);
        WorkingData().Contacts[2].Call_Type = 9;
        Caller(0, "Gone", 55, "x");
        Frm_Contact_Sel d;
        // Set up before the key press, so that it catches the one closing signal.
        QSignalSpy finished(&d, &QDialog::finished);
        d.show();
        QCOMPARE(d.MarkedCell(), -1);  // no match: the first cell, unmarked
        QCOMPARE(Cell(d, 0, 0), QString("C1"));
        d.MSFlexGrid1->setCurrentCell(0, 2);
        QCOMPARE(Cell(d, 0, 2), QString("C3(102)()"));  // a call type outside 0-2 has no text
        QTest::keyClick(d.MSFlexGrid1, Qt::Key_Escape);
        QCOMPARE(finished.count(), 1);
        // The mark moved to C3 meanwhile, but only a pick writes the handshake, so after Escape
        // the caller still has its own values.
        QCOMPARE(ContactPickDone, int16_t{0});
        QCOMPARE(ContactPickName, std::string("Gone"));
        QCOMPARE(ContactPickId, 55);
        QCOMPARE(ContactPickCallType, std::string("x"));
    }
};

QTEST_MAIN(FrmContactSelTest)
#include "frm_contact_sel_test.moc"
