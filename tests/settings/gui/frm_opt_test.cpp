// The options window as the user works it: tabs, choices, typing, the play
// buttons, OK and Cancel, over WorkingData.
#include "settings/gui/frm_opt.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QtTest>

#include "datamodel/codeplug.h"
#include "datamodel/edition.h"
#include "datamodel/extended_switches.h"
#include "datamodel/lang_text.h"
#include "settings/gui/two_row_tabs.h"
#include "support/clear_lists.h"
#include "support/gui/program_environment.h"

using namespace vq;

// Tests of the options window with a simulated tone player. The fake player lets a test act in the
// middle of a sequence through onTone and onPump, and its clock moves only when the player sounds
// a tone or pumps events.
class FrmOptTest : public QObject {
    Q_OBJECT
    test::ProgramEnvironment* environment = nullptr;
    Codeplug& cp = WorkingData();
    // A copy of the whole codeplug, made by the tests that call Remember and released in cleanup.
    std::unique_ptr<Codeplug> before;

    // A player that sounds nothing and runs no clock of its own: each event
    // pump moves the fake time on.
    double fakeTime = 0;
    std::function<void(int32_t, int32_t)> onTone;
    std::function<void()> onPump;
    // The three parts capture this and share fakeTime, so a window built with them must not
    // outlive the test object.
    TonePlayerParts FakePlayer() {
        return {.sound =
                    [this](int32_t hz, int32_t ms) {
                        if (onTone) onTone(hz, ms);
                        // Tone lengths are in milliseconds and the clock is in seconds: a tone of
                        // 100 moves it by 0.1.
                        fakeTime += ms / 1000.0;
                    },
                .pumpEvents =
                    [this](double maxWait) {
                        QCoreApplication::processEvents();
                        if (onPump) onPump();
                        // At most 0.05 seconds pass per pump, so a silence of 200 ms takes several
                        // pumps. Without this step the clock would stand still and a wait for its
                        // end would not finish.
                        fakeTime += std::min(maxWait, 0.05);
                        return true;
                    },
                .now = [this] { return fakeTime; }};
    }

    // Each row holds eight tabs: page 9 is row 1, tab 1, and page 13 is row 1, tab 5.
    void ClickTab(Frm_Opt& dlg, int page) {
        QTabBar* row = dlg.SSTab1->Row(page / 8);
        QTest::mouseClick(row, Qt::LeftButton, {}, row->tabRect(page % 8).center());
        QCOMPARE(dlg.SSTab1->CurrentIndex(), page);
    }
    // Call it after the codeplug is prepared and before the window is used, or the later
    // comparison starts from the wrong state.
    void Remember() { before = std::make_unique<Codeplug>(cp); }

private slots:
    void init() {
        environment = new test::ProgramEnvironment;
        test::ClearLists(cp);
        ExtendedSwitches.fill(0);
        CountryVariant = false;
        CountryDataText = "Soft_English";
        // Indexes 0 and 3 are made valid because Zone_B below refers to 3, just as FM_Channel
        // refers to the FM channel at index 2. The options then point at entries that exist.
        for (int z : {0, 3}) {
            cp.Zones[static_cast<size_t>(z)].Valid = 1;
            cp.Zones[static_cast<size_t>(z)].Name.Set("Zone " + std::to_string(z + 1));
        }
        cp.FmChannels[2].Valid = 1;
        OptionRecord& o = cp.RadioSettings.Options;
        o.Display_Mode = 1;
        o.FM_Channel = 2;
        o.Zone_B = 3;
        o.Group_Call_Hold = o.Private_Call_Hold = 3;
        o.Ranging_Interval = 10;
        o.Sub_CH_Mode = 0;
        // One bit is already set, so a test can see that changing another bit leaves it alone.
        o.Lock_Bits = 0x40;
        cp.AlertTones.Talk_Tone[0] = {1000, 100};
        cp.GpsTemplateText.Set("GPS");
        cp.AutoRepeaterRanges = {.VHF_Min = 140, .VHF_Max = 170, .UHF_Min = 410, .UHF_Max = 470};
        // A test's hooks capture its local variables by reference. They must be dropped before the
        // next window pumps events, since those variables are gone by then.
        onTone = nullptr;
        onPump = nullptr;
    }
    void cleanup() {
        ExtendedSwitches.fill(0);
        CountryVariant = true;
        test::ClearLists(cp);
        before.reset();
        delete environment;
    }

