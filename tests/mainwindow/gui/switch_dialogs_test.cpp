/*
 * Checks the two dialogs that edit the shared ExtendedSwitches array and store it in Init.EXT in a
 * temporary program folder. Switches are set before a dialog is built, because its boxes take
 * their state from the array at that point. The tests then change boxes and call the OK or Cancel
 * handler directly, without showing the window. The saved bytes tell which switches changed and
 * which were carried through, and AnnexSaved tells whether the annex dialog ended with OK.
 */
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "datamodel/extended_switches.h"
#include "mainwindow/gui/frm_extended.h"
#include "support/temp_folder.h"

using namespace vq;

class SwitchDialogsTest : public QObject {
    Q_OBJECT
    test::TempProgramFolder* folder = nullptr;

    // The file holds one byte per switch, so byte i of the result is switch i.
    std::string Saved() const { return test::ReadFile(folder->File("Init.EXT")); }

private slots:
    void init() {
        folder = new test::TempProgramFolder;
        ExtendedSwitches.fill(0);
    }
    // The array is global and would carry its values into the next test.
    void cleanup() {
        ExtendedSwitches.fill(0);
        delete folder;
    }

    void extendedSwitchesShowTheContactColumns() {
        ExtendedSwitches[1] = 1;
        // A box has three states: 2 shows as partially checked and must be saved as 2 again, not
        // flattened to 1.
        ExtendedSwitches[3] = 2;
        ExtendedSwitches[5] = 7;  // GPS passes through its hidden box unchanged
        // The test touches no box for this switch; its 9 must still arrive at byte 42.
        ExtendedSwitches[42] = 9;
        Frm_Extended dlg;
        QCOMPARE(dlg.windowTitle(), QString("Extended Settings"));
        QCOMPARE(dlg.Label1->text(), QString("Contacts"));
        QCOMPARE(dlg.Check1[0]->text(), QString("City"));
        QCOMPARE(dlg.Check1[4]->text(), QString("Remarks"));
        QCOMPARE(dlg.CommandOK->text(), QString("OK"));
        // isHidden reports an explicit hide even though the dialog was never shown; isVisible
        // would be false for every box here.
        QVERIFY(dlg.Check1[5]->isHidden());
        QCOMPARE(dlg.Check1[1]->checkState(), Qt::Checked);
        QCOMPARE(dlg.Check1[3]->checkState(), Qt::PartiallyChecked);

        dlg.Check1[0]->setChecked(true);
        dlg.Check1[1]->setChecked(false);
        dlg.CommandOK_Click();
        const std::string saved = Saved();
        QCOMPARE(saved.size(), size_t(100));
        QCOMPARE(int(saved[0]), 1);
        QCOMPARE(int(saved[1]), 0);
        QCOMPARE(int(saved[3]), 2);
        QCOMPARE(int(saved[5]), 7);
        QCOMPARE(int(saved[42]), 9);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }

    void cancelWritesNothing() {
        Frm_Extended ext;
        ext.Check1[0]->setChecked(true);
        ext.CommandCancel_Click();
        Frm_Annex annex;
        annex.Check1[0]->setChecked(true);
        annex.CommandCancel_Click();
        QVERIFY(!AnnexSaved);
        QCOMPARE(ExtendedSwitches[0], uint8_t(0));
        // The annex dialog's first box stands for switch 5, not switch 0, so both dialogs' ticks
        // are checked for having left no trace.
        QCOMPARE(ExtendedSwitches[5], uint8_t(0));
        QVERIFY(!QFile::exists(QString::fromStdString(folder->File("Init.EXT"))));
    }

    void annexSwitchesSetGpsAndKeepTheHiddenOnes() {
        ExtendedSwitches[8] = 1;
        Frm_Annex dlg;
        QCOMPARE(dlg.windowTitle(), QString("Annex Settings"));
        QCOMPARE(dlg.Check1[0]->text(), QString("GPS"));
        QVERIFY(!dlg.Check1[0]->isHidden());
        for (int i = 1; i < 4; ++i) QVERIFY(dlg.Check1[static_cast<size_t>(i)]->isHidden());
        QCOMPARE(dlg.Check1[2]->text(), QString("500 Hours Record"));
        QVERIFY(!AnnexSaved);
        dlg.Check1[0]->setChecked(true);
        dlg.CommandOK_Click();
        QVERIFY(AnnexSaved);
        const std::string saved = Saved();
        QCOMPARE(int(saved[5]), 1);
        QCOMPARE(int(saved[8]), 1);
        // A new dialog starts unsaved again.
        Frm_Annex again;
        QVERIFY(!AnnexSaved);
    }
};

QTEST_MAIN(SwitchDialogsTest)
#include "switch_dialogs_test.moc"
