/*
 * Moves TypedPassword into a masked box and back. Loading shows the text kept so far, OK stores
 * the new text and then accepts, and Cancel rejects without touching it.
 */
#include "radiolink/gui/frm_pass_word.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "datamodel/fixed_text.h"
#include "datamodel/gui/form_language.h"
#include "radiolink/gui/one_line_dialog.h"
#include "radiolink/radio_password.h"

namespace vq {

FrmPassWord::FrmPassWord(QWidget* parent) : QDialog(parent) {
    setObjectName("FrmPassWord");
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setEchoMode(QLineEdit::Password);
    auto parts = LayOutOneLineDialog(this, Text1);
    Label1 = parts.Label1;
    CommandOK = parts.CommandOK;
    CommandCancel = parts.CommandCancel;

    connect(CommandOK, &QPushButton::clicked, this, &FrmPassWord::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &FrmPassWord::CommandCancel_Click);
    // Comes last because it fills and focuses controls that the lines above create.
    Form_Load();
}

void FrmPassWord::Form_Load() {
    setWindowTitle(LangText(3100));
    Label1->setText(LangText(3101));
    SetOkCancelCaptions(this);
    Text1->setText(QString::fromStdString(TypedPassword));
    // Focused and selected, so that typing after a wrong password replaces it
    // rather than adding to it.
    Text1->selectAll();
    Text1->setFocus();
}

void FrmPassWord::CommandOK_Click() {
    // text() returns the real characters although the box shows only masks. The text passes
    // through TrimFixedString and is stored before accept(), so it is in place when the dialog's
    // caller goes on.
    TypedPassword = TrimFixedString(Text1->text().toStdString());
    accept();
}

void FrmPassWord::CommandCancel_Click() { reject(); }

}  // namespace vq
