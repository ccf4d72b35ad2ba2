/*
 * Checks the arguments in one pass and yields either an answer for the terminal or nothing, which
 * lets the program start. The first --help or --version is remembered while the pass goes on, but
 * a wrong argument returns at once, so an error anywhere wins over a request for help. Qt's
 * options are only recognised and stepped over.
 */
#include "command_line.h"

#include <string_view>

#include "setup_texts.h"

namespace ypsetup {
namespace {

// Qt's own options, which QApplication takes out of the arguments; the ones
// of the first list take a value (the next argument, or after "=").
constexpr std::string_view kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry", "qwindowicon", "qwindowtitle",
    "style",    "stylesheet",         "session",       "display", "geometry",        "title",       "name",
};
constexpr std::string_view kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

template <size_t N>
bool Contains(const std::string_view (&table)[N], std::string_view name) {
    for (std::string_view entry : table)
        if (entry == name) return true;
    return false;
}

TerminalAnswer Wrong(const std::string& reason) {
    return {2, "", std::string(text::kProgramName) + ": " + reason + "\n" + text::kUsage};
}

}  // namespace

std::optional<TerminalAnswer> AnswerCommandLine(const std::vector<std::string>& args) {
    std::optional<TerminalAnswer> answer;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            if (!answer) answer = TerminalAnswer{0, text::kUsage, ""};
            continue;
        }
        if (a == "--version") {
            if (!answer) answer = TerminalAnswer{0, std::string(text::kProgramName) + " " + text::kVersion + "\n", ""};
            continue;
        }
        if (a.size() < 2 || a[0] != '-') return Wrong("unexpected argument " + a);
        std::string_view name(a);
        // One dash or two make no difference: "-style=x" and "--style=x" both give the bare name
        // "style". Without "=", the position is npos and substr keeps the whole name.
        name.remove_prefix(name.starts_with("--") ? 2 : 1);
        const size_t equals = name.find('=');
        const std::string_view bare = name.substr(0, equals);
        if (Contains(kQtOptionsWithValue, bare)) {
            // The index moves on only when the value is a separate argument. That argument is not
            // examined, so "-title --help" sets a title and asks for no help.
            if (equals == std::string_view::npos && ++i >= args.size()) return Wrong("option " + a + " needs a value");
        } else if (equals != std::string_view::npos || !Contains(kQtFlags, bare)) {
            // Also reached by a flag that is given a value, such as "-sync=1".
            return Wrong("unknown option " + a);
        }
    }
    return answer;
}

}  // namespace ypsetup
