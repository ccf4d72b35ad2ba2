/*
 * Joins two tab bars and a page stack into one control with a single page index. Clicks in a bar
 * come through RowChanged and calls from code go straight to SetCurrentIndex, which sets both bars
 * and the stack and then emits currentChanged.
 */
#include "settings/gui/two_row_tabs.h"

#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "datamodel/gui/form_language.h"

namespace vq {

// Each row ends in a hidden tab: a row whose tabs are all unchosen has that
// one current, as a tab bar always has a current tab.
TwoRowTabs::TwoRowTabs(int perRow, QWidget* parent) : QWidget(parent), perRow_(perRow) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int r = 0; r < 2; ++r) {
        auto* bar = new QTabBar(this);
        bar->setObjectName(QStringLiteral("Row%1").arg(r));
        bar->setExpanding(true);
        bar->setDrawBase(false);
        bar->setUsesScrollButtons(false);
        bar->addTab(QString());
        bar->setTabVisible(0, false);
        connect(bar, &QTabBar::currentChanged, this, [this, r](int tab) { RowChanged(r, tab); });
        rows_[static_cast<size_t>(r)] = bar;
        layout->addWidget(bar);
    }
    pages_ = new QStackedWidget(this);
    layout->addWidget(pages_, 1);
}

int TwoRowTabs::AddPage(QWidget* page) {
    const int index = pages_->addWidget(page);
    // With 8 per row, index 9 goes to row 1; from 16 on, tabs stay in row 1 too.
    QTabBar* bar = rows_[static_cast<size_t>(std::min(index / perRow_, 1))];
    const QSignalBlocker quiet(bar);
    // Inserted before the hidden tab, which must stay last.
    bar->insertTab(bar->count() - 1, QString::number(index));
    // The first page added becomes current and emits currentChanged.
    if (current_ < 0) SetCurrentIndex(index);
    return index;
}

int TwoRowTabs::Count() const { return pages_->count(); }

QWidget* TwoRowTabs::Page(int index) const { return pages_->widget(index); }

void TwoRowTabs::SetCurrentIndex(int index) {
    if (index < 0 || index >= Count() || index == current_) return;
    current_ = index;
    const int row = std::min(index / perRow_, 1);
    for (int r = 0; r < 2; ++r) {
        QTabBar* bar = rows_[static_cast<size_t>(r)];
        // Without the blocker, setting a bar would call RowChanged in mid-update.
        const QSignalBlocker quiet(bar);
        // With 8 per row, index 9 selects tab 1 of row 1, and row 0 goes to its hidden tab 8.
        bar->setCurrentIndex(r == row ? index - row * perRow_ : bar->count() - 1);
    }
    pages_->setCurrentIndex(index);
    emit currentChanged(index);
}

void TwoRowTabs::RowChanged(int row, int tab) {
    QTabBar* bar = rows_[static_cast<size_t>(row)];
    // Reaching the hidden tab chooses no page.
    if (tab < 0 || tab >= bar->count() - 1) return;
    SetCurrentIndex(row * perRow_ + tab);
}

void TwoRowTabs::SetTabKeys(int index, int captionKey, int toolTipKey) {
    const int row = std::min(index / perRow_, 1);
    // The qualifier is needed: the plain name would find this member.
    vq::SetTabKeys(rows_[static_cast<size_t>(row)], index - row * perRow_, captionKey, toolTipKey);
}

}  // namespace vq
