// Starting the program as a whole: the program folder and the data file from
// the command line, the message and progress windows, the start-up steps and
// the main window.
#pragma once

#include <QStringList>
#include <memory>

#include "mainwindow/command_line.h"

namespace vq {

class FrmMain;

// Call with the QApplication in place and a command line that starts the
// program. Returns the shown main window.
std::unique_ptr<FrmMain> StartProgram(const CommandLine& line);

// The same for arguments of which only "--folder DIR" counts (the others are
// the caller's own).
std::unique_ptr<FrmMain> StartProgram(const QStringList& args);

}  // namespace vq
