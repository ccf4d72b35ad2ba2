// The alarm window as the user works it: the number box, the check boxes,
// the hidden controls, OK and Cancel, over WorkingData.
#include "settings/gui/frm_alert.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "datamodel/codeplug.h"
#include "support/clear_lists.h"
#include "support/gui/program_environment.h"

using namespace vq;

// Qt Test calls each private slot as a test, with init before it and cleanup after it. All of them
// share one object and the global WorkingData, so what a test leaves behind must be undone there.
class FrmAlertTest : public QObject {
    Q_OBJECT
    test::ProgramEnvironment* environment = nullptr;
    Codeplug& cp = WorkingData();

private slots:
    void init() {
        // Created before a test builds its window, and deleted in cleanup after the window has
        // gone out of scope.
        environment = new test::ProgramEnvironment;
        test::ClearLists(cp);
        // Gives item 3 a listed value, which hiddenControlsAndRulesShow expects to read as "20".
        cp.RadioSettings.Alarm.Alarm_Time = 20;
    }
    void cleanup() {
        delete environment;
        test::ClearLists(cp);
    }

    void numberBoxTakesDigitsOnly() {
        FrmAlert dlg;
        dlg.show();
        // Focus changes and typed keys need an active window, not just a visible one.
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QLineEdit* box = dlg.Text1[0];
        QCOMPARE(box->text(), QString("0"));
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, "12a3-");
        QCOMPARE(box->text(), QString("123"));
        // insert sends no key events, so the filter must work on the text too: "4x5" leaves 45,
        // added behind 123.
        box->insert("4x5");  // as a paste inserts
        QCOMPARE(box->text(), QString("12345"));
        QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(cp.RadioSettings.Alarm.Number, 12345);
    }

    void checkBoxesKeepValuesAboveOneUntilClicked() {
        cp.RadioSettings.Alarm.RX_Alarm = 2;
        cp.RadioSettings.Options.Man_Down = 2;
        {
            // The inner block destroys this window before the second one loads the values it
            // stored.
            FrmAlert dlg;
            QVERIFY(dlg.Check1->isChecked());
            QVERIFY(dlg.Check2->isChecked());
            dlg.CommandOK->click();
        }
        QCOMPARE(cp.RadioSettings.Alarm.RX_Alarm, int16_t(2));
        QCOMPARE(cp.RadioSettings.Options.Man_Down, int16_t(2));
        FrmAlert dlg;
        // Two clicks end where they began, checked, yet the box now counts as touched: RX_Alarm
        // becomes 1, while the untouched Man_Down keeps its 2.
        dlg.Check2->click();
        dlg.Check2->click();
        dlg.CommandOK->click();
        QCOMPARE(cp.RadioSettings.Alarm.RX_Alarm, int16_t(1));
        QCOMPARE(cp.RadioSettings.Options.Man_Down, int16_t(2));
    }

    void hiddenControlsAndRulesShow() {
        FrmAlert dlg;
        dlg.show();
        // Children of a window that is not shown report themselves invisible, so the checks below
        // mean something only after this wait.
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QVERIFY(!dlg.Combo2[2]->isVisible());
        for (int k = 1; k < kAlarmTextBoxes; ++k) QVERIFY(!dlg.Text1[k]->isVisible());
        QCOMPARE(dlg.Combo1[3]->count(), 255);
        QCOMPARE(dlg.Combo1[3]->currentText(), QString("20"));
        QVERIFY(dlg.Combo1[3]->isEnabled());
        QVERIFY(!dlg.Combo1[4]->isEnabled());
        dlg.Combo1[0]->setFocus();
        // Down moves item 0 from its first entry to the second, which swaps the enabled state of
        // items 3 and 4.
        QTest::keyClick(dlg.Combo1[0], Qt::Key_Down);
        QVERIFY(!dlg.Combo1[3]->isEnabled());
        QVERIFY(dlg.Combo1[4]->isEnabled());
    }

    void cancelLeavesEverythingAsItWas() {
        cp.RadioSettings.Alarm.Name.Set("Base");
        cp.RadioSettings.Options.Man_Down_Delay = 9;
        // Covers Options as well as Alarm, because the window edits fields of both.
        const RadioSettingsRecord before = cp.RadioSettings;
        FrmAlert dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        dlg.Combo4->setFocus();
        QTest::keyClick(dlg.Combo4, Qt::Key_Down);
        dlg.Check1->click();
        dlg.Text1[0]->setText("77");
        QTest::mouseClick(dlg.CommandCancel, Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QVERIFY(cp.RadioSettings == before);
    }
};

// Supplies main with a QApplication. The moc file is included because the Q_OBJECT class is
// declared in this source file and not in a header.
QTEST_MAIN(FrmAlertTest)
#include "frm_alert_test.moc"
