// Starts the program as scripts/run.sh does and saves a picture of its main
// window: screenshot OUT.png [--wait MS] [program arguments...]. Run it under
// a display, e.g. xvfb-run.
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "mainwindow/gui/frm_main.h"
#include "mainwindow/gui/program_start.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: screenshot OUT.png [--wait MS] [program arguments]\n");
        return 2;
    }
    const QString out = args[1];
    int wait = 1500;
    const int waitArg = args.indexOf("--wait");
    if (waitArg >= 0 && waitArg + 1 < args.size()) wait = args[waitArg + 1].toInt();
    auto window = vq::StartProgram(args);
    window->setWindowState(Qt::WindowNoState);
    window->resize(1280, 800);
    int rc = 1;
    QTimer::singleShot(wait, [&] {
        rc = window->grab().save(out) ? 0 : 1;
        std::printf("%s: %s\n", qPrintable(out), rc == 0 ? "saved" : "not saved");
        window->hide();
        QApplication::quit();
    });
    QApplication::exec();
    return rc;
}
