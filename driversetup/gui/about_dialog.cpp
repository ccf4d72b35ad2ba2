/*
 * Builds the About box, with an icon, two lines of text and an OK button. Positions follow the
 * font through dialog units, and the box widens when a line needs more room. The widgets are
 * children of the dialog, so Qt deletes them with it.
 */
#include "about_dialog.h"

#include <QStyle>
#include <algorithm>

#include "dialog_units.h"
#include "setup_texts.h"

namespace ypsetup {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8(text::kAboutCaption));
    setFixedSize(DialogUnitsSize(this, 170, 62));

    iconLabel = new QLabel(this);
    iconLabel->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));
    PlaceInDialogUnits(iconLabel, 14, 14, 21, 20);
    versionLine = new QLabel(QString::fromUtf8(text::kAboutVersion), this);
    PlaceInDialogUnits(versionLine, 42, 14, 114, 8);
    secondLine = new QLabel(QString::fromUtf8(text::kAboutSecondLine), this);
    PlaceInDialogUnits(secondLine, 42, 26, 114, 8);
    // A font wider than the layout's widens the lines to their texts.
    for (QLabel* line : {versionLine, secondLine}) {
        line->resize(std::max(line->width(), line->sizeHint().width()), line->height());
        // Adds a third of the line's left margin: a line at x 90 with its right edge at 400 gives
        // a width of 430. The second line is compared with the width the first may have raised.
        if (line->geometry().right() >= width()) setFixedWidth(line->geometry().right() + line->x() / 3);
    }
    okButton = new QPushButton(QString::fromUtf8(text::kAboutOk), this);
    PlaceInDialogUnits(okButton, 113, 41, 50, 14);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace ypsetup
