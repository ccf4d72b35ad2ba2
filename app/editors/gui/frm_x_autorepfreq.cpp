/*
 * Adds one labelled text box to the shared record editor window and carries its text to and from a
 * RepeaterOffsetForm. ShowForm() writes the form's text into the box and ReadControls() takes it
 * back as typed, without converting or checking it.
 */
#include "editors/gui/frm_x_autorepfreq.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "datamodel/gui/entry_selection.h"
#include "datamodel/gui/form_language.h"
#include "datamodel/gui/text_entry.h"

namespace vq {
namespace {

constexpr int kOffsetChars = 8;

}  // namespace

Frm_X_AutoRepFreq::Frm_X_AutoRepFreq(QWidget* parent, ModalRunner runModal)
    : RecordEditor(std::make_unique<RepeaterOffsetForm>(), parent, std::move(runModal)) {
    setObjectName("Frm_X_AutoRepFreq");
    // The label keeps its place; only its text follows the language.
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(12, 16, 136, 20);
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setGeometry(160, 14, 150, 24);
    Text1->setMaxLength(kOffsetChars);
    BindTextRule(Text1, kDecimalBox);
    // Without the filter, eventFilter() would not see the box gain the focus.
    Text1->installEventFilter(this);

    Command_Prev->setGeometry(12, 60, 90, 28);
    Command_Next->setGeometry(108, 60, 90, 28);
    CommandOK->setGeometry(214, 60, 90, 28);
    CommandCancel->setGeometry(310, 60, 90, 28);
    setFixedSize(412, 100);
    PutButtonsLast(Text1);
    // Called here and not in the base constructor, where virtual calls would not yet reach this
    // class's overrides; the box and label must exist by then.
    Form_Load();
    Text1->setFocus();
}

void Frm_X_AutoRepFreq::ShowCaptions() {
    setWindowTitle(QString::fromStdString(Offset().Caption()));
    Label1->setText(LangText(21801));
}

bool Frm_X_AutoRepFreq::eventFilter(QObject* watched, QEvent* event) {
    // The event still goes on to the base class after the text is selected.
    if (watched == Text1 && event->type() == QEvent::FocusIn) SelectWholeText(Text1, event);
    return RecordEditor::eventFilter(watched, event);
}

void Frm_X_AutoRepFreq::ShowForm() {
    const QString text = QString::fromStdString(Offset().Text1);
    ShowStoredText(Text1, text, kOffsetChars);  // a stored offset shows whole
}

void Frm_X_AutoRepFreq::ReadControls() { Offset().Text1 = Text1->text().toStdString(); }

}  // namespace vq
