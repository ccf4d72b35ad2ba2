/*
 * Checks the command line in two steps: ParseCommandLine sorts the arguments into an action with
 * its folder, file or problem, and AnswerOnTerminal turns that result into output text and an exit
 * status, or into nothing when the program is to run. The first test needs only argument lists.
 * The second sets up a program folder and a locale, and puts the global language state back at its
 * end.
 */
#include "mainwindow/command_line.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "datamodel/edition.h"
#include "datamodel/lang_text.h"
#include "mainwindow/startup.h"
#include "support/temp_folder.h"

namespace vq {
namespace {

using Action = CommandLine::Action;
using Problem = CommandLine::Problem;

TEST(CommandLine, ArgumentsAreTakenAsLinuxProgramsTakeThem) {
    // One argument list and what it must parse to. In error rows folder and file are not compared,
    // so they stay empty here even for "a.rdt" "b.rdt".
    struct Case {
        std::vector<std::string> args;
        Action action;
        std::string folder, file;
        Problem problem;
        std::string argument;
    };
    // An option with a value takes the next argument, so "offscreen" is not mistaken for the data
    // file, while -reverse takes none and --reverse=1 is therefore unknown. An empty value, as in
    // --folder=, counts as missing. An error wins over help, and help over version.
    const Case cases[] = {
        {{}, Action::Run, "", "", Problem::None, ""},
        {{"mine.rdt"}, Action::Run, "", "mine.rdt", Problem::None, ""},
        {{"--folder", "/tmp/f", "/a/b.rdt"}, Action::Run, "/tmp/f", "/a/b.rdt", Problem::None, ""},
        {{"--folder=/tmp/f"}, Action::Run, "/tmp/f", "", Problem::None, ""},
        {{"--", "--odd.rdt"}, Action::Run, "", "--odd.rdt", Problem::None, ""},
        {{"-"}, Action::Run, "", "-", Problem::None, ""},
        // Qt's own options go on to Qt, with their values.
        {{"-platform", "offscreen", "-reverse", "--style=fusion", "x.rdt"},
         Action::Run,
         "",
         "x.rdt",
         Problem::None,
         ""},
        {{"--help"}, Action::Help, "", "", Problem::None, ""},
        {{"-h", "--version"}, Action::Help, "", "", Problem::None, ""},
        {{"--version", "x.rdt"}, Action::Version, "", "x.rdt", Problem::None, ""},
        {{"--bogus"}, Action::Error, "", "", Problem::UnknownOption, "--bogus"},
        {{"--help", "-x"}, Action::Error, "", "", Problem::UnknownOption, "-x"},
        {{"--reverse=1"}, Action::Error, "", "", Problem::UnknownOption, "--reverse=1"},
        {{"--folder"}, Action::Error, "", "", Problem::MissingValue, "--folder"},
        {{"--folder="}, Action::Error, "", "", Problem::MissingValue, "--folder"},
        {{"-style"}, Action::Error, "", "", Problem::MissingValue, "-style"},
        {{"a.rdt", "b.rdt"}, Action::Error, "", "", Problem::SecondFile, "b.rdt"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) shown += a + " ";
        const CommandLine line = ParseCommandLine(c.args);
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.problem, c.problem) << shown;
        EXPECT_EQ(line.argument, c.argument) << shown;
        if (c.action != Action::Error) {
            EXPECT_EQ(line.folder, c.folder) << shown;
            EXPECT_EQ(line.file, c.file) << shown;
        }
    }
}

TEST(CommandLine, HelpVersionAndErrorsAnswerOnTheTerminal) {
    test::TempProgramFolder folder;
    // The expected texts are English, so the locale is fixed instead of taken from the machine
    // that runs the test.
    setenv(kLocaleVariable, "en_US.UTF-8", 1);
    EXPECT_FALSE(AnswerOnTerminal(ParseCommandLine({"mine.rdt"})).has_value());

    const auto help = AnswerOnTerminal(ParseCommandLine({"--help"}));
    ASSERT_TRUE(help.has_value());
    EXPECT_EQ(help->exitStatus, 0);
    EXPECT_EQ(help->out.substr(0, help->out.find('\n')), "Usage: VQ_RK8 [OPTIONS] [FILE.rdt]");
    EXPECT_NE(help->out.find("--folder DIR  use DIR as the program folder"), std::string::npos);
    EXPECT_TRUE(help->err.empty());

    const auto version = AnswerOnTerminal(ParseCommandLine({"--version"}));
    ASSERT_TRUE(version.has_value());
    EXPECT_EQ(version->exitStatus, 0);
    EXPECT_EQ(version->out, "VQ_RK8 1.01\n");

    // Errors go to the error stream with status 2: one line naming the argument, then the same
    // help text that --help prints.
    const auto wrong = AnswerOnTerminal(ParseCommandLine({"--bogus"}));
    ASSERT_TRUE(wrong.has_value());
    EXPECT_EQ(wrong->exitStatus, 2);
    EXPECT_TRUE(wrong->out.empty());
    EXPECT_EQ(wrong->err, "VQ_RK8: unknown option --bogus\n" + help->out);

    const auto second = AnswerOnTerminal(ParseCommandLine({"a.rdt", "b.rdt"}));
    EXPECT_EQ(second->err.substr(0, second->err.find('\n')),
              "VQ_RK8: only one data file can be opened (b.rdt is one too many)");
    // These settings are global to the process; tests that run later would otherwise see what this
    // one left behind.
    unsetenv(kLocaleVariable);
    CountryVariant = true;
    CountryDataText.clear();
    SelectLanguage(1);
    LanguageFileName = "english.ini";
}

}  // namespace
}  // namespace vq
