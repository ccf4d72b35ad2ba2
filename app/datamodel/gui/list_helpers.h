// Helpers over the list controls the editors and dialogs share: list views
// (member lists with an order column), combo boxes filled with texts and item
// numbers, label placement and text boxes without a context menu.
//
// A list view is a QTreeWidget without a tree: column 0 holds a row's text,
// columns 1 and 2 its sub-items; each of the three carries a key (item data
// of role Qt::UserRole) that is unique within the view.
#pragma once

#include <QString>
#include <cstdint>

class QComboBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace vq {

// ---- List views ----

// Makes a view with the three columns. Headers are the caller's.
void SetupListView(QTreeWidget* view);
// Appends a row; null (and nothing added) when the key is already in the view.
// A caller that adds rows known to be new (a fill of a cleared view) may skip
// the check, which walks the view.
QTreeWidgetItem* AddListItem(QTreeWidget* view, const QString& key, const QString& text, const QString& subKey1,
                             const QString& sub1, const QString& subKey2, const QString& sub2, bool checkKey = true);
QTreeWidgetItem* FindListItem(QTreeWidget* view, const QString& key);
QString ListItemKey(const QTreeWidgetItem* item, int column = 0);

// Sorts the rows once, ascending by the text of the column (0 the row text,
// n sub-item n); later changes are not sorted.
void SortListView(QTreeWidget* view, int column);
// Numbers every row in the order column (four digits), swaps the numbers of
// rows row - 1 and row (1-based) and sorts by that column: the row moves up.
void MoveListItemUp(QTreeWidget* view, int column, int row);
// The same with rows row and row + 1.
void MoveListItemDown(QTreeWidget* view, int column, int row);
// Removes the selected row; the next row (or, at the end, the first) becomes
// selected.
void RemoveSelectedListItem(QTreeWidget* view);
// Moves the selected row of `source` to the end of `target` with its keys.
void MoveItemBetweenLists(QTreeWidget* source, QTreeWidget* target);

// ---- Combo boxes ----

// One combo entry: its text and item number; ("", -1) names no entry.
struct ComboEntry {
    QString text;
    int32_t data = -1;
    bool operator==(const ComboEntry&) const = default;
};

// Fills the combo from a list view: text = sub-item 1, item number = the row
// text as a whole number; then selects `wanted` but not `avoided`.
void FillComboFromListView(QTreeWidget* view, QComboBox* combo, const ComboEntry& wanted, const ComboEntry& avoided);
// Selects `wanted`, keeping off `avoided` (two choices of one editor must not
// name the same entry).
void SelectComboEntryExcept(QComboBox* combo, const ComboEntry& wanted, const ComboEntry& avoided);
ComboEntry ComboSelection(const QComboBox* combo);
// The first entry with both text and number; entry 0 when there is none.
void SelectComboEntry(QComboBox* combo, const QString& text, int32_t data);
// The text of the entry to show for `wanted`: "" for an empty combo; when
// `avoid` equals `wanted`, the first other text; else `wanted` when an entry
// has it; else `fallback` when not empty; else entry 0's text.
QString MatchComboText(const QComboBox* combo, const QString& wanted, const QString& fallback, const QString& avoid);
void SelectComboText(QComboBox* combo, const QString& wanted, const QString& fallback);
// The selected entry's item number, or `fallback` when nothing is selected.
int16_t ComboIndexOrDefault(const QComboBox* combo, int16_t fallback);
// The index of the first entry with the text; `fallback` for an empty combo or
// text; 0 when no entry has it.
int16_t ComboIndexOfText(const QComboBox* combo, const QString& text, int16_t fallback);
// Choices that carry their code as item data, so that two entries with the
// same text (a language file lacking a key) cannot turn one code into another.
// Selects the first entry whose item data is `code`; entry `fallbackIndex`
// (-1: none) when no entry carries it. Returns the index selected.
int SelectComboCode(QComboBox* combo, int32_t code, int fallbackIndex = 0);
// The code (item data) of the selected entry, or `fallback` when none is
// selected.
int32_t ComboCode(const QComboBox* combo, int32_t fallback);
// The code of the first entry with the text; `fallback` for an empty text or
// when no entry has it.
int32_t ComboCodeOfText(const QComboBox* combo, const QString& text, int32_t fallback);
// The text of entry `index`, or of entry `fallbackIndex` when index is outside.
QString ComboListText(int index, const QComboBox* combo, int fallbackIndex);
// The text of entry `index`, or of entry 0 when outside; "" for an empty combo.
QString ComboTextAt(const QComboBox* combo, int index);

// ---- Other controls ----

// Places the label left of the box with a gap in twips.
void PlaceLabelLeftOfText(QLabel* label, const QWidget* box, double gapTwips);
void PlaceLabelLeftOfCombo(QLabel* label, const QWidget* combo, double gapTwips);
// Switches the right-button menu of a text box off, and back on.
void DisableTextMenu(QWidget* textBox);
void RestoreTextMenu(QWidget* textBox);

}  // namespace vq
