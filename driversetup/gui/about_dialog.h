// The About box, opened from the dialog's context menu.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace ypsetup {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    QLabel* iconLabel;
    QLabel* versionLine;
    QLabel* secondLine;
    QPushButton* okButton;
};

}  // namespace ypsetup
