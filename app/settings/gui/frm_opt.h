// The general options window over OptionForm: sixteen pages in two rows of
// tabs, the 113 option items (Combo1), the power-on, password, frequency,
// alert-tone and GPS boxes, and OK and Cancel. The controls keep the form's
// numbering; a user action goes to the form, then the controls are shown
// from the form again.
#pragma once

#include <QDialog>
#include <array>

#include "datamodel/alert_tone_player.h"
#include "settings/option_form.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vq {

class TwoRowTabs;

class Frm_Opt : public QDialog {
    Q_OBJECT
public:
    // The window loads from WorkingData at once. `player` sounds the alert
    // tones; left empty, the sound card, the window's events and a steady
    // clock.
    explicit Frm_Opt(QWidget* parent = nullptr, TonePlayerParts player = {});

    OptionForm& Form() { return form_; }
    bool IsPlaying() const { return playing_; }

    TwoRowTabs* SSTab1 = nullptr;
    std::array<QGroupBox*, kOptionPageCount> Frame3{};
    std::array<QComboBox*, kOptionItemCount> Combo1{};
    std::array<QLabel*, kOptionItemCount> Label1{};
    QComboBox* Combo3 = nullptr;
    std::array<QLineEdit*, kPowerOnBoxCount> Text1{};
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    std::array<QLineEdit*, kFrequencyBoxCount> Text4{};
    std::array<QLineEdit*, kToneBoxCount> Text5{};
    std::array<QLineEdit*, kToneBoxCount> Text6{};
    QLineEdit* Text7 = nullptr;
    std::array<QGroupBox*, kToneSequenceCount> Frame1{};
    std::array<QPushButton*, kToneSequenceCount> Command_Play{};
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    std::array<QLabel*, kFrequencyBoxCount> Label5{};
    std::array<QLabel*, 2 * kToneSequenceCount> Label6{};
    std::array<QLabel*, kToneBoxCount> Label7{};
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

public slots:
    void CommandOK_Click();
    void CommandCancel_Click();
    void Command_Play_Click(int sequence);
    // While a sequence plays, closing waits for it to stop.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildPage(int page);
    void BuildToneGroup(QWidget* page, int sequence, int x, int y);
    void SetOptCaptions();
    void Form_Load();
    void ShowForm();
    void ShowBoxes();
    void ReadBoxes();
    void SSTab1_Click(int page);
    void LeaveBox(QLineEdit* box);
    bool PowerOnKeyPress(int index, QKeyEvent* event);
    void SetPlaying(bool on);

    OptionForm form_;
    TonePlayerParts player_;
    bool playing_ = false;
    bool stopRequested_ = false;
    bool closeRequested_ = false;
};

}  // namespace vq
