// The encryption code editor's window: the normal key corrected on leaving,
// the enhanced box emptied on entering and showing the key again on leaving.
#include "editors/gui/frm_x_emg_code.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "datamodel/codeplug.h"
#include "lists/list_selection.h"
#include "lists/list_state.h"
#include "support/gui/editor_environment.h"

using namespace vq;

// Follows one entry through the window: a known key pair is stored, the boxes are entered and left
// in turn, and OK writes the result back. What the enhanced box shows depends on focus, so the
// order of the focus changes matters.
class FrmXEmgCodeTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::EditorEnvironment> environment;

private slots:
    void init() { environment = std::make_unique<test::EditorEnvironment>(); }
    void cleanup() { environment.reset(); }

    void keysAreTypedCorrectedAndStored() {
        // A reference into the working data, so the comparison after OK sees what the window
        // stored. Row 7 below selects this entry, index 6.
        EncryptionCode& code = WorkingData().EncryptionCodes[6];
        code = {0x1234, 0x5678};
        CurrentRowByList[16] = 7;
        Frm_X_EMG_Code dlg;
        QSignalSpy finished(&dlg, &QDialog::finished);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QVERIFY(dlg.Text1[0]->hasFocus());
        QCOMPARE(dlg.Text1[0]->selectedText(), QString("1234"));
        const QString shown = dlg.Text1[1]->text();
        // A typed key has at most four characters, so five or more cannot be mistaken for one.
        QVERIFY(shown.size() >= 5);

        // The x is refused, a to d are taken as capitals, and the 9 would be a fifth digit.
        QTest::keyClicks(dlg.Text1[0], "abxcd9");  // four hexadecimal digits at most
        QCOMPARE(dlg.Text1[0]->text(), QString("ABCD"));
        dlg.Text1[0]->clear();
        QTest::keyClick(dlg.Text1[0], Qt::Key_Return);  // leaves the box
        // An empty normal key becomes 0001 on leaving the box.
        QCOMPARE(dlg.Text1[0]->text(), QString("0001"));
        QVERIFY(dlg.Text1[1]->hasFocus());
        QCOMPARE(dlg.Text1[1]->text(), QString());

        // Left empty: the stored key shows again.
        dlg.Text1[0]->setFocus();
        QCOMPARE(dlg.Text1[1]->text(), shown);
        // Entering empties the box again, so typing starts from nothing and the 5 is refused as a
        // fifth digit.
        dlg.Text1[1]->setFocus();
        QTest::keyClicks(dlg.Text1[1], "12345");
        QCOMPARE(dlg.Text1[1]->text(), QString("1234"));
        dlg.Text1[1]->clear();
        QTest::keyClicks(dlg.Text1[1], "12");
        QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
        // The boxes are read as hexadecimal: "0001" gives 1 and "12" gives 0x12, not twelve.
        QCOMPARE(code, (EncryptionCode{1, 0x12}));
        QCOMPARE(dlg.Text1[1]->text(), QString::fromStdString(EncryptionCodeForm::EnhancedKeyDisplay(0x12)));
    }
};

QTEST_MAIN(FrmXEmgCodeTest)
#include "frm_x_emg_code_test.moc"
