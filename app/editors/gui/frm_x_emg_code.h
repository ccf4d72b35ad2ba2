// The encryption code editor's window over EncryptionCodeForm.
#pragma once

#include <array>

#include "editors/encryption_code_form.h"
#include "editors/gui/record_editor.h"

class QLabel;
class QLineEdit;

namespace vq {

class Frm_X_EMG_Code : public RecordEditor {
    Q_OBJECT
public:
    // Opens on CurrentRowByList[16].
    explicit Frm_X_EMG_Code(QWidget* parent = nullptr, ModalRunner runModal = {});

    EncryptionCodeForm& Code() const { return static_cast<EncryptionCodeForm&>(Form()); }

    std::array<QLabel*, 2> Label1{};
    std::array<QLineEdit*, 2> Text1{};  // normal key, enhanced key

protected:
    void ShowCaptions() override;
    void ShowForm() override;
    void ReadControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace vq
