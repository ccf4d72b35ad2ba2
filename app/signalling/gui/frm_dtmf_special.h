// The special call dialog of the DTMF editor: a called code of three digits,
// joined with the editor's separator and own ID, written into the editor's
// code box that last had the focus. Nothing reaches the data but through the
// editor's OK.
#pragma once

#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vq {

class FrmDTMF;

class FrmDTMFSpecial : public QDialog {
    Q_OBJECT
public:
    explicit FrmDTMFSpecial(FrmDTMF& editor);

    std::array<QComboBox*, 1> Combo1{};  // the call kind, "ANI" only
    QLabel* Label1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLineEdit* Text1 = nullptr;  // the called code
    QLabel* Label2 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

public slots:
    void CommandOK_Click();
    void CommandCancel_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // No button answers Enter; Escape closes as Cancel does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    FrmDTMF& editor_;
};

}  // namespace vq
