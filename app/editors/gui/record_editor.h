// The window frame of every record editor over its form model
// (editors/record_form.h): the buttons Previous, Next, OK and Cancel, the
// store step behind the first three, and the reload after a move. A derived
// editor builds its controls, copies the form into them (ShowForm) and hands
// pending input to the form before a store (ReadControls).
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "editors/record_form.h"

class QPushButton;

namespace vq {

class RecordEditor : public QDialog {
    Q_OBJECT
public:
    // Shows a child dialog modally; tests replace it so that nothing blocks.
    using ModalRunner = std::function<int(QDialog&)>;

    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
    QPushButton* Command_Prev = nullptr;
    QPushButton* Command_Next = nullptr;

    RecordForm& Form() const { return *form_; }

public slots:
    void CommandOK_Click();
    void Command_Prev_Click();
    void Command_Next_Click();
    // Closes without a store; rows stored by Previous and Next stay stored.
    void CommandCancel_Click();

protected:
    // Creates the four buttons (placed by the derived editor).
    RecordEditor(std::unique_ptr<RecordForm> form, QWidget* parent, ModalRunner runModal);

    // The load sequence: the form loads the current row, then the window
    // shows it. Call once the controls exist.
    void Form_Load();
    // Caption, labels and button texts, from the form and the language.
    virtual void ShowCaptions() = 0;
    // Every control from the form.
    virtual void ShowForm() = 0;
    // Input the form has not seen yet (a box still being typed in when a
    // button was pressed without leaving it).
    virtual void ReadControls() {}
    // After a refusal: the box the form names (the editor's own index).
    virtual void FocusBox(int box) {}

    // Moves the four buttons behind `lastControl` in the Tab order, so the
    // window opens in its first box rather than on Previous.
    void PutButtonsLast(QWidget* lastControl);
    int RunModal(QDialog& dialog);
    // No button answers Enter; Escape closes as Cancel does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SaveEntry(EditMode mode);
    // Texts, controls and the enabling of Previous and Next after a load.
    void ShowLoaded();

    std::unique_ptr<RecordForm> form_;
    ModalRunner runModal_;
};

}  // namespace vq
