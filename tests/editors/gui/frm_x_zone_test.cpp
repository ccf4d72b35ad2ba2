// The zone editor's window on real clicks: the member lists and the two
// current-channel choices through ">>", "<<" and the order buttons, and what
// OK and Cancel leave in the zone.
#include "editors/gui/frm_x_zone.h"

#include <QComboBox>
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

// Sets up channels and a zone, opens the window on that zone, and moves channels between the
// available list, ListView1[0], and the members, ListView1[1]. Each move can also change the two
// current-channel choices, Combo1[1] and Combo1[2], so the tests check lists and choices together.
// The window edits its own state, and the zone record changes when OK is clicked, not on Cancel.
class FrmXZoneTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::EditorEnvironment> environment;

    // Takes the channel number counted from 1: the record sits at index n - 1, while its ID holds
    // n itself.
    static void UseChannel(int n, const std::string& name) {
        ChannelRecord& c = WorkingData().Channels[static_cast<size_t>(n - 1)];
        c.ID = static_cast<int16_t>(n);
        c.Valid = 1;
        c.Name.Set(name);
    }
    static void UseChannels(int count) {
        for (int n = 1; n <= count; ++n) UseChannel(n, "Ch " + std::to_string(n));
    }
    // Takes members as channel numbers and stores them as indices, so {3, 5} becomes 2, 4. The
    // remaining slots are set to -1.
    static ZoneRecord& UseZone(int row, std::initializer_list<int> members) {
        ZoneRecord& z = WorkingData().Zones[static_cast<size_t>(row - 1)];
        z.Valid = 1;
        z.Name.Set("Zone " + std::to_string(row));
        z.Member_Count = static_cast<int16_t>(members.size());
        std::fill(std::begin(z.Members), std::end(z.Members), int16_t{-1});
        int i = 0;
        for (int m : members) z.Members[i++] = static_cast<int16_t>(m - 1);
        return z;
    }
    static QStringList Rows(const QTreeWidget* view) {
        QStringList rows;
        for (int i = 0; i < view->topLevelItemCount(); ++i) rows << view->topLevelItem(i)->text(0);
        return rows;
    }
    // Looks the channel up by its number in column 0, because its row changes as members are moved
    // and sorted. The check guards first(), which needs a list that is not empty.
    static void Select(QTreeWidget* view, int channel) {
        const auto found = view->findItems(QString::number(channel), Qt::MatchExactly, 0);
        QVERIFY(!found.isEmpty());
        view->setCurrentItem(found.first());
    }
    static void Click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Gives the current-channel choice first and the sub-channel choice second, in the order of
    // Cur_CH and Cur_Sub_CH.
    static QStringList Choices(const Frm_X_Zone& d) { return {d.Combo1[1]->currentText(), d.Combo1[2]->currentText()}; }
    // The constructor takes no arguments, so the list type and row must be in the global state
    // before the window is made.
    static std::unique_ptr<Frm_X_Zone> Open(int row) {
        CurrentListType = 2;
        CurrentRowByList[2] = row;
        auto d = std::make_unique<Frm_X_Zone>();
        d->show();
        return d;
    }
    std::vector<std::string> Messages() const { return environment->messages.Texts(); }

