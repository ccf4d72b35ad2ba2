/*
 * Reads the program's arguments and prepares the answers that need no window. ParseCommandLine
 * walks the arguments once into a CommandLine and stops at the first error. AnswerOnTerminal then
 * returns nothing for a normal run, or sets up folder and language and composes the help, version
 * or error text. The arguments must come without the program name, since the first plain one is
 * taken as the data file.
 */
#include "mainwindow/command_line.h"

#include <string_view>

#include "datamodel/edition.h"
#include "datamodel/lang_text.h"
#include "mainwindow/program_version.h"
#include "mainwindow/startup.h"
#include "platform/program_folder.h"

namespace vq {
namespace {

// Qt's own options, which QApplication takes out of the arguments; the ones
// of the first list take a value (the next argument, or after "=").
constexpr std::string_view kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry", "qwindowicon", "qwindowtitle",
    "style",    "stylesheet",         "session",       "display", "geometry",        "title",       "name",
};
// These take no value, so one written with "=" is refused as unknown.
constexpr std::string_view kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Language texts of the command line.
constexpr int kUsageKey = 2500;       // "Usage: %1 [OPTIONS] [FILE.rdt]"
constexpr int kPurposeKey = 2501;     // what the program does, and the file
constexpr int kOptionsKey = 2502;     // "Options:"
constexpr int kHelpKey = 2503;        // --help
constexpr int kVersionKey = 2504;     // --version
constexpr int kFolderKey = 2505;      // --folder DIR
constexpr int kUnknownKey = 2506;     // "unknown option %1"
constexpr int kNeedsValueKey = 2507;  // "option %1 needs a value"
constexpr int kSecondFileKey = 2508;  // "only one data file can be opened (%1 ...)"

// The name is compared whole and without its leading dashes, so abbreviations do not match.
bool IsQtOption(std::string_view name, const std::string_view* table, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (table[i] == name) return true;
    return false;
}

std::string WithArgument(int key, const std::string& argument) {
    std::string text = GetLangText(key);
    // Only the first "%1" is replaced; a text without one is returned as it is, and the argument
    // is then not shown.
    if (const size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, argument);
    return text;
}

// Starts from a fresh CommandLine, so the file, folder and action gathered so far are dropped and
// an error outranks an earlier --help.
CommandLine Wrong(CommandLine::Problem problem, const std::string& argument) {
    CommandLine line;
    line.action = CommandLine::Action::Error;
    line.problem = problem;
    line.argument = argument;
    return line;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A lone "-" counts as a file name, and after "--" so does anything that starts with a
        // dash.
        if (optionsEnded || a.size() < 2 || a[0] != '-') {
            if (!line.file.empty()) return Wrong(CommandLine::Problem::SecondFile, a);
            line.file = a;
            continue;
        }
        if (a == "--") {
            optionsEnded = true;
        } else if (a == "--help" || a == "-h") {
            // The first of --help and --version wins, but the walk goes on, so a later mistake is
            // still reported.
            if (line.action == CommandLine::Action::Run) line.action = CommandLine::Action::Help;
        } else if (a == "--version") {
            if (line.action == CommandLine::Action::Run) line.action = CommandLine::Action::Version;
        } else if (a == "--folder") {
            if (i + 1 >= args.size() || args[i + 1].empty()) return Wrong(CommandLine::Problem::MissingValue, a);
            // The next argument is taken as it stands, even with a leading dash, and stepped over.
            // When the option is repeated the last folder counts.
            line.folder = args[++i];
        } else if (a.starts_with("--folder=")) {
            // 9 is the length of "--folder=".
            line.folder = a.substr(9);
            if (line.folder.empty()) return Wrong(CommandLine::Problem::MissingValue, "--folder");
        } else {
            std::string_view name(a);
            // One or two dashes are accepted: "-style=fusion" and "--style=fusion" both give the
            // bare name "style".
            name.remove_prefix(name.starts_with("--") ? 2 : 1);
            const size_t equals = name.find('=');
            const std::string_view bare = name.substr(0, equals);
            if (IsQtOption(bare, kQtOptionsWithValue, std::size(kQtOptionsWithValue))) {
                if (equals == std::string_view::npos) {
                    if (i + 1 >= args.size()) return Wrong(CommandLine::Problem::MissingValue, a);
                    // The value has to be skipped here; otherwise "fusion" in "-style fusion"
                    // would be taken as the data file.
                    ++i;
                }
            } else if (equals != std::string_view::npos || !IsQtOption(bare, kQtFlags, std::size(kQtFlags))) {
                return Wrong(CommandLine::Problem::UnknownOption, a);
            }
        }
    }
    return line;
}

std::string UsageText() {
    std::string text = WithArgument(kUsageKey, kProgramTitle) + "\n";
    text += GetLangText(kPurposeKey) + "\n\n";
    text += GetLangText(kOptionsKey) + "\n";
    // The option part of each line is 20 characters wide, which keeps the descriptions aligned.
    text += "  -h, --help        " + GetLangText(kHelpKey) + "\n";
    text += "      --version     " + GetLangText(kVersionKey) + "\n";
    text += "      --folder DIR  " + GetLangText(kFolderKey) + "\n";
    return text;
}

// No dot separates minor and revision: 1, 2 and 3 give "1.23".
std::string VersionLine() {
    return std::string(kProgramTitle) + " " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) +
           std::to_string(kVersionRevision);
}

std::string ErrorLine(const CommandLine& line) {
    // Stays in force for any problem other than the two tested below.
    int key = kUnknownKey;
    if (line.problem == CommandLine::Problem::MissingValue) key = kNeedsValueKey;
    if (line.problem == CommandLine::Problem::SecondFile) key = kSecondFileKey;
    return std::string(kProgramTitle) + ": " + WithArgument(key, line.argument);
}

std::optional<TerminalAnswer> AnswerOnTerminal(const CommandLine& line) {
    // A normal run leaves here before folder, country variant or language are touched, so its
    // caller has to see to them.
    if (line.action == CommandLine::Action::Run) return std::nullopt;
    // These steps come before the switch because the usage and error texts are fetched through
    // GetLangText, which needs the language chosen.
    if (!line.folder.empty()) SetProgramFolder(line.folder);
    ReadCountryVariant();
    ChooseLanguage(SystemLocaleId());
    switch (line.action) {
        case CommandLine::Action::Help: return TerminalAnswer{0, UsageText(), ""};
        case CommandLine::Action::Version: return TerminalAnswer{0, VersionLine() + "\n", ""};
        // An error answers 2 with its text in the third field, followed by the usage; help and
        // version answer 0 with theirs in the second.
        default: return TerminalAnswer{2, "", ErrorLine(line) + "\n" + UsageText()};
    }
}

}  // namespace vq
