/*
 * Each call blocks in the window's own event loop, so the exchange continues only after the window
 * closes.
 */
#include "radiolink/gui/window_exchange_hooks.h"

#include "radiolink/gui/frm_emg.h"
#include "radiolink/gui/frm_pass_word.h"

namespace vq {

void WindowExchangeHooks::AskPassword() {
    FrmPassWord dialog(parent_);
    dialog.exec();
}

void WindowExchangeHooks::ShowEmbeddedInfo() {
    FrmEMG window(parent_);
    window.exec();
}

}  // namespace vq
