// The contact editor's window over ContactForm, for the contact list and the
// digital contact list.
#pragma once

#include <array>

#include "editors/contact_form.h"
#include "editors/gui/record_editor.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace vq {

class Frm_X_Contact : public RecordEditor {
    Q_OBJECT
public:
    // Opens on CurrentRowByList[listType] of list type 5 or 17.
    explicit Frm_X_Contact(int listType, QWidget* parent = nullptr, ModalRunner runModal = {});

    ContactForm& Contact() const { return static_cast<ContactForm&>(Form()); }

    std::array<QLineEdit*, ContactForm::kBoxCount> Text1{};
    std::array<QLabel*, ContactForm::kBoxCount> Label1{};
    std::array<QComboBox*, 2> Combo1{};  // ring, call type
    std::array<QLabel*, 2> Label2{};

protected:
    void ShowCaptions() override;
    void ShowForm() override;
    void FocusBox(int box) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<int, 2> revisions_{};
};

}  // namespace vq
