// The language dialog: switches the language of the program for this run.
#pragma once

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace vq {

class FrmLanguage : public QDialog {
    Q_OBJECT
public:
    explicit FrmLanguage(QWidget* parent = nullptr);

    // Called after a confirmed choice so the main window re-applies its texts.
    static void SetMainReloadHandler(std::function<void()> handler);

    QComboBox* Combo1;
    QLabel* Label1;
    QPushButton* CommandOK;
    QPushButton* CommandCancel;

public slots:
    void Form_Load();
    void CommandOK_Click();
    void CommandCancel_Click();
};

}  // namespace vq
