/*
 * Lays out the installer window and joins it to the setup model. Button clicks go to the model;
 * the model reports back through onTransfer, whose handler copies the model's state into the
 * status line and the two action buttons. InitDialog hides the placeholder lines, runs the model's
 * start-up and copies the state once more before the window is shown.
 */
#include "setup_dialog.h"

#include <QStyle>

#include "about_dialog.h"
#include "dialog_units.h"
#include "setup_texts.h"

namespace ypsetup {

SetupDialog::SetupDialog(const SetupEnvironment& environment, QWidget* parent) : QDialog(parent), model_(environment) {
    setWindowTitle(QString::fromUtf8(text::kDialogCaption));
    setWindowIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
    resize(DialogUnitsSize(this, 308, 113));

    // Created in tab order: Cancel first, so it has the focus after start-up.
    cancelButton = new QPushButton(QString::fromUtf8(text::kCancelButton), this);
    PlaceInDialogUnits(cancelButton, 231, 85, 50, 14);
    installButton = new QPushButton(QString::fromUtf8(text::kInstallButton), this);
    PlaceInDialogUnits(installButton, 96, 85, 50, 14);
    uninstallButton = new QPushButton(QString::fromUtf8(text::kUninstallButton), this);
    PlaceInDialogUnits(uninstallButton, 166, 85, 50, 14);
    stepBox = new QGroupBox(QString::fromUtf8(text::kStepBox), this);
    PlaceInDialogUnits(stepBox, 7, 2, 294, 42);
    instructionText = new QLabel(QString::fromUtf8(text::kInstruction), this);
    instructionText->setWordWrap(true);
    PlaceInDialogUnits(instructionText, 20, 17, 269, 19);
    statusLine = new QLabel(QString::fromUtf8(text::kStaticPlaceholder), this);
    PlaceInDialogUnits(statusLine, 15, 65, 285, 8);
    unusedLine = new QLabel(QString::fromUtf8(text::kStaticPlaceholder), this);
    PlaceInDialogUnits(unusedLine, 15, 47, 280, 11);
    // The instruction label lies inside the group box's rectangle, so the box goes to the bottom
    // of the stacking order and cannot cover its siblings.
    stepBox->lower();

    aboutAction = new QAction(QString::fromUtf8(text::kAboutEntry), this);
    addAction(aboutAction);
    // With this policy Qt builds the right-click menu from the widget's own actions, which is why
    // the About action is added to the dialog itself.
    setContextMenuPolicy(Qt::ActionsContextMenu);

    connect(installButton, &QPushButton::clicked, this, [this] { model_.InstallDriverPackage(); });
    connect(uninstallButton, &QPushButton::clicked, this, [this] { model_.UninstallDriverPackage(); });
    connect(cancelButton, &QPushButton::clicked, this, &SetupDialog::reject);
    connect(aboutAction, &QAction::triggered, this, &SetupDialog::OnAbout);
    // Set last, when the controls that the handler touches exist.
    model_.onTransfer = [this] { TransferToControls(); };
}

bool SetupDialog::InitDialog() {
    instructionText->show();
    statusLine->hide();
    unusedLine->hide();
    const bool prepared = model_.OnInitDialog();
    TransferToControls();
    cancelButton->setFocus();
    return prepared;
}

void SetupDialog::TransferToControls() {
    statusLine->setText(QString::fromStdString(model_.StatusText()));
    // Inside InitDialog the window is still hidden, so isVisible() below stays false there even if
    // the model wants the line shown.
    statusLine->setVisible(model_.StatusShown());
    installButton->setEnabled(model_.InstallEnabled());
    uninstallButton->setEnabled(model_.UninstallEnabled());
    // The driver calls block the window: show the text before they start.
    if (statusLine->isVisible()) statusLine->repaint();
}

void SetupDialog::OnAbout() {
    AboutDialog about(this);
    about.exec();
}

void SetupDialog::reject() {
    // The model closes down first, while the dialog's event loop is still running;
    // QDialog::reject() then ends exec().
    model_.CloseInstaller();
    QDialog::reject();
}

}  // namespace ypsetup
