// VQ_RK8: programming software of the VQ-RK8 radio.
#include <QApplication>
#include <QStringList>

#include "mainwindow/gui/frm_main.h"
#include "platform/gui/qt_message_box.h"
#include "platform/program_folder.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("VQ_RK8");
    const QStringList args = QApplication::arguments();
    int folderArg = args.indexOf("--folder");
    if (folderArg >= 0 && folderArg + 1 < args.size()) vq::SetProgramFolder(args[folderArg + 1].toStdString());
    vq::InstallQtMessageService();
    vq::FrmMain window;
    window.show();
    return QApplication::exec();
}
