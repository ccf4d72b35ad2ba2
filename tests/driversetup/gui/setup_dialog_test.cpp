/*
 * Drives the setup dialog against a scripted driver, a fake probe and a recorded message list,
 * then compares captions, status line, messages and driver calls with the expected text. Qt Test
 * calls init before and cleanup after every test function and data row, so each run gets a new
 * temporary folder and default fakes. A typical test scripts the fakes, builds the dialog from
 * Environment(), calls InitDialog, clicks a button and reads back what the fakes recorded. The
 * last test needs no dialog and checks the real message box sink.
 */
#include "gui/setup_dialog.h"

#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "folder_tree.h"
#include "gui/about_dialog.h"
#include "gui/message_box_sink.h"
#include "support/setup_fakes.h"
#include "support/temp_tree.h"

using namespace ypsetup;
using namespace ypsetup::test;

using Texts = std::vector<std::string>;
Q_DECLARE_METATYPE(Texts)

namespace {

// Runs `check` on the modal window that opens next, then closes it.
template <typename Window>
void OnNextModal(std::function<void(Window*)> check) {
    // The zero timer fires when an event loop next runs, which is the modal window's own loop once
    // it is open. So this must be called before the statement that opens the window, and whatever
    // `check` captures by reference must still be alive then.
    QTimer::singleShot(0, [check] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        // A failure here returns from the lambda only, so callers also keep a `seen` flag that
        // they verify themselves.
        QVERIFY(window);
        check(window);
    });
}

}  // namespace

class SetupDialogTest : public QObject {
    Q_OBJECT
    TempTree* tree = nullptr;
    RecordedMessages messages;
    ScriptedDriver driver;
    FakeProbe probe;

    // Hands out pointers to the members, so a test can still rescript a fake after the dialog is
    // built, as it does with driver.during.
    SetupEnvironment Environment() { return {tree->path(), &driver, &probe, &messages, &EmbeddedPackage()}; }
    QStringList Messages() const {
        QStringList list;
        for (const std::string& text : messages.texts) list << QString::fromStdString(text);
        return list;
    }

private slots:
    void init() {
        tree = new TempTree;
        // Assigning over the members keeps their addresses and drops the texts, calls and scripted
        // results of the previous row, including a `during` callback that refers to a dialog
        // already destroyed.
        messages = RecordedMessages();
        driver = ScriptedDriver();
        probe = FakeProbe();
    }
    // The dialogs are locals of the tests, so they are gone before the folder is removed.
    void cleanup() { delete tree; }

    void startsPreparedWithTheStatusLineHiddenAndCancelFocused() {
        SetupDialog dlg(Environment());
        QVERIFY(dlg.InitDialog());
        dlg.show();
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // focus check below has to wait for this.
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QCOMPARE(dlg.windowTitle(), QString("YP32_VirtualComDriver 1.0.1.2118"));
        QCOMPARE(dlg.instructionText->text(),
                 QString("Click the \"Install\" will install YP32 virtual com driver on your computer.Click the "
                         "\"Uninstall\" to uninstall this driver.Click the \"Cancel\" to exit."));
        QCOMPARE(dlg.stepBox->title(), QString("STEP"));
        QCOMPARE(dlg.installButton->text(), QString("Install"));
        QCOMPARE(dlg.uninstallButton->text(), QString("Uninstall"));
        QCOMPARE(dlg.cancelButton->text(), QString("Cancel"));
        QVERIFY(!dlg.statusLine->isVisible());
        QVERIFY(!dlg.unusedLine->isVisible());
        QCOMPARE(QApplication::focusWidget(), dlg.cancelButton);
        // The default probe reports 10.0 build 19045, and start-up shows the matching system name
        // as its one message.
        QCOMPARE(Messages(), QStringList{" win10 64-bit "});
        QVERIFY(IsFolder(dlg.Model().TempFolder()));
        dlg.cancelButton->click();
    }

