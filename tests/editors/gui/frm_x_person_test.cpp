// The radio-ID editor's window on real events: the number box's keys, paste
// and leave rule, the default name on entering the name box, and OK.
#include "editors/gui/frm_x_person.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "datamodel/codeplug.h"
#include "datamodel/lang_text.h"
#include "lists/list_selection.h"
#include "lists/list_state.h"
#include "support/gui/editor_environment.h"

using namespace vq;

// Opens the window on a chosen radio ID entry, works its number box Text1[0] and name box
// Text1[1], and reads the entry back after OK. One test starts from an unfilled entry and ends
// with a valid one; the other starts from a valid entry and ends with it freed.
class FrmXPersonTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::EditorEnvironment> environment;

private slots:
    void init() { environment = std::make_unique<test::EditorEnvironment>(); }
    void cleanup() { environment.reset(); }

    void numberBoxRulesAndTheDefaultName() {
        CurrentListType = 1;
        // Row 3 selects RadioIds[2], the record checked after OK.
        CurrentRowByList[1] = 3;
        Frm_X_Person d;
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QVERIFY(d.Text1[0]->hasFocus());
        QCOMPARE(d.windowTitle(), QString::fromStdString(GetLangText(20100) + "---3"));
        QVERIFY(!d.Combo1->isVisible());

        // The letter is refused at once, but a lone 0 may stand while typing; it is raised to 1
        // only when the box is left.
        QTest::keyClicks(d.Text1[0], "0a");
        QCOMPARE(d.Text1[0]->text(), QString("0"));
        QTest::keyClick(d.Text1[0], Qt::Key_Return);  // moves on like Tab
        QCOMPARE(d.Text1[0]->text(), QString("1"));
        // Entering the empty name box proposes the default name at once.
        QVERIFY(d.Text1[1]->hasFocus());
        // The number in the proposed name is not the row, which is 3 here.
        QCOMPARE(d.Text1[1]->text(), QString("Radio 1"));
        QVERIFY(d.Text1[1]->hasSelectedText());

        d.Text1[0]->setFocus();
        d.Text1[0]->selectAll();
        // Eight digits can be typed although the value is too large. Leaving the box lowers
        // 99999999 to the limit, 16776415.
        QTest::keyClicks(d.Text1[0], "99999999");
        d.Text1[1]->setFocus();
        QCOMPARE(d.Text1[0]->text(), QString("16776415"));
        QSignalSpy finished(&d, &QDialog::finished);
        QTest::mouseClick(d.CommandOK, Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
        const RadioIdRecord& r = WorkingData().RadioIds[2];
        QCOMPARE(r.Valid, int16_t{1});
        QCOMPARE(r.Radio_ID, 16776415);
        QCOMPARE(QString::fromStdString(r.Name.Str()), QString("Radio 1"));
    }

    void aPastedNonNumberEmptiesTheBoxAndOkFreesTheEntry() {
        RadioIdRecord& r = WorkingData().RadioIds[0];
        r.Valid = 1;
        r.Radio_ID = 77;
        r.Name.Set("Base");
        CurrentListType = 1;
        CurrentRowByList[1] = 1;
        Frm_X_Person d;
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QCOMPARE(d.Text1[0]->text(), QString("77"));
        d.Text1[0]->selectAll();
        QApplication::clipboard()->setText("Mobile");
        // Called directly, paste reaches the box without any key event, so a filter on keys alone
        // would let "Mobile" through.
        d.Text1[0]->paste();  // the box's menu still offers Paste
        QCOMPARE(d.Text1[0]->text(), QString());
        QTest::mouseClick(d.CommandOK, Qt::LeftButton);
        // An empty number frees the entry by clearing Valid alone; the old number and name stay in
        // the record.
        QCOMPARE(r.Valid, int16_t{0});
        QCOMPARE(r.Radio_ID, 77);
        QCOMPARE(QString::fromStdString(r.Name.Str()), QString("Base"));
    }
};

QTEST_MAIN(FrmXPersonTest)
#include "frm_x_person_test.moc"
