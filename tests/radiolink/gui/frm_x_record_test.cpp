// The recording window offscreen: what it shows, the download from the
// simulated radio, the export file, OK and Cancel.
#include "radiolink/gui/frm_x_record.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <cerrno>
#include <cstring>

#include "datamodel/file_fault_text.h"
#include "datamodel/lang_text.h"
#include "datamodel/radio_recordings.h"
#include "platform/message_box.h"
#include "radiolink/comm_port.h"
#include "radiolink/link_state.h"
#include "radiolink/recording_service.h"
#include "support/gui/program_environment.h"
#include "support/gui/run_events.h"
#include "support/link_harness.h"
#include "support/port_link.h"
#include "support/radio_sim.h"
#include "support/temp_folder.h"

using namespace vq;
using test::SimFault;
using test::SimFrame;

// Each test first lets the simulated radio hand over a list with one recording, then opens the
// window on that row. A download lands in RecordViewContent, and the lists behind RadioRecordings
// and RadioRecordingContents take it over only on OK. All of these are globals and have to be
// reset between tests.
class FrmXRecordTest : public QObject {
    Q_OBJECT
    test::ProgramEnvironment* env = nullptr;
    test::RadioSim* radio = nullptr;
    // Serves the list read in ListOne, which runs without a window; downloads go through the
    // window itself.
    test::RecordingHooks hooks;

    std::string Text(int key) const { return GetLangText(key); }
    static Bytes Data(size_t n) {
        Bytes b(n);
        // The pattern wraps within a byte: byte 0 is A0, byte 95 is FF and byte 96 is 00.
        for (size_t i = 0; i < n; ++i) b[i] = uint8_t(0xA0 + i);
        return b;
    }
    static std::string DataText(size_t n) {
        const Bytes b = Data(n);
        return std::string(b.begin(), b.end());
    }
    // Row 1 of the list as a list read leaves it for a recording of n bytes.
    void ListOne(size_t n, uint8_t direction = 0) {
        radio->SetRecordings({{.recordNo = 3, .duration = 9, .direction = direction, .callType = 2, .data = Data(n)}});
        // A failed QVERIFY leaves only this helper, so the calling test would go on with
        // SelectedRow not yet set.
        QVERIFY(test::RunServiceExchange(SessionReadRecordingList, hooks));
        env->messages.Clear();
        // Rows count from 1 and the arrays from 0, so row 1 is RadioRecordings()[0]. Build the
        // window after this, as it takes the selected entry at construction.
        SelectedRow = 1;
    }
    void Download(Frm_X_Record& w) {
        QTest::mouseClick(w.Command3, Qt::LeftButton);
        // The window's flag and the session are separate states; waiting for both keeps a
        // following check or exchange from overlapping a session that is still ending.
        QVERIFY(test::RunEventsUntil([&] { return !w.Downloading() && SessionKind == SessionIdle; }, 20000));
    }
    std::string Export(Frm_X_Record& w, const std::string& name) {
        const std::string path = env->folder.File(name);
        // The path is captured by value because the window keeps this function after Export has
        // returned.
        w.ChooseExportFile = [path](const QString&) { return QString::fromStdString(path); };
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        // No events have to run first: the file is written by the time the click returns.
        return test::ReadFile(path);
    }

private slots:
    void init() {
        env = new test::ProgramEnvironment;
        test::ResetLinkGlobals();
        radio = new test::RadioSim;
        comPort = radio->DevicePath();
        for (RecordingEntry& r : RadioRecordings()) r = {};
        for (RecordingContent& c : RadioRecordingContents()) c = {};
    }
    void cleanup() {
        // A test's handler refers to that test's local variables, and a failed check returns
        // before the test can clear it itself.
        env->messages.beforeAnswer = nullptr;
        test::ResetLinkGlobals();
        delete radio;
        for (RecordingEntry& r : RadioRecordings()) r = {};
        for (RecordingContent& c : RadioRecordingContents()) c = {};
        RecordView = {};
        RecordViewContent = {};
        delete env;
    }

