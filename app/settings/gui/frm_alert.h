// The alarm settings window over AlarmForm: the analog, digital and lone
// worker frames, the man-down switch and delay, OK and Cancel. The digital
// frame also holds the hidden option list and text boxes that carry the
// block's name, city and messages. A user's choice goes to the form, then the
// controls are shown from the form again.
#pragma once

#include <QDialog>
#include <array>

#include "settings/alarm_form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vq {

class FrmAlert : public QDialog {
    Q_OBJECT
public:
    // Loads from WorkingData at once.
    explicit FrmAlert(QWidget* parent = nullptr);

    AlarmForm& Form() { return form_; }

    std::array<QGroupBox*, 3> Frame1{};
    std::array<QComboBox*, kAnalogAlarmItems> Combo1{};
    std::array<QLabel*, kAnalogAlarmItems> Label1{};
    std::array<QComboBox*, kDigitalAlarmItems> Combo2{};
    std::array<QLabel*, kDigitalAlarmItems> Label2{};
    std::array<QComboBox*, kLoneWorkerItems> Combo3{};
    std::array<QLabel*, kLoneWorkerItems> Label4{};
    QComboBox* Combo4 = nullptr;
    QLabel* Label5 = nullptr;
    std::array<QLineEdit*, kAlarmTextBoxes> Text1{};
    std::array<QLabel*, kAlarmTextBoxes> Label3{};
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

public slots:
    void CommandOK_Click();

private:
    void BuildControls();
    void SetAlertCaptions();
    void WidenColumns();
    void ShowForm();
    QComboBox* Combo(int group, int item) const;

    AlarmForm form_;
};

}  // namespace vq
