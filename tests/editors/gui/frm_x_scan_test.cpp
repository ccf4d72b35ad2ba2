// The scan list editor's window on real clicks: the priority choices built
// from the members, the return-channel choices with their codes, the name
// that enables the rest, and the member buttons' limits.
#include "editors/gui/frm_x_scan.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "datamodel/codeplug.h"
#include "datamodel/lang_text.h"
#include "lists/list_selection.h"
#include "lists/list_state.h"
#include "support/gui/editor_environment.h"

using namespace vq;
using F = ScanListForm;

// Builds channels and a scan list in the working data, opens the window on that list, and changes
// it through its boxes and buttons. The available channels are in ListView1[0], the members in
// ListView1[1]. Moving members rebuilds the priority choices, and the priority mode decides which
// return-channel entries exist, so the tests check the boxes after each step and the record after
// OK.
class FrmXScanTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::EditorEnvironment> environment;

    // Channel n is stored at index n - 1 and named "Ch n", so a name seen in a box tells which
    // channel it is.
    static void UseChannels(int count) {
        for (int n = 1; n <= count; ++n) {
            ChannelRecord& c = WorkingData().Channels[static_cast<size_t>(n - 1)];
            c.Valid = 1;
            c.Name.Set("Ch " + std::to_string(n));
        }
    }
    // Makes the first `members` channels the members of the list. Slots hold channel indices, so 0
    // means channel 1, and unused slots get -1.
    static ScanListRecord& UseScan(int row, int members) {
        ScanListRecord& s = WorkingData().ScanLists[static_cast<size_t>(row - 1)];
        s.Valid = 1;
        s.Name.Set("Scan " + std::to_string(row));
        s.Member_Count = static_cast<int16_t>(members);
        for (int i = 0; i < kScanMemberCount; ++i) s.Members[i] = static_cast<int16_t>(i < members ? i : -1);
        return s;
    }
    static QStringList Texts(const QComboBox* box) {
        QStringList t;
        for (int i = 0; i < box->count(); ++i) t << box->itemText(i);
        return t;
    }
    // Finds the row by the channel number in column 0, not by position, since rows shift as
    // members move. The check must come before first(), which needs a list that is not empty.
    static void Select(QTreeWidget* view, int channel) {
        const auto found = view->findItems(QString::number(channel), Qt::MatchExactly, 0);
        QVERIFY(!found.isEmpty());
        view->setCurrentItem(found.first());
    }
    // The user picks entry `index` of a drop-down list.
    static void Pick(QComboBox* box, int index) {
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    static void Click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // The list type and row are set before the window is constructed, because it takes no
    // arguments and gets its entry from this global state.
    static std::unique_ptr<Frm_X_Scan> Open(int row) {
        CurrentListType = 3;
        CurrentRowByList[3] = row;
        auto d = std::make_unique<Frm_X_Scan>();
        d->show();
        return d;
    }
    static QString T(int key) { return QString::fromStdString(GetLangText(key)); }

private slots:
    void init() { environment = std::make_unique<test::EditorEnvironment>(); }
    void cleanup() { environment.reset(); }

    void priorityChoicesFollowTheMembers() {
        UseChannels(3);
        ScanListRecord& s = UseScan(1, 2);
        s.Priority_Mode = 3;
        // Code 0 is none, 1 the selected channel, and from 2 on a channel index plus 2. Channel 2
        // has index 1, which gives 3.
        s.Priority_CH1 = 3;  // channel 2
        s.Priority_CH2 = 1;  // the selected channel
        s.Return_CH = 6;
        auto d = Open(1);
        QComboBox* p1 = d->Combo1[F::kPriority1];
        QComboBox* p2 = d->Combo1[F::kPriority2];
        QCOMPARE(Texts(p1), (QStringList{T(2430), T(10320), "Ch 1", "Ch 2"}));
        QCOMPARE(p1->currentText(), QString("Ch 2"));
        QCOMPARE(p1->currentData().toInt(), 3);
        QCOMPARE(p2->currentText(), T(10320));
        QVERIFY(p1->isEnabled() && p2->isEnabled());

        // The return-channel entries carry their codes.
        QComboBox* back = d->Combo1[F::kReturnChannel];
        QCOMPARE(back->count(), 8);
        QCOMPARE(back->currentData().toInt(), 6);
        // Mode 1 offers fewer entries than mode 3, but code 6 is among them, so the choice
        // survives. With six entries the last position is 5, so code 6 cannot be a position.
        Pick(d->Combo1[F::kPriorityMode], 1);
        QCOMPARE(back->count(), 6);
        QCOMPARE(back->currentData().toInt(), 6);
        QVERIFY(p2->isEnabled());  // a mode change disables nothing
        // Code 6 is not offered in mode 0, so the choice falls back to code 0.
        Pick(d->Combo1[F::kPriorityMode], 0);
        QCOMPARE(back->currentData().toInt(), 0);
        Pick(back, 3);
        // The entry at position 3 carries code 5; the code is what gets stored.
        QCOMPARE(back->currentData().toInt(), 5);

        // The member chosen as priority channel 1 leaves: that choice falls
        // back to none, the other keeps its entry.
        Select(d->ListView1[1], 2);
        Click(d->CommandOut);
        QCOMPARE(Texts(p1), (QStringList{T(2430), T(10320), "Ch 1"}));
        QCOMPARE(p1->currentIndex(), 0);
        QCOMPARE(p2->currentText(), T(10320));
        Select(d->ListView1[0], 3);
        Click(d->CommandIn);
        // Adding channel 3 rebuilds the choices once more, and the second box must keep its entry
        // through that as well.
        QCOMPARE(p2->currentText(), T(10320));
        Click(d->CommandOK);
        QCOMPARE(s.Priority_Mode, uint8_t{0});
        // None is stored as 0 and the selected channel as 1. The members left are channels 1 and
        // 3, stored as indices 0 and 2.
        QCOMPARE(s.Priority_CH1, int16_t{0});
        QCOMPARE(s.Priority_CH2, int16_t{1});
        QCOMPARE(s.Return_CH, uint8_t{5});
        QCOMPARE(s.Member_Count, int16_t{2});
        QCOMPARE(s.Members[0], int16_t{0});
        QCOMPARE(s.Members[1], int16_t{2});
    }

    void anEmptyNameDisablesTheRestAndFreesTheEntry() {
        UseChannels(2);
        ScanListRecord& s = UseScan(1, 1);
        // Back_Scan_A counts tenths, so 20 appears as "2.0".
        s.Back_Scan_A = 20;
        auto d = Open(1);
        QVERIFY(d->Frame1->isEnabled());
        // Moves the box away from the stored value without saving, so that the later "2.0" can
        // only come from the record being shown again.
        Pick(d->Combo1[F::kBackScanA], 0);
        d->Text1->setFocus();
        d->Text1->selectAll();
        QTest::keyClick(d->Text1, Qt::Key_Delete);
        QVERIFY(!d->Frame1->isEnabled());
        QTest::keyClicks(d->Text1, "Z");
        QVERIFY(d->Frame1->isEnabled());
        QCOMPARE(d->Combo1[F::kBackScanA]->currentText(), QString("2.0"));  // the settings shown again

        d->Text1->clear();
        // OK with an empty name clears Valid and leaves the old name in the record, without a
        // message.
        Click(d->CommandOK);
        QCOMPARE(s.Valid, int16_t{0});
        QCOMPARE(QString::fromStdString(s.Name.Str()), QString("Scan 1"));
        QVERIFY(environment->messages.Texts().empty());
    }

    void buttonsWithoutASelectionAndAFullList() {
        UseChannels(51);
        // Fifty members fill the list, which leaves channel 51 as the one channel still available.
        UseScan(1, 50);
        auto d = Open(1);
        QCOMPARE(d->ListView1[1]->topLevelItemCount(), 50);
        Select(d->ListView1[0], 51);
        // A full list ignores the button without a message, even though a channel is selected.
        Click(d->CommandIn);
        QCOMPARE(d->ListView1[1]->topLevelItemCount(), 50);
        QVERIFY(environment->messages.Texts().empty());
        d->ListView1[0]->clearSelection();
        d->ListView1[1]->clearSelection();
        Click(d->CommandIn);
        Click(d->CommandOut);
        Click(d->Command_Order[Frm_X_Scan::kDown]);
        // With nothing selected each click reports once: adding gives 99002, taking out 99003, and
        // the order button 99002 again.
        QCOMPARE(environment->messages.Texts(),
                 (std::vector<std::string>{GetLangText(99002), GetLangText(99003), GetLangText(99002)}));
    }
};

QTEST_MAIN(FrmXScanTest)
#include "frm_x_scan_test.moc"