    void showsTheEntryAndItsChoices() {
        ListOne(10, 2);
        Frm_X_Record w;
        QCOMPARE(w.windowTitle(), QString::fromStdString(Text(21400) + "---1"));
        QCOMPARE(w.Label1[1]->text(), QString::fromStdString(Text(21411)));
        // This is the recording's own number, 3, although it sits in row 1.
        QCOMPARE(w.TextOf(0), QString("3"));
        QCOMPARE(w.TextOf(1), QString("10"));
        QCOMPARE(w.TextOf(2), QString("2024-01-01 00:00:00"));
        QCOMPARE(w.TextOf(3), QString("9"));
        QCOMPARE(w.TextOf(4), QString());
        QCOMPARE(w.TextOf(5), QString());  // no call ID
        QCOMPARE(w.Combo1[0]->currentText(), QString::fromStdString(Text(21452)));
        QCOMPARE(w.Combo1[1]->currentText(), QString::fromStdString(Text(91000)));
        QCOMPARE(w.Combo1[2]->currentText(), QString::fromStdString(Text(21462)));
        QCOMPARE(w.Command3->text(), QString::fromUtf8("读出录音(&R)"));
        QCOMPARE(w.CommandOK->text(), QString::fromStdString(Text(90000)));

        RadioRecordings()[0].Direction = 7;  // no text for it: nothing shown
        Frm_X_Record other;
        QCOMPARE(other.Combo1[0]->currentText(), QString());
    }

    void aDownloadShowsTheDataAndExportsIt() {
        ListOne(10);
        Frm_X_Record w;
        w.show();
        Download(w);
        QCOMPARE(env->messages.Texts(), (std::vector<std::string>{Text(99105), Text(2004)}));
        QCOMPARE(w.TextOf(4), QString("A0A1A2A3A4A5A6A7A8A9"));
        QCOMPARE(w.Combo1[1]->currentText(), QString::fromStdString(Text(91001)));
        const std::string file = Export(w, "ten.rec");
        // 58 bytes of information come before the data, so 10 bytes of data make 68.
        QCOMPARE(file.size(), size_t(68));
        QCOMPARE(file.substr(58), DataText(10));
        QCOMPARE(PortHandle, 0);

        // 100 bytes: four lines of 32 digits shown, all 100 exported.
        ListOne(100);
        Frm_X_Record big;
        big.show();
        Download(big);
        // Only the first 64 of the 100 bytes are displayed, 16 to a line at two digits each. The
        // last one shown is byte 63: A0 + 3F = DF.
        const QStringList lines = big.TextOf(4).split('\n');
        QCOMPARE(lines.size(), 4);
        for (const QString& line : lines) QCOMPARE(line.size(), 32);
        QCOMPARE(lines[3].right(2), QString("DF"));
        const std::string exported = Export(big, "hundred.rec");
        QCOMPARE(exported.size(), size_t(58 + 100));
        QCOMPARE(exported.substr(58), DataText(100));
    }

    void onlyOkCarriesTheDownloadBack() {
        ListOne(20);
        {
            Frm_X_Record w;
            w.show();
            Download(w);
            w.CommandCancel_Click();
            QVERIFY(!w.isVisible());
        }
        // Loaded would be 1 here if the download had been written straight into the list.
        QCOMPARE(RadioRecordingContents()[0].Loaded, int16_t(0));
        Frm_X_Record again;
        QCOMPARE(again.TextOf(4), QString());

        again.show();
        Download(again);
        again.CommandOK_Click();
        QCOMPARE(RadioRecordingContents()[0].Loaded, int16_t(1));
        QCOMPARE(RadioRecordingContents()[0].Data, Data(20));
        QCOMPARE(RadioRecordings()[0].Valid, int16_t(1));
    }

    void aNeverDownloadedEntryExportsItsInformationOnly() {
        ListOne(10);
        Frm_X_Record w;
        const std::string path = env->folder.File("old.rec");
        // A longer file already lies at the path. Writing over its beginning alone would leave 300
        // bytes, so the size checked below shows that it was replaced.
        test::WriteFile(path, std::string(300, 'x'));
        const std::string file = Export(w, "old.rec");
        // Without data the file ends after 50 bytes, 8 fewer than precede the data of a downloaded
        // recording, and its last 4 are zero.
        QCOMPARE(file.size(), size_t(50));
        QCOMPARE(file.substr(46), std::string(4, '\0'));
        QVERIFY(env->messages.Texts().empty());

        const std::string blocked = env->folder.File("no/folder/x.rec");
        w.ChooseExportFile = [blocked](const QString&) { return QString::fromStdString(blocked); };
        // The handler is called directly because Export would go on to read a file that could not
        // be made.
        w.Command2_Click();
        QCOMPARE(env->messages.Texts(),
                 std::vector<std::string>{FileFailureText(97204, blocked, std::strerror(ENOENT))});
    }

