// The radio-ID editor's window over RadioIdForm.
#pragma once

#include <array>

#include "editors/gui/record_editor.h"
#include "editors/radio_id_form.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace vq {

class Frm_X_Person : public RecordEditor {
    Q_OBJECT
public:
    // Opens on CurrentRowByList[1].
    explicit Frm_X_Person(QWidget* parent = nullptr, ModalRunner runModal = {});

    RadioIdForm& RadioId() const { return static_cast<RadioIdForm&>(Form()); }

    std::array<QLineEdit*, 2> Text1{};  // the number, the name
    std::array<QLabel*, 2> Label1{};
    QComboBox* Combo1 = nullptr;  // colour code, never shown
    QLabel* Label2 = nullptr;

protected:
    void ShowCaptions() override;
    void ShowForm() override;
    void FocusBox(int box) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace vq
