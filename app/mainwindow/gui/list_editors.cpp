#include "mainwindow/gui/list_editors.h"

#include "editors/gui/frm_x_autorepfreq.h"
#include "editors/gui/frm_x_cb.h"
#include "editors/gui/frm_x_ch.h"
#include "editors/gui/frm_x_contact.h"
#include "editors/gui/frm_x_emg_code.h"
#include "editors/gui/frm_x_fm.h"
#include "editors/gui/frm_x_gcall.h"
#include "editors/gui/frm_x_person.h"
#include "editors/gui/frm_x_scan.h"
#include "editors/gui/frm_x_sms.h"
#include "editors/gui/frm_x_wanderch.h"
#include "editors/gui/frm_x_zone.h"
#include "mainwindow/gui/frm_main.h"

namespace vq {
namespace {

// Opens `Editor` made from `args`, the main window and its modal runner,
// through which the editor also opens its own dialogs (the contact picker).
template <typename Editor, typename... Args>
ListEditorOpener Open(Args... args) {
    return [args...](FrmMain& m, int32_t) {
        Editor dialog(args..., &m, m.RunModal);
        m.RunModal(dialog);
    };
}

}  // namespace

// One opener per editor; a list type left out only has its row repainted.
void RegisterListEditors(FrmMain& main) {
    main.SetListEditor(0, Open<Frm_X_CH>());
    main.SetListEditor(1, Open<Frm_X_Person>());
    main.SetListEditor(2, Open<Frm_X_Zone>());
    main.SetListEditor(3, Open<Frm_X_Scan>());
    main.SetListEditor(4, Open<Frm_X_CB>());
    main.SetListEditor(5, Open<Frm_X_Contact>(5));
    main.SetListEditor(17, Open<Frm_X_Contact>(17));
    for (int messages = 9; messages <= 12; ++messages) main.SetListEditor(messages, Open<Frm_X_SMS>(messages));
    main.SetListEditor(13, Open<Frm_X_FM>());
    main.SetListEditor(15, Open<Frm_X_GCall>());
    main.SetListEditor(16, Open<Frm_X_EMG_Code>());
    main.SetListEditor(18, Open<Frm_X_AutoRepFreq>());
    main.SetListEditor(19, Open<Frm_X_WanderCH>());
}

}  // namespace vq
