// The roaming channel editor's window over RoamChannelForm.
#pragma once

#include <array>

#include "editors/gui/record_editor.h"
#include "editors/roam_channel_form.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace vq {

class Frm_X_WanderCH : public RecordEditor {
    Q_OBJECT
public:
    // Opens on CurrentRowByList[19].
    explicit Frm_X_WanderCH(QWidget* parent = nullptr, ModalRunner runModal = {});

    RoamChannelForm& Roam() const { return static_cast<RoamChannelForm&>(Form()); }

    std::array<QLabel*, 3> Label1{};
    std::array<QLineEdit*, 3> Text1{};  // receive, transmit, name
    std::array<QLabel*, 2> Label2{};
    std::array<QComboBox*, 2> Combo1{};  // colour code, time slot

protected:
    void ShowCaptions() override;
    void ShowForm() override;
    void ReadControls() override;
    void FocusBox(int box) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace vq
