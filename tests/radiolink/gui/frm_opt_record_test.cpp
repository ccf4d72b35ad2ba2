// The recording list window offscreen against the simulated radio: reading
// the list, the play mode and its failures, double-clicks.
#include "radiolink/gui/frm_opt_record.h"

#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include "datamodel/lang_text.h"
#include "datamodel/radio_recordings.h"
#include "platform/message_box.h"
#include "platform/serial_port.h"
#include "radiolink/comm_port.h"
#include "radiolink/gui/frm_x_record.h"
#include "radiolink/link_state.h"
#include "radiolink/recording_service.h"
#include "support/gui/program_environment.h"
#include "support/gui/run_events.h"
#include "support/link_harness.h"
#include "support/radio_sim.h"

using namespace vq;
using test::SimFault;
using test::SimFrame;

// An exchange with the radio goes on in the event loop after the click that started it has
// returned. The tests therefore click, wait until Exchanging is false and only then look at the
// grid, the buttons, the messages and the frames the simulated radio received. Link state and the
// recording tables are global, so they are reset before and after each test.
class FrmOptRecordTest : public QObject {
    Q_OBJECT
    test::ProgramEnvironment* env = nullptr;
    test::RadioSim* radio = nullptr;
    QStringList modals;

    std::string Text(int key) const { return GetLangText(key); }
    // Rows count from 1 here, as in the window, and from 0 in the model. Column 0 holds the row
    // number.
    QString Cell(const Frm_Opt_Record& w, int row, int col) const {
        return w.GridModel->data(w.GridModel->index(row - 1, col), Qt::DisplayRole).toString();
    }
    // RunModal is replaced by a recorder that notes the dialog's name and title and returns at
    // once; a real modal dialog would hold the test in its own event loop. The window has to be
    // exposed before clicks are aimed at positions in it.
    void Open(Frm_Opt_Record& w) {
        w.RunModal = [this](QDialog& d) {
            modals << d.objectName() + " " + d.windowTitle();
            return 0;
        };
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
    }
    // The exchange needs running events to make progress, and the limit turns a hang into a
    // failure.
    void Wait(Frm_Opt_Record& w) {
        QVERIFY(test::RunEventsUntil([&] { return !w.Exchanging(); }, 20000));
    }
    void ReadList(Frm_Opt_Record& w) {
        QTest::mouseClick(w.CommandRead, Qt::LeftButton);
        // Exchanging has to be true as soon as the click returns. Otherwise Wait would end at once
        // and the checks after it would see the old grid.
        QVERIFY(w.Exchanging());
        Wait(w);
    }
    // The single click comes first because an item view takes a double-click on an item that was
    // not pressed before as a mere press. The events go to the viewport, since visualRect gives
    // viewport coordinates.
    void DoubleClick(Frm_Opt_Record& w, int row) {
        const QPoint at = w.MSFlexGrid1->visualRect(w.GridModel->index(row - 1, 1)).center();
        QWidget* view = w.MSFlexGrid1->viewport();
        QTest::mouseClick(view, Qt::LeftButton, {}, at);
        QTest::mouseDClick(view, Qt::LeftButton, {}, at);
    }
    // No port stays open and no session kind stays set between exchanges, even while the radio is
    // in play mode.
    void ExpectIdle() {
        QCOMPARE(PortHandle, 0);
        QCOMPARE(int(SessionKind), 0);
    }
    // The recording window, which waits while an exchange is marked, closes.
    void ExpectRecordingWindowCloses() {
        SelectedRow = 1;
        Frm_X_Record x;
        x.show();
        // A window can refuse to close, so its visibility afterwards is what decides.
        x.close();
        QVERIFY(!x.isVisible());
    }

private slots:
    // The environment is created first and deleted last, around the radio. comPort is set after
    // the link globals are reset and names the simulator's device, so that exchanges go there and
    // not to a real port.
    void init() {
        env = new test::ProgramEnvironment;
        test::ResetLinkGlobals();
        radio = new test::RadioSim;
        comPort = radio->DevicePath();
        for (RecordingEntry& r : RadioRecordings()) r = {};
        for (RecordingContent& c : RadioRecordingContents()) c = {};
        PlayEnd = {};
        modals.clear();
    }
    void cleanup() {
        test::ResetLinkGlobals();
        delete radio;
        for (RecordingEntry& r : RadioRecordings()) r = {};
        for (RecordingContent& c : RadioRecordingContents()) c = {};
        delete env;
    }

