// The DTMF editor's window over DtmfForm: the settings column on the left,
// the sixteen code boxes in their frame on the right, the special call
// button. User actions go to the form, and the controls are then shown from
// the form again; OK stores the block, Cancel leaves it as it was.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "signalling/dtmf_form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vq {

class FrmDTMF : public QDialog {
    Q_OBJECT
public:
    // Shows a child dialog modally; tests replace it so that nothing blocks.
    using ModalRunner = std::function<int(QDialog&)>;

    explicit FrmDTMF(QWidget* parent = nullptr, ModalRunner runModal = {});

    DtmfForm& Form() { return form_; }
    // The code box a special call writes into.
    int CurDTMFEditID() const { return form_.CurDTMFEditID; }

    std::array<QComboBox*, DtmfForm::kComboCount> Combo1{};  // null where no list is
    std::array<QLabel*, DtmfForm::kComboCount> Label3{};     // Label3(4) beside Text3
    std::array<QLineEdit*, DtmfForm::kCodeBoxCount> Text2{};
    std::array<QLabel*, DtmfForm::kCodeBoxCount> Label1{};
    QLineEdit* Text3 = nullptr;
    std::array<QCheckBox*, 2> Check1{};
    QGroupBox* Frame1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* CommandSpecial = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

public slots:
    void CommandOK_Click();
    void CommandCancel_Click();
    void CommandSpecial_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // No button answers Enter; Escape closes as Cancel does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void InitDtmfControls();
    // Every control from the form.
    void ShowForm();

    DtmfForm form_;
    ModalRunner runModal_;
};

}  // namespace vq
