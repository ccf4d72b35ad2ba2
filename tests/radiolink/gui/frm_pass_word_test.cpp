/*
 * Drives the password dialog directly and checks how it and the global TypedPassword feed each
 * other. A new dialog fills its field from the global, OK writes the field back without its
 * trailing blanks, and Cancel leaves the global alone. Each test sets TypedPassword before it
 * builds the dialog, because the field is filled at construction.
 */
#include "radiolink/gui/frm_pass_word.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "datamodel/gui/form_language.h"
#include "radiolink/radio_password.h"
#include "support/temp_folder.h"

using namespace vq;

class FrmPassWordTest : public QObject {
    Q_OBJECT
    test::TempProgramFolder* folder = nullptr;

private slots:
    void init() { folder = new test::TempProgramFolder; }
    void cleanup() {
        // The password is a global that outlives the dialog, so without this the next test would
        // inherit it.
        TypedPassword.clear();
        delete folder;
    }

    void opensWithTheRememberedPasswordAndOkKeepsTheTypedOne() {
        TypedPassword = "12";
        FrmPassWord dlg;
        QCOMPARE(dlg.windowTitle(), LangText(3100));
        QCOMPARE(dlg.Label1->text(), LangText(3101));
        QCOMPARE(dlg.CommandOK->text(), LangText(90000));
        QCOMPARE(dlg.Text1->text(), QString("12"));
        dlg.Text1->setText(" ab  ");  // trailing blanks go, leading ones stay
        dlg.CommandOK_Click();
        QCOMPARE(QString::fromStdString(TypedPassword), QString(" ab"));
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }

    void opensWithItsTextSelectedSoTypingReplacesIt() {
        TypedPassword = "wrong";
        FrmPassWord dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.Text1));
        QCOMPARE(dlg.Text1->selectedText(), QString("wrong"));
        // The keys go to whichever widget has the focus; without the selection the old text would
        // remain beside the typed digits.
        QTest::keyClicks(QApplication::focusWidget(), "1234");
        QCOMPARE(dlg.Text1->text(), QString("1234"));
        dlg.CommandOK_Click();
        QCOMPARE(QString::fromStdString(TypedPassword), QString("1234"));
    }

    void cancelKeepsThePreviousPassword() {
        TypedPassword = "9";
        FrmPassWord dlg;
        dlg.Text1->setText("1234");
        dlg.CommandCancel_Click();
        QCOMPARE(QString::fromStdString(TypedPassword), QString("9"));
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(FrmPassWordTest)
#include "frm_pass_word_test.moc"
