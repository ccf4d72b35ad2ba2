/*
 * Checks the helpers that fill combo boxes and list views from the working codeplug. Each test
 * writes a few records, calls a helper and compares the texts it produced with the expected ones.
 * The codeplug counts slots from 0, while the lists show numbers from 1, so slot 2 appears as "3".
 * The codeplug is shared, so the parts read here are reset before every test.
 */
#include "lists/gui/pick_lists.h"

#include <QComboBox>
#include <QTreeWidget>
#include <QtTest>

#include "datamodel/codeplug.h"
#include "datamodel/gui/list_helpers.h"
#include "support/temp_folder.h"

using namespace vq;

class PickListsTest : public QObject {
    Q_OBJECT
    test::TempProgramFolder* folder = nullptr;

    static QStringList Texts(const QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        return out;
    }
    // Column 0 holds the channel number, so this gives the channels shown and their order in one
    // comparison.
    static QStringList Numbers(const QTreeWidget* v) {
        QStringList out;
        for (int i = 0; i < v->topLevelItemCount(); ++i) out << v->topLevelItem(i)->text(0);
        return out;
    }
    static void UseChannel(int i, const char* name) {
        WorkingData().Channels[static_cast<size_t>(i)].Valid = 1;
        WorkingData().Channels[static_cast<size_t>(i)].Name.Set(name);
    }

private slots:
    void init() {
        folder = new test::TempProgramFolder;
        Codeplug& cp = WorkingData();
        cp.Channels.fill({});
        cp.ScanLists.fill({});
        cp.RadioSettings.Dtmf = {};
    }
    void cleanup() {
        WorkingData().Channels.fill({});
        delete folder;
    }

    void combosClearOrAppend() {
        QComboBox box;
        box.addItem("stale");
        // The stale entry must be gone. With no scan list in use only "None" remains.
        FillScanListCombo(&box);
        QCOMPARE(Texts(&box), QStringList({"None"}));
        // A code of length 0 counts as empty and is left out, so only the one at index 2 appears,
        // as "3". AddDtmfNumbers keeps what is in the box, while FillDtmfCombo clears it first.
        WorkingData().RadioSettings.Dtmf.Dtmf_Codes[2].Code_Len = 1;
        box.clear();
        box.addItem("Off");
        AddDtmfNumbers(&box);
        QCOMPARE(Texts(&box), QStringList({"Off", "3"}));
        FillDtmfCombo(&box);
        QCOMPARE(Texts(&box), QStringList({"3"}));
    }

    void channelComboKeepsItsFirstEntryAndCarriesTheIds() {
        // Written in reverse to show that the combo follows slot order, not the order of entry.
        UseChannel(4, "Five");
        UseChannel(1, "Two");
        WorkingData().Channels[4].ID = 5;
        WorkingData().Channels[1].ID = 2;
        WorkingData().Channels[4].CH_Type = 3;
        WorkingData().Channels[1].CH_Type = 2;
        QComboBox box;
        box.addItem("stale");
        // With 1 as filter only the channel of type 3 is listed; with -1 below both are. The null
        // text below also leaves out the first entry, which shifts the positions, so code should
        // read the channel ID from the item data and not derive it from the row.
        FillChannelCombo(&box, 1, "First");
        QCOMPARE(Texts(&box), QStringList({"First", "Five"}));
        QCOMPARE(box.itemData(1).toInt(), 5);
        FillChannelCombo(&box, -1, QString());
        QCOMPARE(Texts(&box), QStringList({"Two", "Five"}));
        QCOMPARE(box.itemData(0).toInt(), 2);
    }

    void memberPickers() {
        UseChannel(0, "A");
        UseChannel(1, "B");
        UseChannel(2, "C");
        // The slot after the memory channels, a VFO. It is in use but must not be offered as a
        // member.
        UseChannel(4000, "VFO A");
        QTreeWidget available, members;
        SetupListView(&available);
        SetupListView(&members);

        FillAllChannelsListView(&available);
        QCOMPARE(Numbers(&available), QStringList({"1", "2", "3"}));
        QCOMPARE(available.topLevelItem(2)->text(2), QString("0003"));
        // The key is "C" and the shown number, so it identifies a channel whatever its row.
        QCOMPARE(ListItemKey(available.topLevelItem(2), 1), QString("C3"));

        ZoneRecord zone;
        // Members hold slots, so 2 and 0 show as "3" and "1", in the zone's own order. Whatever is
        // not a member stays available.
        zone.Member_Count = 2;
        zone.Members[0] = 2;
        zone.Members[1] = 0;
        FillZoneMemberListViews(&available, &members, zone);
        QCOMPARE(Numbers(&members), QStringList({"3", "1"}));
        QCOMPARE(Numbers(&available), QStringList({"2"}));

        ScanListRecord scan;
        scan.Member_Count = 3;
        scan.Members[0] = 1;
        scan.Members[1] = 1;  // the same channel twice shows once
        scan.Members[2] = 7;  // a free channel is not shown
        // Both views are filled anew: channels 1 and 3, members of the zone before, are available
        // again.
        FillScanMemberListViews(&available, &members, scan);
        QCOMPARE(Numbers(&members), QStringList({"2"}));
        QCOMPARE(Numbers(&available), QStringList({"1", "3"}));
        // Name and number must both fit one row: "B" with "2" is there, "X" with "2" is not.
        QVERIFY(!IsNotInListView(&members, "B", "2"));
        QVERIFY(IsNotInListView(&members, "X", "2"));
    }

    void fullChannelList() {
        for (int i = 0; i < kMemoryChannelCount; ++i) UseChannel(i, "Ch");
        QTreeWidget available, members;
        SetupListView(&available);
        SetupListView(&members);
        FillChannelListView(&available, &members);
        QCOMPARE(available.topLevelItemCount(), kMemoryChannelCount);
        // The last memory channel, slot 3999, still fits the four-digit column.
        QCOMPARE(available.topLevelItem(3999)->text(2), QString("4000"));
    }
};

QTEST_MAIN(PickListsTest)
#include "pick_lists_test.moc"
