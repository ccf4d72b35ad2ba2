/*
 * Shows the special-call dialog of the five-tone editor over form_, a SpecialCallForm bound to
 * that editor. The constructor builds the widgets and connects them, then runs Form_Load and fills
 * the lists and captions from what it has set up. List choices and typed text go into the form as
 * they happen; ShowForm brings back the list positions and the frames to show, but does not write
 * the text boxes. OK asks the form to store the call and closes the dialog only if it agrees.
 */
#include "signalling/gui/frm_special.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QValidator>

#include "datamodel/gui/entry_selection.h"
#include "datamodel/gui/list_helpers.h"
#include "datamodel/lang_text.h"

namespace vq {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Option(int key) { return Q(GetLangText(key, "OPTION")); }

constexpr double kLabelGapTwips = 100;

using CharRule = char (*)(char32_t);

// What typed or pasted text leaves in a box: its characters through the
// box's rule.
class CharRuleValidator : public QValidator {
public:
    // The rule returns the character to keep, possibly a changed one, or 0 to drop it.
    CharRuleValidator(QObject* parent, CharRule rule) : QValidator(parent), rule_(rule) {}
    // Rewrites the input instead of refusing it, and so can always answer Acceptable. The cursor
    // stays behind the same kept characters: if the rule drops the x of "1x2" with the cursor at
    // 3, the text becomes "12" and the cursor 2.
    State validate(QString& input, int& pos) const override {
        QString kept;
        int keptPos = 0;
        for (int i = 0; i < input.size(); ++i) {
            const char c = rule_(input[i].unicode());
            if (c) kept.append(QChar(c));
            if (i < pos && c) ++keptPos;
        }
        if (kept != input) {
            input = kept;
            pos = keptPos;
        }
        return Acceptable;
    }

private:
    CharRule rule_;
};

// Centres the label on the control's height: a label 16 high beside a box at y 22, 24 high, goes
// to 22 + (24 - 16) / 2 = 26. Both must have the same parent, as the positions are relative to it.
void PlaceLabel(QLabel* label, const QWidget* control) {
    label->adjustSize();
    label->move(label->x(), control->y() + (control->height() - label->height()) / 2);
    PlaceLabelLeftOfText(label, control, kLabelGapTwips);
}

}  // namespace

FrmSpecial::FrmSpecial(QWidget* parent, FiveToneForm& editor) : QDialog(parent), form_(editor) {
    setObjectName("FrmSpecial");
    auto label = [](QWidget* p, const QString& name) {
        auto* l = new QLabel(p);
        l->setObjectName(name);
        return l;
    };
    auto box = [this](QWidget* p, const QString& name, int maxLength, CharRule rule, int x, int y) {
        auto* e = new QLineEdit(p);
        e->setObjectName(name);
        e->setMaxLength(maxLength);
        // The validator is a child of its box and is deleted with it.
        e->setValidator(new CharRuleValidator(e, rule));
        e->setGeometry(x, y, 160, 24);
        e->installEventFilter(this);
        return e;
    };

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName("Frame1");
    Frame1->setGeometry(8, 4, 344, 170);
    for (int i = 0; i < 2; ++i) {
        Label1[static_cast<size_t>(i)] = label(Frame1, QStringLiteral("Label1_%1").arg(i));
        auto* c = new QComboBox(Frame1);
        c->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        c->setGeometry(170, 16 + i * 30, 160, 24);
        c->setMaxVisibleItems(16);
        Combo1[static_cast<size_t>(i)] = c;
    }
    // The entries count from 0, so an entry's position is also the number it shows and can be
    // stored as it is.
    for (int n = 0; n < kFiveToneCodeCount; ++n) Combo1[0]->addItem(QString::number(n));
    connect(Combo1[0], &QComboBox::activated, this, [this](int i) { form_.Combo1_0 = i; });
    // The call type decides which of the two inner frames is visible, so the form is shown again
    // after the choice.
    connect(Combo1[1], &QComboBox::activated, this, [this](int i) {
        form_.ChooseCallType(i);
        ShowForm();
    });

    Frame2 = new QGroupBox(Frame1);
    Frame2->setObjectName("Frame2");
    Frame2->setGeometry(8, 76, 328, 88);
    Label2[0] = label(Frame2, "Label2_0");
    Text1[0] = box(Frame2, "Text1_0", SpecialCallForm::kCalledIdLength, &SpecialCallForm::CalledIdChar, 160, 22);
    Label3 = label(Frame2, "Label3");
    Text2 = box(Frame2, "Text2", SpecialCallForm::kDataTextLength, &SpecialCallForm::DataTextChar, 160, 54);

    Frame4 = new QGroupBox(Frame1);
    Frame4->setObjectName("Frame4");
    // Frame4 lies exactly over Frame2; the form's two visibility flags decide which of them is
    // seen.
    Frame4->setGeometry(Frame2->geometry());
    Label2[1] = label(Frame4, "Label2_1");
    Text1[1] = box(Frame4, "Text1_1", SpecialCallForm::kCalledIdLength, &SpecialCallForm::CalledIdChar, 160, 22);
    Label5 = label(Frame4, "Label5");
    Combo3 = new QComboBox(Frame4);
    Combo3->setObjectName("Combo3");
    Combo3->setGeometry(160, 54, 160, 24);
    connect(Combo3, &QComboBox::activated, this, [this](int i) { form_.Combo3 = i; });

    for (int i = 0; i < 2; ++i)
        connect(Text1[static_cast<size_t>(i)], &QLineEdit::textChanged, this,
                [this, i](const QString& t) { form_.Text1[static_cast<size_t>(i)] = t.toStdString(); });
    connect(Text2, &QLineEdit::textChanged, this, [this](const QString& t) { form_.Text2 = t.toStdString(); });

    CommandOK = new QPushButton(this);
    CommandOK->setObjectName("CommandOK");
    CommandOK->setGeometry(130, 184, 100, 28);
    CommandCancel = new QPushButton(this);
    CommandCancel->setObjectName("CommandCancel");
    CommandCancel->setGeometry(244, 184, 100, 28);
    for (QPushButton* b : {CommandOK, CommandCancel}) b->setAutoDefault(false);
    connect(CommandOK, &QPushButton::clicked, this, &FrmSpecial::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &FrmSpecial::CommandCancel_Click);
    setFixedSize(360, 222);

    // Has to run before the lines below, which read the call types, separators, label key and
    // visibility from the form.
    form_.Form_Load();
    setWindowTitle(Option(60062));
    Label1[1]->setText(Option(60064));
    for (const std::string& t : form_.CallTypes) Combo1[1]->addItem(Q(t));
    Frame2->setTitle(Q(form_.CallTypes[0]));
    CommandOK->setText(Option(60024));
    CommandCancel->setText(Option(60025));
    Label2[0]->setText(Option(60076));
    Label2[1]->setText(Option(60076));
    Label5->setText(Option(60313));
    Label3->setText(Option(60077));
    Label1[0]->setText(Option(form_.ListLabelKey));
    Combo1[0]->setVisible(form_.ListNumberVisible);
    for (const std::string& t : form_.Separators) Combo3->addItem(Q(t));
    PlaceLabel(Label1[0], Combo1[0]);
    PlaceLabel(Label1[1], Combo1[1]);
    PlaceLabel(Label2[0], Text1[0]);
    PlaceLabel(Label2[1], Text1[1]);
    PlaceLabel(Label3, Text2);
    PlaceLabel(Label5, Combo3);
    ShowForm();
}

