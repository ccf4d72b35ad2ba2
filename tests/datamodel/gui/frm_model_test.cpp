/*
 * Runs the band dialog against the real document, with message boxes recorded instead of shown.
 * Confirming a different variant asks one question; agreeing switches the band globals, resets the
 * document and repaints, while declining leaves them as they were. Answers are queued before the
 * click, because the handler asks and uses the reply within the same call.
 */
#include "datamodel/gui/frm_model.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include "datamodel/band.h"
#include "datamodel/codeplug.h"
#include "datamodel/defaults.h"
#include "datamodel/document_state.h"
#include "datamodel/main_window_hooks.h"
#include "platform/message_box.h"
#include "support/temp_folder.h"

using namespace vq;

class FrmModelTest : public QObject {
    Q_OBJECT
    test::TempProgramFolder* folder = nullptr;
    // Held by pointer so that init can start each test with an empty record; the test object
    // itself is shared by all of them.
    ScopedRecordingMessages* messages = nullptr;
    int repaints = 0;

    static void UseVariant(int v) {
        BandVariant = static_cast<int16_t>(v);
        BandText = GetBandRangeText(v);
        ParseBandString();
    }

private slots:
    void init() {
        folder = new test::TempProgramFolder;
        messages = new ScopedRecordingMessages;
        repaints = 0;
        MainWindow().ShowListByData = [this] { ++repaints; };
        UseVariant(0);
        // Comes after UseVariant, since the default frequencies are computed from the parsed
        // ranges. The reset does not call the hook installed above: tests that change nothing
        // still expect a count of 0.
        InitAllData();
    }
    void cleanup() {
        // The lambda counts through this object, so it is removed before the state around it is
        // taken down.
        MainWindow().ShowListByData = nullptr;
        UseVariant(0);
        delete messages;
        delete folder;
    }

    void showsTheModelAndTheCurrentVariant() {
        // Has to precede the dialog, which picks up the current variant while it is being
        // constructed.
        UseVariant(10);
        FrmModel dlg;
        QCOMPARE(dlg.windowTitle(), QString("Model Information"));
        QCOMPARE(dlg.Label1[0]->text(), QString("Model"));
        QCOMPARE(dlg.Label1[1]->text(), QString("Band"));
        QCOMPARE(dlg.CommandOK->text(), QString("OK"));
        QCOMPARE(dlg.CommandCancel->text(), QString("Cancel"));
        QCOMPARE(dlg.Combo1[0]->count(), 1);
        QCOMPARE(dlg.Combo1[0]->currentText(), QString("VQ-RK8"));
        QVERIFY(!dlg.Combo1[0]->isEnabled());
        QCOMPARE(dlg.Combo1[1]->count(), 13);
        // Captions count from one, so the last of the 13 entries, index 12, reads "Band 13".
        QCOMPARE(dlg.Combo1[1]->itemText(12), QString("Band 13"));
        QCOMPARE(dlg.Combo1[1]->currentIndex(), 10);
        // A line of text is one block. Variant 10 needs four, as its transmit range has a line of
        // its own, whereas variant 2 below manages with two.
        QCOMPARE(dlg.Text1->document()->blockCount(), 4);
        QCOMPARE(dlg.Text1->document()->findBlockByNumber(1).text(), QString("UHF Tx(430 - 450 MHz)"));
        // Moving the combo box refreshes the preview text at once; the band globals wait for OK.
        dlg.Combo1[1]->setCurrentIndex(2);
        QCOMPARE(dlg.Text1->toPlainText(), QString("UHF{430 - 440 MHz}\nVHF{136 - 174 MHz}"));
        QVERIFY(dlg.findChild<QComboBox*>("Combo1_1") == dlg.Combo1[1]);
    }

    void confirmingAnotherVariantStartsANewDocument() {
        // A used flag in a slot that the factory data leave empty: it disappears if a reset ran
        // and survives if none did.
        WorkingData().Channels[20].Valid = 1;
        IsUntitled = false;
        FrmModel dlg;
        dlg.Combo1[1]->setCurrentIndex(4);  // 440-480 / 136-174
        messages->QueueAnswer(MsgResult::Ok);
        dlg.CommandOK_Click();
        QCOMPARE(int(messages->Messages().size()), 1);
        const auto& question = messages->Messages()[0];
        QCOMPARE(QString::fromStdString(question.text),
                 QString("Changing the band resets all data to the factory defaults. Continue?"));
        QCOMPARE(QString::fromStdString(question.title), QString("Warning"));
        QVERIFY(question.buttons == MsgButtons::OkCancel);
        QVERIFY(question.icon == MsgIcon::Exclamation);
        QCOMPARE(int(BandVariant), 4);
        QCOMPARE(QString::fromStdString(BandText), QString("UHF{440 - 480 MHz} VHF{136 - 174 MHz}"));
        QCOMPARE(BandRanges.BandRxLow[0], 440.0);
        // The middle of the new range, (440 + 480) / 2 = 460, shows that the ranges were parsed
        // before the reset and not after it. The second band still gives (136 + 174) / 2 = 155.
        QCOMPARE(WorkingData().Channels[0].RX_Fre, 460.0);
        QCOMPARE(WorkingData().Channels[1].RX_Fre, 155.0);
        QCOMPARE(int(WorkingData().Channels[20].Valid), 0);
        QVERIFY(IsUntitled);
        QVERIFY(SavedData() == WorkingData());
        QCOMPARE(repaints, 1);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }

    void cancellingTheQuestionChangesNothing() {
        WorkingData().Channels[20].Valid = 1;
        FrmModel dlg;
        dlg.Combo1[1]->setCurrentIndex(4);
        // Declining comes after OK was clicked, so the handler must not touch the band globals
        // until it has the answer.
        messages->QueueAnswer(MsgResult::Cancel);
        dlg.CommandOK_Click();
        QCOMPARE(int(BandVariant), 0);
        QCOMPARE(BandRanges.BandRxLow[0], 400.0);
        QCOMPARE(int(WorkingData().Channels[20].Valid), 1);
        QCOMPARE(repaints, 0);
        QVERIFY(!dlg.isVisible());
    }

    void theCurrentVariantOrCancelAsksNothing() {
        WorkingData().Channels[20].Valid = 1;
        {
            FrmModel dlg;
            // The combo box still shows the variant in force, so OK has nothing to change and asks
            // no question.
            dlg.CommandOK_Click();
        }
        {
            FrmModel dlg;
            // Picks another variant first, to show that Cancel drops the selection without asking.
            dlg.Combo1[1]->setCurrentIndex(7);
            dlg.CommandCancel_Click();
            QCOMPARE(dlg.result(), int(QDialog::Rejected));
        }
        QVERIFY(messages->Messages().empty());
        QCOMPARE(int(BandVariant), 0);
        QCOMPARE(int(WorkingData().Channels[20].Valid), 1);
        QCOMPARE(repaints, 0);
    }
};

QTEST_MAIN(FrmModelTest)
#include "frm_model_test.moc"
