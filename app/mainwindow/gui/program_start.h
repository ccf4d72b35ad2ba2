// Starting the program as a whole: the program folder from the command line,
// the message and progress windows, the start-up steps and the main window.
#pragma once

#include <QStringList>
#include <memory>

namespace vq {

class FrmMain;

// Call with the QApplication in place. `args` are the program's arguments
// ("--folder DIR" names the program folder). Returns the shown main window.
std::unique_ptr<FrmMain> StartProgram(const QStringList& args);

}  // namespace vq
