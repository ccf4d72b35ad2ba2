// The friends editor's window on real clicks: search, Add, Del, OK and
// Cancel.
#include "editors/gui/frm_friend.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

#include "datamodel/codeplug.h"
#include "datamodel/lang_text.h"
#include "support/clear_lists.h"
#include "support/gui/program_environment.h"

using namespace vq;

// Drives the friends window with real key and mouse events and reads the result from its widgets
// and the contact list. The window works on rows of its own: contacts marked as friends are listed
// when it opens, Add and Del change the rows, and OK turns them into Friend marks while Cancel
// leaves the marks alone. Contacts therefore have to be filled before the window is made, and the
// window must be active before keys are sent.
class FrmFriendTest : public QObject {
    Q_OBJECT
    test::ProgramEnvironment* environment = nullptr;

    static void UseDigital(int index, const char* name, int32_t id, int type, int mark) {
        ContactRecord& c = WorkingData().DigitalContactList[static_cast<size_t>(index)];
        c.Valid = 1;
        c.Name.Set(name);
        c.Radio_ID = id;
        c.Call_Type = static_cast<int16_t>(type);
        c.Friend = static_cast<uint8_t>(mark);
    }
    // Joins the columns as number/name/ID. The number counts from 1, so the contact at index 2
    // reads 3/Ann/500.
    static QStringList Rows(const QTreeWidget* view) {
        QStringList out;
        for (int i = 0; i < view->topLevelItemCount(); ++i)
            out << view->topLevelItem(i)->text(0) + "/" + view->topLevelItem(i)->text(1) + "/" +
                       view->topLevelItem(i)->text(2);
        return out;
    }
    // Reads just the indexes the tests fill, so {1, 0, 0} means that contact 2 alone is marked.
    static std::vector<int> Marks() {
        std::vector<int> out;
        for (int i : {2, 5, 9}) out.push_back(WorkingData().DigitalContactList[static_cast<size_t>(i)].Friend);
        return out;
    }
    // Empties both boxes before typing, or text left from the last search would still take part in
    // this one. An empty argument leaves its box blank.
    static void Search(Frm_Friend& dlg, const QString& id, const QString& name) {
        for (int i = 0; i < 2; ++i) {
            dlg.Text1[static_cast<size_t>(i)]->setFocus();
            dlg.Text1[static_cast<size_t>(i)]->clear();
            QTest::keyClicks(dlg.Text1[static_cast<size_t>(i)], i == 0 ? id : name);
        }
        QTest::mouseClick(dlg.Command_Search, Qt::LeftButton);
    }

private slots:
    // QtTest calls this before each test function, so every test starts with its own message list
    // and empty contact lists.
    void init() {
        environment = new test::ProgramEnvironment;
        test::ClearLists(WorkingData());
    }
    // Also runs when a check has ended the test early, so the environment made in init is released
    // either way.
    void cleanup() {
        test::ClearLists(WorkingData());
        delete environment;
    }

    void searchAddRemoveAndOk() {
        UseDigital(2, "Ann", 500, 0, 1);
        UseDigital(5, "Bob", 600, 0, 0);
        // Crew is a group call, which the search does not accept as a friend: looking for 700
        // below gives message 99127 and leaves Add off.
        UseDigital(9, "Crew", 700, 1, 0);
        Frm_Friend dlg;
        QSignalSpy finished(&dlg, &QDialog::finished);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QCOMPARE(dlg.windowTitle(), QString::fromStdString(GetLangText(30900)));
        QCOMPARE(Rows(dlg.ListView1), QStringList{"3/Ann/500"});
        QVERIFY(!dlg.CommandIn->isEnabled());

        Search(dlg, "700", "");
        QCOMPARE(environment->messages.Texts(), std::vector<std::string>{GetLangText(99127)});
        QVERIFY(!dlg.CommandIn->isEnabled());
        Search(dlg, "", "Bob");
        QVERIFY(dlg.CommandIn->isEnabled());
        // The result shows the 1-based number, so index 5 reads 6. QPlainTextEdit hands its lines
        // back ended by a plain newline.
        QVERIFY(dlg.Text2->toPlainText().contains(":6\n"));
        QTest::mouseClick(dlg.CommandIn, Qt::LeftButton);
        QCOMPARE(Rows(dlg.ListView1), (QStringList{"3/Ann/500", "6/Bob/600"}));
        QCOMPARE(dlg.Text2->toPlainText(), QString());
        QVERIFY(!dlg.CommandIn->isEnabled());

        // Adding Bob selected no row, so Del finds nothing to remove and only reports 99026.
        QTest::mouseClick(dlg.CommandOut, Qt::LeftButton);
        QCOMPARE(environment->messages.Texts().back(), GetLangText(99026));
        // visualItemRect gives viewport coordinates, so the click has to go to the viewport and
        // not to the tree widget.
        const QRect first = dlg.ListView1->visualItemRect(dlg.ListView1->topLevelItem(0));
        QTest::mouseClick(dlg.ListView1->viewport(), Qt::LeftButton, {}, first.center());
        QTest::mouseClick(dlg.CommandOut, Qt::LeftButton);
        QCOMPARE(Rows(dlg.ListView1), QStringList{"6/Bob/600"});
        QCOMPARE(dlg.ListView1->currentItem(), dlg.ListView1->topLevelItem(0));
        QCOMPARE(Marks(), (std::vector<int>{1, 0, 0}));  // nothing before OK

        QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
        // Ann was taken off the list and loses her mark, while Bob was added and gains one.
        QCOMPARE(Marks(), (std::vector<int>{0, 1, 0}));
    }

    void cancelChangesNoMark() {
        UseDigital(2, "Ann", 500, 0, 1);
        UseDigital(5, "Bob", 600, 0, 0);
        Frm_Friend dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        // An addition and a removal are both pending when Cancel is clicked, so a mark written too
        // early in either direction would show in the last check.
        Search(dlg, "600", "");
        QTest::mouseClick(dlg.CommandIn, Qt::LeftButton);
        dlg.ListView1->setCurrentItem(dlg.ListView1->topLevelItem(0));
        QTest::mouseClick(dlg.CommandOut, Qt::LeftButton);
        QCOMPARE(Rows(dlg.ListView1), QStringList{"6/Bob/600"});
        QTest::mouseClick(dlg.CommandCancel, Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(Marks(), (std::vector<int>{1, 0, 0}));
    }
};

// The test class is declared in a .cpp file, so the moc output is included here, where the class
// is already known.
QTEST_MAIN(FrmFriendTest)
#include "frm_friend_test.moc"
