// Starts the program as scripts/run.sh does and saves a picture of its main
// window, or of one of its editor windows opened over it:
//   screenshot OUT.png [--wait MS] [--window NAME] [program arguments...]
// NAME is one of the class names in kWindows below. Run it under a display,
// e.g. xvfb-run; QT_SCALE_FACTOR and VQ_RK8_LOCALE choose the scale and the
// language as they do for the program.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include "editors/gui/frm_x_ch.h"
#include "mainwindow/gui/frm_main.h"
#include "mainwindow/gui/program_start.h"
#include "settings/gui/frm_alert.h"
#include "settings/gui/frm_aprs.h"
#include "settings/gui/frm_opt.h"
#include "signalling/gui/frm_5tone.h"

namespace {

using Maker = std::function<std::unique_ptr<QWidget>(QWidget* main)>;

template <typename W>
std::unique_ptr<QWidget> Make(QWidget* main) {
    return std::make_unique<W>(main);
}

const std::pair<const char*, Maker> kWindows[] = {
    {"Frm_X_CH", Make<vq::Frm_X_CH>}, {"Frm_APRS", Make<vq::Frm_APRS>}, {"FrmAlert", Make<vq::FrmAlert>},
    {"Frm_Opt", Make<vq::Frm_Opt>},   {"Frm5Tone", Make<vq::Frm5Tone>},
};

QString Option(const QStringList& args, const QString& name, const QString& fallback) {
    const int at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? args[at + 1] : fallback;
}

}  // namespace

int main(int argc, char** argv) {
    const char* usage = "Usage: screenshot OUT.png [--wait MS] [--window NAME] [program arguments]\n";
    // Answered before the application exists: it needs a display, the usage
    // does not.
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(usage, stdout);
        return 0;
    }
    QApplication app(argc, argv);
    QStringList args = QApplication::arguments();
    if (args.size() < 2 || args[1].startsWith('-')) {
        std::fputs(usage, stderr);
        return 2;
    }
    const QString out = args[1];
    const int wait = Option(args, "--wait", "1500").toInt();
    const QString windowName = Option(args, "--window", "");
    Maker maker;
    for (const auto& [name, make] : kWindows)
        if (windowName == name) maker = make;
    if (!windowName.isEmpty() && !maker) {
        std::fprintf(stderr, "screenshot: no window named %s\n", qPrintable(windowName));
        return 2;
    }
    auto window = vq::StartProgram(args);
    window->setWindowState(Qt::WindowNoState);
    window->resize(1280, 800);
    std::unique_ptr<QWidget> editor;
    if (maker) {
        editor = maker(window.get());
        editor->show();
    }
    int rc = 1;
    QTimer::singleShot(wait, [&] {
        QWidget* shown = editor ? editor.get() : window.get();
        rc = shown->grab().save(out) ? 0 : 1;
        std::printf("%s: %s\n", qPrintable(out), rc == 0 ? "saved" : "not saved");
        if (editor) editor->hide();
        window->hide();
        QApplication::quit();
    });
    QApplication::exec();
    return rc;
}
