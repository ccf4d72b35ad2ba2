#include "mainwindow/gui/list_editors.h"

#include "mainwindow/gui/frm_main.h"

namespace vq {

// One line per editor, for example:
//     main.SetListEditor(0, [](FrmMain& m, int32_t) { Frm_X_CH dialog(&m); m.RunModal(dialog); });
// A list type left out only has its row repainted.
void RegisterListEditors(FrmMain& main) { (void)main; }

}  // namespace vq
