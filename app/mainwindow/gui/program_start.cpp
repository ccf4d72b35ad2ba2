#include "mainwindow/gui/program_start.h"

#include <QApplication>
#include <clocale>

#include "datamodel/gui/frm_show_progress.h"
#include "datamodel/gui/qt_translations.h"
#include "mainwindow/gui/frm_main.h"
#include "mainwindow/program_version.h"
#include "mainwindow/startup.h"
#include "platform/gui/qt_message_box.h"
#include "platform/program_folder.h"

namespace vq {

std::unique_ptr<FrmMain> StartProgram(const CommandLine& line) {
    // Qt hands the user's locale to the C library; numbers the program reads
    // and writes stay in the C locale, whatever the user's decimal separator.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(kProgramTitle);
    // Lets the desktop match the window to the installed menu entry and icon.
    QApplication::setDesktopFileName(QStringLiteral("org.vqrk8.VQ_RK8"));
    if (!line.folder.empty()) SetProgramFolder(line.folder);
    InstallQtMessageService();
    InstallProgressWindow();
    // The start-up chooses the language before it can show a message (a data
    // file that fails to open); Qt's texts change with it.
    FollowLanguageWithQtTranslations();

    RunStartup(line.file);
    auto window = std::make_unique<FrmMain>();
    window->show();
    return window;
}

std::unique_ptr<FrmMain> StartProgram(const QStringList& args) {
    CommandLine line;
    const int folderArg = args.indexOf("--folder");
    if (folderArg >= 0 && folderArg + 1 < args.size()) line.folder = args[folderArg + 1].toStdString();
    return StartProgram(line);
}

}  // namespace vq
