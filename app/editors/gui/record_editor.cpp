/*
 * Turns button clicks into calls of the form model's store step and its outcome into what the
 * window does. Previous, Next and OK share SaveEntry and differ only in the mode they pass; Cancel
 * bypasses it. A refusal keeps the window open on the corrected boxes, a close accepts the dialog,
 * and a move shows the row the form has already loaded. The constructor calls no virtual method,
 * so a derived editor has to run Form_Load itself once its controls exist.
 */
#include "editors/gui/record_editor.h"

#include <QKeyEvent>
#include <QPushButton>

#include "datamodel/gui/form_language.h"
#include "platform/gui/fit_to_screen.h"

namespace vq {

RecordEditor::RecordEditor(std::unique_ptr<RecordForm> form, QWidget* parent, ModalRunner runModal)
    : QDialog(parent), form_(std::move(form)), runModal_(std::move(runModal)) {
    auto button = [this](QPushButton*& b, const char* name) {
        b = new QPushButton(this);
        b->setObjectName(name);
        // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then click
        // one.
        b->setAutoDefault(false);
        b->setDefault(false);
    };
    button(Command_Prev, "Command_Prev");
    button(Command_Next, "Command_Next");
    button(CommandOK, "CommandOK");
    button(CommandCancel, "CommandCancel");
    connect(CommandOK, &QPushButton::clicked, this, &RecordEditor::CommandOK_Click);
    connect(Command_Prev, &QPushButton::clicked, this, &RecordEditor::Command_Prev_Click);
    connect(Command_Next, &QPushButton::clicked, this, &RecordEditor::Command_Next_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &RecordEditor::CommandCancel_Click);
}

void RecordEditor::CommandOK_Click() { SaveEntry(EditMode::Close); }
void RecordEditor::Command_Prev_Click() { SaveEntry(EditMode::Previous); }
void RecordEditor::Command_Next_Click() { SaveEntry(EditMode::Next); }
void RecordEditor::CommandCancel_Click() { reject(); }

void RecordEditor::Form_Load() {
    form_->Load();
    ShowLoaded();
}

void RecordEditor::ShowLoaded() {
    ShowCaptions();
    Command_Prev->setText(LangText(97600));
    Command_Next->setText(LangText(97601));
    SetOkCancelCaptions(this);
    ShowForm();
    Command_Prev->setEnabled(form_->PrevEnabled());
    Command_Next->setEnabled(form_->NextEnabled());
    WidenChoicesToEntries(this);
}

void RecordEditor::SaveEntry(EditMode mode) {
    // A click has taken the focus from the boxes, which ran their leave
    // rules; a button pressed from the keyboard may not have.
    ReadControls();
    switch (form_->SaveEntry(mode)) {
        case StoreOutcome::Refused:
            // The leave rules and checks may have rewritten texts in the form, so the boxes are
            // refreshed before one gets the focus.
            ShowForm();
            if (const auto& r = form_->LastRefusal(); r && r->box >= 0) FocusBox(r->box);
            break;
        case StoreOutcome::Closed: accept(); break;
        // Move has already loaded the new row; going through Form_Load here would load it twice.
        case StoreOutcome::Moved: ShowLoaded(); break;
    }
}

void RecordEditor::PutButtonsLast(QWidget* lastControl) {
    QWidget* previous = lastControl;
    for (QWidget* b : {Command_Prev, Command_Next, CommandOK, CommandCancel}) {
        setTabOrder(previous, b);
        previous = b;
    }
}

// An empty runner falls back to the dialog's own exec.
int RecordEditor::RunModal(QDialog& dialog) { return runModal_ ? runModal_(dialog) : dialog.exec(); }

// Accepting Enter without passing it on keeps QDialog from clicking a default button. Escape takes
// the default branch, where QDialog rejects.
void RecordEditor::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: event->accept(); return;
        default: QDialog::keyPressEvent(event);
    }
}

}  // namespace vq
