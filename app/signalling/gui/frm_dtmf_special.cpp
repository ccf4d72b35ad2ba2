/*
 * Composes a special call from a called code typed here and the separator and own ID that the DTMF
 * editor currently shows. The dialog keeps a reference to the editor and reads its widgets at OK,
 * so the editor must outlive it. The result is put into the editor's code box, whose textChanged
 * handler carries it into the form. Cancel leaves the editor untouched.
 */
#include "signalling/gui/frm_dtmf_special.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "datamodel/gui/entry_selection.h"
#include "datamodel/gui/form_language.h"
#include "datamodel/gui/list_helpers.h"
#include "datamodel/gui/text_entry.h"
#include "datamodel/lang_text.h"
#include "signalling/dtmf_form.h"
#include "signalling/gui/frm_dtmf.h"

namespace vq {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

constexpr double kLabelGapTwips = 100;

}  // namespace

FrmDTMFSpecial::FrmDTMFSpecial(FrmDTMF& editor) : QDialog(&editor), editor_(editor) {
    setObjectName("FrmDTMFSpecial");
    setWindowTitle(LangText(97680));

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Combo1[0] = new QComboBox(this);
    Combo1[0]->setObjectName("Combo1_0");
    Combo1[0]->setGeometry(150, 14, 130, 24);
    Combo1[0]->addItem("ANI");
    Combo1[0]->installEventFilter(this);

    CommandOK = new QPushButton(this);
    CommandOK->setObjectName("CommandOK");
    CommandCancel = new QPushButton(this);
    CommandCancel->setObjectName("CommandCancel");
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName("Frame1");
    Frame1->setGeometry(10, 50, 290, 56);
    // OK and Cancel below the box they confirm.
    CommandOK->setGeometry(60, 118, 100, 28);
    CommandCancel->setGeometry(180, 118, 100, 28);
    Label2 = new QLabel(Frame1);
    Label2->setObjectName("Label2");
    Text1 = new QLineEdit(Frame1);
    Text1->setObjectName("Text1");
    Text1->setGeometry(140, 18, 130, 24);
    Text1->setMaxLength(DtmfForm::kOwnIdLength);
    // Starts as a full three-digit code, so OK has something to compose even if the user types
    // nothing.
    Text1->setText("000");
    BindTextRule(Text1, kDigitsBox);
    Text1->installEventFilter(this);
    setFixedSize(310, 158);

    // Form_Load
    for (auto [label, key, box] : {std::tuple{Label1, 60064, static_cast<QWidget*>(Combo1[0])},
                                   std::tuple{Label2, 60076, static_cast<QWidget*>(Text1)}}) {
        label->setText(Q(GetLangText(key, "OPTION")));
        label->adjustSize();
        // Sets only the height, 4 pixels below the top of the box; PlaceLabelLeftOfText then
        // settles the horizontal place from the width adjustSize gave.
        label->move(0, box->y() + 4);
        PlaceLabelLeftOfText(label, box, kLabelGapTwips);
    }
    Combo1[0]->setCurrentIndex(0);
    Frame1->setVisible(true);
    SetOkCancelCaptions(this);

    for (QPushButton* b : {CommandOK, CommandCancel}) b->setAutoDefault(false);
    connect(CommandOK, &QPushButton::clicked, this, &FrmDTMFSpecial::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &FrmDTMFSpecial::CommandCancel_Click);
    // The buttons were created before Text1, so the default tab order would visit them first. This
    // puts the code before OK and Cancel.
    setTabOrder(Combo1[0], Text1);
    setTabOrder(Text1, CommandOK);
    setTabOrder(CommandOK, CommandCancel);
}

// Enter in the list moves the focus on, entering the code box selects its text, and leaving it
// runs the text through CompleteId.
bool FrmDTMFSpecial::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Combo1[0] && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    } else if (watched == Text1 && event->type() == QEvent::FocusIn) {
        SelectWholeText(Text1, event);
    } else if (watched == Text1 && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Switching to another window or opening a popup is not leaving the box, so a half-typed
        // code stays as it is.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            Text1->setText(Q(CompleteId(S(Text1->text()))));
    }
    return QDialog::eventFilter(watched, event);
}

void FrmDTMFSpecial::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Accepted without action, so Enter presses no button from here.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FrmDTMFSpecial::CommandOK_Click() {
    const int target = editor_.CurDTMFEditID();
    // With an index below 0 or past kPttIdEnd no box takes the code; the dialog then closes
    // without writing.
    if (target >= 0 && target <= DtmfForm::kPttIdEnd) {
        const std::string code = ComposeSpecialCall(
            S(Text1->text()), S(editor_.Combo1[DtmfForm::kSeparator]->currentText()), S(editor_.Text3->text()));
        editor_.Text2[static_cast<size_t>(target)]->setText(Q(code));
    }
    accept();
}

void FrmDTMFSpecial::CommandCancel_Click() { reject(); }

}  // namespace vq