    void nothingToDownloadStartsNoExchange() {
        ListOne(0);
        Frm_X_Record w;
        w.show();
        QTest::mouseClick(w.Command3, Qt::LeftButton);
        // A recording of length 0 is turned down within the click itself, so the checks need no
        // wait.
        QCOMPARE(env->messages.Texts(), std::vector<std::string>{Text(98241)});
        QVERIFY(!w.Downloading());
        QCOMPARE(PortHandle, 0);
        QCOMPARE(int(SessionKind), 0);
        QCOMPARE(radio->Count(SimFrame::RecordData), 0);
    }

    // The cable pulled half-way (the radio hangs up) and plugged back in (a
    // new radio with the same recordings behind the same link): Retry asks
    // for the piece that failed and the download ends complete.
    void aDownloadCarriesOnAfterTheCableIsPluggedBackIn() {
        test::PortLink link(radio->DevicePath());
        // The link's path stays the same while the device behind it changes. It is set before
        // ListOne so that the list read goes through it too.
        comPort = link.Path();
        // These 643 bytes travel in 41 pieces: 40 of 16 bytes and one of 3.
        ListOne(40 * 16 + 3);
        std::unique_ptr<test::RadioSim> plugged;
        // Runs before the queued answer is given, so the new radio is in place when Retry takes
        // effect. Other messages pass without action.
        env->messages.beforeAnswer = [&](const std::string& text) {
            if (text != Text(2003)) return;
            plugged = std::make_unique<test::RadioSim>();
            plugged->CopyRadio(*radio);
            link.PointAt(plugged->DevicePath());
        };
        // Twenty requests for data are answered and the 21st meets the hang-up.
        radio->AddFault({.frame = SimFrame::RecordData, .skip = 20, .fault = SimFault::HangUp});
        // Answers are used up in the order of the questions: Ok for text 99105, then Retry for
        // text 2003.
        env->messages.QueueAnswer(MsgResult::Ok);
        env->messages.QueueAnswer(MsgResult::Retry);
        Frm_X_Record w;
        w.show();
        Download(w);
        env->messages.beforeAnswer = nullptr;
        QCOMPARE(env->messages.Texts(), (std::vector<std::string>{Text(99105), Text(2003), Text(2004)}));
        QVERIFY(radio->HungUp());
        // The new radio serves pieces 21 to 41, which is 21 requests; starting over would make it
        // 41.
        QCOMPARE(plugged->Count(SimFrame::RecordData), 41 - 20);
        QCOMPARE(RecordViewContent.Data, Data(40 * 16 + 3));
        QCOMPARE(w.Combo1[1]->currentText(), QString::fromStdString(Text(91001)));
        QCOMPARE(PortHandle, 0);
    }

    void itStaysWhileADownloadRunsAndClosesAfterAFailure() {
        ListOne(64);
        // With pieces of 16 bytes, address 32 is the third of four. Its answer is spoiled three
        // times, which uses up the tries made before text 2003 is asked.
        radio->AddFault({.frame = SimFrame::RecordData, .address = 32, .times = 3, .fault = SimFault::BadChecksum});
        Frm_X_Record w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        env->messages.QueueAnswer(MsgResult::Ok);
        env->messages.QueueAnswer(MsgResult::Cancel);
        QTest::mouseClick(w.Command3, Qt::LeftButton);
        QVERIFY(w.Downloading());
        for (QPushButton* b : {w.Command3, w.Command2, w.CommandOK, w.CommandCancel}) QVERIFY(!b->isEnabled());
        w.close();
        QVERIFY(w.isVisible());
        QVERIFY(test::RunEventsUntil([&] { return !w.Downloading() && SessionKind == SessionIdle; }, 20000));
        QCOMPARE(env->messages.Texts(), (std::vector<std::string>{Text(99105), Text(2003), Text(2006)}));
        // Pieces received before the failure are not shown; a broken download leaves the field
        // empty.
        QCOMPARE(w.TextOf(4), QString());
        QVERIFY(w.CommandOK->isEnabled());
        // The same call that was refused during the transfer now closes the window.
        w.close();
        QVERIFY(!w.isVisible());
    }
};

QTEST_MAIN(FrmXRecordTest)
#include "frm_x_record_test.moc"
