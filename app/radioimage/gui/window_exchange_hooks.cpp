/*
 * Shows the two dialogs an exchange can ask for, each living just until the modal runner returns;
 * without a runner, exec() shows them.
 */
#include "radioimage/gui/window_exchange_hooks.h"

#include "radiolink/gui/frm_emg.h"
#include "radiolink/gui/frm_pass_word.h"

namespace vq {

WindowExchangeHooks::WindowExchangeHooks(QWidget* parent, ModalRunner runModal)
    : parent_(parent), runModal_(std::move(runModal)) {
    if (!runModal_) runModal_ = [](QDialog& d) { return d.exec(); };
}

void WindowExchangeHooks::AskPassword() {
    FrmPassWord dialog(parent_);
    runModal_(dialog);
}

void WindowExchangeHooks::ShowEmbeddedInfo() {
    FrmEMG window(parent_);
    runModal_(window);
}

}  // namespace vq
