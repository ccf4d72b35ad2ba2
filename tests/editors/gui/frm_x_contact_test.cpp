// The contact editor's window on real events: the boxes take plain ASCII,
// typed or pasted, and the call type locks and unlocks the number box.
#include "editors/gui/frm_x_contact.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "datamodel/codeplug.h"
#include "datamodel/extended_switches.h"
#include "datamodel/lang_text.h"
#include "lists/list_selection.h"
#include "lists/list_state.h"
#include "support/gui/editor_environment.h"

using namespace vq;
using F = ContactForm;

// Drives a real contact window over the working data that a fresh EditorEnvironment provides for
// each test. Global list state selects the entry before the window is built, events then go to the
// boxes, and after OK the stored record is read back.
class FrmXContactTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::EditorEnvironment> environment;

    // Sends each character as the event's text with no real key code, so letters outside ASCII,
    // such as 0xe9, reach the box just as they would from a keyboard.
    static void Type(QWidget* w, const QString& text) {
        for (QChar c : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // Changing the index from code does not make Qt emit activated, which stands for a user's
    // choice, so the signal is emitted by hand after the index is set.
    static void Pick(QComboBox* box, int index) {
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

private slots:
    void init() {
        environment = std::make_unique<test::EditorEnvironment>();
        ExtendedSwitches.fill(0);
    }
    // The switches are global and live outside the environment, so they are zeroed here as well as
    // in init; otherwise a value set by one test would outlast it.
    void cleanup() {
        ExtendedSwitches.fill(0);
        environment.reset();
    }

    void textsTakePlainAsciiAndAllCallLocksTheNumber() {
        ExtendedSwitches[4] = 1;  // remarks shown, the other descriptive boxes hidden
        CurrentListType = 5;
        // Rows count from 1 while the records count from 0, so row 1 is Contacts[0], the record
        // checked at the end.
        CurrentRowByList[5] = 1;
        Frm_X_Contact d(5);
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QVERIFY(d.Text1[F::kNameBox]->hasFocus());
        QCOMPARE(d.Text1[F::kNameBox]->text(), QString("Contact 1"));
        QCOMPARE(d.Combo1[F::kCallTypeCombo]->currentText(), QString::fromStdString(GetLangText(20551)));
        QVERIFY(!d.Combo1[F::kRingCombo]->isEnabled());
        QVERIFY(!d.Text1[F::kCityBox]->isVisible());
        QVERIFY(!d.Label1[F::kCityBox]->isVisible());
        QVERIFY(d.Text1[F::kRemarksBox]->isVisible());

        // With the whole default name selected, the paste replaces it. The character 0xeb is
        // dropped and the rest kept, so "Zo" remains.
        d.Text1[F::kNameBox]->selectAll();
        QApplication::clipboard()->setText(QString("Zo") + QChar(0xeb));
        QTest::keyClick(d.Text1[F::kNameBox], Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(d.Text1[F::kNameBox]->text(), QString("Zo"));
        Type(d.Text1[F::kRemarksBox], QString("caf") + QChar(0xe9));
        QCOMPARE(d.Text1[F::kRemarksBox]->text(), QString("caf"));

        // All call fills in 16777215, which is 2^24 - 1, and locks the box. Going back to private
        // call must empty it again, or the all-call number would stay behind as a private one.
        Pick(d.Combo1[F::kCallTypeCombo], F::kAllCall);
        QCOMPARE(d.Text1[F::kNumberBox]->text(), QString("16777215"));
        QVERIFY(!d.Text1[F::kNumberBox]->isEnabled());
        Pick(d.Combo1[F::kCallTypeCombo], F::kPrivateCall);
        QCOMPARE(d.Text1[F::kNumberBox]->text(), QString());
        QVERIFY(d.Text1[F::kNumberBox]->isEnabled());
        QVERIFY(d.Combo1[F::kRingCombo]->isEnabled());

        // The rule also works the other way: typing 16777215 and leaving the box with Return
        // switches the call type to all call and locks the number.
        d.Text1[F::kNumberBox]->setFocus();
        QTest::keyClicks(d.Text1[F::kNumberBox], "16777215");
        QTest::keyClick(d.Text1[F::kNumberBox], Qt::Key_Return);
        QCOMPARE(d.Combo1[F::kCallTypeCombo]->currentIndex(), int{F::kAllCall});
        QVERIFY(!d.Text1[F::kNumberBox]->isEnabled());
        QTest::mouseClick(d.CommandOK, Qt::LeftButton);
        const ContactRecord& c = WorkingData().Contacts[0];
        QCOMPARE(c.Valid, int16_t{1});
        QCOMPARE(c.Call_Type, int16_t{2});
        QCOMPARE(c.Radio_ID, 16777215);
        QCOMPARE(QString::fromStdString(c.Name.Str()), QString("Zo"));
        QCOMPARE(QString::fromStdString(c.Remarks.Str()), QString("caf"));
    }
};

QTEST_MAIN(FrmXContactTest)
#include "frm_x_contact_test.moc"