    void switchesShowAndHideTheirItems() {
        struct Case {
            uint8_t s5, s6, s7;
            QList<int> shown, hidden;
            bool gpsText;
        } cases[] = {
            {0, 0, 0, {90}, {37, 89, 96, 92, 93, 94, 97, 98, 95}, false},
            {1, 0, 0, {37, 89, 96, 90}, {92, 95}, true},
            {0, 1, 1, {92, 93, 94, 97, 98, 95}, {90, 37}, false},
        };
        for (const Case& c : cases) {
            ExtendedSwitches[5] = c.s5;
            ExtendedSwitches[6] = c.s6;
            ExtendedSwitches[7] = c.s7;
            // Built anew for each row, after the switches are set.
            Frm_Opt dlg(nullptr, FakePlayer());
            // isHidden is asked instead of isVisible because this window is not shown; isVisible
            // would be false for every control.
            for (int k : c.shown)
                QVERIFY2(!dlg.Combo1[static_cast<size_t>(k)]->isHidden(), qPrintable(QString::number(k)));
            for (int k : c.hidden)
                QVERIFY2(dlg.Combo1[static_cast<size_t>(k)]->isHidden(), qPrintable(QString::number(k)));
            QCOMPARE(!dlg.Text7->isHidden(), c.gpsText);
            QVERIFY(dlg.Combo1[16]->isHidden());
            QVERIFY(dlg.Combo3->isHidden());
        }
    }

    void tabsInTwoRowsEnableOnlyTheShownPage() {
        // Mode 0 keeps items 1 and 47 disabled even on their own page, which separates the rule
        // for the mode from the rule for the page.
        cp.RadioSettings.Options.Display_Mode = 0;
        Frm_Opt dlg(nullptr, FakePlayer());
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(dlg.SSTab1->CurrentIndex(), 0);
        QVERIFY(dlg.Combo1[2]->isEnabled());
        QVERIFY(!dlg.Combo1[1]->isEnabled());
        ClickTab(dlg, 9);
        // Row 0 has tabs 0 to 7, so index 8 lies behind its last page.
        QCOMPARE(dlg.SSTab1->Row(0)->currentIndex(), 8);  // no tab of the other row chosen
        QVERIFY(dlg.Combo1[12]->isEnabled());
        QVERIFY(dlg.Frame1[1]->isEnabled());
        QVERIFY(!dlg.Combo1[2]->isEnabled());
        ClickTab(dlg, 0);
        // Coming back to a page must not simply enable everything on it: items 1 and 47 stay off,
        // while item 48 comes back.
        QVERIFY(!dlg.Combo1[1]->isEnabled());
        QVERIFY(!dlg.Combo1[47]->isEnabled());
        QVERIFY(dlg.Combo1[48]->isEnabled());
        QVERIFY(!dlg.windowTitle().isEmpty());
        QCOMPARE(dlg.windowTitle(), QString::fromStdString(GetLangText(30100)));
        QCOMPARE(dlg.SSTab1->Row(1)->tabText(1), QString::fromStdString(GetLangText(39409)));
    }

