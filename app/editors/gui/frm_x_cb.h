// The address book editor's window over AddressBookForm.
#pragma once

#include <array>

#include "editors/address_book_form.h"
#include "editors/gui/record_editor.h"

class QLabel;
class QLineEdit;

namespace vq {

class Frm_X_CB : public RecordEditor {
    Q_OBJECT
public:
    // Opens on CurrentRowByList[4].
    explicit Frm_X_CB(QWidget* parent = nullptr, ModalRunner runModal = {});

    AddressBookForm& Entry() const { return static_cast<AddressBookForm&>(Form()); }

    std::array<QLineEdit*, 2> Text1{};  // the number, the name
    std::array<QLabel*, 2> Label1{};

protected:
    void ShowCaptions() override;
    void ShowForm() override;
    void FocusBox(int box) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace vq
