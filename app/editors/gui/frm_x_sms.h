// The message editor's window over MessageForm: the multi-line text box, the
// status choice of lists 9 and 10, and Close in place of OK and Cancel on the
// lists that are only viewed.
#pragma once

#include "editors/gui/record_editor.h"
#include "editors/message_form.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vq {

class Frm_X_SMS : public RecordEditor {
    Q_OBJECT
public:
    // Opens on CurrentRowByList[listType] of list 9, 10, 11 or 12.
    explicit Frm_X_SMS(int listType, QWidget* parent = nullptr, ModalRunner runModal = {});

    MessageForm& Message() const { return static_cast<MessageForm&>(Form()); }

    QLabel* Label1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* CommandClose = nullptr;

protected:
    void ShowCaptions() override;
    void ShowForm() override;
    void ReadControls() override;

private:
    void BuildControls();
    void Text1_Change();
    bool showing_ = false;
};

}  // namespace vq