    void cancelAfterChangesLeavesTheDataAsItWas() {
        // The snapshot covers the whole codeplug, so a stray write outside the options would be
        // noticed too.
        Remember();
        Frm_Opt dlg(nullptr, FakePlayer());
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QTest::keyClick(dlg.Combo1[42], Qt::Key_Down);
        // The choice reaches the window's own copy at once, which makes the comparison after
        // Cancel meaningful.
        QCOMPARE(dlg.Form().OptionEditCopy.Sub_CH_Mode, int16_t(1));
        ClickTab(dlg, 9);
        dlg.Text5[0]->setFocus();
        dlg.Text5[0]->selectAll();
        QTest::keyClicks(dlg.Text5[0], "2000");
        // Clicking Play takes the focus from the frequency box, and the typed 2000 must be in the
        // tone copy afterwards.
        QTest::mouseClick(dlg.Command_Play[0], Qt::LeftButton);
        QCOMPARE(dlg.Form().AlertToneEditCopy.Talk_Tone[0].Fre, 2000);
        ClickTab(dlg, 8);
        dlg.Text2->setFocus();
        QTest::keyClicks(dlg.Text2, "42");
        ClickTab(dlg, 13);
        dlg.Text4[4]->setFocus();
        dlg.Text4[4]->selectAll();
        QTest::keyClicks(dlg.Text4[4], "100");
        // Leaving box 4 raises the 100 to the lower limit, shown with five decimals.
        dlg.Text4[5]->setFocus();
        QCOMPARE(dlg.Text4[4]->text(), QString("136.00000"));
        QTest::mouseClick(dlg.CommandCancel, Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QVERIFY(cp == *before);
    }

    void okAfterOneChoiceChangesThatFieldOnly() {
        Remember();
        Frm_Opt dlg(nullptr, FakePlayer());
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        ClickTab(dlg, 5);
        QTest::keyClick(dlg.Combo1[102], Qt::Key_Down);  // knob lock on
        QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        // The knob lock adds bit 0x08 to the 0x40 that was there: 0x48. Storing the lock alone
        // would give 0x08.
        QCOMPARE(cp.RadioSettings.Options.Lock_Bits, uint8_t(0x48));
        // Apply the one expected change to the snapshot, then compare everything, so that any
        // other difference fails the test.
        before->RadioSettings.Options.Lock_Bits = 0x48;
        QVERIFY(cp == *before);
    }

    void okCancelAndPlayWaitWhileASequencePlays() {
        // Frequency 0 is a silence of 200 ms. It gives onPump a moment between two tones, and the
        // 1500 after it must not sound once the window has been closed.
        cp.AlertTones.Talk_Tone[1] = {0, 200};
        cp.AlertTones.Talk_Tone[2] = {1500, 100};
        Frm_Opt dlg(nullptr, FakePlayer());
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        ClickTab(dlg, 9);
        // Counts how often the dialog really finishes: not at the Escape key, but once when the
        // sequence has stopped.
        QSignalSpy finished(&dlg, &QDialog::finished);
        QStringList seen;
        bool escaped = false;
        // Runs inside the player, while the sequence is active; that is when the buttons have to
        // be disabled.
        onTone = [&](int32_t hz, int32_t) {
            seen << QString::number(hz);
            QVERIFY(!dlg.CommandOK->isEnabled());
            QVERIFY(!dlg.CommandCancel->isEnabled());
            for (QPushButton* play : dlg.Command_Play) QVERIFY(!play->isEnabled());
        };
        onPump = [&] {
            // Events may also be pumped when nothing plays, and the key is to be sent once.
            if (escaped || !dlg.IsPlaying()) return;
            // Set before the key is sent, so a pump caused by the key itself would not send
            // another.
            escaped = true;  // the user closes the window during the silence
            QTest::keyClick(&dlg, Qt::Key_Escape);
            QCOMPARE(finished.count(), 0);
        };
        // Returns after the sequence has ended, so the results can be checked directly below.
        QTest::mouseClick(dlg.Command_Play[0], Qt::LeftButton);
        QVERIFY(escaped);
        QCOMPARE(seen, QStringList{"1000"});  // the close stopped the sequence
        QCOMPARE(finished.count(), 1);
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }

    void powerOnBoxesTakeCapitalsAndMoveOn() {
        // Five blanks put the X in the sixth place, which is box 5.
        cp.RadioSettings.Options.Power_On_Text1.Set("     X");
        Frm_Opt dlg(nullptr, FakePlayer());
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        ClickTab(dlg, 8);
        dlg.Text1[0]->setFocus();
        // Each key goes to whichever box has the focus at that moment. If the focus did not move
        // on, all three letters would go to box 0.
        for (char c : {'a', 'b', 'c'}) QTest::keyClick(QApplication::focusWidget(), c);
        QCOMPARE(dlg.Text1[0]->text(), QString("A"));
        QCOMPARE(dlg.Text1[2]->text(), QString("C"));
        QCOMPARE(QApplication::focusWidget(), dlg.Text1[3]);
        // A refused character must not move the focus either.
        QTest::keyClick(dlg.Text1[3], '.');
        QCOMPARE(QApplication::focusWidget(), dlg.Text1[3]);
        dlg.Text1[5]->setFocus();
        QCOMPARE(dlg.Text1[5]->text(), QString("X"));
        // A space leaves the X in place but still moves on to the next box.
        QTest::keyClick(dlg.Text1[5], ' ');
        QCOMPARE(dlg.Text1[5]->text(), QString("X"));
        QCOMPARE(QApplication::focusWidget(), dlg.Text1[6]);
        // The last of 28 boxes, 14 for each text. With no box left the focus goes on to item 45.
        dlg.Text1[27]->setFocus();
        QTest::keyClick(dlg.Text1[27], '9');
        QCOMPARE(QApplication::focusWidget(), dlg.Combo1[45]);
        QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
        // Raw is compared to include the blanks: box 5 stays in the sixth place and each text
        // fills all 14 characters, so the 9 from box 27 is the last one of the second text.
        QCOMPARE(QString::fromStdU16String(std::u16string(cp.RadioSettings.Options.Power_On_Text1.Raw())),
                 QString("ABC  X        "));
        QCOMPARE(QString::fromStdU16String(std::u16string(cp.RadioSettings.Options.Power_On_Text2.Raw())),
                 QString("             9"));
    }
};

QTEST_MAIN(FrmOptTest)
#include "frm_opt_test.moc"
