// The one-touch keys window as the user works it: cells opened by a
// double-click, and the edit committed by real focus changes to a grid, the
// tab strip and OK; the contact picker through the modal runner.
#include "settings/gui/frm_onekey.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include "datamodel/codeplug.h"
#include "datamodel/defaults.h"
#include "datamodel/gui/form_language.h"
#include "datamodel/lang_text.h"
#include "lists/contact_picker.h"
#include "lists/gui/frm_contact_sel.h"
#include "support/clear_lists.h"
#include "support/gui/program_environment.h"

using namespace vq;

// Edits pass through two stages: an open cell editor writes to the form's OneKeyEditCopy when it
// is committed, and OK writes that copy to the codeplug. The tests check both stages separately.
class FrmOneKeyTest : public QObject {
    Q_OBJECT
    test::ProgramEnvironment* environment = nullptr;
    Codeplug& cp = WorkingData();
    OneKeySettings& block = cp.RadioSettings.OneKey;

    // Rows and columns count from 1 in these tests, while the Qt model counts from 0. The point is
    // in viewport coordinates, which is why the clicks go to the viewport and not to the table.
    static QPoint CellCenter(QTableWidget* t, int row, int col) {
        return t->visualRect(t->model()->index(row - 1, col - 1)).center();
    }
    static void DoubleClick(Frm_OneKey& dlg, int grid, int row, int col) {
        QTableWidget* t = dlg.MSFlexGrid1[grid];
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, CellCenter(t, row, col));
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, CellCenter(t, row, col));
    }
    static void ClickCell(Frm_OneKey& dlg, int grid, int row, int col) {
        QTableWidget* t = dlg.MSFlexGrid1[grid];
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, CellCenter(t, row, col));
    }
    // Fails in the helper if the page did not change; the caller continues.
    static void ClickTab(Frm_OneKey& dlg, int page) {
        QTabBar* bar = dlg.SSTab1->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
        QCOMPARE(dlg.SSTab1->currentIndex(), page);
        // The cells' positions are valid only after the new page has its layout; a click computed
        // earlier could miss its cell.
        QCoreApplication::processEvents();  // the page laid out
    }
    static QString Cell(Frm_OneKey& dlg, int grid, int row, int col) {
        return dlg.MSFlexGrid1[grid]->item(row - 1, col - 1)->text();
    }

