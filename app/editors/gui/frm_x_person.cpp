/*
 * Shows a number and a name in two boxes over a RadioIdForm that holds the values. Typing reaches
 * the form at once through textChanged, and ShowForm carries the form's state back into the boxes.
 * Focus moves pass through eventFilter, which lets the form react before the window is redrawn.
 * The controls are built before Form_Load because the Show methods dereference them.
 */
#include "editors/gui/frm_x_person.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "datamodel/gui/entry_selection.h"
#include "datamodel/gui/form_language.h"
#include "datamodel/gui/text_entry.h"
#include "editors/gui/editor_controls.h"

namespace vq {
namespace {

using F = RadioIdForm;

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

Frm_X_Person::Frm_X_Person(QWidget* parent, ModalRunner runModal)
    : RecordEditor(std::make_unique<RadioIdForm>(), parent, std::move(runModal)) {
    setObjectName("Frm_X_Person");
    // Box i sits at y = 14 + 34 * i, so 14 and 48; the hidden choice is placed on the following
    // row, at 82.
    for (int i = 0; i < 2; ++i) {
        Label1[static_cast<size_t>(i)] = NewLabel(this, QStringLiteral("Label1_%1").arg(i));
        QLineEdit* box = NewTextBox(this, QStringLiteral("Text1_%1").arg(i), 140, 14 + 34 * i, 190,
                                    i == F::kNumberBox ? F::kNumberChars : F::kNameBytes);
        Text1[static_cast<size_t>(i)] = box;
        connect(box, &QLineEdit::textChanged, this,
                [this, i](const QString& text) { RadioId().Text1_Change(i, text.toStdString()); });
        box->installEventFilter(this);
    }
    BindTextRule(Text1[F::kNumberBox], kDigitsBox);
    BindTextRule(Text1[F::kNameBox], TextRule{.maxBytes = F::kNameBytes});
    Label2 = NewLabel(this, "Label2");
    Combo1 = NewChoice(this, "Combo1", 140, 82, 190);
    Label2->hide();
    Combo1->hide();

    const int bottom = PlaceFrameButtons(*this, 10, 90);
    setFixedSize(480, bottom + 12);
    PutButtonsLast(Text1[F::kNameBox]);
    Form_Load();
    Text1[F::kNumberBox]->setFocus();
}

// The redraw comes before the selection because setText drops a selection made earlier. The number
// box is handed to the form on leaving, not on entry.
bool Frm_X_Person::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::FocusIn) {
        if (box == Text1[F::kNameBox]) {
            RadioId().Text1_GotFocus(F::kNameBox);
            ShowForm();
        }
        SelectWholeText(box, event);
    } else if (box == Text1[F::kNumberBox] && event->type() == QEvent::FocusOut && IsLeavingBox(event)) {
        RadioId().Text1_LostFocus(F::kNumberBox);
        ShowForm();
    }
    return RecordEditor::eventFilter(watched, event);
}

void Frm_X_Person::ShowCaptions() {
    setWindowTitle(Q(RadioId().Caption()));
    for (int i = 0; i < 2; ++i) {
        Label1[static_cast<size_t>(i)]->setText(LangText(20110 + i));
        PlaceLabelBeside(Label1[static_cast<size_t>(i)], Text1[static_cast<size_t>(i)]);
    }
    Label2->setText(LangText(20101));
    PlaceLabelBeside(Label2, Combo1);
}

// The name is written only when it differs, since setText moves the cursor to the end and a
// changed text comes back through Text1_Change.
void Frm_X_Person::ShowForm() {
    const RadioIdForm& f = RadioId();
    for (size_t i = 0; i < 2; ++i)
        if (i == F::kNumberBox)
            ShowStoredText(Text1[i], Q(f.Text1[i]), F::kNumberChars);  // a stored number shows whole
        else if (Text1[i]->text() != Q(f.Text1[i]))
            Text1[i]->setText(Q(f.Text1[i]));
    // The entry count alone decides on a refill. The index is set on each call, as clear drops it.
    if (Combo1->count() != static_cast<int>(f.Combo1.items.size())) {
        Combo1->clear();
        for (const std::string& t : f.Combo1.items) Combo1->addItem(Q(t));
    }
    Combo1->setCurrentIndex(f.Combo1.index);
}

void Frm_X_Person::FocusBox(int box) {
    if (box >= 0 && box < 2) Text1[static_cast<size_t>(box)]->setFocus();
}

}  // namespace vq
