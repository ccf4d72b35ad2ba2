// The channel editor's window over ChannelForm: its controls keep the form's
// numbering, user actions go to the form's events, and every control is then
// shown from the form again.
#pragma once

#include <array>

#include "editors/channel_form.h"
#include "editors/gui/record_editor.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace vq {

class Frm_X_CH : public RecordEditor {
    Q_OBJECT
public:
    // Opens on CurrentRowByList[0], or on the channel template while
    // DefaultChannelMode is set.
    explicit Frm_X_CH(QWidget* parent = nullptr, ModalRunner runModal = {});

    ChannelForm& Channel() const { return static_cast<ChannelForm&>(Form()); }

    QLineEdit* Text3 = nullptr;  // name
    std::array<QLineEdit*, 2> Text1{};
    QLineEdit* Text2 = nullptr;  // user tone
    std::array<QComboBox*, ChannelForm::kCombo1Count> Combo1{};
    std::array<QComboBox*, 4> Combo3{};
    QComboBox* Combo4 = nullptr;
    std::array<QCheckBox*, ChannelForm::kCheck1Count> Check1{};
    QPushButton* Command_Contact = nullptr;
    QLabel* Label4 = nullptr;  // name
    QLabel* Label3 = nullptr;  // user tone
    std::array<QLabel*, 2> Label1{};
    std::array<QLabel*, ChannelForm::kCombo1Count> Label2{};
    QWidget* Frame1 = nullptr;
    std::array<QGroupBox*, 2> Frame2{};  // 0 digital, 1 analog

public slots:
    void Command_Contact_Click();

protected:
    void ShowCaptions() override;
    void ShowForm() override;
    void ReadControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void PlaceLabels();
    void ShowChoice(QComboBox* box, const ChoiceBox& choice, int& revision);

    std::array<int, ChannelForm::kCombo1Count> combo1Revisions_{};
    std::array<int, 4> combo3Revisions_{};
    int combo4Revision_ = 0;
};

}  // namespace vq
