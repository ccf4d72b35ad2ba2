/*
 * Edits the single global SameName through a check box. Form_Load copies the flag into the box, so
 * it runs only after the constructor has made Check1; the OK handler copies the box back, writes
 * the setting and closes the dialog.
 */
#include "mainwindow/gui/frm_tool_mode.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "datamodel/gui/form_language.h"
#include "lists/list_state.h"
#include "platform/profile_file.h"
#include "platform/program_folder.h"

namespace vq {

Frm_ToolMode::Frm_ToolMode(QWidget* parent) : QDialog(parent) {
    setObjectName("Frm_ToolMode");
    setWindowTitle(LangText(97622));
    Check1 = new QCheckBox(LangText(97623), this);
    Check1->setObjectName("Check1");
    CommandOK = new QPushButton(LangText(90000), this);
    CommandOK->setObjectName("CommandOK");
    CommandOK->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Check1);
    layout->addLayout(buttons);
    connect(CommandOK, &QPushButton::clicked, this, &Frm_ToolMode::CommandOK_Click);
    Form_Load();
}

// Any nonzero value shows as checked, and OK then stores it as 1.
void Frm_ToolMode::Form_Load() { Check1->setChecked(SameName != 0); }

void Frm_ToolMode::CommandOK_Click() {
    // Set before the write below, which takes its text from the global.
    SameName = Check1->isChecked() ? 1 : 0;
    WriteProfileString("language", "SameName", std::to_string(SameName), SettingsWritePath("language/mysetup.ini"));
    accept();
}

}  // namespace vq
