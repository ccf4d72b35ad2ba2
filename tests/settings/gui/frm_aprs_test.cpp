// The APRS window as the user works it: the number boxes' keys and pastes,
// the pages, the out-of-band warning and the fixed beacon, over WorkingData.
#include "settings/gui/frm_aprs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "datamodel/codeplug.h"
#include "datamodel/extended_switches.h"
#include "datamodel/lang_text.h"
#include "support/clear_lists.h"
#include "support/gui/program_environment.h"

using namespace vq;

class FrmAprsTest : public QObject {
    Q_OBJECT
    test::ProgramEnvironment* environment = nullptr;
    // The same global block that the windows load and store, so the checks after OK read it
    // directly.
    Codeplug& cp = WorkingData();

    // Clicks the real tab, so the focus leaves the edit box as it would for a user. A failed
    // QCOMPARE returns from this helper only; the calling test runs on.
    void ClickTab(Frm_APRS& dlg, int page) {
        QTabBar* bar = dlg.SSTab1->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
        QCOMPARE(dlg.SSTab1->currentIndex(), page);
    }

private slots:
    void init() {
        environment = new test::ProgramEnvironment;
        test::ClearLists(cp);
        // Starts from a fresh block, then sets an in-band frequency and a known position, so no
        // test depends on what an earlier one stored.
        cp.Aprs = {};
        cp.Aprs.TX_Fre = 145.0;
        cp.Aprs.Lat_Deg = 23;
        cp.Aprs.Long_Deg = 113;
        // The windows read these global switches. Cleared here and in cleanup, they leave the
        // beacon fixed unless a test sets switch 5 itself.
        ExtendedSwitches.fill(0);
    }
    void cleanup() {
        delete environment;
        ExtendedSwitches.fill(0);
    }

    void pagesCarryThePositionAndPastedNegativesBecomeZero() {
        Frm_APRS dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QCOMPARE(dlg.Combo1[8]->currentIndex(), 1);  // switch 5 clear
        QVERIFY(!dlg.Combo1[8]->isEnabled());
        QVERIFY(dlg.SSTab1->isEnabled());
        ClickTab(dlg, 1);
        QCOMPARE(dlg.Text1[9]->text(), QString("23.00000"));
        dlg.Text1[9]->setFocus();
        dlg.Text1[9]->selectAll();
        // The box refuses the letter and the minus key, so 95 remains. It is not limited yet: that
        // happens when the focus moves to the next box.
        QTest::keyClicks(dlg.Text1[9], "9x5-");
        QCOMPARE(dlg.Text1[9]->text(), QString("95"));
        dlg.Text1[10]->setFocus();
        QCOMPARE(dlg.Text1[9]->text(), QString("90.00000"));
        dlg.Text1[10]->selectAll();
        // The minus sign gets in this way because insert bypasses the key filter; leaving the box
        // must turn the negative value into 0.
        dlg.Text1[10]->insert("-5");  // pasted
        dlg.Text1[9]->setFocus();
        QCOMPARE(dlg.Text1[10]->text(), QString("0.00000"));
        ClickTab(dlg, 0);
        // The corrected 90.00000 is what page 0 receives, split into 90 degrees and 00.00 minutes.
        QCOMPARE(dlg.Combo1[9]->currentText(), QString("90"));
        QCOMPARE(dlg.Text1[7]->text(), QString("00.00"));
        QCOMPARE(dlg.Combo1[11]->currentText(), QString("0"));
        QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
        QCOMPARE(cp.Aprs.Lat_Deg, int16_t(90));
        QCOMPARE(cp.Aprs.Long_Deg, int16_t(0));
        QCOMPARE(cp.Aprs.Fixed_Beacon, int16_t(1));
    }

    void anOutOfBandFrequencyIsWarnedAndRestored() {
        Frm_APRS dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        dlg.Text1[0]->setFocus();
        dlg.Text1[0]->selectAll();
        // Refused letters must leave the selection in place as well as the text; that is why 999
        // then replaces the whole frequency instead of being added to it.
        QTest::keyClicks(dlg.Text1[0], "abc");
        QCOMPARE(dlg.Text1[0]->text(), QString("145.00000"));  // letters refused
        QTest::keyClicks(dlg.Text1[0], "999");
        QCOMPARE(dlg.Text1[0]->text(), QString("999"));
        // Leaving the box triggers the check. The environment records the warning, so the test can
        // compare its text.
        dlg.Text1[1]->setFocus();
        QCOMPARE(environment->messages.Texts(), std::vector<std::string>{GetLangText(2001)});
        QCOMPARE(dlg.Text1[0]->text(), QString("145.00000"));
        QTest::mouseClick(dlg.CommandCancel, Qt::LeftButton);
        QCOMPARE(cp.Aprs.TX_Fre, 145.0);
    }

    void theFixedBeaconDisablesThePagesWithTheGpsSwitch() {
        // Set before the window is built, so that it loads with the beacon choice enabled.
        ExtendedSwitches[5] = 1;
        cp.Aprs.Fixed_Beacon = 1;
        Frm_APRS dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QVERIFY(dlg.Combo1[8]->isEnabled());
        dlg.Combo1[10]->setFocus();
        QTest::keyClick(dlg.Combo1[10], Qt::Key_Down);
        // Item 17 is on the other page and still follows item 10 at once.
        QCOMPARE(dlg.Combo1[17]->currentIndex(), 1);
        dlg.Combo1[8]->setFocus();
        // Up goes from entry 1 to entry 0, which disables the pages. OK must nevertheless store
        // the hemisphere chosen before that.
        QTest::keyClick(dlg.Combo1[8], Qt::Key_Up);
        QVERIFY(!dlg.SSTab1->isEnabled());
        QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
        QCOMPARE(cp.Aprs.Fixed_Beacon, int16_t(0));
        QCOMPARE(cp.Aprs.Lat_NS, int16_t(1));
    }
};

QTEST_MAIN(FrmAprsTest)
#include "frm_aprs_test.moc"
