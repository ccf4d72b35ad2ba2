// The password dialog: asks for the radio's programming password when it
// differs from the one typed last; OK keeps the typed text for the run.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vq {

class FrmPassWord : public QDialog {
    Q_OBJECT
public:
    explicit FrmPassWord(QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* Text1;
    QPushButton* CommandOK;
    QPushButton* CommandCancel;

public slots:
    void Form_Load();
    void CommandOK_Click();
    void CommandCancel_Click();
};

}  // namespace vq
