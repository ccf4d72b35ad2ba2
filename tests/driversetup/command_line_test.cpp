/*
 * Runs a table of argument lists through AnswerCommandLine and checks whether an answer comes back
 * at all and, if so, its exit status, output text and error text.
 */
#include "command_line.h"

#include <gtest/gtest.h>

#include "setup_texts.h"

namespace ypsetup {
namespace {

TEST(CommandLine, HelpVersionAndWrongArgumentsAnswerOnTheTerminal) {
    struct Case {
        std::vector<std::string> args;
        int exitStatus;  // -1: the program starts
        std::string out, errFirstLine;
    };
    const std::string usage = text::kUsage;
    // A wrong argument outranks an earlier --help (status 2), while -h wins over a later
    // --version.
    const Case cases[] = {
        {{}, -1, "", ""},
        {{"-platform", "offscreen", "--style=fusion", "-reverse"}, -1, "", ""},
        {{"--help"}, 0, usage, ""},
        {{"-h", "--version"}, 0, usage, ""},
        {{"--version"}, 0, "YP_ComDriverSetup 1.0.1.2118\n", ""},
        {{"--bogus"}, 2, "", "YP_ComDriverSetup: unknown option --bogus"},
        {{"--help", "--bogus"}, 2, "", "YP_ComDriverSetup: unknown option --bogus"},
        {{"file.inf"}, 2, "", "YP_ComDriverSetup: unexpected argument file.inf"},
        {{"-style"}, 2, "", "YP_ComDriverSetup: option -style needs a value"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) shown += a + " ";
        const auto answer = AnswerCommandLine(c.args);
        if (c.exitStatus < 0) {
            EXPECT_FALSE(answer.has_value()) << shown;
            continue;
        }
        // Must stop the test on failure, because the lines below dereference the optional.
        ASSERT_TRUE(answer.has_value()) << shown;
        EXPECT_EQ(answer->exitStatus, c.exitStatus) << shown;
        EXPECT_EQ(answer->out, c.out) << shown;
        if (c.errFirstLine.empty()) {
            EXPECT_EQ(answer->err, "") << shown;
        } else {
            // Rows hold just the first error line; a newline and the whole usage text must follow
            // it.
            EXPECT_EQ(answer->err, c.errFirstLine + "\n" + usage) << shown;
        }
    }
}

}  // namespace
}  // namespace ypsetup
