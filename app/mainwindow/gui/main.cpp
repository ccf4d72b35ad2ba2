// VQ_RK8: programming software of the VQ-RK8 radio.
#include <QApplication>

#include "mainwindow/gui/frm_main.h"
#include "mainwindow/gui/program_start.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    auto window = vq::StartProgram(QApplication::arguments());
    return QApplication::exec();
}
