// The record editors that a double-click or Enter on a main-window grid row
// opens, one opener per list type.
#pragma once

namespace vq {

class FrmMain;

// Registers every list type's editor with the main window; the window calls
// it once when it is built.
void RegisterListEditors(FrmMain& main);

}  // namespace vq
