// The group list editor's window on real clicks: rows that carry the
// contact's index, the two buttons, and the store of the members shown.
#include "editors/gui/frm_x_gcall.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "datamodel/codeplug.h"
#include "datamodel/lang_text.h"
#include "lists/list_selection.h"
#include "lists/list_state.h"
#include "support/gui/editor_environment.h"

using namespace vq;

// Fills contacts and group lists directly in the working data, selects a list through
// CurrentRowByList[15] and works the window with clicks. ListView1[0] holds the contacts on offer
// and ListView1[1] the members. The tests compare both views after each move and then the stored
// record.
class FrmXGCallTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::EditorEnvironment> environment;

    // The index counts from 0, as group list members do. In these tests type 1 is a group call and
    // type 0 a private call.
    static void UseContact(int index, const char* name, int32_t id, int type) {
        ContactRecord& c = WorkingData().Contacts[static_cast<size_t>(index)];
        c.Valid = 1;
        c.Name.Set(name);
        c.Radio_ID = id;
        c.Call_Type = static_cast<int16_t>(type);
    }
    // Gives each row as name/radio ID/contact index, for example "South/700/2". The index comes
    // from the item's user data and tells apart contacts that share a radio ID.
    static QStringList Rows(const QTreeWidget* view) {
        QStringList out;
        for (int i = 0; i < view->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = view->topLevelItem(i);
            out << item->text(0) + "/" + item->text(1) + "/" + item->data(0, Qt::UserRole).toString();
        }
        return out;
    }
    static void ClickRow(QTreeWidget* view, int row) {
        const QRect r = view->visualItemRect(view->topLevelItem(row));
        // Item views take mouse events on their viewport, and visualItemRect gives coordinates
        // relative to it, so the click must go there and not to the view itself.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    }

private slots:
    void init() { environment = std::make_unique<test::EditorEnvironment>(); }
    void cleanup() { environment.reset(); }

    // Two group-call contacts share radio ID 700: both are offered, each as
    // itself, and the one moved in is the one stored.
    void membersMoveByClicksAndAreStoredAsShown() {
        UseContact(0, "North", 700, 1);
        UseContact(1, "Desk", 200, 0);
        UseContact(2, "South", 700, 1);
        UseContact(3, "Hall", 300, 1);
        GroupListRecord& g = WorkingData().GroupLists[1];
        g.Valid = 1;
        g.Name.Set("Team");
        g.Member_Count = 1;
        g.Members[0] = 1;  // a private call, shown and kept
        // Row 2 selects GroupLists[1], the record filled above.
        CurrentRowByList[15] = 2;
        Frm_X_GCall dlg;
        QSignalSpy finished(&dlg, &QDialog::finished);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QCOMPARE(dlg.windowTitle(), QString::fromStdString(GetLangText(21500) + "---2"));
        QVERIFY(dlg.Text1->hasFocus());
        QCOMPARE(dlg.Text1->selectedText(), QString("Team"));
        // Desk is a private call, so it is not on offer, yet it stays visible as a member because
        // the list already holds it.
        QCOMPARE(Rows(dlg.ListView1[0]), (QStringList{"North/700/0", "South/700/2", "Hall/300/3"}));
        QCOMPARE(Rows(dlg.ListView1[1]), QStringList{"Desk/200/1"});

        // No contact is selected yet, so the button only reports message 99002 and moves nothing.
        QTest::mouseClick(dlg.CommandIn, Qt::LeftButton);
        QCOMPARE(environment->messages.Texts(), std::vector<std::string>{GetLangText(99002)});
        // Row 1 is South, the second contact with radio ID 700. A lookup by radio ID could pick
        // North instead; the index 2 in the moved row shows that it did not.
        ClickRow(dlg.ListView1[0], 1);
        QTest::mouseClick(dlg.CommandIn, Qt::LeftButton);
        QCOMPARE(Rows(dlg.ListView1[0]), (QStringList{"North/700/0", "Hall/300/3"}));
        // After the move the selection lands on the first remaining row, North.
        QCOMPARE(dlg.ListView1[0]->currentItem(), dlg.ListView1[0]->topLevelItem(0));
        QCOMPARE(Rows(dlg.ListView1[1]), (QStringList{"Desk/200/1", "South/700/2"}));

        // South was added to the members but not selected there, so taking out reports 99003. The
        // recorder keeps earlier texts, hence two in all.
        QTest::mouseClick(dlg.CommandOut, Qt::LeftButton);
        QCOMPARE(environment->messages.Texts().size(), size_t{2});
        QCOMPARE(environment->messages.Texts().back(), GetLangText(99003));

        dlg.Text1->setFocus();
        dlg.Text1->selectAll();
        QTest::keyClicks(dlg.Text1, "A name far longer than sixteen");
        // The box stops at 16 characters, and "A name far longe" is exactly that long.
        QCOMPARE(dlg.Text1->text(), QString("A name far longe"));
        QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(g.Valid, int16_t{1});
        QCOMPARE(QString::fromStdString(g.Name.Str()), QString("A name far longe"));
        QCOMPARE(g.Member_Count, int16_t{2});
        // Members are stored as contact indices in the order shown: 1 for Desk, then 2 for South.
        QCOMPARE(g.Members[0], 1);
        QCOMPARE(g.Members[1], 2);
    }

    // Next stores the list and shows the next one in the same window.
    void nextShowsTheNextListsMembers() {
        UseContact(0, "North", 700, 1);
        UseContact(3, "Hall", 300, 1);
        GroupListRecord& g = WorkingData().GroupLists[4];
        g.Valid = 1;
        g.Name.Set("Five");
        g.Member_Count = 1;
        g.Members[0] = 3;
        // Row 4 is GroupLists[3], which the test leaves unfilled; the filled record, index 4, is
        // the one Next should reach.
        CurrentRowByList[15] = 4;
        Frm_X_GCall dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QCOMPARE(dlg.ListView1[1]->topLevelItemCount(), 0);
        QTest::mouseClick(dlg.Command_Next, Qt::LeftButton);
        QCOMPARE(CurrentRowByList[15], 5);
        // List 4 was shown without members, and storing it on the way to list 5 leaves it unused.
        QCOMPARE(WorkingData().GroupLists[3].Valid, int16_t{0});
        QCOMPARE(dlg.Text1->text(), QString("Five"));
        QCOMPARE(Rows(dlg.ListView1[1]), QStringList{"Hall/300/3"});
        // Hall is already a member of the new list, so it must vanish from the contacts on offer;
        // both views are rebuilt.
        QCOMPARE(Rows(dlg.ListView1[0]), QStringList{"North/700/0"});
        QCOMPARE(dlg.ListView1[0]->currentItem(), nullptr);
    }
};

QTEST_MAIN(FrmXGCallTest)
#include "frm_x_gcall_test.moc"