    // `result` and `e1` become the answer of Install, `count` and `e2` the answer of GetPath.
    void installReportsEachResult_data() {
        QTest::addColumn<uint>("result");
        QTest::addColumn<uint>("e1");
        QTest::addColumn<uint>("e2");
        QTest::addColumn<uint>("count");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("status");
        const QString failed = "The installation of YP32 virtual com driver failed.";
        const QString installed = "YP32 virtual com driver has been successfully installed.";
        QTest::newRow("no root") << 5u << 1u << 0u << 0u << QStringList{"Please run the software as root!"} << failed;
        QTest::newRow("success") << 0u << 0u << 0u << 0u << QStringList{"The installation is successful"} << installed;
        // Same install error 1603 as the next row, but GetPath's count of 3 turns it into a driver
        // that is already present, with the status line of a success.
        QTest::newRow("already installed")
            << 1603u << 1603u << 0u << 3u << QStringList{"This driver has been installed."} << installed;
        QTest::newRow("named error") << 1603u << 1603u << 2u << 0u
                                     << QStringList{"The installation of this driver failed.",
                                                    "Error Code:1603 and 2;ERROR_INSTALL_FAILURE"}
                                     << failed;
        // The box prints `e1`, not `result`: 0x1234 is returned, yet the text says 7. A code
        // without a known name ends in "unknown".
        QTest::newRow("unknown error") << 0x1234u << 7u << 0u << 0u
                                       << QStringList{"The installation of this driver failed.",
                                                      "Error Code:7 and 0; unknown"}
                                       << failed;
        // Codes are printed as signed 32-bit numbers: 0xE0000244 is 3758096964, and minus
        // 4294967296 that gives -536870332.
        QTest::newRow("negative last error")
            << 0xE0000244u << 0xE0000244u << 0xE0000244u << 0u
            << QStringList{"The installation of this driver failed.",
                           "Error Code:-536870332 and -536870332;ERROR_SIGNATURE_OSATTRIBUTE_MISMATCH"}
            << failed;
    }

    void installReportsEachResult() {
        QFETCH(uint, result);
        QFETCH(uint, e1);
        QFETCH(uint, e2);
        QFETCH(uint, count);
        QFETCH(QStringList, boxes);
        QFETCH(QString, status);
        driver.install = {result, e1};
        driver.path = {count, e2};
        SetupDialog dlg(Environment());
        QVERIFY(dlg.InitDialog());
        // Drops the system name shown by InitDialog, so that only the boxes of the click are
        // compared.
        messages.texts.clear();
        bool waitingShown = false;
        // Runs inside the driver's Install call, the one moment when the waiting text and the
        // disabled button can be seen. The outcome goes into a flag because a failed QVERIFY in
        // the lambda would not leave the test.
        driver.during = [&] {
            waitingShown = dlg.statusLine->text() == "This may take several minutes. Please wait..." &&
                           !dlg.statusLine->isHidden() && !dlg.installButton->isEnabled() &&
                           dlg.uninstallButton->isEnabled();
        };
        dlg.show();
        QTest::mouseClick(dlg.installButton, Qt::LeftButton);
        QVERIFY(waitingShown);
        QCOMPARE(Messages(), boxes);
        QCOMPARE(dlg.statusLine->text(), status);
        QVERIFY(dlg.statusLine->isVisible());
        QVERIFY(dlg.installButton->isEnabled());
        // Call 0 is the "load" from InitDialog, so call 1 is the first one the click makes.
        QCOMPARE(QString::fromStdString(driver.calls.at(1)),
                 QString::fromStdString("install " + dlg.Model().InfPath() + " 20"));
        // Result 1603 gives three calls: load, install, getpath. Results 0 and 5 stop after two.
        QCOMPARE(driver.calls.size(), size_t(result == 0 || result == 5 ? 2 : 3));  // GetPath only after errors
        dlg.cancelButton->click();
    }

    void uninstallReportsEachResult_data() {
        QTest::addColumn<uint>("result");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("status");
        const QString failed = "The uninstallation of YP32 virtual com driver fail.";
        QTest::newRow("success") << 0u << QStringList{"The uninstallation is successful"}
                                 << "YP32 virtual com driver has been successfully uninstalled.";
        QTest::newRow("no root") << 5u << QStringList{"Please run the software as root!"} << failed;
        QTest::newRow("error") << 1603u << QStringList{"The uninstallation of this driver failed"} << failed;
    }

    void uninstallReportsEachResult() {
        QFETCH(uint, result);
        QFETCH(QStringList, boxes);
        QFETCH(QString, status);
        driver.uninstall = {result, 0};
        SetupDialog dlg(Environment());
        QVERIFY(dlg.InitDialog());
        messages.texts.clear();
        bool waitingShown = false;
        // Only the button of the running action is disabled; the other one stays enabled.
        driver.during = [&] { waitingShown = !dlg.uninstallButton->isEnabled() && dlg.installButton->isEnabled(); };
        dlg.show();
        for (int round = 0; round < 2; ++round) {  // repeatable
            // Without this the second round would be compared with the boxes of both rounds.
            messages.texts.clear();
            QTest::mouseClick(dlg.uninstallButton, Qt::LeftButton);
            QVERIFY(waitingShown);
            QCOMPARE(Messages(), boxes);
            QCOMPARE(dlg.statusLine->text(), status);
            QVERIFY(dlg.uninstallButton->isEnabled());
        }
        // Being the last call also shows that no GetPath follows a failed uninstall, unlike a
        // failed install.
        QCOMPARE(QString::fromStdString(driver.calls.back()),
                 QString::fromStdString("uninstall " + dlg.Model().InfPath() + " 4"));
        dlg.cancelButton->click();
    }

