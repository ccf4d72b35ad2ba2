// A tab control with its tabs in two rows over one stack of pages: Qt's tab
// bar has a single row. Each row is a tab bar; choosing a tab in one row
// leaves no tab of the other row selected. Tab i sits in row i / perRow.
#pragma once

#include <QWidget>
#include <array>

class QStackedWidget;
class QTabBar;

namespace vq {

class TwoRowTabs : public QWidget {
    Q_OBJECT
public:
    TwoRowTabs(int perRow, QWidget* parent = nullptr);

    // Appends a page with its tab; returns the tab's index.
    int AddPage(QWidget* page);
    int Count() const;
    int CurrentIndex() const { return current_; }
    void SetCurrentIndex(int index);
    QWidget* Page(int index) const;
    QTabBar* Row(int row) const { return rows_[static_cast<size_t>(row)]; }
    // Caption and tool-tip keys of tab `index` (form_language.h).
    void SetTabKeys(int index, int captionKey, int toolTipKey);

signals:
    void currentChanged(int index);

private:
    void RowChanged(int row, int tab);

    int perRow_;
    int current_ = -1;
    std::array<QTabBar*, 2> rows_{};
    QStackedWidget* pages_ = nullptr;
};

}  // namespace vq
