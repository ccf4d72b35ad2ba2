/*
 * Shows an address book entry's number and name in two text boxes over an AddressBookForm. Each
 * change of a box goes straight into the form, so there is no separate step that reads the
 * controls. Leaving the number box also lets the form process the number, after which ShowForm()
 * brings the boxes back in line with it.
 */
#include "editors/gui/frm_x_cb.h"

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

using F = AddressBookForm;

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

Frm_X_CB::Frm_X_CB(QWidget* parent, ModalRunner runModal)
    : RecordEditor(std::make_unique<AddressBookForm>(), parent, std::move(runModal)) {
    setObjectName("Frm_X_CB");
    for (int i = 0; i < 2; ++i) {
        Label1[static_cast<size_t>(i)] = NewLabel(this, QStringLiteral("Label1_%1").arg(i));
        QLineEdit* box = NewTextBox(this, QStringLiteral("Text1_%1").arg(i), 140, 14 + 34 * i, 190,
                                    i == F::kNumberBox ? F::kNumberChars : F::kNameChars);
        Text1[static_cast<size_t>(i)] = box;
        // Also fires when ShowForm() sets a text, which then only writes the form's own text back
        // to it.
        connect(box, &QLineEdit::textChanged, this,
                [this, i](const QString& text) { Entry().Text1[static_cast<size_t>(i)] = text.toStdString(); });
        box->installEventFilter(this);
    }
    // The name has no byte limit: its characters are limited.
    BindTextRule(Text1[F::kNumberBox], kDigitsBox);
    BindTextRule(Text1[F::kNameBox], TextRule{});

    // With the row at y = 90 and buttons 28 high, the bottom is 118 and the window 130 high.
    const int bottom = PlaceFrameButtons(*this, 10, 90);
    setFixedSize(480, bottom + 12);
    PutButtonsLast(Text1[F::kNameBox]);
    Form_Load();
    Text1[F::kNumberBox]->setFocus();
}

bool Frm_X_CB::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::FocusIn) {
        SelectWholeText(box, event);
    } else if (box == Text1[F::kNumberBox] && event->type() == QEvent::FocusOut && IsLeavingBox(event)) {
        // The form may alter the number here, so the boxes are refreshed right after. A switch to
        // a message box or popup does not count as leaving.
        Entry().Text1_LostFocus(F::kNumberBox);
        ShowForm();
    }
    return RecordEditor::eventFilter(watched, event);
}

void Frm_X_CB::ShowCaptions() {
    setWindowTitle(Q(Entry().Caption()));
    for (int i = 0; i < 2; ++i) {
        Label1[static_cast<size_t>(i)]->setText(LangText(20410 + i));
        // Placed after the text is set, because the label's width depends on the language.
        PlaceLabelBeside(Label1[static_cast<size_t>(i)], Text1[static_cast<size_t>(i)]);
    }
}

// The name is set only when it differs, since setText() moves the cursor to the end.
void Frm_X_CB::ShowForm() {
    const AddressBookForm& f = Entry();
    for (size_t i = 0; i < 2; ++i)
        if (i == F::kNumberBox)
            ShowStoredText(Text1[i], Q(f.Text1[i]), F::kNumberChars);  // a stored number shows whole
        else if (Text1[i]->text() != Q(f.Text1[i]))
            Text1[i]->setText(Q(f.Text1[i]));
}

void Frm_X_CB::FocusBox(int box) {
    // Any other box number is ignored and the focus stays where it is.
    if (box >= 0 && box < 2) Text1[static_cast<size_t>(box)]->setFocus();
}

}  // namespace vq
