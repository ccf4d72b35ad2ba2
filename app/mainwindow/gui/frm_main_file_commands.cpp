// The file commands of the main window: New, Open, Save, Save As, Exit, and the reset to defaults.
#include "datafile/data_changed.h"
#include "datafile/data_file.h"
#include "datamodel/defaults.h"
#include "datamodel/document_state.h"
#include "datamodel/lang_text.h"
#include "datamodel/text_helpers.h"
#include "mainwindow/gui/frm_main.h"
#include "mainwindow/startup.h"
#include "platform/message_box.h"
#include "platform/profile_file.h"
#include "platform/program_folder.h"

namespace vq {

bool FrmMain::AskToSaveChanges(const std::string& question) {
    if (!IsDataChanged()) return true;
    switch (MsgBox(question, MsgButtons::YesNoCancel, MsgIcon::Exclamation)) {
        // Going on after a save that did not happen would lose the changes
        // the user just asked to keep.
        case MsgResult::Yes: return mnuFileSave_Click();
        case MsgResult::No: return true;
        default: return false;
    }
}

void FrmMain::mnuFileNew_Click() {
    if (!AskToSaveChanges(GetLangText(9001, "MSG"))) return;
    if (!ResetToDefaultsMode && MsgBox(GetLangText(99112), MsgButtons::OkCancel, MsgIcon::Exclamation) != MsgResult::Ok)
        return;
    NewData();
}

void FrmMain::MnuSetInit_Click() {
    ResetToDefaultsMode = true;
    mnuFileNew_Click();
    ResetToDefaultsMode = false;
}

void FrmMain::mnuFileOpen_Click() {
    if (!AskToSaveChanges(GetLangText(99115))) return;
    OpenDataFile();
}

bool FrmMain::OpenDataFile() {
    const QString chosen = ChooseOpenFile(DialogFileName);
    if (chosen.isEmpty()) return false;
    DialogFileName = chosen;
    // A load that fails has said why and changed nothing, the file name
    // included.
    if (!LoadDataFile(chosen.toStdString(), false)) return false;
    RememberLastFile(DataFilePath);
    return true;
}

bool FrmMain::mnuFileSave_Click() {
    if (IsUntitled) return mnuFileSaveAs_Click();
    const std::string question = "\"" + FileNameOfPath(DataFilePath) + "\"" + GetLangText(99114);
    if (MsgBox(question, MsgButtons::OkCancel, MsgIcon::Question) != MsgResult::Ok) return false;
    return SaveDataFile();
}

bool FrmMain::mnuFileSaveAs_Click() {
    DialogFileName = QString::fromStdString(DataFilePath);
    const QString chosen = ChooseSaveFile(DialogFileName);
    if (chosen.isEmpty()) return false;
    DialogFileName = chosen;
    DataFilePath = chosen.toStdString();
    return SaveDataFile();
}

bool FrmMain::SaveDataFile() {
    const std::string path = DataFilePath;
    const bool saved = StoreDataFile();
    RememberLastFile(path);
    return saved;
}

// The file the next start opens.
void FrmMain::RememberLastFile(const std::string& path) {
    WriteProfileString("language", "LastFile", path, SettingsWritePath("language/mysetup.ini"));
}

void FrmMain::mnuFileExit_Click() { close(); }

}  // namespace vq
