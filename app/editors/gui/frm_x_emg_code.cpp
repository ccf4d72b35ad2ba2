/*
 * Shows an EncryptionCodeForm's two keys in two hex boxes and hands typed text back to the form.
 * Entering or leaving a box runs the matching form event, after which ShowForm repaints from the
 * form. The enhanced key box alternates between a display text and an entry being typed, and
 * EnhancedTyping tells which one it holds; both the focus handling and ReadControls depend on that
 * flag.
 */
#include "editors/gui/frm_x_emg_code.h"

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

// A twip is 1/1440 inch, so 100 twips come to about 6.7 pixels at 96 dpi.
constexpr double kLabelGapTwips = 100;

}  // namespace

Frm_X_EMG_Code::Frm_X_EMG_Code(QWidget* parent, ModalRunner runModal)
    : RecordEditor(std::make_unique<EncryptionCodeForm>(), parent, std::move(runModal)) {
    setObjectName("Frm_X_EMG_Code");
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[static_cast<size_t>(i)] = label;
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        box->setGeometry(160, 14 + 36 * i, 150, 24);
        BindTextRule(box, kHexBox);
        box->installEventFilter(this);
        Text1[static_cast<size_t>(i)] = box;
    }
    // These are the limits for typing. ShowForm later sets the second box's limit from
    // EnhancedMaxLength, so 30 holds only until the first repaint.
    Text1[0]->setMaxLength(4);
    Text1[1]->setMaxLength(30);

    Command_Prev->setGeometry(12, 96, 90, 28);
    Command_Next->setGeometry(108, 96, 90, 28);
    CommandOK->setGeometry(214, 96, 90, 28);
    CommandCancel->setGeometry(310, 96, 90, 28);
    setFixedSize(412, 136);
    setTabOrder(Text1[0], Text1[1]);
    PutButtonsLast(Text1[1]);
    Form_Load();
    Text1[0]->setFocus();
}

void Frm_X_EMG_Code::ShowCaptions() {
    setWindowTitle(QString::fromStdString(Code().Caption()));
    for (int i = 0; i < 2; ++i) {
        QLabel* label = Label1[static_cast<size_t>(i)];
        const QLineEdit* box = Text1[static_cast<size_t>(i)];
        label->setText(LangText(21610 + i));
        label->adjustSize();
        // Centres the label on its box: a label 16 high beside a box 24 high starts 4 pixels below
        // the box's top. adjustSize must come first, since the height depends on the new text.
        label->move(label->x(), box->y() + (box->height() - label->height()) / 2);
        PlaceLabelLeftOfText(label, box, kLabelGapTwips);
    }
}

bool Frm_X_EMG_Code::eventFilter(QObject* watched, QEvent* event) {
    EncryptionCodeForm& f = Code();
    if (watched == Text1[0]) {
        if (event->type() == QEvent::FocusIn) SelectWholeText(Text1[0], event);
        if (IsBoxLeft(event)) {
            f.Text1_0_LostFocus(Text1[0]->text().toStdString());
            ShowForm();
        }
    } else if (watched == Text1[1]) {
        // A new key is typed in an empty box; the stored one is not shown
        // for editing.
        if (event->type() == QEvent::FocusIn && !f.EnhancedTyping) {
            f.Text1_1_GotFocus();
            ShowForm();
        }
        if (IsBoxLeft(event)) {
            f.Text1_1_LostFocus(Text1[1]->text().toStdString());
            ShowForm();
        }
    }
    return RecordEditor::eventFilter(watched, event);
}

void Frm_X_EMG_Code::ShowForm() {
    const EncryptionCodeForm& f = Code();
    const QString normal = QString::fromStdString(f.Text1[0]);
    ShowStoredText(Text1[0], normal, 4);  // a stored key beyond FFFF shows whole
    // The length limit shrinks only once the display form is gone.
    const QString enhanced = QString::fromStdString(f.Text1[1]);
    // QLineEdit cuts its text to the limit both in setText and in setMaxLength. The limit is
    // therefore raised before the new text goes in and lowered after the old one is out: going
    // from 30 to 40 happens here, going from 40 to 30 in the last line.
    if (f.EnhancedMaxLength() > Text1[1]->maxLength()) Text1[1]->setMaxLength(f.EnhancedMaxLength());
    if (Text1[1]->text() != enhanced) Text1[1]->setText(enhanced);
    Text1[1]->setMaxLength(f.EnhancedMaxLength());
}

void Frm_X_EMG_Code::ReadControls() {
    EncryptionCodeForm& f = Code();
    f.Text1[0] = Text1[0]->text().toStdString();
    // Outside typing, the box holds the form's display text rather than an entry, so the form's
    // own text is left alone.
    if (f.EnhancedTyping) f.Text1[1] = Text1[1]->text().toStdString();
}

}  // namespace vq
