/*
 * Implements keyed rows in flat tree widgets and the choice of combo box entries by text, by item
 * number or by both. Row moves rewrite an order column and sort by it, and removals pick the next
 * selection before the row goes. The combo functions keep no state of their own: they read the
 * entries and fall back to a given value or entry when nothing matches.
 */
#include "datamodel/gui/list_helpers.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

#include "datamodel/text_helpers.h"
#include "platform/gui/twips.h"

namespace vq {
namespace {

constexpr int kColumns = 3;

// Zero padding makes the text sort follow the numbers: "0010" comes after "0009", while "10" would
// come before "9". This holds up to 9999.
QString Order(int position) { return QStringLiteral("%1").arg(position, 4, 10, QLatin1Char('0')); }

// Selects the row that follows `index`, or the first when it was the last, then
// removes the row at `index`.
void RemoveRowKeepingSelection(QTreeWidget* view, int index) {
    const int count = view->topLevelItemCount();
    if (index < 0 || index >= count) return;
    QTreeWidgetItem* next = nullptr;
    if (index + 1 < count) {
        next = view->topLevelItem(index + 1);
    } else if (count > 1) {
        next = view->topLevelItem(0);
    }
    if (next) view->setCurrentItem(next);
    // takeTopLevelItem hands the row over to the caller, so it has to be deleted here.
    delete view->takeTopLevelItem(index);
    if (!next) view->setCurrentItem(nullptr);
}

bool SameEntry(const QComboBox* combo, int i, const ComboEntry& e) {
    return combo->itemText(i) == e.text && combo->itemData(i).toInt() == e.data;
}

// Not the opposite of SameEntry: against ("A", 5) the entry ("A", 7) is neither the same nor
// different in both, so it is passed over as a substitute.
bool DiffersInBoth(const QComboBox* combo, int i, const ComboEntry& e) {
    return combo->itemText(i) != e.text && combo->itemData(i).toInt() != e.data;
}

}  // namespace

void SetupListView(QTreeWidget* view) {
    view->setColumnCount(kColumns);
    view->setRootIsDecorated(false);
    view->setSortingEnabled(false);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
}

QTreeWidgetItem* AddListItem(QTreeWidget* view, const QString& key, const QString& text, const QString& subKey1,
                             const QString& sub1, const QString& subKey2, const QString& sub2, bool checkKey) {
    if (checkKey && FindListItem(view, key)) return nullptr;
    // Constructing the item with the view appends it and makes the view its owner.
    auto* item = new QTreeWidgetItem(view);
    const QString texts[kColumns] = {text, sub1, sub2};
    const QString keys[kColumns] = {key, subKey1, subKey2};
    for (int c = 0; c < kColumns; ++c) {
        item->setText(c, texts[c]);
        item->setData(c, Qt::UserRole, keys[c]);
    }
    return item;
}

QTreeWidgetItem* FindListItem(QTreeWidget* view, const QString& key) {
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        if (ListItemKey(view->topLevelItem(i)) == key) return view->topLevelItem(i);
    return nullptr;
}

QString ListItemKey(const QTreeWidgetItem* item, int column) {
    return item ? item->data(column, Qt::UserRole).toString() : QString();
}

void SortListView(QTreeWidget* view, int column) {
    view->sortItems(column, Qt::AscendingOrder);
    // Keeps sorting off so that later text changes do not move rows; MoveListItemUp relies on this
    // when it renumbers rows by index.
    view->setSortingEnabled(false);
}

// With rows A, B, C and row 3, the column becomes 0001, 0002, 0003; swapping the last two numbers
// gives B 0003 and C 0002, and the sort yields A, C, B. Whatever the column held before is
// overwritten. Row 1 and rows outside the view change nothing.
void MoveListItemUp(QTreeWidget* view, int column, int row) {
    const int count = view->topLevelItemCount();
    if (row < 2 || row > count) return;
    for (int i = 0; i < count; ++i) view->topLevelItem(i)->setText(column, Order(i + 1));
    QTreeWidgetItem* a = view->topLevelItem(row - 2);
    QTreeWidgetItem* b = view->topLevelItem(row - 1);
    const QString t = a->text(column);
    a->setText(column, b->text(column));
    b->setText(column, t);
    SortListView(view, column);
}

void MoveListItemDown(QTreeWidget* view, int column, int row) {
    if (row < 1 || row >= view->topLevelItemCount()) return;
    // Moving row 2 down is the same swap as moving row 3 up.
    MoveListItemUp(view, column, row + 1);
}

void RemoveSelectedListItem(QTreeWidget* view) {
    // Without a current row the index is -1, which the helper ignores.
    RemoveRowKeepingSelection(view, view->indexOfTopLevelItem(view->currentItem()));
}

void MoveItemBetweenLists(QTreeWidget* source, QTreeWidget* target) {
    QTreeWidgetItem* item = source->currentItem();
    if (!item) return;
    // The copy has to precede the removal, which deletes the item. If the target already holds the
    // key, no second row is added, yet the source row still goes.
    AddListItem(target, ListItemKey(item, 0), item->text(0), ListItemKey(item, 1), item->text(1), ListItemKey(item, 2),
                item->text(2));
    RemoveRowKeepingSelection(source, source->indexOfTopLevelItem(item));
}

void FillComboFromListView(QTreeWidget* view, QComboBox* combo, const ComboEntry& wanted, const ComboEntry& avoided) {
    combo->clear();
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = view->topLevelItem(i);
        combo->addItem(item->text(1), NumberOrDefault(item->text(0).toStdString(), 0));
    }
    if (combo->count() == 0) {
        combo->setCurrentIndex(-1);
    } else {
        SelectComboEntryExcept(combo, wanted, avoided);
    }
}

