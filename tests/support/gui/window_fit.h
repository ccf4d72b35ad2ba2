// Checks that a shown window fits the screen and reads whole: the window
// inside the available area, its OK/Cancel/Close buttons visible without
// scrolling, no two visible sibling widgets over each other, and every label,
// button, check box and list cell as wide as its text. Qt only, so that the
// program's and the installer's tests both use it.
#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QWidget>

namespace window_fit {

inline QString Describe(const QWidget* w) {
    QString name = w->objectName();
    if (name.isEmpty()) name = QString::fromLatin1(w->metaObject()->className());
    if (const auto* l = qobject_cast<const QLabel*>(w)) name += QStringLiteral(" \"%1\"").arg(l->text());
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) name += QStringLiteral(" \"%1\"").arg(b->text());
    return name;
}

inline QString Rect(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The OK, Cancel and Close buttons of a window: by their names in the
// program, by their role in a button box, or by their English texts (the
// installer's fixed texts).
inline bool IsOkCancel(const QAbstractButton* b) {
    static const QRegularExpression names(QStringLiteral("^(Command|cmd)(OK|Cancel|Close)$"));
    static const QRegularExpression texts(QStringLiteral("^&?(OK|Cancel|Close)$"));
    if (names.match(b->objectName()).hasMatch() || texts.match(b->text()).hasMatch()) return true;
    if (auto* box = qobject_cast<QDialogButtonBox*>(b->parentWidget())) {
        const auto role = box->buttonRole(const_cast<QAbstractButton*>(b));
        return role == QDialogButtonBox::AcceptRole || role == QDialogButtonBox::RejectRole;
    }
    return false;
}

// Widgets whose children are the parts of one control, laid by Qt: their
// children are not checked against each other.
inline bool IsComposite(const QWidget* w) {
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QTabWidget*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QDialogButtonBox*>(w) || w->inherits("QAbstractSpinBox") || w->inherits("QToolBar") ||
           w->inherits("QStatusBar") || w->inherits("QMenuBar") || w->inherits("QSplitter") ||
           w->inherits("QLineEdit") || w->inherits("QProgressBar");
}

// The text width a caption needs, mnemonics taken out.
inline int TextWidth(const QFontMetrics& fm, QString text) {
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    int width = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) width = std::max(width, fm.horizontalAdvance(line));
    return width;
}

inline void CheckCaption(const QWidget* w, QStringList& problems) {
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->text().isEmpty() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text())) return;
        if (l->wordWrap()) {
            if (l->heightForWidth(l->width()) > l->height() + 1)
                problems << QStringLiteral("%1: %2 high, its wrapped text needs %3")
                                .arg(Describe(w))
                                .arg(l->height())
                                .arg(l->heightForWidth(l->width()));
            return;
        }
        const int need = TextWidth(l->fontMetrics(), l->text()) + 2 * l->margin() + l->frameWidth() * 2 +
                         (l->indent() > 0 ? l->indent() : 0);
        if (l->width() < need)
            problems << QStringLiteral("%1: %2 wide, its text needs %3").arg(Describe(w)).arg(l->width()).arg(need);
        return;
    }
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        if (b->text().isEmpty()) return;
        int need = 0;
        if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b)) {
            need = b->sizeHint().width();
        } else {
            // The text, the margin and the frame as Qt sizes a button, without
            // the style's least width of a button.
            QStyleOptionButton option;
            option.initFrom(b);
            need = TextWidth(b->fontMetrics(), b->text()) +
                   b->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, b) +
                   2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, b);
            if (!b->icon().isNull()) need += b->iconSize().width() + 4;
        }
        if (b->width() < need)
            problems << QStringLiteral("%1: %2 wide, its text needs %3").arg(Describe(w)).arg(b->width()).arg(need);
        return;
    }
    if (const auto* c = qobject_cast<const QComboBox*>(w)) {
        // Any entry may be the one shown.
        if (c->isEditable() || c->count() == 0) return;
        int widest = 0, at = 0;
        for (int i = 0; i < c->count(); ++i)
            if (const int width = TextWidth(c->fontMetrics(), c->itemText(i)); width > widest) {
                widest = width;
                at = i;
            }
        QStyleOptionComboBox option;
        option.initFrom(c);
        const QSize text(widest, c->fontMetrics().height());
        const int need = c->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, c).width();
        if (c->width() < need)
            problems << QStringLiteral("%1 entry \"%2\": %3 wide, its text needs %4")
                            .arg(Describe(w), c->itemText(at))
                            .arg(c->width())
                            .arg(need);
        return;
    }
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
        if (g->title().isEmpty()) return;
        const int need = TextWidth(g->fontMetrics(), g->title()) + 16;
        if (g->width() < need)
            problems << QStringLiteral("group %1 \"%2\": %3 wide, its title needs %4")
                            .arg(g->objectName(), g->title())
                            .arg(g->width())
                            .arg(need);
    }
}

