/*
 * Checks the helpers for list views, combo boxes, labels and text parsing on real Qt widgets. Each
 * test builds its own controls under a local parent widget, so they are freed with it and no state
 * passes between tests. The list rows are numbered on creation, which lets a test read from the
 * first column which row went where after a move or removal.
 */
#include "datamodel/gui/list_helpers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QtTest>

#include "datamodel/text_helpers.h"

using namespace vq;

class ListHelpersTest : public QObject {
    Q_OBJECT

    static QTreeWidget* View(QWidget* parent, const QStringList& orders) {
        auto* v = new QTreeWidget(parent);
        SetupListView(v);
        int n = 0;
        for (const QString& o : orders) {
            ++n;
            // Every text carries the row's number, so row 2 has key "N2", further keys "C2" and
            // "S2" and shows "2" first. The given order text lands in column 2.
            AddListItem(v, QString("N%1").arg(n), QString::number(n), QString("C%1").arg(n), QString("Ch %1").arg(n),
                        QString("S%1").arg(n), o);
        }
        return v;
    }
    static QStringList Column(const QTreeWidget* v, int c) {
        QStringList out;
        for (int i = 0; i < v->topLevelItemCount(); ++i) out << v->topLevelItem(i)->text(c);
        return out;
    }
    static QComboBox* Combo(QWidget* parent, const QStringList& texts, QList<int> data = {}) {
        auto* c = new QComboBox(parent);
        // Without data an entry's number is its position. When data is given it must be at least
        // as long as texts, since it is read at the same index.
        for (int i = 0; i < texts.size(); ++i) c->addItem(texts[i], data.isEmpty() ? i : data[i]);
        return c;
    }

private slots:
    void listViewRowsKeepUniqueKeysAndMove() {
        QWidget w;
        QTreeWidget* v = View(&w, {"0001", "0005", "0009"});
        // Key "N2" is already taken by the second row, so the call returns false and adds nothing.
        QVERIFY(!AddListItem(v, "N2", "x", "", "", "", ""));
        QCOMPARE(v->topLevelItemCount(), 3);

        // The 2 is the order column and the 3 a row counted from 1. Row 3 changes places with row
        // 2, and the order column is then numbered afresh from 0001, so the old gaps (0001, 0005,
        // 0009) are gone.
        MoveListItemUp(v, 2, 3);
        QCOMPARE(Column(v, 0), QStringList({"1", "3", "2"}));
        QCOMPARE(Column(v, 2), QStringList({"0001", "0002", "0003"}));
        MoveListItemDown(v, 2, 1);
        QCOMPARE(Column(v, 0), QStringList({"3", "1", "2"}));
        MoveListItemUp(v, 2, 1);  // the first row cannot move up
        MoveListItemDown(v, 2, 3);
        QCOMPARE(Column(v, 0), QStringList({"3", "1", "2"}));
        QCOMPARE(ListItemKey(v->topLevelItem(0), 1), QString("C3"));
    }

    void removingAndMovingRowsSelectsTheNext() {
        QWidget w;
        QTreeWidget* v = View(&w, {"a", "b", "c", "d"});
        // With the last row removed there is no next one, so the selection wraps to the first row.
        v->setCurrentItem(v->topLevelItem(3));
        RemoveSelectedListItem(v);
        QCOMPARE(v->topLevelItemCount(), 3);
        QCOMPARE(v->currentItem(), v->topLevelItem(0));

        QTreeWidget* target = View(&w, {});
        v->setCurrentItem(v->topLevelItem(1));
        // The row leaves with its keys as well as its texts. Row "3" followed the moved row "2"
        // and becomes the current one.
        MoveItemBetweenLists(v, target);
        QCOMPARE(Column(target, 0), QStringList({"2"}));
        QCOMPARE(ListItemKey(target->topLevelItem(0), 2), QString("S2"));
        QCOMPARE(Column(v, 0), QStringList({"1", "3"}));
        QCOMPARE(v->currentItem()->text(0), QString("3"));

        QTreeWidget* one = View(&w, {"a"});
        one->setCurrentItem(one->topLevelItem(0));
        RemoveSelectedListItem(one);
        QCOMPARE(one->topLevelItemCount(), 0);
        QVERIFY(!one->currentItem());
    }

    void comboEntriesByTextAndNumber() {
        QWidget w;
        QComboBox* c = Combo(&w, {"A", "B", "C"}, {10, 20, 30});
        // The wanted entry is also the excluded one, so the first entry that is not excluded is
        // taken: B at position 1.
        SelectComboEntryExcept(c, {"A", 10}, {"A", 10});
        QCOMPARE(c->currentIndex(), 1);
        SelectComboEntryExcept(c, {"C", 30}, {"A", 10});
        QCOMPARE(c->currentIndex(), 2);
        // No entry matches X, and the fallback passes over the excluded A as well, giving B again.
        SelectComboEntryExcept(c, {"X", 99}, {"A", 10});
        QCOMPARE(c->currentIndex(), 1);
        QCOMPARE(ComboSelection(c), (ComboEntry{"B", 20}));
        // Despite its name the result is the entry's number, 20, and not its position, 1.
        QCOMPARE(ComboIndexOrDefault(c, -5), int16_t(20));
        // Text and number must both match: C carries 30, not 31, so the first entry is selected.
        SelectComboEntry(c, "C", 31);
        QCOMPARE(c->currentIndex(), 0);
        c->setCurrentIndex(-1);
        QCOMPARE(ComboSelection(c), ComboEntry{});
        QCOMPARE(ComboIndexOrDefault(c, -5), int16_t(-5));

        QComboBox* single = Combo(&w, {"A"}, {10});
        // The only entry is the excluded one, and it stays selected because there is no other to
        // take.
        SelectComboEntryExcept(single, {"A", 10}, {"A", 10});
        QCOMPARE(single->currentIndex(), 0);

        QTreeWidget* v = View(&w, {"x", "y"});
        QComboBox* filled = Combo(&w, {"old"});
        // Filling replaces the old entry with one per list row, each carrying a number, and then
        // selects the wanted text and number pair.
        FillComboFromListView(v, filled, {"Ch 2", 2}, {});
        QCOMPARE(filled->count(), 2);
        QCOMPARE(filled->currentText(), QString("Ch 2"));
        QCOMPARE(filled->itemData(0).toInt(), 1);
    }

