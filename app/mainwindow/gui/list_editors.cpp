#include "mainwindow/gui/list_editors.h"

#include "editors/gui/frm_x_ch.h"
#include "mainwindow/gui/frm_main.h"

namespace vq {

// One opener per editor; a list type left out only has its row repainted.
// Editors open their own dialogs (the contact picker) through RunModal too.
void RegisterListEditors(FrmMain& main) {
    main.SetListEditor(0, [](FrmMain& m, int32_t) {
        Frm_X_CH dialog(&m, m.RunModal);
        m.RunModal(dialog);
    });
}

}  // namespace vq
