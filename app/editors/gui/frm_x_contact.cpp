/*
 * Builds the contact window's text boxes, combos and labels, and passes user input between them
 * and the ContactForm that holds the record's state. Each text change goes to Text1_Change at
 * once, while picking a combo entry or leaving the number box runs a form event and then ShowForm,
 * which paints the controls from the form. Captions, visibility, enabled states and combo items
 * are likewise read from the form or the language texts.
 */
#include "editors/gui/frm_x_contact.h"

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

using F = ContactForm;

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr int kLeft = 140;
constexpr int kWidth = 200;
constexpr int kRowHeight = 32;

}  // namespace

Frm_X_Contact::Frm_X_Contact(int listType, QWidget* parent, ModalRunner runModal)
    : RecordEditor(std::make_unique<ContactForm>(listType), parent, std::move(runModal)) {
    setObjectName("Frm_X_Contact");
    // Row n starts at 12 + 32n: row 0 at y 12, row 8 at 268. The buttons go below at row(9) + 8 =
    // 308.
    auto row = [](int n) { return 12 + n * kRowHeight; };
    for (int i = 0; i < F::kBoxCount; ++i) {
        const auto b = static_cast<size_t>(i);
        Label1[b] = NewLabel(this, QStringLiteral("Label1_%1").arg(i));
        Text1[b] = NewTextBox(this, QStringLiteral("Text1_%1").arg(i), kLeft, 0, kWidth, F::kBoxLength[b]);
        // textChanged fires for setText as well as for typing, so text written by ShowForm also
        // comes back through Text1_Change. The index is captured by value because the loop
        // variable is gone when the signal arrives.
        connect(Text1[b], &QLineEdit::textChanged, this,
                [this, i](const QString& text) { Contact().Text1_Change(i, text.toStdString()); });
        Text1[b]->installEventFilter(this);
        // Contact texts are kept as plain ASCII.
        BindTextRule(Text1[b],
                     i == F::kNumberBox ? kDigitsBox : TextRule{.asciiOnly = true, .maxBytes = F::kBoxLength[b]});
    }
    for (int j = 0; j < 2; ++j) {
        Label2[static_cast<size_t>(j)] = NewLabel(this, QStringLiteral("Label2_%1").arg(j));
        QComboBox* box = NewChoice(this, QStringLiteral("Combo1_%1").arg(j), kLeft, 0, kWidth);
        Combo1[static_cast<size_t>(j)] = box;
        // activated is sent only for a user's choice, so the setCurrentIndex in ShowForm cannot
        // run Combo1_Click again.
        connect(box, &QComboBox::activated, this, [this, j](int entry) {
            Contact().Combo1_Click(j, entry);
            ShowForm();
        });
    }
    // Name, call type, number, ring, then the descriptive texts.
    QWidget* order[] = {Text1[F::kNameBox],    Combo1[F::kCallTypeCombo], Text1[F::kNumberBox],
                        Combo1[F::kRingCombo], Text1[F::kCityBox],        Text1[F::kCallSignBox],
                        Text1[F::kStateBox],   Text1[F::kCountryBox],     Text1[F::kRemarksBox]};
    // The boxes were created at y 0; this order alone gives each one its row and its place in the
    // tab chain, so a reordered entry moves both together.
    for (int n = 0; n < 9; ++n) {
        order[n]->move(kLeft, row(n));
        if (n > 0) setTabOrder(order[n - 1], order[n]);
    }
    const int bottom = PlaceFrameButtons(*this, 10, row(9) + 8);
    setFixedSize(480, bottom + 12);
    PutButtonsLast(Text1[F::kRemarksBox]);
    Form_Load();
    Text1[F::kNameBox]->setFocus();
}

bool Frm_X_Contact::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::FocusIn) {
        SelectWholeText(box, event);
    } else if (box == Text1[F::kNumberBox] && event->type() == QEvent::FocusOut && IsLeavingBox(event)) {
        // The form handles the finished number first, and ShowForm then brings the box and the
        // other controls in line with the result. The event still goes on to the base class below.
        Contact().Text1_LostFocus(F::kNumberBox);
        ShowForm();
    }
    return RecordEditor::eventFilter(watched, event);
}

void Frm_X_Contact::ShowCaptions() {
    setWindowTitle(Q(Contact().Caption()));
    for (int i = 0; i < F::kBoxCount; ++i) {
        Label1[static_cast<size_t>(i)]->setText(LangText(20510 + i));
        PlaceLabelBeside(Label1[static_cast<size_t>(i)], Text1[static_cast<size_t>(i)]);
    }
    for (int j = 0; j < 2; ++j) {
        Label2[static_cast<size_t>(j)]->setText(LangText(20520 + j));
        PlaceLabelBeside(Label2[static_cast<size_t>(j)], Combo1[static_cast<size_t>(j)]);
    }
}

void Frm_X_Contact::ShowForm() {
    const ContactForm& f = Contact();
    for (size_t i = 0; i < Text1.size(); ++i) {
        if (i == F::kNumberBox)
            ShowStoredText(Text1[i], Q(f.Text1[i]), F::kBoxLength[i]);  // a stored ID shows whole
        else if (Text1[i]->text() != Q(f.Text1[i]))
            Text1[i]->setText(Q(f.Text1[i]));
        Text1[i]->setVisible(f.TextVisible[i]);
        Label1[i]->setVisible(f.TextVisible[i]);
    }
    Text1[F::kNumberBox]->setEnabled(f.NumberEnabled);
    for (size_t j = 0; j < 2; ++j) {
        const ChoiceBox& c = f.Combo1[j];
        // Items are rebuilt only when the form's revision differs from the one last shown. clear()
        // drops the current index, so the index has to be set after the refill.
        if (revisions_[j] != c.revision) {
            Combo1[j]->clear();
            for (const std::string& t : c.items) Combo1[j]->addItem(Q(t));
            revisions_[j] = c.revision;
        }
        Combo1[j]->setCurrentIndex(c.index);
        Combo1[j]->setEnabled(c.enabled);
    }
}

void Frm_X_Contact::FocusBox(int box) {
    // An index outside the boxes, such as -1, leaves the focus where it is.
    if (box >= 0 && box < F::kBoxCount) Text1[static_cast<size_t>(box)]->setFocus();
}

}  // namespace vq
