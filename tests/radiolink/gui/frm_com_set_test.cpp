/*
 * Drives the serial port dialog without showing it, against a temporary directory in which plain
 * files play the part of devices. Creating or deleting a file stands for plugging or unplugging an
 * adapter, and the tests call the dialog's handlers directly, so nothing waits for a click or for
 * the timer. The dialog takes its first selection from the global comPort, which the tests set
 * before they construct it. The outcome is read from PortID, comPort and the setup file.
 */
#include "radiolink/gui/frm_com_set.h"

#include <stdlib.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <filesystem>

#include "datamodel/gui/form_language.h"
#include "platform/profile_file.h"
#include "platform/serial_port_list.h"
#include "radiolink/comm_port.h"
#include "support/temp_folder.h"

using namespace vq;

class FrmComSetTest : public QObject {
    Q_OBJECT
    test::TempProgramFolder* folder = nullptr;
    test::TempDir* devices = nullptr;
    std::string previousRoot;

    QString Dev(const char* name) { return QString::fromStdString(devices->File(name)); }
    void Plug(const char* name) { test::WriteFile(devices->File(name), ""); }
    std::string StoredPort() { return GetProfileString("language", "comPort", "<none>", SetupFilePath()); }
    QStringList Entries(const FrmComSet& dlg) {
        QStringList l;
        for (int i = 0; i < dlg.Combo1->count(); ++i) l << dlg.Combo1->itemText(i);
        return l;
    }

private slots:
    // The device root is saved and pointed at the temporary directory, and the extra ports
    // variable is removed, so that ports of the machine running the tests do not get into the
    // list.
    void init() {
        folder = new test::TempProgramFolder;
        devices = new test::TempDir;
        previousRoot = SerialDeviceRoot();
        SetSerialDeviceRoot(devices->path());
        unsetenv(kExtraPortsVariable);
        Plug("ttyUSB3");
        Plug("ttyUSB10");
    }
    // QtTest runs this after a failed test as well, so the changed root and comPort do not reach
    // the next one.
    void cleanup() {
        SetSerialDeviceRoot(previousRoot);
        comPort.clear();
        delete devices;
        delete folder;
    }

    void loadListsThePortsAndSelectsTheConfiguredOne() {
        comPort = devices->File("ttyUSB10");
        FrmComSet dlg;
        QCOMPARE(dlg.windowTitle(), LangText(1401));
        QCOMPARE(dlg.Label1->text(), LangText(1402));
        QCOMPARE(dlg.CommandOK->text(), LangText(90000));
        QCOMPARE(dlg.CommandCancel->text(), LangText(90001));
        // The numbers in the names are compared as numbers: in plain text order ttyUSB10 would
        // come before ttyUSB3.
        QCOMPARE(Entries(dlg), (QStringList{Dev("ttyUSB3"), Dev("ttyUSB10")}));
        QCOMPARE(dlg.Combo1->currentText(), Dev("ttyUSB10"));
        QCOMPARE(dlg.PortID, Dev("ttyUSB10"));
        // The dialog is not shown, so isVisible would be false for its children in any case.
        // isHidden tells whether the label itself was hidden.
        QVERIFY(dlg.NoPortLabel->isHidden());
        QVERIFY(dlg.ReShowComPortTimer->isActive());
        QCOMPARE(dlg.ReShowComPortTimer->interval(), 3000);

        comPort = devices->File("ttyUSB5");  // not listed: the first entry
        FrmComSet other;
        QCOMPARE(other.Combo1->currentText(), Dev("ttyUSB3"));
        QCOMPARE(other.PortID, Dev("ttyUSB3"));
    }

