// The main window.
#pragma once

#include <QMainWindow>

namespace vq {

class FrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmMain(QWidget* parent = nullptr);
    // Re-applies the language texts and refreshes the caption.
    void Form_ReLoad();
    void UpdateCaption();
};

}  // namespace vq
