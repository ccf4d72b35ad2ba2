/*
 * Offers three languages in a combo box and applies the one confirmed. Row n stands for language
 * index n + 1, both when the current language is preselected and when OK hands the choice to
 * SelectLanguage. The reload handler is shared by all instances of the dialog and runs after that
 * switch.
 */
#include "datamodel/gui/frm_language.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "datamodel/gui/form_language.h"
#include "datamodel/lang_text.h"

namespace vq {
namespace {
std::function<void()>& ReloadHandler() {
    static std::function<void()> handler;
    return handler;
}
}  // namespace

FrmLanguage::FrmLanguage(QWidget* parent) : QDialog(parent) {
    setObjectName("FrmLanguage");
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    QHBoxLayout* buttons = NewOkCancelRow(this, CommandOK, CommandCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Combo1);
    layout->addLayout(buttons);

    connect(CommandOK, &QPushButton::clicked, this, &FrmLanguage::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &FrmLanguage::CommandCancel_Click);
    Form_Load();
}

void FrmLanguage::SetMainReloadHandler(std::function<void()> handler) { ReloadHandler() = std::move(handler); }

void FrmLanguage::Form_Load() {
    setWindowTitle(LangText(1503));
    Label1->setText(LangText(1503));
    SetOkCancelCaptions(this);
    Combo1->clear();
    Combo1->addItem(LangText(1501));
    Combo1->addItem(LangText(1502));
    Combo1->addItem(LangText(1504));
    // Language 2 selects row 1; an index outside 1 to 3 leaves nothing selected.
    Combo1->setCurrentIndex(LanguageIndex >= 1 && LanguageIndex <= 3 ? LanguageIndex - 1 : -1);
}

void FrmLanguage::CommandOK_Click() {
    // Qt's own texts follow through the hook the program installs.
    SelectLanguage(Combo1->currentIndex() + 1);  // none selected gives 0, which reads English
    // Runs after SelectLanguage so that the texts applied again are the new ones. Calling an empty
    // std::function would throw, hence the test.
    if (ReloadHandler()) ReloadHandler()();
    accept();
}

void FrmLanguage::CommandCancel_Click() { reject(); }

}  // namespace vq