    void anEmptyListLeavesTheGridBlankAndNoPlayMode() {
        Frm_Opt_Record w;
        Open(w);
        QCOMPARE(w.windowTitle(), QString::fromStdString(Text(30400)));
        // The grid has its 50000 rows before anything is read. A row without a recording shows its
        // number and is blank otherwise.
        QCOMPARE(w.GridModel->rowCount(), 50000);
        QCOMPARE(w.GridModel->columnCount(), 10);
        QCOMPARE(w.GridModel->headerData(5, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QString::fromStdString(Text(11405)));
        QVERIFY(!w.Command_PlayMode->isEnabled());
        ReadList(w);
        QCOMPARE(env->messages.Texts(), (std::vector<std::string>{Text(99105), Text(2004)}));
        QCOMPARE(Cell(w, 1, 0), QString("1"));
        QCOMPARE(Cell(w, 1, 1), QString());
        QVERIFY(!w.Command_PlayMode->isEnabled());
        QVERIFY(w.CommandRead->isEnabled());
        // Nothing to open on a blank row, nor on the header.
        DoubleClick(w, 1);
        // Row 0 is the header, for which Cell and DoubleClick have no model row, so the handler is
        // called directly.
        w.MSFlexGrid1_DblClick(0);
        QVERIFY(modals.isEmpty());
        ExpectIdle();
    }

    void aReadListIsShownAndARowOpensTheRecordingWindow() {
        // The size column comes from the length of the data, 40 in row 1. No time is given, so the
        // one expected below is the simulator's default.
        radio->SetRecordings({{.recordNo = 7, .duration = 3, .direction = 2, .callType = 1, .data = Bytes(40)},
                              {.recordNo = 8, .callId = 1234, .data = Bytes(10)}});
        Frm_Opt_Record w;
        Open(w);
        ReadList(w);
        QCOMPARE(Cell(w, 1, 1), QString("7"));
        QCOMPARE(Cell(w, 1, 2), QString("40"));
        QCOMPARE(Cell(w, 1, 3), QString("2024-01-01 00:00:00"));
        QCOMPARE(Cell(w, 1, 5), QString::fromStdString(Text(11452)));
        QCOMPARE(Cell(w, 1, 6), QString::fromStdString(Text(91000)));
        QCOMPARE(Cell(w, 1, 7), QString::fromStdString(Text(11461)));
        QCOMPARE(Cell(w, 1, 8), QString());
        QCOMPARE(Cell(w, 2, 8), QString("1234"));
        QCOMPARE(Cell(w, 3, 1), QString());
        QVERIFY(w.Command_PlayMode->isEnabled());

        DoubleClick(w, 3);
        QVERIFY(modals.isEmpty());
        DoubleClick(w, 2);
        // The title ends in the row number counted from 1, and SelectedRow holds the same number.
        QCOMPARE(modals, QStringList{"Frm_X_Record " + QString::fromStdString(Text(21400)) + "---2"});
        QCOMPARE(SelectedRow, 2);
        // What the recording window carried back is painted when it closes.
        RadioRecordingContents()[1].Loaded = 1;
        w.ShowRecordRow(2);
        QCOMPARE(Cell(w, 2, 6), QString::fromStdString(Text(91001)));
    }

    void playModeInPlayAndOut() {
        radio->SetRecordings({{.duration = 60, .data = Bytes(16)}, {.duration = 0, .data = Bytes(16)}});
        Frm_Opt_Record w;
        Open(w);
        ReadList(w);
        QTest::mouseClick(w.Command_PlayMode, Qt::LeftButton);
        QVERIFY(!w.Command_PlayMode->isEnabled());
        QVERIFY(!w.CommandRead->isEnabled());
        Wait(w);
        // PlayModeState is 1 in play mode and -1 outside it. Reading stays disabled in play mode,
        // while the mode button is enabled again with a new caption, as it is also the way out.
        QCOMPARE(int(PlayModeState), 1);
        QCOMPARE(w.Command_PlayMode->text(), QString::fromStdString(Text(30403)));
        QVERIFY(w.Command_PlayMode->isEnabled());
        QVERIFY(!w.CommandRead->isEnabled());
        QVERIFY(radio->InPlayMode());
        ExpectIdle();

        // In play mode a double-click plays; the first row lasts a minute, so
        // the next play stops it first.
        radio->ResetCounts();
        DoubleClick(w, 1);
        Wait(w);
        DoubleClick(w, 2);
        Wait(w);
        // The first argument is the recording counted from 0, the second is 1 to play and 0 to
        // stop. Row 1 is started, then stopped, and only then is row 2 started.
        QCOMPARE(radio->Frames(), (std::vector<Bytes>{PlayCommand(0, 1), PlayCommand(0, 0), PlayCommand(1, 1)}));
        QVERIFY(modals.isEmpty());
        ExpectIdle();

        QTest::mouseClick(w.Command_PlayMode, Qt::LeftButton);
        Wait(w);
        QCOMPARE(int(PlayModeState), -1);
        QCOMPARE(w.Command_PlayMode->text(), QString::fromStdString(Text(30402)));
        QVERIFY(w.CommandRead->isEnabled());
        QVERIFY(!radio->InPlayMode());
        // These are still the two messages of the list read; entering play mode, playing and
        // leaving add none.
        QCOMPARE(env->messages.Texts(), (std::vector<std::string>{Text(99105), Text(2004)}));
    }

    void aSilentRadioLeavesNormalModeWithBothButtons() {
        radio->SetRecordings({{.data = Bytes(16)}});
        radio->AddFault({.frame = SimFrame::PlayMode, .times = -1, .fault = SimFault::Silence});
        Frm_Opt_Record w;
        Open(w);
        ReadList(w);
        env->messages.Clear();
        QTest::mouseClick(w.Command_PlayMode, Qt::LeftButton);
        // The timeouts can be shortened only after the click, when PortHandle stands for the
        // opened port, and before Wait, which would otherwise sit through the full ones.
        SetPortTimeouts(PortHandle, 100, 100);
        Wait(w);
        QCOMPARE(env->messages.Texts(), std::vector<std::string>{Text(99017)});
        QCOMPARE(int(PlayModeState), -1);
        QCOMPARE(w.Command_PlayMode->text(), QString::fromStdString(Text(30402)));
        QVERIFY(w.Command_PlayMode->isEnabled());
        QVERIFY(w.CommandRead->isEnabled());
        ExpectIdle();
        ExpectRecordingWindowCloses();

        // A port that cannot be opened: the state and the buttons as before.
        env->messages.Clear();
        comPort = "/dev/no-such-port";
        // Opening fails within the click itself, so there is no exchange to wait for and the
        // checks follow at once.
        QTest::mouseClick(w.Command_PlayMode, Qt::LeftButton);
        QCOMPARE(env->messages.Texts().size(), size_t(1));
        QVERIFY(!w.Exchanging());
        QCOMPARE(int(PlayModeState), -1);
        QVERIFY(w.Command_PlayMode->isEnabled());
        QVERIFY(w.CommandRead->isEnabled());
        ExpectIdle();
    }

    void aListReadFailingAfterTheCountKeepsTheGrid() {
        radio->SetRecordings({{.recordNo = 5, .data = Bytes(16)}});
        Frm_Opt_Record w;
        Open(w);
        ReadList(w);
        // The fault hits the details of the recordings and not their count, so the read starts
        // normally and ends with 99017 where a good one ends with 2004. Row 1 must still show 5
        // although the radio now holds recording 6: a failed read does not replace the list on
        // display.
        radio->AddFault({.frame = SimFrame::RecordInfo, .times = -1, .fault = SimFault::BadChecksum});
        radio->SetRecordings({{.recordNo = 6}});
        env->messages.Clear();
        ReadList(w);
        QCOMPARE(env->messages.Texts(), (std::vector<std::string>{Text(99105), Text(99017)}));
        QCOMPARE(Cell(w, 1, 1), QString("5"));
        QVERIFY(w.CommandRead->isEnabled());
        ExpectIdle();
        ExpectRecordingWindowCloses();
    }
};

QTEST_MAIN(FrmOptRecordTest)
#include "frm_opt_record_test.moc"
