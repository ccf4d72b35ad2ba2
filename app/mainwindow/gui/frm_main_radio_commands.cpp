// The commands of the main window that talk to the radio: read, write, the embedded
// information, the port, the factory test, the recordings and the start-up picture.
#include "datamodel/edition.h"
#include "datamodel/lang_text.h"
#include "mainwindow/gui/frm_main.h"
#include "mainwindow/gui/frm_main_info_exchange.h"
#include "mainwindow/radio_commands.h"
#include "platform/message_box.h"
#include "radioimage/comm_data.h"
#include "radioimage/gui/frm_auto_test.h"
#include "radioimage/gui/frm_progress.h"
#include "radioimage/write_packing.h"
#include "radiolink/comm_port.h"
#include "radiolink/gui/frm_com_set.h"
#include "radiolink/gui/frm_comm_obj.h"
#include "radiolink/gui/frm_opt_record.h"
#include "radiolink/gui/frm_pic.h"
#include "radiolink/link_state.h"

namespace vq {

bool FrmMain::ChooseTransferTargets() {
    if (CountryVariant) {
        TransferTargets = {0, 1};
        return true;
    }
    Frm_Comm_Obj dialog(this);
    ShowModal(dialog);
    // Closing the choice (its close box or Escape) backs out of the read or
    // write: nothing is sent and the previous choice stays.
    if (dialog.result() != QDialog::Accepted) return false;
    if (AnyTransferTarget()) return true;
    MsgBox(GetLangText(99022));
    return false;
}

void FrmMain::RunTransfer(WritePacking* packing) {
    // A write's packing lies in the image already.
    if (!packing) ClearImage();
    FrmProgress window(this, RunModal, packing);
    ShowModal(window);
}

// SessionKind is set only when the port opens (BeginExchange): an
// embedded-information read may still hold it while the questions are asked.
void FrmMain::mnuProRead_Click() {
    if (!AskToSaveChanges(GetLangText(9001, "MSG"))) return;
    if (MsgBox(GetLangText(99105), MsgButtons::OkCancel, MsgIcon::Question) != MsgResult::Ok) return;
    if (!ChooseTransferTargets()) return;
    if (!BeginExchange(SessionReadRadio)) return;
    RunTransfer();
}

void FrmMain::MnuProWrite_Click() {
    if (MsgBox(GetLangText(99106), MsgButtons::OkCancel, MsgIcon::Question) != MsgResult::Ok) return;
    if (!ChooseTransferTargets()) return;
    // The check packs what the write sends; however the command ends, what
    // the write did not take is given back.
    WritePacking packing;
    if (const std::string refusal = WriteRefusal(WorkingData(), packing); !refusal.empty()) {
        MsgBox(refusal, MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    // Asked before the port opens: a radio in programming mode must not wait
    // on a person.
    if (!ConfirmWriteTexts()) return;
    if (!BeginExchange(SessionWriteRadio)) return;
    RunTransfer(&packing);
}

void FrmMain::MnuEMg_Click() { ReadRMGDataFromRadio(); }

void FrmMain::ReadRMGDataFromRadio() {
    if (!BeginExchange(SessionReadEmbeddedInfo)) return;
    // The previous exchange has ended (the port was free), so its engine can go.
    infoExchange_ = std::make_unique<InfoExchange>(this, RunModal);
    infoExchange_->engine.StartExchange();
}

void FrmMain::MnuHelpAutoTest_Click() {
    Frm_AutoTest dialog(this);
    ShowModal(dialog);
}

void FrmMain::MnuSetCom_Click() {
    FrmComSet dialog(this);
    ShowModal(dialog);
}

void FrmMain::MnuToolRec_Click() {
    Frm_Opt_Record window(this);
    window.RunModal = RunModal;
    ShowModal(window);
}

void FrmMain::MnuToolBootImage_Click() {
    Frm_Pic window(this);
    ShowModal(window);
}

}  // namespace vq
