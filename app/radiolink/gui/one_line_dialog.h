// The layout of the small dialogs that ask for one thing: a label and its box
// on one row, OK and Cancel below on the right.
#pragma once

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

namespace vq {

struct OneLineDialogParts {
    QLabel* Label1;
    QPushButton* CommandOK;
    QPushButton* CommandCancel;
};

// Makes Label1, CommandOK (the default button) and CommandCancel and lays
// them out around `box`.
OneLineDialogParts LayOutOneLineDialog(QDialog* dialog, QWidget* box);

}  // namespace vq
