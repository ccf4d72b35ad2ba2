#include "datamodel/gui/frm_show_progress.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

#include "datamodel/gui/form_language.h"

namespace vq {
namespace {

QPointer<Frm_ShowProgress> g_window;

// A long operation steps the bars up to a hundred times per stage. Drawing a
// bar at once and running the event loop on every step took 0.7 s of a refill
// of every list that itself takes 40 ms, so a new value only marks the bar for
// drawing, and events run at most every kEventIntervalMs.
constexpr int kEventIntervalMs = 40;

class WindowProgressView : public ProgressView {
public:
    void Open(const std::string& text) override {
        sinceEvents_.invalidate();
        if (!g_window) {
            g_window = new Frm_ShowProgress(QApplication::activeWindow());
            g_window->setAttribute(Qt::WA_DeleteOnClose);
        }
        g_window->Label1->setText(QString::fromStdString(text));
        g_window->ProgressBar1[0]->setValue(0);
        g_window->ProgressBar1[1]->setValue(0);
        g_window->show();
        g_window->raise();
        g_window->activateWindow();
    }
    void SetBar(int bar, int percent) override {
        if (!g_window || (bar != 0 && bar != 1)) return;
        QProgressBar* b = g_window->ProgressBar1[bar];
        // With updates off, setValue cannot draw at once; switching them on
        // asks for one drawing when events next run.
        b->setUpdatesEnabled(false);
        b->setValue(percent);
        b->setUpdatesEnabled(true);
    }
    void ProcessEvents() override {
        if (sinceEvents_.isValid() && sinceEvents_.elapsed() < kEventIntervalMs) return;
        QCoreApplication::processEvents();
        sinceEvents_.start();
    }
    void Close() override {
        if (g_window) g_window->close();
    }

private:
    QElapsedTimer sinceEvents_;
};

}  // namespace

Frm_ShowProgress::Frm_ShowProgress(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName("Frm_ShowProgress");
    setWindowTitle(LangText(97630));
    setWindowModality(Qt::NonModal);
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(LangText(97631), this);
    Label1->setObjectName("Label1");
    layout->addWidget(Label1);
    for (int i = 0; i < 2; ++i) {
        ProgressBar1[i] = new QProgressBar(this);
        ProgressBar1[i]->setObjectName(QStringLiteral("ProgressBar1_%1").arg(i));
        ProgressBar1[i]->setRange(0, 100);
        ProgressBar1[i]->setValue(0);
        layout->addWidget(ProgressBar1[i]);
    }
    resize(360, sizeHint().height());
}

void InstallProgressWindow() {
    static WindowProgressView view;
    SetProgressView(&view);
}

Frm_ShowProgress* ProgressWindow() { return g_window; }

}  // namespace vq
