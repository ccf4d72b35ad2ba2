/*
 * Edits a roaming channel through three text boxes and two choices over a RoamChannelForm. A
 * choice reaches the form as soon as the user picks it, while the texts wait in the boxes until
 * ReadControls copies them. ShowForm fills both kinds of control from the form. Form_Load runs
 * last in the constructor but for the focus, when the controls it may fill exist.
 */
#include "editors/gui/frm_x_wanderch.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "datamodel/gui/entry_selection.h"
#include "datamodel/gui/form_language.h"
#include "datamodel/gui/list_helpers.h"
#include "datamodel/gui/text_entry.h"

namespace vq {
namespace {

constexpr double kLabelGapTwips = 100;
constexpr int kRowHeight = 34;
constexpr int kFrequencyChars = 9;

}  // namespace

Frm_X_WanderCH::Frm_X_WanderCH(QWidget* parent, ModalRunner runModal)
    : RecordEditor(std::make_unique<RoamChannelForm>(), parent, std::move(runModal)) {
    setObjectName("Frm_X_WanderCH");
    // Receive, transmit, colour code, time slot, name from top to bottom.
    const int boxRows[3] = {0, 1, 4};
    // boxRows leaves rows 2 and 3 to the choices: the name lands at 14 + 34 * 4 = 150, the choices
    // at 82 and 116.
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[static_cast<size_t>(i)] = label;
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        box->setGeometry(170, 14 + kRowHeight * boxRows[i], 160, 24);
        box->installEventFilter(this);
        Text1[static_cast<size_t>(i)] = box;
    }
    for (int i = 0; i < 2; ++i) {
        Text1[static_cast<size_t>(i)]->setMaxLength(kFrequencyChars);
        BindTextRule(Text1[static_cast<size_t>(i)], kDecimalBox);
    }
    Text1[2]->setMaxLength(RoamChannelForm::kNameBytes);
    // setMaxLength counts characters and this rule counts bytes, so the rule is the tighter limit
    // when a character takes more than one byte.
    BindTextRule(Text1[2], TextRule{.maxBytes = RoamChannelForm::kNameBytes});
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label2_%1").arg(i));
        Label2[static_cast<size_t>(i)] = label;
        auto* combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        combo->setGeometry(170, 14 + kRowHeight * (2 + i), 160, 24);
        // The popup shows up to 17 entries without scrolling; Qt's default is 10.
        combo->setMaxVisibleItems(17);
        Combo1[static_cast<size_t>(i)] = combo;
        connect(combo, &QComboBox::activated, this,
                [this, i](int entry) { Roam().Combo1Index[static_cast<size_t>(i)] = entry; });
    }

    // The buttons start at 14 + 34 * 5 + 10 = 194, below the five rows, which makes the window 234
    // high.
    const int buttonsY = 14 + kRowHeight * 5 + 10;
    Command_Prev->setGeometry(12, buttonsY, 90, 28);
    Command_Next->setGeometry(108, buttonsY, 90, 28);
    CommandOK->setGeometry(214, buttonsY, 90, 28);
    CommandCancel->setGeometry(310, buttonsY, 90, 28);
    setFixedSize(412, buttonsY + 40);
    // The text boxes were created before the choices, so creation order would reach the name too
    // early. This chain follows the rows from top to bottom.
    setTabOrder(Text1[0], Text1[1]);
    setTabOrder(Text1[1], Combo1[0]);
    setTabOrder(Combo1[0], Combo1[1]);
    setTabOrder(Combo1[1], Text1[2]);
    PutButtonsLast(Text1[2]);
    Form_Load();
    Text1[0]->setFocus();
}

void Frm_X_WanderCH::ShowCaptions() {
    setWindowTitle(QString::fromStdString(Roam().Caption()));
    // The label is sized first because its height is needed for centring: 16 high beside a box of
    // 24, it moves down by 4.
    auto align = [](QLabel* label, const QWidget* box) {
        label->adjustSize();
        label->move(label->x(), box->y() + (box->height() - label->height()) / 2);
    };
    // Caption numbers follow the rows, so the name takes 21905 and the two choices between use
    // 21903 and 21904.
    const int textKeys[3] = {21901, 21902, 21905};
    for (size_t i = 0; i < 3; ++i) {
        Label1[i]->setText(LangText(textKeys[i]));
        align(Label1[i], Text1[i]);
        PlaceLabelLeftOfText(Label1[i], Text1[i], kLabelGapTwips);
    }
    for (size_t i = 0; i < 2; ++i) {
        Label2[i]->setText(LangText(21903 + static_cast<int>(i)));
        align(Label2[i], Combo1[i]);
        PlaceLabelLeftOfCombo(Label2[i], Combo1[i], kLabelGapTwips);
    }
}

bool Frm_X_WanderCH::eventFilter(QObject* watched, QEvent* event) {
    // This covers all three text boxes; the cast gives null for anything else, which is then left
    // alone.
    if (event->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<QLineEdit*>(watched)) SelectWholeText(box, event);
    return RecordEditor::eventFilter(watched, event);
}

void Frm_X_WanderCH::ShowForm() {
    const RoamChannelForm& f = Roam();
    for (size_t i = 0; i < 3; ++i) {
        const QString text = QString::fromStdString(f.Text1[i]);
        if (i < 2)
            ShowStoredText(Text1[i], text, kFrequencyChars);  // a stored frequency shows whole
        else if (Text1[i]->text() != text)
            Text1[i]->setText(text);
    }
    for (size_t i = 0; i < 2; ++i) {
        // Entries are refilled when their number changes, while the index is applied on each call.
        if (Combo1[i]->count() != static_cast<int>(f.Combo1[i].size())) {
            Combo1[i]->clear();
            for (const std::string& t : f.Combo1[i]) Combo1[i]->addItem(QString::fromStdString(t));
        }
        Combo1[i]->setCurrentIndex(f.Combo1Index[i]);
    }
}

// The texts reach the form only here. Calling ShowForm before this would replace a typed name with
// the form's older one.
void Frm_X_WanderCH::ReadControls() {
    for (size_t i = 0; i < 3; ++i) Roam().Text1[i] = Text1[i]->text().toStdString();
}

void Frm_X_WanderCH::FocusBox(int box) {
    if (box >= 0 && box < 3) Text1[static_cast<size_t>(box)]->setFocus();
}

}  // namespace vq