    void aMissingInstallFunctionIsReported() {
        // HasFunction answers false for this one name, while loading the library still succeeds.
        driver.missing = {"DriverPackageInstallA"};
        SetupDialog dlg(Environment());
        QVERIFY(dlg.InitDialog());
        messages.texts.clear();
        QTest::mouseClick(dlg.installButton, Qt::LeftButton);
        QCOMPARE(Messages(), QStringList{"Retrieve the address of an exported function error!"});
        QCOMPARE(dlg.statusLine->text(), QString("The installation of YP32 virtual com driver failed."));
        // Install was never reached: the only call on record is the load at start-up.
        QCOMPARE(driver.calls, Texts{"load"});
        dlg.cancelButton->click();
    }

    void cancelAndEscapeRemoveTheFolderAndEnd_data() {
        QTest::addColumn<bool>("escape");
        QTest::addColumn<bool>("startUpFails");
        QTest::newRow("Cancel") << false << false;
        QTest::newRow("Escape") << true << false;
        // Here the library does not load, so InitDialog returns false and no folder remains, yet
        // Cancel must still close the dialog.
        QTest::newRow("Cancel after a failed start-up") << false << true;
    }

    void cancelAndEscapeRemoveTheFolderAndEnd() {
        QFETCH(bool, escape);
        QFETCH(bool, startUpFails);
        driver.loads = !startUpFails;
        SetupDialog dlg(Environment());
        QCOMPARE(dlg.InitDialog(), !startUpFails);
        // Taken before closing, so the check at the end does not depend on what closing does to
        // the model.
        const std::string folder = dlg.Model().TempFolder();
        QCOMPARE(IsFolder(folder), !startUpFails);
        // Includes whatever start-up reported, so the later comparison covers closing alone.
        const QStringList before = Messages();
        dlg.show();
        // The spy counts only signals emitted after its construction, so it has to exist before
        // the key or click.
        QSignalSpy finished(&dlg, &QDialog::finished);
        if (escape)
            QTest::keyClick(&dlg, Qt::Key_Escape);
        else
            QTest::mouseClick(dlg.cancelButton, Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(Messages(), before);  // nothing more to say
        QVERIFY(!IsFolder(folder));
        // Looks at the whole temporary tree, so a leftover beside the removed folder is caught
        // too.
        QVERIFY(ListTree(tree->path()).empty());
        // A loaded library is freed as the last step; one that failed to load gets no "free",
        // which leaves "load" as the last call.
        QCOMPARE(driver.calls.back(), std::string(startUpFails ? "load" : "free"));
    }

    void theAboutBoxOpensFromTheContextMenu() {
        SetupDialog dlg(Environment());
        dlg.InitDialog();
        // Under this policy Qt builds the context menu from the widget's actions(), so the next
        // check fixes the whole menu.
        QCOMPARE(dlg.contextMenuPolicy(), Qt::ActionsContextMenu);
        QCOMPARE(dlg.actions(), QList<QAction*>{dlg.aboutAction});
        QCOMPARE(dlg.aboutAction->text(), QString::fromUtf8("关于 YP_ComDriverSetup(&A)..."));
        bool seen = false;
        // Armed before trigger(), which does not return until the box is closed by the click in
        // here.
        OnNextModal<AboutDialog>([&](AboutDialog* about) {
            seen = about->windowTitle() == QString::fromUtf8("关于 YP_ComDriverSetup") &&
                   about->versionLine->text() == QString::fromUtf8("YP_ComDriverSetup，1.0.1.2118 版") &&
                   about->okButton->text() == QString::fromUtf8("确定") && about->parentWidget() == &dlg;
            about->okButton->click();
        });
        dlg.aboutAction->trigger();
        QVERIFY(seen);
        dlg.cancelButton->click();
    }

    void messagesAreOkBoxesWithoutIconCaptionedWithTheProgramName() {
        QWidget owner;
        MessageBoxSink sink;
        sink.SetOwner(&owner);
        bool seen = false;
        OnNextModal<QMessageBox>([&](QMessageBox* box) {
            // The expected caption is the name of this test program, since the sink takes the
            // running program's name.
            seen = box->text() == QString::fromUtf8(" 其他系统 ") && box->icon() == QMessageBox::NoIcon &&
                   box->buttons().size() == 1 && box->standardButtons() == QMessageBox::Ok &&
                   box->windowTitle() == "yp_gui_setup_setup_dialog_test" && box->parentWidget() == &owner;
            box->button(QMessageBox::Ok)->click();
        });
        // Blocks until the callback above clicks OK, so `seen` is settled when it returns.
        sink.Show(" 其他系统 ");
        QVERIFY(seen);
    }
};

// Supplies main() with a QApplication and runs the private slots. The moc output is included
// afterwards because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(SetupDialogTest)
#include "setup_dialog_test.moc"