private slots:
    void init() { environment = std::make_unique<test::EditorEnvironment>(); }
    void cleanup() { environment.reset(); }

    void repeatsAndFreedChannelsAreNotShownAndCancelKeepsTheZone() {
        UseChannels(6);
        // Channel 3 appears twice, and channel 4 is freed below, so the stored list has two
        // entries that the window must leave out.
        ZoneRecord& z = UseZone(1, {3, 4, 3, 5});
        z.Cur_CH = 4;  // channel 5
        z.Cur_Sub_CH = 2;
        WorkingData().Channels[3].Valid = 0;  // channel 4 was freed
        // A copy, since z refers to the live record and would change along with it.
        const ZoneRecord stored = z;
        {
            // The block destroys this window before the zone is compared and a second window is
            // opened on it.
            auto d = Open(1);
            QCOMPARE(d->windowTitle(), QString::fromStdString(GetLangText(20200) + "---1"));
            QCOMPARE(Rows(d->ListView1[1]), (QStringList{"3", "5"}));
            // Channel 4 is in neither list: a freed channel is dropped from the members and not
            // offered either.
            QCOMPARE(Rows(d->ListView1[0]), (QStringList{"1", "2", "6"}));
            QCOMPARE(Choices(*d), (QStringList{"Ch 5", "Ch 3"}));
            Click(d->CommandCancel);
        }
        QVERIFY(WorkingData().Zones[0] == stored);
        auto d = Open(1);
        QSignalSpy finished(d.get(), &QDialog::finished);
        Click(d->CommandOK);
        QCOMPARE(finished.count(), 1);
        // OK stores the list as shown: four entries become two, channels 3 and 5 as indices 2 and
        // 4, and the slot after them is reset to -1.
        QCOMPARE(z.Member_Count, int16_t{2});
        QCOMPARE(z.Members[0], int16_t{2});
        QCOMPARE(z.Members[1], int16_t{4});
        QCOMPARE(z.Members[2], int16_t{-1});
        QCOMPARE(z.Cur_CH, int16_t{4});
    }

    void choicesFollowTheMembers() {
        UseChannels(5);
        auto d = Open(2);  // a free zone
        QTreeWidget* available = d->ListView1[0];
        QTreeWidget* members = d->ListView1[1];
        // A free zone gets a default name at once; its number is not the row, which is 2.
        QCOMPARE(d->Text1->text(), QString("Zone 1"));
        QCOMPARE(d->Combo1[1]->count(), 0);

        Select(available, 2);
        Click(d->CommandIn);
        // The first member becomes both choices, since there is no other channel to take.
        QCOMPARE(Choices(*d), (QStringList{"Ch 2", "Ch 2"}));
        QCOMPARE(available->currentItem()->text(0), QString("3"));  // the selection moved on
        Click(d->CommandIn);
        // While both choices are the same, a second member takes over the second one. The third
        // member, channel 5, then changes nothing because the choices already differ.
        QCOMPARE(Choices(*d), (QStringList{"Ch 2", "Ch 3"}));
        Select(available, 5);
        Click(d->CommandIn);
        QCOMPARE(Rows(members), (QStringList{"2", "3", "5"}));
        QCOMPARE(Choices(*d), (QStringList{"Ch 2", "Ch 3"}));

        // The current channel leaves: its choice moves to another member.
        Select(members, 2);
        Click(d->CommandOut);
        // Channel 3 is already the other choice, so the first moves to channel 5 and the two stay
        // different.
        QCOMPARE(Choices(*d), (QStringList{"Ch 5", "Ch 3"}));
        // A channel taken out goes to the end until "&ID".
        QCOMPARE(Rows(available), (QStringList{"1", "4", "2"}));
        Click(d->Command_Order[Frm_X_Zone::kAvailableById]);
        QCOMPARE(Rows(available), (QStringList{"1", "2", "4"}));

        Select(members, 3);
        Click(d->CommandOut);
        // Channel 5 is the last member left, so both choices must share it.
        QCOMPARE(Choices(*d), (QStringList{"Ch 5", "Ch 5"}));
        Select(members, 5);
        Click(d->CommandOut);
        QCOMPARE(d->Combo1[1]->count(), 0);
        Click(d->CommandOK);  // no members: the zone is freed
        QCOMPARE(WorkingData().Zones[1].Valid, int16_t{0});
        QVERIFY(Messages().empty());
    }

    void orderButtonsAndTheStoredOrder() {
        // The names run against the numbers, so sorting by name and sorting by ID give opposite
        // orders and cannot be confused.
        UseChannel(1, "Charlie");
        UseChannel(2, "Bravo");
        UseChannel(3, "Alpha");
        ZoneRecord& z = UseZone(1, {1, 2, 3});
        auto d = Open(1);
        QTreeWidget* members = d->ListView1[1];
        auto order = [&](int button) { Click(d->Command_Order[static_cast<size_t>(button)]); };
        Select(members, 1);
        order(Frm_X_Zone::kUp);  // the first row stays
        QCOMPARE(Rows(members), (QStringList{"1", "2", "3"}));
        order(Frm_X_Zone::kDown);
        QCOMPARE(Rows(members), (QStringList{"2", "1", "3"}));
        // Channel 3 is in the last row, so moving down does nothing; moving up swaps it with
        // channel 1 and gives 2, 3, 1.
        Select(members, 3);
        order(Frm_X_Zone::kDown);  // the last row stays
        order(Frm_X_Zone::kUp);
        QCOMPARE(Rows(members), (QStringList{"2", "3", "1"}));
        order(Frm_X_Zone::kMembersByName);
        QCOMPARE(Rows(members), (QStringList{"3", "2", "1"}));
        order(Frm_X_Zone::kMembersById);
        QCOMPARE(Rows(members), (QStringList{"1", "2", "3"}));
        // The selection survives both sorts. From 1, 2, 3 the move gives 1, 3, 2, which OK stores
        // as indices 0, 2, 1.
        order(Frm_X_Zone::kUp);  // channel 3 is still selected
        Click(d->CommandOK);
        QCOMPARE(z.Members[0], int16_t{0});
        QCOMPARE(z.Members[1], int16_t{2});
        QCOMPARE(z.Members[2], int16_t{1});
    }

    void buttonsWithoutASelectionAndAFullZone() {
        UseChannels(251);
        ZoneRecord& z = UseZone(1, {});
        z.Member_Count = 250;
        // Fills the zone to its 250 members with the indices of channels 1 to 250, which leaves
        // channel 251 as the one still available.
        for (int i = 0; i < 250; ++i) z.Members[i] = static_cast<int16_t>(i);
        auto d = Open(1);
        QCOMPARE(d->ListView1[1]->topLevelItemCount(), 250);
        Select(d->ListView1[0], 251);
        Click(d->CommandIn);  // full: nothing, silently
        QCOMPARE(d->ListView1[1]->topLevelItemCount(), 250);
        QCOMPARE(Rows(d->ListView1[0]), QStringList{"251"});
        QVERIFY(Messages().empty());

        // Opening the window or picking a row can leave a selection, so both lists are cleared to
        // reach the messages for a missing one.
        d->ListView1[0]->clearSelection();
        d->ListView1[1]->clearSelection();
        Click(d->CommandIn);
        Click(d->CommandOut);
        Click(d->Command_Order[Frm_X_Zone::kUp]);
        // One message per click, in click order: 99002 for adding, 99003 for taking out, and 99002
        // for the order button.
        QCOMPARE(Messages(), (std::vector<std::string>{GetLangText(99002), GetLangText(99003), GetLangText(99002)}));
    }
};

QTEST_MAIN(FrmXZoneTest)
#include "frm_x_zone_test.moc"
