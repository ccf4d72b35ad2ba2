#include "dialog_units.h"

#include <QFontMetrics>

namespace ypsetup {

namespace {

// The base units of a font: the average width of the 52 letters and the
// line height.
QSizeF BaseUnits(const QWidget* widget) {
    const QFontMetrics metrics(widget->font());
    const double width =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52.0;
    return QSizeF(width, metrics.height());
}

}  // namespace

QSize DialogUnitsSize(const QWidget* widget, int width, int height) {
    const QSizeF base = BaseUnits(widget);
    return QSize(qRound(width * base.width() / 4), qRound(height * base.height() / 8));
}

void PlaceInDialogUnits(QWidget* widget, int x, int y, int width, int height) {
    const QWidget* reference = widget->parentWidget() ? widget->parentWidget() : widget;
    const QSize origin = DialogUnitsSize(reference, x, y);
    widget->setGeometry(QRect(QPoint(origin.width(), origin.height()), DialogUnitsSize(reference, width, height)));
}

}  // namespace ypsetup
