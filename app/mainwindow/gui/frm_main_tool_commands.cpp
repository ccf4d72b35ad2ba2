// The other commands of the main window: model information, language, the tool menu
// windows that work on the document or the program, and the about box.
#include <QFileInfo>
#include <QProcess>

#include "datamodel/channel_template.h"
#include "datamodel/extended_switches.h"
#include "datamodel/gui/frm_language.h"
#include "datamodel/gui/frm_model.h"
#include "datamodel/lang_text.h"
#include "datamodel/main_window_hooks.h"
#include "editors/gui/frm_x_ch.h"
#include "listio/gui/frm_export.h"
#include "listio/gui/frm_import.h"
#include "lists/gui/list_grid_view.h"
#include "lists/list_grid.h"
#include "mainwindow/grid_layout.h"
#include "mainwindow/gui/frm_about.h"
#include "mainwindow/gui/frm_extended.h"
#include "mainwindow/gui/frm_main.h"
#include "mainwindow/gui/frm_tool_mode.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"

namespace vq {

namespace {

const char* const kFirmwareUpdateTool = "Update/VQ_Firmware_Update";

}  // namespace

void FrmMain::MnuModelInfo_Click() {
    FrmModel dialog(this);
    ShowModal(dialog);
}

void FrmMain::MnuSetLanguage_Click() {
    FrmLanguage dialog(this);
    ShowModal(dialog);
}

void FrmMain::MnuToolExtended_Click() {
    Frm_Extended dialog(this);
    ShowModal(dialog);
    ApplyContactColumnWidths(MainGrid(5));
    Grid(5)->ApplyColumnWidths();
    double x = splitterLeft_;
    SizeControls(x);
}

void FrmMain::MnuToolIn_Click() {
    // One import window at a time; it does not block the main window.
    for (Frm_Import* open : findChildren<Frm_Import*>())
        if (open->isVisible()) {
            open->raise();
            open->activateWindow();
            return;
        }
    auto* window = new Frm_Import(this, RunModal);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // An import may change every list and what the tree shows of them.
    window->Imported = [this] {
        ShowListByData();
        LoadShowTree();
    };
    window->show();
}

void FrmMain::MnuToolOut_Click() {
    Frm_Export dialog(this);
    ShowModal(dialog);
}

void FrmMain::MnuToolAnnex_Click() {
    Frm_Annex dialog(this);
    ShowModal(dialog);
    if (AnnexSaved) LoadShowTree();
}

void FrmMain::MnuToolMode_Click() {
    Frm_ToolMode dialog(this);
    ShowModal(dialog);
}

// The firmware-update tool is a program of its own beside this one: started
// directly (no shell, so blanks in the folder do no harm), not waited for.
void FrmMain::MnuToolUpdate_Click() {
    const QString tool = QString::fromStdString(ProgramPath(kFirmwareUpdateTool));
    const QFileInfo info(tool);
    if (!info.isFile() || !info.isExecutable() ||
        !QProcess::startDetached(tool, {}, QString::fromStdString(ProgramFolder())))
        MsgBox(GetLangText(98242));
}

// The channel editor on the template of new channels ("Default.ini"), not on
// a channel, only while it is open.
void FrmMain::MnuToolDefaultCH_Click() {
    DefaultChannelMode = -1;
    struct ModeOff {
        ~ModeOff() { DefaultChannelMode = 0; }
    } modeOff;
    Frm_X_CH dialog(this, RunModal);
    ShowModal(dialog);
}

void FrmMain::MnuHelpAbout_Click() {
    frmAbout dialog(this);
    ShowModal(dialog);
}

}  // namespace vq
