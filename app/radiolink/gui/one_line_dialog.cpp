/*
 * Builds the label, the buttons and the layouts around a box that the caller supplies.
 */
#include "radiolink/gui/one_line_dialog.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "datamodel/gui/form_language.h"

namespace vq {

OneLineDialogParts LayOutOneLineDialog(QDialog* dialog, QWidget* box) {
    OneLineDialogParts p;
    p.Label1 = new QLabel(dialog);
    p.Label1->setObjectName("Label1");
    auto* row = new QHBoxLayout;
    row->addWidget(p.Label1);
    // Stretch 1 hands the spare width to the box.
    row->addWidget(box, 1);
    QHBoxLayout* buttons = NewOkCancelRow(dialog, p.CommandOK, p.CommandCancel);
    // Installs itself on the dialog, which must not have a layout yet.
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(row);
    layout->addLayout(buttons);
    return p;
}

}  // namespace vq
