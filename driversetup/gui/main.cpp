// YP_ComDriverSetup: unpacks the driver package it carries and installs or
// removes the cable's device rules.
#include <QApplication>
#include <cstdio>
#include <filesystem>

#include "carried_package.h"
#include "command_line.h"
#include "gui/message_box_sink.h"
#include "gui/setup_dialog.h"
#include "udev_driver_package.h"
#include "windows_version.h"

int main(int argc, char** argv) {
    // --help, --version and a wrong command line answer before Qt starts, so
    // they need no display and open no window.
    if (const auto answer = ypsetup::AnswerCommandLine({argv + 1, argv + argc})) {
        std::fputs(answer->out.c_str(), stdout);
        std::fputs(answer->err.c_str(), stderr);
        return answer->exitStatus;
    }
    QApplication app(argc, argv);
    std::error_code error;
    std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    if (error) temporary = "/tmp";

    ypsetup::MessageBoxSink messages;
    ypsetup::UdevDriverPackage driver;
    ypsetup::LinuxVersionProbe probe;
    ypsetup::SetupEnvironment environment{temporary.string(), &driver, &probe, &messages, &ypsetup::EmbeddedPackage()};
    ypsetup::SetupDialog dialog(environment);
    messages.SetOwner(&dialog);
    dialog.InitDialog();
    dialog.exec();
    return 0;
}
