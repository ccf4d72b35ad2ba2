/*
 * Edits or views one message in a multi-line box over a MessageForm built for the given list type.
 * Typed text is converted to stored line breaks and offered to the form, then written back if the
 * form changed it. showing_ marks the moments when the window itself sets the text, so that this
 * does not count as typing. View-only messages get Close in place of OK and Cancel.
 */
#include "editors/gui/frm_x_sms.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include "datamodel/gui/form_language.h"
#include "datamodel/gui/list_helpers.h"
#include "datamodel/gui/text_entry.h"

namespace vq {
namespace {

// The box breaks lines with LF; the record keeps CR LF.
std::string Stored(const QString& shown) {
    // All breaks are first reduced to LF and then widened once. Widening directly would turn an
    // existing CR LF into CR CR LF.
    QString t = shown;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t.toStdString();
}

QString Shown(const std::string& stored) {
    QString t = QString::fromStdString(stored);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

constexpr double kLabelGapTwips = 100;

}  // namespace

Frm_X_SMS::Frm_X_SMS(int listType, QWidget* parent, ModalRunner runModal)
    : RecordEditor(std::make_unique<MessageForm>(listType), parent, std::move(runModal)) {
    setObjectName("Frm_X_SMS");
    // BuildControls already asks the form for ViewOnly, so MessageForm must have settled it in its
    // constructor, before Form_Load runs.
    BuildControls();
    Form_Load();
    Text1->setFocus();
}

void Frm_X_SMS::BuildControls() {
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    Combo1->setGeometry(110, 12, 150, 24);
    connect(Combo1, &QComboBox::activated, this, [this](int entry) { Message().Combo1Index = entry; });

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName("Text1");
    Text1->setGeometry(110, 46, 380, 150);
    Text1->setTabChangesFocus(true);
    // Characters a save cannot store stay out of preset messages (received
    // and sent ones show as they are); the byte limit counts the line breaks
    // as stored, so the form applies it.
    if (!Message().ViewOnly) BindTextRule(Text1, TextRule{.lineBreaks = true});
    connect(Text1, &QPlainTextEdit::textChanged, this, &Frm_X_SMS::Text1_Change);

    CommandClose = new QPushButton(this);
    CommandClose->setObjectName("CommandClose");
    // Push buttons in a dialog are auto-default unless told otherwise, which would let Enter
    // trigger Close.
    CommandClose->setAutoDefault(false);
    connect(CommandClose, &QPushButton::clicked, this, &QDialog::reject);

    const int buttonsY = 210;
    Command_Prev->setGeometry(40, buttonsY, 100, 28);
    Command_Next->setGeometry(150, buttonsY, 100, 28);
    CommandOK->setGeometry(280, buttonsY, 100, 28);
    CommandCancel->setGeometry(390, buttonsY, 100, 28);
    // Close shares its place with Cancel; ShowForm keeps just one of the two visible.
    CommandClose->setGeometry(390, buttonsY, 100, 28);
    setFixedSize(510, buttonsY + 42);
    setTabOrder(Combo1, Text1);
    PutButtonsLast(Text1);
    setTabOrder(CommandCancel, CommandClose);
}

void Frm_X_SMS::Text1_Change() {
    if (showing_) return;
    MessageForm& f = Message();
    const std::string typed = Stored(Text1->toPlainText());
    f.Text1_Change(typed);
    // Text the form took unchanged is not rewritten, so the cursor stays where the user is typing.
    if (f.Text1 == typed) return;
    // setPlainText emits textChanged before it returns, so the flag has to be up first. It also
    // puts the cursor at the start, hence the move to the end.
    showing_ = true;
    Text1->setPlainText(Shown(f.Text1));
    Text1->moveCursor(QTextCursor::End);
    showing_ = false;
}

void Frm_X_SMS::ShowCaptions() {
    setWindowTitle(QString::fromStdString(Message().Caption()));
    Label1->setText(LangText(20911));
    Label2->setText(LangText(20920));
    SetCloseCaption(this);
    for (auto [label, box] : {std::pair<QLabel*, QWidget*>{Label1, Text1}, {Label2, Combo1}}) {
        label->adjustSize();
        label->move(label->x(), box->y() + 4);
    }
    PlaceLabelLeftOfText(Label1, Text1, kLabelGapTwips);
    PlaceLabelLeftOfCombo(Label2, Combo1, kLabelGapTwips);
}

void Frm_X_SMS::ShowForm() {
    const MessageForm& f = Message();
    showing_ = true;
    Combo1->clear();
    for (const std::string& t : f.Combo1) Combo1->addItem(QString::fromStdString(t));
    Combo1->setCurrentIndex(f.Combo1Index);
    // Both sides are compared with CR LF breaks; otherwise a multi-line message would differ on
    // each redraw.
    if (Stored(Text1->toPlainText()) != f.Text1) Text1->setPlainText(Shown(f.Text1));
    showing_ = false;
    Label2->setVisible(f.StatusVisible);
    Combo1->setVisible(f.StatusVisible);
    Text1->setReadOnly(f.ViewOnly);
    Combo1->setEnabled(!f.ViewOnly);
    CommandOK->setVisible(!f.ViewOnly);
    CommandCancel->setVisible(!f.ViewOnly);
    CommandClose->setVisible(f.ViewOnly);
}

void Frm_X_SMS::ReadControls() {
    // A viewed message is not sent back, because Stored would turn a lone CR in it into CR LF.
    if (!Message().ViewOnly) Message().Text1_Change(Stored(Text1->toPlainText()));
}

}  // namespace vq