    void comboTexts() {
        QWidget w;
        QComboBox* c = Combo(&w, {"A", "B"});
        QCOMPARE(MatchComboText(c, "B", "", ""), QString("B"));
        // The last argument is a text that must not be chosen, so B gives way to A.
        QCOMPARE(MatchComboText(c, "B", "", "B"), QString("A"));
        QCOMPARE(MatchComboText(c, "C", "", ""), QString("A"));
        // The fallback text is returned even though the box has no entry Z.
        QCOMPARE(MatchComboText(c, "C", "Z", ""), QString("Z"));
        QComboBox* empty = Combo(&w, {});
        QCOMPARE(MatchComboText(empty, "C", "Z", ""), QString());
        SelectComboText(c, "B", "");
        QCOMPARE(c->currentIndex(), 1);
        SelectComboText(empty, "B", "");
        QCOMPARE(empty->currentIndex(), -1);

        QCOMPARE(ComboIndexOfText(c, "B", 9), int16_t(1));
        // An unknown text gives position 0, not the default 9 passed in.
        QCOMPARE(ComboIndexOfText(c, "Q", 9), int16_t(0));
        QCOMPARE(ComboIndexOfText(c, "", 9), int16_t(9));
        // Position 5 is past the two entries, so the last argument, position 1, is used instead.
        QCOMPARE(ComboListText(5, c, 1), QString("B"));
        QCOMPARE(ComboTextAt(c, -1), QString("A"));
        QCOMPARE(ComboTextAt(empty, 0), QString());
    }

    void comboCodesAsItemData() {
        QWidget w;
        QComboBox c(&w);
        c.addItem("Same", 6);  // two entries with one text keep their own codes
        c.addItem("Same", 2);
        c.addItem("Other", 9);
        QCOMPARE(SelectComboCode(&c, 2), 1);
        QCOMPARE(ComboCode(&c, -1), 2);
        QCOMPARE(SelectComboCode(&c, 7), 0);       // no entry carries 7: the fallback entry
        QCOMPARE(SelectComboCode(&c, 7, -1), -1);  // or none
        QCOMPARE(ComboCode(&c, -1), -1);
        QCOMPARE(ComboCodeOfText(&c, "Other", -1), 9);
        // When entries share a text the first one decides, so the code is 6 and the 2 cannot be
        // reached by text.
        QCOMPARE(ComboCodeOfText(&c, "Same", -1), 6);
        QCOMPARE(ComboCodeOfText(&c, "Missing", -1), -1);
        QCOMPARE(ComboCodeOfText(&c, "", 4), 4);
    }

    void otherControlsAndTexts() {
        QWidget w;
        auto* box = new QLineEdit(&w);
        box->setGeometry(300, 10, 100, 20);
        auto* label = new QLabel("Label", &w);
        label->setGeometry(0, 10, 60, 20);
        // The gap is in 1/1440 inch: 150 * 96 / 1440 = 10 pixels, which puts the label's right
        // edge at 290.
        PlaceLabelLeftOfText(label, box, 150);  // 10 pixels at 96 dots per inch
        QCOMPARE(label->x() + label->width() + 10, 300);
        DisableTextMenu(box);
        QCOMPARE(box->contextMenuPolicy(), Qt::NoContextMenu);
        RestoreTextMenu(box);
        QCOMPARE(box->contextMenuPolicy(), Qt::DefaultContextMenu);

        // Both kinds of slash separate folders, whatever the platform running the test.
        QCOMPARE(FileNameOfPath("C:\\data\\new.rdt"), std::string("new.rdt"));
        QCOMPARE(FileNameOfPath("/home/u/new.rdt"), std::string("new.rdt"));
        QCOMPARE(FileNameOfPath("new.rdt"), std::string("new.rdt"));
        QCOMPARE(FileNameOfPath("/home/u/"), std::string());
        // Halves round to the even neighbour: 12.5 gives 12 while 13.5 gives 14.
        QCOMPARE(NumberOrDefault("12.5", 0), 12);
        QCOMPARE(NumberOrDefault("13.5", 0), 14);
        QCOMPARE(NumberOrDefault("", 7), 7);
        QCOMPARE(NumberOrDefault("abc", 7), 7);
        // A value far beyond 32 bits gives the default, not a cut-off number.
        QCOMPARE(NumberOrDefault("1e12", 7), 7);
    }
};

QTEST_MAIN(ListHelpersTest)
#include "list_helpers_test.moc"
