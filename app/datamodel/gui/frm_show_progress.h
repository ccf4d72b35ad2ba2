// The general progress window: a small modeless window with the operation's
// text, a bar of stages and a bar of the items of the current stage.
#pragma once

#include <QWidget>

#include "datamodel/progress.h"

class QLabel;
class QProgressBar;

namespace vq {

class Frm_ShowProgress : public QWidget {
    Q_OBJECT
public:
    explicit Frm_ShowProgress(QWidget* parent = nullptr);

    QLabel* Label1;
    // Index 0 the stages, 1 the items ("ProgressBar1_0", "ProgressBar1_1").
    QProgressBar* ProgressBar1[2];
};

// Makes the general progress show Frm_ShowProgress for the rest of the run.
void InstallProgressWindow();
// The window while it is shown, else null.
Frm_ShowProgress* ProgressWindow();

}  // namespace vq
