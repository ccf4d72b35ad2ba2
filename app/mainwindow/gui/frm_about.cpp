/*
 * Builds the about box in code and fills it in the current language. The constructor makes the
 * widgets, arranges them in nested layouts, connects the button and finally calls Form_Load, which
 * writes the texts. The dialog and its button carry language keys, while the labels get their
 * texts one by one.
 */
#include "mainwindow/gui/frm_about.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "datamodel/gui/form_language.h"
#include "datamodel/lang_text.h"
#include "mainwindow/program_version.h"

namespace vq {
namespace {

constexpr int kCaptionKey = 1052;

QFrame* Separator(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QLabel* NewLabel(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    // Long texts break into more lines instead of widening the dialog.
    l->setWordWrap(true);
    return l;
}

}  // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAbout");
    SetLangTag(this, kCaptionKey);
    picIcon = NewLabel(this, "picIcon");
    picIcon->setPixmap(QApplication::style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));
    lblTitle = NewLabel(this, "lblTitle");
    // font() gives a copy, so the changed font must be set again to take effect. A 10 point font
    // becomes 14 point.
    QFont big = lblTitle->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    lblTitle->setFont(big);
    lblVersion = NewLabel(this, "lblVersion");
    lblDescription = NewLabel(this, "lblDescription");
    lblDisclaimer = NewLabel(this, "lblDisclaimer");
    cmdOK = new QPushButton(this);
    cmdOK->setObjectName("cmdOK");
    SetLangTag(cmdOK, 90000);
    cmdOK->setDefault(true);

    auto* head = new QHBoxLayout;
    head->addWidget(picIcon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->addWidget(lblTitle);
    texts->addWidget(lblVersion);
    texts->addWidget(lblDescription);
    // The stretch of 1 gives spare width to the texts; the icon, with 0, keeps to its own width.
    head->addLayout(texts, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    // Passing the dialog installs this as its layout, and the layouts added below then belong to
    // it.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(Separator(this));
    layout->addWidget(lblDisclaimer);
    layout->addWidget(Separator(this));
    layout->addLayout(buttons);
    setMinimumWidth(420);

    // OK is the default and the cancel button: Enter and Escape both close.
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    // Comes last because it writes into the labels made above.
    Form_Load();
}

void frmAbout::Form_Load() {
    // The tagged texts are applied first; the untagged labels are filled by hand afterwards.
    ApplyFormLanguage(this);
    lblVersion->setText(QString::fromStdString(AboutVersionText()));
    lblTitle->setText(kProgramTitle);
    lblDisclaimer->setText(LangText(2100));
    lblDescription->setText(LangText(2101));
}

void frmAbout::cmdOK_Click() { accept(); }

}  // namespace vq
