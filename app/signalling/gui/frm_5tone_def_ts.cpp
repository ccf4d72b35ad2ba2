/*
 * Lets the user edit the tone frequencies of an array that belongs to the caller. The dialog holds
 * that array by reference, so it must outlive the dialog. The constructor fills the boxes from it,
 * and nothing is written back until CommandOK_Click passes the box texts to StoreUserToneBoxes. In
 * between, eventFilter watches the boxes and has an edited one clamped when the focus leaves it.
 */
#include "signalling/gui/frm_5tone_def_ts.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "datamodel/gui/entry_selection.h"
#include "datamodel/gui/form_language.h"
#include "datamodel/gui/text_entry.h"
#include "platform/gui/twips.h"
#include "signalling/five_tone_standards.h"
#include "signalling/five_tone_user_tones.h"

namespace vq {

Frm5ToneDefTS::Frm5ToneDefTS(QWidget* parent, int16_t (&userTones)[kUserToneCount])
    : QDialog(parent), tones_(userTones) {
    setObjectName("Frm5ToneDefTS");
    const int step = TwipsToPixels(360);
    for (int i = 0; i < kUserToneCount; ++i) {
        const size_t k = static_cast<size_t>(i);
        // Two columns of eight, filled downwards: i = 10, labelled A, goes to the right column at
        // x 180, third row, y = 12 + 2 * step.
        const int x = i < 8 ? 10 : 180;
        const int y = 12 + (i % 8) * step;
        auto* label = new QLabel(QString(QChar("0123456789ABCDEF"[i])), this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        label->setGeometry(x, y, 20, 22);
        Label1[k] = label;
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        box->setMaxLength(6);
        box->setGeometry(x + 24, y, 100, 22);
        BindTextRule(box, kDecimalBox);
        box->installEventFilter(this);
        Text1[k] = box;
    }
    const int buttonsY = 12 + 8 * step + 8;
    CommandOK = new QPushButton(this);
    CommandOK->setObjectName("CommandOK");
    CommandOK->setGeometry(60, buttonsY, 100, 28);
    CommandCancel = new QPushButton(this);
    CommandCancel->setObjectName("CommandCancel");
    CommandCancel->setGeometry(180, buttonsY, 100, 28);
    // Together with keyPressEvent this keeps Enter in a box from closing the dialog.
    for (QPushButton* b : {CommandOK, CommandCancel}) b->setAutoDefault(false);
    connect(CommandOK, &QPushButton::clicked, this, &Frm5ToneDefTS::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &Frm5ToneDefTS::CommandCancel_Click);
    SetToneSetCaptions();
    ShowUserFrequencies();
    setFixedSize(320, buttonsY + 40);
}

void Frm5ToneDefTS::SetToneSetCaptions() {
    setWindowTitle(LangText(3103));
    SetOkCancelCaptions(this);
}

// Box i shows user tone i.
void Frm5ToneDefTS::ShowUserFrequencies() {
    // setText also clears a box's modified flag, so after filling, a set flag means the user has
    // edited the box.
    for (int i = 0; i < kUserToneCount; ++i)
        Text1[static_cast<size_t>(i)]->setText(QString::fromStdString(UserToneText(tones_[i])));
}

void Frm5ToneDefTS::Text1_LostFocus(int index) {
    QLineEdit* box = Text1[static_cast<size_t>(index)];
    // A box the user did not edit keeps the value it shows (a stored 0 shows
    // ".0" and stays 0), even when the focus passed through it.
    if (!box->isModified()) return;
    const QString clamped = QString::fromStdString(ClampUserToneBox(box->text().toStdString()));
    // Written only when clamping changed the text. setText clears the modified flag, so a
    // corrected box is left alone until it is edited again.
    if (clamped != box->text()) box->setText(clamped);
}

// Finds the box's index, which the event does not carry, and acts on focus changes. The event
// itself is passed on in each case, so the box still behaves normally.
bool Frm5ToneDefTS::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < kUserToneCount; ++i) {
        QLineEdit* box = Text1[static_cast<size_t>(i)];
        if (watched != box) continue;
        if (event->type() == QEvent::FocusIn && !box->text().isEmpty()) {
            SelectWholeText(box, event);
        } else if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Switching to another window or opening a pop-up is not leaving the box, so a
            // half-typed value is not clamped then.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) Text1_LostFocus(i);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Enter is dropped here; other keys, Escape among them, go on to QDialog.
void Frm5ToneDefTS::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Frm5ToneDefTS::CommandOK_Click() {
    // A box still holding the focus (OK from the keyboard) is clamped first.
    for (int i = 0; i < kUserToneCount; ++i)
        if (focusWidget() == Text1[static_cast<size_t>(i)]) Text1_LostFocus(i);
    // The texts are gathered for all boxes first and stored in one call, with entry i belonging to
    // tone i. accept comes last, so the caller's array is up to date when the dialog returns.
    std::array<std::string, kUserToneCount> boxes;
    for (int i = 0; i < kUserToneCount; ++i)
        boxes[static_cast<size_t>(i)] = Text1[static_cast<size_t>(i)]->text().toStdString();
    StoreUserToneBoxes(boxes, tones_);
    accept();
}

// The edits exist only in the boxes, so closing without storing leaves the array as it was.
void Frm5ToneDefTS::CommandCancel_Click() { reject(); }

}  // namespace vq
