// The special-call dialog of the five-tone editor, bound to SpecialCallForm:
// it writes a data call, an ANI call or a PTT-ID code into the editor's form
// (a code of the list or a PTT-ID box) on OK.
#pragma once

#include <QDialog>
#include <array>

#include "signalling/five_tone_special.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vq {

class FrmSpecial : public QDialog {
    Q_OBJECT
public:
    FrmSpecial(QWidget* parent, FiveToneForm& editor);
    ~FrmSpecial() override;

    SpecialCallForm& Form() { return form_; }

    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame4 = nullptr;
    std::array<QLabel*, 2> Label1{};
    std::array<QComboBox*, 2> Combo1{};
    std::array<QLabel*, 2> Label2{};
    std::array<QLineEdit*, 2> Text1{};
    QLabel* Label3 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLabel* Label5 = nullptr;
    QComboBox* Combo3 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

public slots:
    void CommandOK_Click();
    void CommandCancel_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowForm();
    SpecialCallForm form_;
};

}  // namespace vq
