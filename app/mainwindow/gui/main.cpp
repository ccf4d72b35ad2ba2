// VQ_RK8: programming software of the VQ-RK8 radio.
#include <QApplication>
#include <cstdio>

#include "mainwindow/command_line.h"
#include "mainwindow/gui/frm_main.h"
#include "mainwindow/gui/program_start.h"

int main(int argc, char** argv) {
    // --help, --version and a wrong command line answer before Qt starts, so
    // they need no display and open no window.
    const vq::CommandLine line = vq::ParseCommandLine({argv + 1, argv + argc});
    if (const auto answer = vq::AnswerOnTerminal(line)) {
        std::fputs(answer->out.c_str(), stdout);
        std::fputs(answer->err.c_str(), stderr);
        return answer->exitStatus;
    }
    QApplication app(argc, argv);
    auto window = vq::StartProgram(line);
    return QApplication::exec();
}