// The child widgets are deleted by the base class, after form_ is already gone. A late signal
// would run a handler that writes into the destroyed form, so the connections are cut while it
// still exists.
FrmSpecial::~FrmSpecial() {
    // Closing hides the boxes, which may still report a change.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

// The blockers keep the lists quiet while their positions are set from the form.
void FrmSpecial::ShowForm() {
    const QSignalBlocker h0(Combo1[0]);
    const QSignalBlocker h1(Combo1[1]);
    const QSignalBlocker h3(Combo3);
    Combo1[0]->setCurrentIndex(form_.Combo1_0);
    Combo1[1]->setCurrentIndex(form_.Combo1_1);
    Combo3->setCurrentIndex(form_.Combo3);
    Frame2->setVisible(form_.Frame2Visible);
    Frame4->setVisible(form_.Frame4Visible);
    Frame4->setTitle(Q(form_.Frame4Caption));
}

// Serves the line edits only; other watched objects go straight to the base class.
bool FrmSpecial::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) return QDialog::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::FocusIn: SelectWholeText(box, event); break;
        case QEvent::FocusOut: {
            // Text2 has no check on leaving; its characters are already filtered by the validator
            // as they are typed.
            if (box == Text2) break;
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) break;
            // OK checks the box itself; Cancel writes nothing.
            QWidget* next = QApplication::focusWidget();
            // The focus has already moved when FocusOut arrives, so focusWidget() names the new
            // holder. A box that is no longer visible lost the focus because its frame was hidden,
            // not because the user finished it.
            if (next == CommandOK || next == CommandCancel || !box->isVisible()) break;
            form_.Text1_LostFocus(box == Text1[0] ? 0 : 1);
            break;
        }
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            // The clipboard keys do nothing; Enter moves on as Tab does.
            if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste) ||
                key->matches(QKeySequence::Cut))
                return true;
            // Returning true consumes the key, so it reaches neither the box nor the dialog's own
            // key handling.
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                focusNextChild();
                return true;
            }
            break;
        }
        default: break;
    }
    return QDialog::eventFilter(watched, event);
}

// Enter that arrives from any other control is swallowed, so it cannot press a button.
void FrmSpecial::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FrmSpecial::CommandOK_Click() {
    // When the form refuses the call, the dialog stays open with the entries as they are.
    if (form_.CommandOK()) accept();
}

void FrmSpecial::CommandCancel_Click() { reject(); }

}  // namespace vq
