// Places widgets in dialog units (a quarter of the average character width,
// an eighth of the character height), so the layout follows the font.
#pragma once

#include <QWidget>

namespace ypsetup {

void PlaceInDialogUnits(QWidget* widget, int x, int y, int width, int height);
QSize DialogUnitsSize(const QWidget* widget, int width, int height);

}  // namespace ypsetup
