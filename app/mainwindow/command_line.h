// The program's command line, as Linux programs take it:
// VQ_RK8 [OPTIONS] [FILE.rdt]. Parsed before any window exists, so --help,
// --version and a wrong option answer on the terminal and open nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vq {

struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    enum class Problem { None, UnknownOption, MissingValue, SecondFile };
    Action action = Action::Run;
    std::string folder;  // --folder DIR: the one program folder
    std::string file;    // the data file to open instead of the last one
    Problem problem = Problem::None;
    std::string argument;  // the argument the problem is about
};

// The arguments after the program name. Qt's own options (-platform NAME,
// -style NAME, -reverse, ...) are let through for Qt; "--" ends the options.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The texts come from the current language file.
std::string UsageText();
// The program's name and version: "VQ_RK8 1.01".
std::string VersionLine();
// The error line of a wrong command line: "VQ_RK8: " and the reason.
std::string ErrorLine(const CommandLine& line);

// What the program prints instead of starting, and its exit status: --help
// (the usage on standard output, 0), --version (0), a wrong command line (the
// error line and the usage on standard error, 2). Nothing for a command line
// that starts the program. The texts are in the language start-up would
// choose, from the program folder given by --folder, if any.
struct TerminalAnswer {
    int exitStatus = 0;
    std::string out;
    std::string err;
};
std::optional<TerminalAnswer> AnswerOnTerminal(const CommandLine& line);

}  // namespace vq
