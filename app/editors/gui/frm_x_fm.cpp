/*
 * Edits one FM channel through a frequency box and a combo, with FmChannelForm holding the values.
 * Leaving the frequency box passes its text to the form and repaints, so the user sees what the
 * form made of it; a combo choice goes to the form without a repaint. ReadControls copies text
 * that has not yet been through the leave event.
 */
#include "editors/gui/frm_x_fm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "datamodel/gui/entry_selection.h"
#include "datamodel/gui/form_language.h"
#include "datamodel/gui/list_helpers.h"
#include "datamodel/gui/text_entry.h"
#include "editors/gui/leave_event.h"

namespace vq {
namespace {

constexpr double kLabelGapTwips = 100;
// Serves both as the typing limit and as the normal length given to ShowStoredText, so the two
// have to stay equal.
constexpr int kFrequencyChars = 6;

}  // namespace

Frm_X_FM::Frm_X_FM(QWidget* parent, ModalRunner runModal)
    : RecordEditor(std::make_unique<FmChannelForm>(), parent, std::move(runModal)) {
    setObjectName("Frm_X_FM");
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setGeometry(150, 14, 120, 24);
    Text1->setMaxLength(kFrequencyChars);
    BindTextRule(Text1, kDecimalBox);
    Text1->installEventFilter(this);
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    Combo1->setGeometry(150, 50, 120, 24);
    connect(Combo1, &QComboBox::activated, this, [this](int entry) { Fm().Combo1_Click(entry); });

    Command_Prev->setGeometry(12, 96, 90, 28);
    Command_Next->setGeometry(108, 96, 90, 28);
    CommandOK->setGeometry(214, 96, 90, 28);
    CommandCancel->setGeometry(310, 96, 90, 28);
    setFixedSize(412, 136);
    setTabOrder(Text1, Combo1);
    PutButtonsLast(Combo1);
    // Form_Load comes after the controls are built and placed, and the focus is set last so that
    // editing starts in the frequency box.
    Form_Load();
    Text1->setFocus();
}

void Frm_X_FM::ShowCaptions() {
    setWindowTitle(QString::fromStdString(Fm().Caption()));
    Label1->setText(LangText(21310));
    Label2->setText(LangText(21320));
    for (auto [label, box] : {std::pair<QLabel*, QWidget*>{Label1, Text1}, {Label2, Combo1}}) {
        // The height used for centring is valid only after adjustSize has fitted the label to its
        // new caption.
        label->adjustSize();
        label->move(label->x(), box->y() + (box->height() - label->height()) / 2);
    }
    PlaceLabelLeftOfText(Label1, Text1, kLabelGapTwips);
    PlaceLabelLeftOfCombo(Label2, Combo1, kLabelGapTwips);
}

bool Frm_X_FM::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1) {
        if (event->type() == QEvent::FocusIn) SelectWholeText(Text1, event);
        if (IsBoxLeft(event)) {
            Fm().Text1_LostFocus(Text1->text().toStdString());
            ShowForm();
        }
    }
    return RecordEditor::eventFilter(watched, event);
}

void Frm_X_FM::ShowForm() {
    const FmChannelForm& f = Fm();
    // The combo starts empty, so the first repaint fills it from any non-empty list; later
    // repaints keep the items while the count matches. The index follows the refill because
    // clear() resets it, and setting it does not emit activated, so Combo1_Click is not called.
    if (Combo1->count() != static_cast<int>(f.Combo1.size())) {
        Combo1->clear();
        for (const std::string& t : f.Combo1) Combo1->addItem(QString::fromStdString(t));
    }
    Combo1->setCurrentIndex(f.Combo1Index);
    Combo1->setEnabled(f.Combo1Enabled);
    const QString text = QString::fromStdString(f.Text1);
    ShowStoredText(Text1, text, kFrequencyChars);  // a stored frequency shows whole
}

// A box still being typed in: its text goes to the form, whose store runs the
// leave rule.
void Frm_X_FM::ReadControls() { Fm().Text1 = Text1->text().toStdString(); }

}  // namespace vq
