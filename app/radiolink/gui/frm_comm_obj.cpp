/*
 * Shows the two entries of TransferTargets as two check boxes, box i standing for entry i. Opening
 * copies the entries into the boxes and OK copies the boxes back before it accepts.
 */
#include "radiolink/gui/frm_comm_obj.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "datamodel/gui/form_language.h"
#include "platform/gui/fit_to_screen.h"
#include "radiolink/link_state.h"

namespace vq {

Frm_Comm_Obj::Frm_Comm_Obj(QWidget* parent) : QDialog(parent) {
    setObjectName("Frm_Comm_Obj");
    setWindowTitle(LangText(97640));
    auto* layout = new QVBoxLayout(this);
    // One text per box, in box order. The loop runs to Check1.size(), so a further box needs a
    // further text here.
    const int texts[] = {12017, 97641};
    for (size_t i = 0; i < Check1.size(); ++i) {
        Check1[i] = new QCheckBox(LangText(texts[i]), this);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        layout->addWidget(Check1[i]);
    }
    CommandOK = new QPushButton(LangText(90000), this);
    CommandOK->setObjectName("CommandOK");
    CommandOK->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(CommandOK);
    layout->addLayout(row);
    connect(CommandOK, &QPushButton::clicked, this, &Frm_Comm_Obj::CommandOK_Click);
    KeepTitleWhole(this);
    Form_Load();
}

void Frm_Comm_Obj::Form_Load() { ShowTransferTargets(); }

void Frm_Comm_Obj::ShowTransferTargets() {
    for (size_t i = 0; i < Check1.size(); ++i) Check1[i]->setChecked(TransferTargets[i] >= 1);
}

void Frm_Comm_Obj::CommandOK_Click() {
    // Only 1 or 0 is stored: an entry of 2 loads as ticked and comes back as 1.
    for (size_t i = 0; i < Check1.size(); ++i) TransferTargets[i] = Check1[i]->isChecked() ? 1 : 0;
    accept();
}

}  // namespace vq
