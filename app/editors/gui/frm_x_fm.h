// The FM channel editor's window over FmChannelForm.
#pragma once

#include "editors/fm_channel_form.h"
#include "editors/gui/record_editor.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace vq {

class Frm_X_FM : public RecordEditor {
    Q_OBJECT
public:
    // Opens on CurrentRowByList[13].
    explicit Frm_X_FM(QWidget* parent = nullptr, ModalRunner runModal = {});

    // The cast is unchecked; it holds because the constructor gives RecordEditor an FmChannelForm.
    FmChannelForm& Fm() const { return static_cast<FmChannelForm&>(Form()); }

    // The four controls are created in the constructor as children of this window, so Qt deletes
    // them with it and nobody else should.
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* Combo1 = nullptr;

protected:
    void ShowCaptions() override;
    void ShowForm() override;
    void ReadControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace vq
