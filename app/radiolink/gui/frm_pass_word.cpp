#include "radiolink/gui/frm_pass_word.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "datamodel/fixed_text.h"
#include "datamodel/gui/form_language.h"
#include "radiolink/radio_password.h"

namespace vq {

FrmPassWord::FrmPassWord(QWidget* parent) : QDialog(parent) {
    setObjectName("FrmPassWord");
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setEchoMode(QLineEdit::Password);
    CommandOK = new QPushButton(this);
    CommandOK->setObjectName("CommandOK");
    CommandOK->setDefault(true);
    CommandCancel = new QPushButton(this);
    CommandCancel->setObjectName("CommandCancel");

    auto* row = new QHBoxLayout;
    row->addWidget(Label1);
    row->addWidget(Text1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);

    connect(CommandOK, &QPushButton::clicked, this, &FrmPassWord::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &FrmPassWord::CommandCancel_Click);
    Form_Load();
}

void FrmPassWord::Form_Load() {
    setWindowTitle(LangText(3100));
    Label1->setText(LangText(3101));
    SetOkCancelCaptions(this);
    Text1->setText(QString::fromStdString(TypedPassword));
}

void FrmPassWord::CommandOK_Click() {
    TypedPassword = TrimFixedString(Text1->text().toStdString());
    accept();
}

void FrmPassWord::CommandCancel_Click() { reject(); }

}  // namespace vq
