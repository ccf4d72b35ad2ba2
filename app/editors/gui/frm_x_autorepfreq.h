// The automatic repeater offset editor's window over RepeaterOffsetForm.
#pragma once

#include "editors/gui/record_editor.h"
#include "editors/repeater_offset_form.h"

class QLabel;
class QLineEdit;

namespace vq {

class Frm_X_AutoRepFreq : public RecordEditor {
    Q_OBJECT
public:
    // Opens on CurrentRowByList[18].
    explicit Frm_X_AutoRepFreq(QWidget* parent = nullptr, ModalRunner runModal = {});

    // The unchecked cast holds because the constructor hands the base class a RepeaterOffsetForm;
    // a different form there would break it.
    RepeaterOffsetForm& Offset() const { return static_cast<RepeaterOffsetForm&>(Form()); }

    // Created with the window as parent, so Qt deletes both with it.
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;

protected:
    void ShowCaptions() override;
    void ShowForm() override;
    void ReadControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace vq