    void okStoresTheChoiceCancelChangesNothing() {
        comPort = devices->File("ttyUSB3");
        test::WriteFile(SetupFilePath(), "[language]\r\ncomPort=" + comPort + "\r\n");
        // The file was written without going through the profile functions, so the cache is
        // dropped to have the new contents read.
        ClearProfileCache();
        {
            FrmComSet dlg;
            // The click handler moves PortID to ttyUSB10 at once, but comPort and the file keep
            // ttyUSB3 until OK. Cancel also has to stop the refresh timer.
            dlg.Combo1->setCurrentIndex(1);
            dlg.Combo1_Click();
            QCOMPARE(dlg.PortID, Dev("ttyUSB10"));
            dlg.CommandCancel_Click();
            QVERIFY(!dlg.ReShowComPortTimer->isActive());
        }
        QCOMPARE(QString::fromStdString(comPort), Dev("ttyUSB3"));
        QCOMPARE(QString::fromStdString(StoredPort()), Dev("ttyUSB3"));
        {
            FrmComSet dlg;
            dlg.Combo1->setCurrentIndex(1);
            dlg.Combo1_Click();
            dlg.CommandOK_Click();
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
        }
        QCOMPARE(QString::fromStdString(comPort), Dev("ttyUSB10"));
        QCOMPARE(QString::fromStdString(StoredPort()), Dev("ttyUSB10"));
    }

    void refreshFollowsPluggingAndKeepsTheChoice() {
        comPort = devices->File("ttyUSB10");
        FrmComSet dlg;
        Plug("ttyACM0");
        dlg.ReShowComPortTimer_Timer();
        // The new port is listed after the ttyUSB entries, although ttyACM0 would sort before them
        // as text.
        QCOMPARE(Entries(dlg), (QStringList{Dev("ttyUSB3"), Dev("ttyUSB10"), Dev("ttyACM0")}));
        QCOMPARE(dlg.PortID, Dev("ttyUSB10"));  // still chosen

        std::filesystem::remove(devices->File("ttyUSB10"));  // its adapter pulled out
        // With the chosen port gone the selection falls back to the first entry and PortID follows
        // it. Once the last port is gone too, PortID must become empty and not keep the old name.
        dlg.ReShowComPortTimer_Timer();
        QCOMPARE(dlg.Combo1->currentText(), Dev("ttyUSB3"));
        QCOMPARE(dlg.PortID, Dev("ttyUSB3"));

        std::filesystem::remove(devices->File("ttyUSB3"));
        std::filesystem::remove(devices->File("ttyACM0"));
        dlg.ReShowComPortTimer_Timer();
        QCOMPARE(dlg.Combo1->count(), 0);
        QVERIFY(dlg.PortID.isEmpty());
    }

    void noPortsOkClearsTheChoiceForTheRunOnly() {
        std::filesystem::remove(devices->File("ttyUSB3"));
        std::filesystem::remove(devices->File("ttyUSB10"));
        comPort = "/dev/ttyUSB0";
        test::WriteFile(SetupFilePath(), "[language]\r\ncomPort=/dev/ttyUSB0\r\n");
        ClearProfileCache();
        FrmComSet dlg;
        QCOMPARE(dlg.Combo1->currentIndex(), -1);
        QVERIFY(dlg.PortID.isEmpty());
        // The empty list says why it may be empty, until a port shows up.
        QVERIFY(!dlg.NoPortLabel->isHidden());
        QCOMPARE(dlg.NoPortLabel->text(), LangText(98271));
        QVERIFY(dlg.NoPortLabel->text().contains("dialout"));
        // This ttyUSB0 lies in the temporary directory, so its path differs from the configured
        // /dev/ttyUSB0. It only has to make the list non-empty.
        Plug("ttyUSB0");
        dlg.ReShowComPortTimer_Timer();
        QVERIFY(dlg.NoPortLabel->isHidden());
        std::filesystem::remove(devices->File("ttyUSB0"));
        dlg.ReShowComPortTimer_Timer();
        QVERIFY(!dlg.NoPortLabel->isHidden());
        // OK on an empty list clears comPort in memory but leaves the stored entry alone, so the
        // configured port is still in the file for a later start.
        dlg.CommandOK_Click();
        QCOMPARE(QString::fromStdString(comPort), QString());
        QCOMPARE(StoredPort(), std::string("/dev/ttyUSB0"));
    }
};

QTEST_MAIN(FrmComSetTest)
#include "frm_com_set_test.moc"
