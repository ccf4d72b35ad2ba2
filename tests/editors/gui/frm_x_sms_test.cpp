// The message editor's window: the text box's byte limit on typed and pasted
// text, line breaks stored as CR LF, and the view-only set-up of lists 9-11.
#include "editors/gui/frm_x_sms.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "datamodel/codeplug.h"
#include "datamodel/lang_text.h"
#include "lists/list_selection.h"
#include "lists/list_state.h"
#include "platform/codepage.h"
#include "support/gui/editor_environment.h"

using namespace vq;

// Opens the message window in its two forms, chosen by the list number given to the constructor:
// list 12 edits a preset message, list 9 shows a received one. The first test follows text from
// keys and clipboard into the record; the second checks that viewing and moving on leave the
// records alone.
class FrmXSmsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::EditorEnvironment> environment;

private slots:
    void init() { environment = std::make_unique<test::EditorEnvironment>(); }
    // The code page is global and set by the first test, so it is reset here to keep it from
    // reaching the next one.
    void cleanup() {
        ResetSystemCodePage();
        environment.reset();
    }

    void pasteIsCutTo200BytesAndLinesAreStoredWithCrLf() {
        // The limit counts bytes in the system code page. In GBK the character used below takes
        // two bytes, so the page is set before the window is built.
        SetSystemCodePage(CodePage::Gbk);
        // Row 3 selects PresetMessages[2].
        CurrentRowByList[12] = 3;
        Frm_X_SMS dlg(12);
        QSignalSpy finished(&dlg, &QDialog::finished);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QVERIFY(dlg.CommandOK->isVisible());
        QVERIFY(!dlg.CommandClose->isVisible());
        QVERIFY(!dlg.Combo1->isVisible());
        QVERIFY(dlg.Text1->hasFocus());

        QTest::keyClicks(dlg.Text1, "Hi");
        QTest::keyClick(dlg.Text1, Qt::Key_Return);  // a line break, not OK
        QCOMPARE(finished.count(), 0);
        // 196 bytes of letters, then two-byte characters: 200 bytes hold
        // the break, the letters, "Hi" and one of them.
        const QString han(QChar(0x4e2d));
        QApplication::clipboard()->setText(QString(194, 'a') + han + han + han);
        QTest::keyClick(dlg.Text1, Qt::Key_V, Qt::ControlModifier);
        // "Hi", the CR LF and 194 letters make 2 + 2 + 194 = 198 bytes. The first two-byte
        // character reaches 200, and the other two are cut whole.
        QCOMPARE(dlg.Text1->toPlainText(), "Hi\n" + QString(194, 'a') + han);
        // Refusing the z shows that the break counts as two bytes; counted as one, the text would
        // be 199 bytes long and the letter would fit.
        QTest::keyClicks(dlg.Text1, "z");
        QCOMPARE(dlg.Text1->toPlainText(), "Hi\n" + QString(194, 'a') + han);

        QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
        const MessageRecord& m = WorkingData().PresetMessages[2];
        QCOMPARE(m.Valid, int16_t{1});
        // The box holds a bare line feed, and the CR is added when the text is stored.
        QCOMPARE(QString::fromStdString(m.Text.Str()), "Hi\r\n" + QString(194, 'a') + han);
    }

    void receivedMessagesAreOnlyShown() {
        MessageRecord& m = WorkingData().Messages1[0];
        m.Valid = 1;
        // Status 1 is shown as text 20951 in the locked box, and must still be 1 after the window
        // closes.
        m.Status = 1;
        m.Text.Set("Line one\r\nLine two");
        CurrentRowByList[9] = 1;
        Frm_X_SMS dlg(9);
        QSignalSpy finished(&dlg, &QDialog::finished);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QCOMPARE(dlg.windowTitle(), QString::fromStdString(GetLangText(20900) + "---1"));
        // The stored CR LF becomes a single line break in the box.
        QCOMPARE(dlg.Text1->toPlainText(), QString("Line one\nLine two"));
        QVERIFY(dlg.Text1->isReadOnly());
        QVERIFY(dlg.Combo1->isVisible());
        QVERIFY(!dlg.Combo1->isEnabled());
        QCOMPARE(dlg.Combo1->currentText(), QString::fromStdString(GetLangText(20951)));
        QVERIFY(!dlg.CommandOK->isVisible());
        QVERIFY(!dlg.CommandCancel->isVisible());
        QVERIFY(dlg.CommandClose->isVisible());
        QCOMPARE(dlg.CommandClose->text(), QString::fromStdString(GetLangText(90002)));

        // Next works in the view-only form too: it moves to row 2, whose message is empty, and
        // keeps the Close button.
        QTest::mouseClick(dlg.Command_Next, Qt::LeftButton);
        QCOMPARE(CurrentRowByList[9], 2);
        QCOMPARE(dlg.Text1->toPlainText(), QString());
        QVERIFY(dlg.CommandClose->isVisible());
        QTest::mouseClick(dlg.CommandClose, Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(WorkingData().Messages1[0].Status, int16_t{1});
        // Neither Next nor Close stored anything, so the second message is still unused.
        QCOMPARE(WorkingData().Messages1[1].Valid, int16_t{0});
    }
};

QTEST_MAIN(FrmXSmsTest)
#include "frm_x_sms_test.moc"
