#include "radiolink/gui/one_line_dialog.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vq {

OneLineDialogParts LayOutOneLineDialog(QDialog* dialog, QWidget* box) {
    OneLineDialogParts p;
    p.Label1 = new QLabel(dialog);
    p.Label1->setObjectName("Label1");
    p.CommandOK = new QPushButton(dialog);
    p.CommandOK->setObjectName("CommandOK");
    p.CommandOK->setDefault(true);
    p.CommandCancel = new QPushButton(dialog);
    p.CommandCancel->setObjectName("CommandCancel");

    auto* row = new QHBoxLayout;
    row->addWidget(p.Label1);
    row->addWidget(box, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(p.CommandOK);
    buttons->addWidget(p.CommandCancel);
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(row);
    layout->addLayout(buttons);
    return p;
}

}  // namespace vq
