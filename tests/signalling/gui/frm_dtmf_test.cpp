// The DTMF editor's window on real events: its boxes' key rules, the own-ID
// completion, the remote-code check, the special call dialog opened from it,
// and OK and Cancel.
#include "signalling/gui/frm_dtmf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "datamodel/codeplug.h"
#include "datamodel/defaults.h"
#include "datamodel/lang_text.h"
#include "signalling/gui/frm_dtmf_special.h"
#include "support/clear_lists.h"
#include "support/gui/program_environment.h"

using namespace vq;

// Runs the DTMF editor with real events and checks its boxes, the messages shown and the DTMF
// record in the working data. Each test starts from default settings, adjusts the record before
// the window is built, and compares the record after OK or Cancel. Codes are shown with "*" and
// "#" but stored with E and F in their place, so expected texts differ between the boxes and the
// record. The special call dialog is opened through the function given to the constructor, which
// fills it in and returns its result.
class FrmDtmfTest : public QObject {
    Q_OBJECT
    test::ProgramEnvironment* environment = nullptr;
    // A reference to the live record: what a test sets here the window loads, and what OK stores
    // is seen here at once.
    DtmfRecord& dtmf = WorkingData().RadioSettings.Dtmf;

    static void Show(QDialog& d) {
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
    }
    static void Retype(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        // Delete empties the box even when the new text is empty, which would otherwise leave the
        // old contents selected but in place.
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

private slots:
    void init() {
        environment = new test::ProgramEnvironment;
        test::ClearLists(WorkingData());
        InitDtmfSettings(dtmf);
    }
    void cleanup() {
        test::ClearLists(WorkingData());
        delete environment;
    }

    void boxesTakeTheirAlphabetsAndOkStoresThem() {
        FrmDTMF dlg;
        Show(dlg);
        QCOMPARE(dlg.windowTitle(), QString("DTMF"));
        QCOMPARE(dlg.Combo1[DtmfForm::kSeparator]->currentText(), QString("*"));
        QCOMPARE(dlg.Label1[DtmfForm::kRemoteKill]->text(), QString::fromStdString(GetLangText(60069, "OPTION")));

        // "x" and "e" are refused and the letters become capitals. OK then stores "A1#*D9" as
        // "A1FED9", with F for "#" and E for "*", at a length of 6.
        Retype(dlg.Text2[0], "a1#*dx9e");
        QCOMPARE(dlg.Text2[0]->text(), QString("A1#*D9"));
        Retype(dlg.Text3, "5b");
        QCOMPARE(dlg.Text3->text(), QString("5"));
        QTest::keyClick(dlg.Text3, Qt::Key_Return);  // moves on, as Tab does
        // Leaving the box fills a short own ID with zeros on the right up to three digits: "5"
        // becomes "500".
        QCOMPARE(dlg.Text3->text(), QString("500"));
        QVERIFY(!dlg.Text3->hasFocus());
        // Eighteen digits are typed and the box stops at 14, which is also the length OK stores.
        Retype(dlg.Text2[DtmfForm::kRemoteKill], "123456789012345678");
        QCOMPARE(dlg.Text2[DtmfForm::kRemoteKill]->text().size(), 14);

        QSignalSpy finished(&dlg, &QDialog::finished);
        QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(QString::fromStdString(dtmf.Dtmf_Codes[0].Code.Str()), QString("A1FED9"));
        QCOMPARE(dtmf.Dtmf_Codes[0].Code_Len, int16_t(6));
        QCOMPARE(QString::fromStdString(dtmf.Own_ID.Str()), QString("500"));
        QCOMPARE(dtmf.Kill_Code.Code_Len, int16_t(14));
    }

    void sameRemoteCodesAreRefusedWithTheFocusOnKill() {
        const DtmfRecord before = dtmf;
        FrmDTMF dlg;
        Show(dlg);
        // The two remote codes have to differ. With "1234" in both, OK shows a message, keeps the
        // window open and writes nothing to the record.
        Retype(dlg.Text2[DtmfForm::kRemoteKill], "1234");
        Retype(dlg.Text2[DtmfForm::kRemoteStun], "1234");
        QSignalSpy finished(&dlg, &QDialog::finished);
        QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
        QCOMPARE(environment->messages.Texts(), std::vector<std::string>{GetLangText(3001)});
        QCOMPARE(finished.count(), 0);
        QVERIFY(dlg.Text2[DtmfForm::kRemoteKill]->hasFocus());
        QVERIFY(dtmf == before);
    }

    void cancelLeavesTheBlockAsItWas() {
        // Values the window cannot show as they are: a group code of 255 means off and appears as
        // entry 0, and an own ID with a letter appears as an empty box. Neither may change just by
        // opening the window.
        dtmf.Group_Code = 255;
        dtmf.Own_ID.Set("12A");
        dtmf.Pre_Delay = 0;
        const DtmfRecord before = dtmf;
        {
            FrmDTMF dlg;
            Show(dlg);
            QCOMPARE(dlg.Combo1[DtmfForm::kGroupCode]->currentIndex(), 0);
            QCOMPARE(dlg.Text3->text(), QString());
            // Two changes are pending when Cancel is clicked, so the comparison has something to
            // catch.
            Retype(dlg.Text2[3], "999");
            dlg.Check1[DtmfForm::kSideTone]->click();
            QTest::mouseClick(dlg.CommandCancel, Qt::LeftButton);
            QCOMPARE(dlg.result(), int(QDialog::Rejected));
        }
        QVERIFY(dtmf == before);
        // OK keeps off as 255, and the own ID that was no number, untouched.
        FrmDTMF dlg;
        Show(dlg);
        QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
        QCOMPARE(dtmf.Group_Code, int16_t(255));
        QCOMPARE(dtmf.Pre_Delay, int16_t(0));
        // The box is still empty at OK. Since it was not edited, the stored "12A" stays and is not
        // overwritten with an empty ID.
        QCOMPARE(QString::fromStdString(dtmf.Own_ID.Str()), QString("12A"));
    }

    void specialCallHasItsButtonsBelowItsBoxAndTabsInThatOrder() {
        FrmDTMF editor;
        FrmDTMFSpecial special(editor);
        special.show();
        QVERIFY(QTest::qWaitForWindowActive(&special));
        const QRect box = special.Frame1->geometry();
        for (QPushButton* b : {special.CommandOK, special.CommandCancel}) QVERIFY(b->y() > box.bottom());
        special.Combo1[0]->setFocus();
        QStringList order;
        for (int i = 0; i < 3; ++i) {
            // Each Tab moves the focus, so the next key goes to whichever widget has it by then.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, (QStringList{"Text1", "CommandOK", "CommandCancel"}));
    }

    void specialCallWritesIntoTheCodeBoxLastFocused() {
        dtmf.Own_ID.Set("123");
        QStringList opened;
        // Captured by reference, so assigning a new value later in the test changes what the next
        // special call types.
        QString typed = "7";
        FrmDTMF dlg(nullptr, [&](QDialog& d) {
            auto* special = qobject_cast<FrmDTMFSpecial*>(&d);
            if (!special) return 0;
            d.show();
            // Title, box and list are recorded before anything is typed, so they show the state in
            // which the dialog opens.
            opened << d.windowTitle() << special->Text1->text() << special->Combo1[0]->currentText();
            Retype(special->Text1, typed);
            QTest::mouseClick(special->CommandOK, Qt::LeftButton);
            return d.result();
        });
        Show(dlg);
        QCOMPARE(dlg.CurDTMFEditID(), 0);
        QTest::mouseClick(dlg.CommandSpecial, Qt::LeftButton);  // right after loading: M1
        QCOMPARE(opened, (QStringList{"DTMF Special Call", "000", "ANI"}));
        // The call is the typed number filled up to three digits, the separator and the own ID:
        // "7" gives "700*123".
        QCOMPARE(dlg.Text2[0]->text(), QString("700*123"));

        // A new separator rewrites the composed code; the next call takes it.
        QComboBox* separator = dlg.Combo1[DtmfForm::kSeparator];
        separator->setFocus();
        // A key press counts as the user's choice, so the separator's handler runs without a
        // signal sent by hand.
        QTest::keyClick(separator, Qt::Key_Down);  // "#"
        QCOMPARE(dlg.Text2[0]->text(), QString("700#123"));
        dlg.Text2[DtmfForm::kPttIdEnd]->setFocus();
        typed = "";
        // The button must not count as the box last focused, or the call would miss the PTT ID
        // box. The empty number is filled up to "000", and the new "#" is used.
        QTest::mouseClick(dlg.CommandSpecial, Qt::LeftButton);
        QCOMPARE(dlg.Text2[DtmfForm::kPttIdEnd]->text(), QString("000#123"));

        // Not for the remote kill and stun codes.
        opened.clear();
        dlg.Text2[DtmfForm::kRemoteStun]->setFocus();
        QTest::mouseClick(dlg.CommandSpecial, Qt::LeftButton);
        QVERIFY(opened.isEmpty());

        QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
        // The "#" chosen along the way is stored as F in both codes.
        QCOMPARE(QString::fromStdString(dtmf.Dtmf_Codes[0].Code.Str()), QString("700F123"));
        QCOMPARE(QString::fromStdString(dtmf.PTT_ID_End.Code.Str()), QString("000F123"));
    }

    void choosingASeparatorRewritesComposedCodes() {
        dtmf.Own_ID.Set("456");
        // Number, E as the separator, then the own ID 456. That is the shape of a composed code,
        // so choosing a new separator rewrites it.
        dtmf.Dtmf_Codes[0].Code.Set("123E456");
        dtmf.Dtmf_Codes[0].Code_Len = 7;
        FrmDTMF dlg;
        Show(dlg);
        QCOMPARE(dlg.Text2[0]->text(), QString("123*456"));
        QComboBox* separator = dlg.Combo1[DtmfForm::kSeparator];
        separator->setFocus();
        QTest::keyClick(separator, Qt::Key_Down);  // "#"
        QCOMPARE(dlg.Text2[0]->text(), QString("123#456"));
        QComboBox* reset = dlg.Combo1[DtmfForm::kResetTime];
        reset->setFocus();
        // The list stops at its last entry, so surplus presses do no harm. With the reset time at
        // 6.0, just three pause choices are left.
        for (int i = 0; i < 60; ++i) QTest::keyClick(reset, Qt::Key_Down);
        QCOMPARE(reset->currentText(), QString("6.0"));
        QCOMPARE(dlg.Combo1[DtmfForm::kPauseTime]->count(), 3);  // off, 5, 6
    }
};

QTEST_MAIN(FrmDtmfTest)
#include "frm_dtmf_test.moc"