// Cells of item views: a visible cell shows its text whole (a cell of a
// stretched last column, or one that wraps, is left to the view).
inline void CheckCells(const QWidget* w, QStringList& problems) {
    const int padding = 8;
    if (const auto* t = qobject_cast<const QTableWidget*>(w)) {
        for (int r = 0; r < t->rowCount(); ++r) {
            if (t->isRowHidden(r)) continue;
            for (int c = 0; c < t->columnCount(); ++c) {
                const QTableWidgetItem* item = t->item(r, c);
                if (!item || item->text().isEmpty() || t->isColumnHidden(c)) continue;
                const int need = TextWidth(QFontMetrics(item->font()), item->text()) + padding;
                if (t->columnWidth(c) < need)
                    problems << QStringLiteral("%1 cell (%2,%3) \"%4\": %5 wide, needs %6")
                                    .arg(Describe(w))
                                    .arg(r)
                                    .arg(c)
                                    .arg(item->text())
                                    .arg(t->columnWidth(c))
                                    .arg(need);
            }
        }
    } else if (const auto* v = qobject_cast<const QTreeWidget*>(w)) {
        for (int r = 0; r < v->topLevelItemCount(); ++r) {
            const QTreeWidgetItem* item = v->topLevelItem(r);
            for (int c = 0; c < v->columnCount(); ++c) {
                if (v->isColumnHidden(c) || item->text(c).isEmpty()) continue;
                if (c == v->columnCount() - 1 || v->header()->stretchLastSection()) {
                    // The last visible column ends at the view's edge.
                    bool lastShown = true;
                    for (int k = c + 1; k < v->columnCount(); ++k) lastShown = lastShown && v->isColumnHidden(k);
                    if (lastShown && v->header()->stretchLastSection()) continue;
                }
                const int need = TextWidth(QFontMetrics(item->font(c)), item->text(c)) + padding;
                if (v->columnWidth(c) < need)
                    problems << QStringLiteral("%1 row %2 column %3 \"%4\": %5 wide, needs %6")
                                    .arg(Describe(w))
                                    .arg(r)
                                    .arg(c)
                                    .arg(item->text(c))
                                    .arg(v->columnWidth(c))
                                    .arg(need);
            }
        }
    }
}

inline bool Encloses(const QWidget* frame, const QWidget* inside) {
    const bool isFrame =
        qobject_cast<const QGroupBox*>(frame) || (qstrcmp(frame->metaObject()->className(), "QFrame") == 0);
    return isFrame && frame->geometry().contains(inside->geometry());
}

inline void CheckChildren(const QWidget* parent, QStringList& problems) {
    QList<const QWidget*> shown;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || !w->isVisible()) continue;
        shown << w;
        CheckCaption(w, problems);
        CheckCells(w, problems);
    }
    if (!IsComposite(parent)) {
        // Nothing reaches out of its parent, where it would be cut off (a
        // scroll area's viewport shows the rest of its content on demand).
        const QRect room = parent->rect().adjusted(-1, -1, 1, 1);
        const bool viewport = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
        for (const QWidget* w : shown)
            if (!viewport && !room.contains(w->geometry()))
                problems << QStringLiteral("%1 (%2) reaches out of %3 (%4)")
                                .arg(Describe(w), Rect(w->geometry()), Describe(parent), Rect(parent->rect()));
        for (qsizetype i = 0; i < shown.size(); ++i)
            for (qsizetype j = i + 1; j < shown.size(); ++j) {
                // A frame drawn around a control (a group box behind a label)
                // encloses it rather than lying over it.
                if (Encloses(shown[i], shown[j]) || Encloses(shown[j], shown[i])) continue;
                const QRect both = shown[i]->geometry().intersected(shown[j]->geometry());
                // A shared border line is not an overlap.
                if (both.width() > 1 && both.height() > 1)
                    problems << QStringLiteral("%1 (%2) lies over %3 (%4)")
                                    .arg(Describe(shown[i]), Rect(shown[i]->geometry()), Describe(shown[j]),
                                         Rect(shown[j]->geometry()));
            }
    }
    for (const QWidget* w : shown)
        if (!qobject_cast<const QComboBox*>(w) && !qobject_cast<const QAbstractButton*>(w)) CheckChildren(w, problems);
}

// OK, Cancel and Close lie inside the window and inside every widget between
// it and them, and no scroll area holds them.
inline void CheckButtonsReachable(const QWidget* window, QStringList& problems) {
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || !IsOkCancel(b)) continue;
        QRect r = b->rect();
        for (const QWidget* w = b; w != window; w = w->parentWidget()) {
            r.translate(w->pos());
            const QWidget* p = w->parentWidget();
            if (qobject_cast<const QAbstractScrollArea*>(p) && p != window) {
                problems << QStringLiteral("%1 lies in a scroll area").arg(Describe(b));
                break;
            }
            if (!p->rect().contains(r))
                problems << QStringLiteral("%1 (%2) is cut by %3 (%4)")
                                .arg(Describe(b), Rect(r), Describe(p), Rect(p->rect()));
        }
    }
}

// What a title bar takes beside the title: the icon and the close button.
inline constexpr int kTitleBarButtons = 80;

// Every problem of a shown window within `area` (the screen's available area
// in device-independent pixels).
inline QStringList Problems(const QWidget* window, const QRect& area) {
    QStringList problems;
    if (!area.contains(window->frameGeometry()))
        problems << QStringLiteral("the window (%1) does not lie inside the available area (%2)")
                        .arg(Rect(window->frameGeometry()), Rect(area));
    // The title bar shows the title beside the window's icon and buttons.
    if (qobject_cast<const QDialog*>(window)) {
        const int need = TextWidth(window->fontMetrics(), window->windowTitle()) + kTitleBarButtons;
        if (window->width() < need)
            problems << QStringLiteral("the window is %1 wide, its title \"%2\" needs %3")
                            .arg(window->width())
                            .arg(window->windowTitle())
                            .arg(need);
    }
    CheckButtonsReachable(window, problems);
    CheckChildren(window, problems);
    return problems;
}

}  // namespace window_fit
