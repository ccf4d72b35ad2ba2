// The about box: the program's title, version and two texts.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace vq {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QLabel* lblDisclaimer;
    QPushButton* cmdOK;

public slots:
    void Form_Load();
    void cmdOK_Click();
};

}  // namespace vq
