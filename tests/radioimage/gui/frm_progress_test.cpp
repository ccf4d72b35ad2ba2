// The transfer window's texts, bar and phases, and the target choice.
#include "radioimage/gui/frm_progress.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include "datamodel/lang_text.h"
#include "platform/gui/twips.h"
#include "platform/message_box.h"
#include "radiolink/gui/frm_comm_obj.h"
#include "radiolink/link_state.h"
#include "support/link_harness.h"
#include "support/temp_folder.h"

using namespace vq;

// The windows take their state from link globals, such as the session kind and the transfer
// targets. These are reset before and after each slot so that one test cannot steer the next.
class FrmProgressTest : public QObject {
    Q_OBJECT

    static QString Text(int key) { return QString::fromStdString(GetLangText(key)); }
    // Label1 ends 10 twips left of Label2, whatever its text.
    static void VerifyAligned(const FrmProgress& w) {
        // Both checks are needed: the first fixes the right edge of Label1, the second its width.
        // Together they show that a change of text resizes the label and also moves its left edge.
        QCOMPARE(w.Label1->x() + w.Label1->width(), w.Label2->x() - TwipsToPixels(10));
        QCOMPARE(w.Label1->width(), w.Label1->sizeHint().width());
    }

private slots:
    void init() { test::ResetLinkGlobals(); }
    void cleanup() { test::ResetLinkGlobals(); }

    void loadsWithTheTextsOfItsKind() {
        test::TempProgramFolder folder;
        // The kind is read while the window is being built, so it has to be set first. The read
        // window keeps its title when the kind changes below for the write window.
        SessionKind = SessionReadRadio;
        FrmProgress read;
        QCOMPARE(read.windowTitle(), Text(99100));
        QCOMPARE(read.Label1->text(), Text(99104));
        QCOMPARE(read.Label2->text(), QString("0%"));
        QCOMPARE(read.ProgressBar1->value(), 0);
        QCOMPARE(read.CommandCancel->text(), Text(90001));
        QCOMPARE(read.Timer_Comm->interval(), 100);
        QVERIFY(!read.Timer_Comm->isActive());  // only once shown
        VerifyAligned(read);
        SessionKind = SessionWriteRadio;
        FrmProgress write;
        QCOMPARE(write.windowTitle(), Text(99101));
    }

    void barPercentageAndPhases() {
        test::TempProgramFolder folder;
        ScopedRecordingMessages messages;
        FrmProgress w;
        w.SetProgressValue(100);
        QCOMPARE(w.Label2->text(), QString("100%"));
        QCOMPARE(w.ProgressBar1->value(), 100);
        VerifyAligned(w);
        // 100 is the highest value accepted. 101 is reported in a message and leaves the
        // percentage at its last good value.
        w.SetProgressValue(101);
        QCOMPARE(messages.Texts(), std::vector<std::string>{"SetProgressValueError"});
        QCOMPARE(w.Label2->text(), QString("100%"));
        w.SetProgressValue(0);
        QCOMPARE(w.Label2->text(), QString("0%"));

        // The two phases of packing a long digital contact list.
        w.SetProgressValue(40);
        // false begins a phase, with its own text and the bar back at 0. true ends it, bringing
        // back the general text and again 0%, ready for the transfer itself.
        w.ReadDataToWrite(false);
        QCOMPARE(w.Label1->text(), Text(99020));
        QCOMPARE(w.ProgressBar1->value(), 0);
        VerifyAligned(w);
        w.SetProgressValue(75);
        w.ReadDataToWrite(true);
        QCOMPARE(w.Label1->text(), Text(99104));
        QCOMPARE(w.Label2->text(), QString("0%"));
        // The ordering phase follows the same pattern: false shows its text, true restores the
        // general one.
        w.OrderDataToWrite(false);
        QCOMPARE(w.Label1->text(), Text(99021));
        VerifyAligned(w);
        w.OrderDataToWrite(true);
        QCOMPARE(w.Label1->text(), Text(99104));
        VerifyAligned(w);
    }

    // With no exchange running, Cancel has nothing to stop: it must hide the window and stop the
    // timer without showing any message.
    void cancelWithoutAnExchangeJustCloses() {
        test::TempProgramFolder folder;
        ScopedRecordingMessages messages;
        FrmProgress w;
        w.open();
        w.CommandCancel->click();
        QVERIFY(!w.isVisible());
        QVERIFY(!w.Timer_Comm->isActive());
        QVERIFY(messages.Texts().empty());
    }

    void targetChoice() {
        test::TempProgramFolder folder;
        // The first entry belongs to the digital contact list, the second to the other data. The
        // dialog copies them into its boxes when built and writes them back on OK.
        TransferTargets = {0, 1};
        {
            Frm_Comm_Obj d;
            QCOMPARE(d.windowTitle(), QString("Read or Write Objects"));
            QCOMPARE(d.Check1[0]->text(), QString("Digital Contact List"));
            QCOMPARE(d.Check1[1]->text(), QString("Other Data"));
            QCOMPARE(d.CommandOK->text(), Text(90000));
            QVERIFY(!d.Check1[0]->isChecked());
            QVERIFY(d.Check1[1]->isChecked());
            d.Check1[0]->setChecked(true);
            d.CommandOK_Click();
            // The extra parentheses keep the preprocessor from splitting the macro's argument at
            // the comma in the array type.
            QVERIFY((TransferTargets == std::array<int16_t, 2>{1, 1}));
        }
        {
            // Closed without OK: the choice stays.
            Frm_Comm_Obj d;
            // A new dialog shows the choice the previous one stored, here both boxes ticked.
            QVERIFY(d.Check1[0]->isChecked());
            d.Check1[0]->setChecked(false);
            d.Check1[1]->setChecked(false);
            // reject() closes without storing, so the two boxes cleared above have no effect on
            // the targets.
            d.reject();
            QVERIFY((TransferTargets == std::array<int16_t, 2>{1, 1}));
        }
        {
            Frm_Comm_Obj d;
            d.Check1[0]->setChecked(false);
            d.Check1[1]->setChecked(false);
            // Clearing both boxes is accepted and stored as it stands.
            d.CommandOK_Click();
            QVERIFY((TransferTargets == std::array<int16_t, 2>{0, 0}));
        }
        // An empty choice is shown again as empty; it is not replaced by a default.
        Frm_Comm_Obj d;
        QVERIFY(!d.Check1[0]->isChecked());
        QVERIFY(!d.Check1[1]->isChecked());
    }
};

QTEST_MAIN(FrmProgressTest)
#include "frm_progress_test.moc"