void SelectComboEntryExcept(QComboBox* combo, const ComboEntry& wanted, const ComboEntry& avoided) {
    const int count = combo->count();
    if (count == 0) {
        combo->setCurrentIndex(-1);
        return;
    }
    int found = -1;
    // Both parts must be set before the entry counts as one to avoid; a half-filled one does not
    // block an equal wanted entry.
    const bool realAvoided = !avoided.text.isEmpty() && avoided.data != -1;
    if (realAvoided && wanted == avoided) {
        for (int i = 0; i < count && found < 0; ++i)
            if (DiffersInBoth(combo, i, avoided)) found = i;
    } else {
        for (int i = 0; i < count && found < 0; ++i)
            if (SameEntry(combo, i, wanted)) found = i;
    }
    if (found < 0) {
        // A single entry is taken even when it is the avoided one, as there is no alternative.
        if (count == 1) {
            found = 0;
        } else {
            for (int i = 0; i < count && found < 0; ++i)
                if (DiffersInBoth(combo, i, avoided)) found = i;
        }
    }
    // If no entry qualifies, the combo box keeps its present selection.
    if (found >= 0) combo->setCurrentIndex(found);
}

ComboEntry ComboSelection(const QComboBox* combo) {
    const int i = combo->currentIndex();
    // The default ComboEntry is ("", -1), which SelectComboEntryExcept does not treat as an entry
    // to avoid.
    if (i < 0) return {};
    return {combo->itemText(i), combo->itemData(i).toInt()};
}

void SelectComboEntry(QComboBox* combo, const QString& text, int32_t data) {
    if (combo->count() == 0) {
        combo->setCurrentIndex(-1);
        return;
    }
    for (int i = 0; i < combo->count(); ++i)
        if (SameEntry(combo, i, {text, data})) {
            combo->setCurrentIndex(i);
            return;
        }
    combo->setCurrentIndex(0);
}

QString MatchComboText(const QComboBox* combo, const QString& wanted, const QString& fallback, const QString& avoid) {
    if (combo->count() == 0) return {};
    if (!avoid.isEmpty() && avoid == wanted) {
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i) != avoid) return combo->itemText(i);
    } else {
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i) == wanted) return wanted;
    }
    // Also reached when every entry has the avoided text: with "A" alone, "A" both wanted and
    // avoided, and no fallback, the result is still "A".
    return fallback.isEmpty() ? combo->itemText(0) : fallback;
}

void SelectComboText(QComboBox* combo, const QString& wanted, const QString& fallback) {
    const QString t = MatchComboText(combo, wanted, fallback, QString());
    if (t.isEmpty()) {
        combo->setCurrentIndex(-1);
        return;
    }
    const int i = combo->findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) {
        combo->setCurrentIndex(i);
    } else if (combo->isEditable()) {
        combo->setEditText(t);
    }
}

int16_t ComboIndexOrDefault(const QComboBox* combo, int16_t fallback) {
    const int i = combo->currentIndex();
    // Returns the item number, not the row, so the numbers stored in the entries have to fit 16
    // bits.
    return i < 0 ? fallback : static_cast<int16_t>(combo->itemData(i).toInt());
}

int16_t ComboIndexOfText(const QComboBox* combo, const QString& text, int16_t fallback) {
    if (combo->count() == 0 || text.isEmpty()) return fallback;
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i) == text) return static_cast<int16_t>(i);
    return 0;
}

int SelectComboCode(QComboBox* combo, int32_t code, int fallbackIndex) {
    int i = combo->findData(code);
    // The bound check also covers an empty combo box: fallback 0 is not below count 0, so the
    // index becomes -1.
    if (i < 0) i = fallbackIndex < combo->count() ? fallbackIndex : -1;
    combo->setCurrentIndex(i);
    return combo->currentIndex();
}

int32_t ComboCode(const QComboBox* combo, int32_t fallback) {
    const int i = combo->currentIndex();
    return i < 0 ? fallback : combo->itemData(i).toInt();
}

int32_t ComboCodeOfText(const QComboBox* combo, const QString& text, int32_t fallback) {
    if (text.isEmpty()) return fallback;
    const int i = combo->findText(text, Qt::MatchExactly);
    return i < 0 ? fallback : combo->itemData(i).toInt();
}

QString ComboListText(int index, const QComboBox* combo, int fallbackIndex) {
    // The fallback index is not checked itself; itemText gives an empty text when it is outside
    // too.
    if (index < 0 || index >= combo->count()) return combo->itemText(fallbackIndex);
    return combo->itemText(index);
}

QString ComboTextAt(const QComboBox* combo, int index) {
    if (combo->count() == 0) return {};
    if (index < 0 || index >= combo->count()) return combo->itemText(0);
    return combo->itemText(index);
}

void PlaceLabelLeftOfText(QLabel* label, const QWidget* box, double gapTwips) {
    // A box at x 200, a label 60 wide and a gap of 3 pixels put the label at x 137. The label
    // needs its final width beforehand, and both must share a parent, since positions are relative
    // to it.
    label->move(box->x() - label->width() - TwipsToPixels(gapTwips), label->y());
}

void PlaceLabelLeftOfCombo(QLabel* label, const QWidget* combo, double gapTwips) {
    PlaceLabelLeftOfText(label, combo, gapTwips);
}

void DisableTextMenu(QWidget* textBox) { textBox->setContextMenuPolicy(Qt::NoContextMenu); }

// Sets Qt's default policy, so a different one in force before DisableTextMenu does not come back.
void RestoreTextMenu(QWidget* textBox) { textBox->setContextMenuPolicy(Qt::DefaultContextMenu); }

}  // namespace vq