private slots:
    void init() {
        environment = new test::ProgramEnvironment;
        test::ClearLists(cp);
        // Runs after ClearLists, so the messages and keys end in their default state, whatever an
        // earlier test stored.
        for (int i = 0; i < kStatusMessageCount; ++i) ResetStatusMessage(block.Status_Messages[i], i);
        for (int i = 0; i < kOneKeyCount; ++i) ResetOneKeySlot(block.One_Keys[i], i);
    }
    void cleanup() {
        delete environment;
        test::ClearLists(cp);
    }

    void editsCommitWhenTheFocusReachesAGridTheTabStripOrOk() {
        Frm_OneKey dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        ClickTab(dlg, 2);
        // A grey cell opens nothing.
        DoubleClick(dlg, kKeyGrid, 1, 3);
        // Column 3 does not apply to this key, so the double-click must not leave an editor open.
        QCOMPARE(dlg.OpenEditorWidget(), nullptr);
        QCOMPARE(dlg.MSFlexGrid1[kKeyGrid]->item(0, 2)->background().color(), dlg.palette().button().color());

        // Into the grid: function of key 1 becomes function 3.
        DoubleClick(dlg, kKeyGrid, 1, 2);
        QComboBox* function = dlg.Combo1[3];
        QVERIFY(function->isVisible());
        // The opened editor must own the focus: its later loss is what commits the edit.
        QCOMPARE(QApplication::focusWidget(), function);
        QCOMPARE(function->currentText(), LangText(30370));
        // Two steps down take the function from 1 to 3, and the text from 30370 to 30372.
        QTest::keyClick(function, Qt::Key_Down);
        QTest::keyClick(function, Qt::Key_Down);
        QCOMPARE(dlg.Form().OneKeyEditCopy.One_Keys[0].Key_Setting2, int16_t(1));  // not yet stored
        // Any other cell would do as well; what counts is that the grid takes the focus from the
        // editor.
        ClickCell(dlg, kKeyGrid, 4, 1);
        QVERIFY(!function->isVisible());
        QCOMPARE(dlg.Form().OneKeyEditCopy.One_Keys[0].Key_Setting2, int16_t(3));
        QCOMPARE(Cell(dlg, kKeyGrid, 1, 2), LangText(30372));

        // The tab strip: kind of key 2 becomes "call".
        DoubleClick(dlg, kKeyGrid, 2, 1);
        // One step up is kind 0, a call. It is not in the copy until the click on the tab strip
        // commits it.
        QTest::keyClick(dlg.Combo1[2], Qt::Key_Up);
        ClickTab(dlg, 1);
        QCOMPARE(dlg.Form().OneKeyEditCopy.One_Keys[1].Key_Setting1, int16_t(0));

        // A status message typed, then OK.
        DoubleClick(dlg, kStatusGrid, 3, 1);
        QCOMPARE(QApplication::focusWidget(), dlg.Text1);
        QTest::keyClicks(dlg.Text1, "Back at base");
        // The codeplug itself is still unchanged while the text is being typed.
        QCOMPARE(block.Status_Messages[2].Valid, int16_t(0));
        // One click does two things in order: it takes the focus, which commits the open text, and
        // then stores the copy. In the reverse order the message would be lost.
        QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        // Typing a text into an empty message also marks it as used.
        QCOMPARE(block.Status_Messages[2].Valid, int16_t(1));
        QCOMPARE(block.Status_Messages[2].Text.Str(), std::string("Back at base"));
        QCOMPARE(block.One_Keys[0].Key_Setting2, int16_t(3));
        QCOMPARE(block.One_Keys[1].Key_Setting1, int16_t(0));
    }

    void thePickedContactIsStoredAndCancelKeepsTheBlock() {
        // Both contacts have the same call type and radio ID, so a lookup by number could not tell
        // them apart. The pick has to be carried by index.
        for (int i : {1, 4}) {
            ContactRecord& c = cp.Contacts[i];
            c.Valid = 1;
            c.Call_Type = 1;
            c.Radio_ID = 300;
            c.Name.Set(i == 1 ? "Desk" : "Desk B");
        }
        OneKeyEntry& k = block.One_Keys[0];
        k.Key_Setting1 = 0;
        k.Key_Choice = 2;
        // Contact numbers count from 1: 2 is the contact at index 1, "Desk".
        k.Contact_No = 2;
        k.Call_Kind = 4;
        // Taken after the key is prepared and before the window exists; Cancel must bring back
        // exactly this.
        const OneKeySettings before = block;
        Frm_OneKey dlg;
        int picks = 0;
        // Stands in for the modal loop, which would otherwise wait for a user. It chooses a
        // contact in the picker and returns 1, the value of QDialog::Accepted.
        dlg.RunModal = [&](QDialog& d) {
            // Gives null for a dialog of another class, so just real pickers are counted.
            auto* picker = qobject_cast<Frm_Contact_Sel*>(&d);
            if (picker) {
                ++picks;
                const auto& choices = picker->Choices();
                for (const ContactChoice& c : choices)
                    if (c.index == 4) PickContactChoice(c);
            }
            return 1;
        };
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        ClickTab(dlg, 2);
        QCOMPARE(Cell(dlg, kKeyGrid, 1, 4), QString("Desk"));
        DoubleClick(dlg, kKeyGrid, 1, 4);
        QVERIFY(dlg.Command_Contact->isVisible());
        QTest::mouseClick(dlg.Command_Contact, Qt::LeftButton);
        QCOMPARE(picks, 1);
        // The button shows the pick at once, but the key's Contact_No is checked after the editor
        // has lost the focus.
        QCOMPARE(dlg.Command_Contact->text(), QString("Desk B"));
        ClickCell(dlg, kKeyGrid, 5, 1);
        // Index 4 is stored as number 5.
        QCOMPARE(dlg.Form().OneKeyEditCopy.One_Keys[0].Contact_No, 5);
        QCOMPARE(Cell(dlg, kKeyGrid, 1, 4), QString("Desk B"));
        QTest::mouseClick(dlg.CommandCancel, Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QVERIFY(block == before);
    }
};

QTEST_MAIN(FrmOneKeyTest)
#include "frm_onekey_test.moc"
