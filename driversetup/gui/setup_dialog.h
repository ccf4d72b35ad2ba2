// The installer's one window: the instruction, Install, Uninstall, Cancel and
// a status line, over DriverSetup. Right-clicking offers the About box.
#pragma once

#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "driver_setup.h"

namespace ypsetup {

class SetupDialog : public QDialog {
    Q_OBJECT
public:
    explicit SetupDialog(const SetupEnvironment& environment, QWidget* parent = nullptr);

    // The start-up road; run before the dialog is shown.
    bool InitDialog();
    DriverSetup& Model() { return model_; }

    QPushButton* cancelButton;
    QPushButton* installButton;
    QPushButton* uninstallButton;
    QGroupBox* stepBox;
    QLabel* instructionText;
    QLabel* statusLine;
    QLabel* unusedLine;  // never shown
    QAction* aboutAction;

public slots:
    void OnAbout();
    // Cancel, Escape and the close box.
    void reject() override;

private:
    void TransferToControls();

    DriverSetup model_;
};

}  // namespace ypsetup
