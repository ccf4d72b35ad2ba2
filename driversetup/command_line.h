// The installer's command line: YP_ComDriverSetup [OPTIONS]. Read before any
// window exists, so --help, --version and a wrong option answer on the
// terminal and open nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ypsetup {

// What the program prints instead of starting, and its exit status: --help
// (the usage on standard output, 0), --version (0), a wrong command line (an
// error line and the usage on standard error, 2). Nothing when the program is
// to start. Qt's own options (-platform NAME, -style NAME, ...) are left to Qt.
struct TerminalAnswer {
    int exitStatus = 0;
    std::string out;
    std::string err;
};
std::optional<TerminalAnswer> AnswerCommandLine(const std::vector<std::string>& args);

}  // namespace ypsetup
