/*
 * Puts an AlarmForm on screen: the form holds the lists, the shown entries and the enabled states,
 * and the widgets mirror it. The constructor creates the controls, sets the captions, loads the
 * form and copies its texts and entries into the widgets before it measures any width. A choice in
 * a list goes to the form by group and item number, and ShowForm then brings the lists and check
 * boxes back in line. The text boxes differ: they are filled once at construction and read back on
 * OK, just before the form's own OK step.
 */
#include "settings/gui/frm_alert.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "datamodel/gui/form_language.h"
#include "datamodel/gui/list_helpers.h"
#include "datamodel/gui/text_entry.h"
#include "datamodel/text_filter.h"
#include "platform/gui/fit_to_screen.h"

namespace vq {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr double kLabelGapTwips = 100;
constexpr int kRow = 30;
constexpr int kComboX = 200;
constexpr int kComboWidth = 150;

// Fills a list again only when its entries changed, so the shown entry and
// the popup stay put while nothing changed.
void Fill(QComboBox* box, const ChoiceList& list) {
    // The counts are compared first, so the loop indexes the list only within its size. Code and
    // text must both match: an entry that keeps its code but gets a new text still causes a
    // refill.
    bool same = box->count() == static_cast<int>(list.size());
    for (int i = 0; same && i < box->count(); ++i)
        same = box->itemData(i).toInt() == list[static_cast<size_t>(i)].code &&
               box->itemText(i) == Q(list[static_cast<size_t>(i)].text);
    if (same) return;
    // After clear() the first addItem selects entry 0, whatever was shown before, so the caller
    // has to set the current entry again, as ShowForm does.
    box->clear();
    for (const OptionChoice& c : list) box->addItem(Q(c.text), c.code);
}

}  // namespace

FrmAlert::FrmAlert(QWidget* parent) : QDialog(parent) {
    setObjectName("FrmAlert");
    BuildControls();
    SetAlertCaptions();
    form_.Form_Load();
    // A stored number longer than the box takes shows whole.
    ShowStoredText(Text1[0], Q(form_.Text1[0]), kAlarmNumberMaxLength);
    for (int k = 1; k < kAlarmTextBoxes; ++k)
        Text1[static_cast<size_t>(k)]->setText(Q(form_.Text1[static_cast<size_t>(k)]));
    // ShowForm has to fill the lists before WidenColumns can measure their entries.
    // FitWindowToScreen comes last because WidenColumns still changes the window's size and moves
    // the buttons.
    ShowForm();
    WidenColumns();
    FitWindowToScreen(this, {CommandOK, CommandCancel});
}

// Channel names and the longer entries of the lists need more than the
// lists' width: both columns of the window widen by what the widest entry
// needs, the right-hand controls and the buttons move with them.
void FrmAlert::WidenColumns() {
    // Starting from the built width means the columns can only grow. If the widest entry needs 190
    // pixels, grow is 40: the lists become 190 wide and the frames 410, the digital frame starts
    // at 430 instead of 390, and the window goes from 770 to 850.
    int need = kComboWidth;
    for (const QComboBox* c : findChildren<QComboBox*>()) need = std::max(need, ChoiceWidthForEntries(c));
    const int grow = need - kComboWidth;
    if (grow <= 0) return;
    for (QComboBox* c : findChildren<QComboBox*>()) c->resize(c->width() + grow, c->height());
    for (QLineEdit* t : Text1) t->resize(t->width() + grow, t->height());
    for (QGroupBox* f : Frame1) f->resize(f->width() + grow, f->height());
    Check2->resize(Check2->width() + grow, Check2->height());
    // Only direct children of the window are moved; controls inside a frame keep their place
    // relative to it and travel with it.
    for (QWidget* w : std::initializer_list<QWidget*>{Frame1[1], Check1, Combo4, Label5})
        w->move(w->x() + grow, w->y());
    for (QWidget* w : {CommandOK, CommandCancel}) w->move(w->x() + 2 * grow, w->y());
    setFixedSize(width() + 2 * grow, height());
}

// Maps a group and item number to its list, so that BuildControls and ShowForm can loop over the
// groups alike. A group other than the three frames gives Combo4, and item is ignored there.
QComboBox* FrmAlert::Combo(int group, int item) const {
    switch (group) {
        case kAnalogGroup: return Combo1[static_cast<size_t>(item)];
        case kDigitalGroup: return Combo2[static_cast<size_t>(item)];
        case kLoneWorkerGroup: return Combo3[static_cast<size_t>(item)];
        default: return Combo4;
    }
}

void FrmAlert::BuildControls() {
    auto frame = [this](int m, int x, int y, int w, int h) {
        auto* f = new QGroupBox(this);
        f->setObjectName(QStringLiteral("Frame1_%1").arg(m));
        f->setGeometry(x, y, w, h);
        Frame1[static_cast<size_t>(m)] = f;
        return f;
    };
    auto combo = [this](QWidget* parent, const QString& name, int y) {
        auto* c = new QComboBox(parent);
        c->setObjectName(name);
        c->setGeometry(kComboX, y, kComboWidth, 24);
        return c;
    };
    auto label = [](QWidget* parent, const QString& name, int y) {
        auto* l = new QLabel(parent);
        l->setObjectName(name);
        l->move(10, y + 4);
        return l;
    };
    QGroupBox* analog = frame(0, 10, 10, 370, 24 + kAnalogAlarmItems * kRow);
    for (int i = 0; i < kAnalogAlarmItems; ++i) {
        const int y = 22 + i * kRow;
        Combo1[static_cast<size_t>(i)] = combo(analog, QStringLiteral("Combo1_%1").arg(i), y);
        Label1[static_cast<size_t>(i)] = label(analog, QStringLiteral("Label1_%1").arg(i), y);
    }
    QGroupBox* digital = frame(1, 390, 10, 370, 24 + 11 * kRow);
    int row = 0;
    for (int i = 0; i < kDigitalAlarmItems; ++i) {
        // Item 2 is hidden and takes no row: items 0 and 1 stand on rows 0 and 1, and the next one
        // on row 2. After the loop, row is the first free row, used below for the number box and,
        // one further down, for Check2.
        const int y = 22 + (i == 2 ? 0 : row++) * kRow;
        Combo2[static_cast<size_t>(i)] = combo(digital, QStringLiteral("Combo2_%1").arg(i), y);
        Label2[static_cast<size_t>(i)] = label(digital, QStringLiteral("Label2_%1").arg(i), y);
    }
    for (int k = 0; k < kAlarmTextBoxes; ++k) {
        const int y = 22 + (k == 0 ? row : 0) * kRow;
        auto* t = new QLineEdit(digital);
        t->setObjectName(QStringLiteral("Text1_%1").arg(k));
        t->setGeometry(kComboX, y, kComboWidth, 24);
        Text1[static_cast<size_t>(k)] = t;
        Label3[static_cast<size_t>(k)] = label(digital, QStringLiteral("Label3_%1").arg(k), y);
    }
    // Only digits enter the number box, typed or pasted.
    Text1[0]->setMaxLength(kAlarmNumberMaxLength);
    BindTextRule(Text1[0], kDigitsBox);
    Check2 = new QCheckBox(digital);
    Check2->setObjectName("Check2");
    Check2->setGeometry(10, 22 + (row + 1) * kRow, 340, 24);
    // The block's name, city and messages travel in boxes nobody sees.
    Combo2[2]->hide();
    Label2[2]->hide();
    for (int k = 1; k < kAlarmTextBoxes; ++k) {
        Text1[static_cast<size_t>(k)]->hide();
        Label3[static_cast<size_t>(k)]->hide();
    }
    QGroupBox* lone = frame(2, 10, analog->geometry().bottom() + 10, 370, 24 + kLoneWorkerItems * kRow);
    for (int h = 0; h < kLoneWorkerItems; ++h) {
        const int y = 22 + h * kRow;
        Combo3[static_cast<size_t>(h)] = combo(lone, QStringLiteral("Combo3_%1").arg(h), y);
        Label4[static_cast<size_t>(h)] = label(lone, QStringLiteral("Label4_%1").arg(h), y);
    }
    const int y = digital->geometry().bottom() + 12;
    Check1 = new QCheckBox(this);
    Check1->setObjectName("Check1");
    Check1->setGeometry(400, y, 340, 24);
    Combo4 = combo(this, "Combo4", y + kRow);
    // The helper uses the x position inside a frame. Combo4 lies directly in the window, so the
    // digital frame's left edge is added to line it up with the lists there (390 + 200 = 590).
    Combo4->move(390 + kComboX, y + kRow);
    Label5 = label(this, "Label5", y + kRow);
    CommandOK = new QPushButton(this);
    CommandOK->setObjectName("CommandOK");
    CommandOK->setDefault(true);
    CommandCancel = new QPushButton(this);
    CommandCancel->setObjectName("CommandCancel");
    // The buttons go below whichever side reaches further down, the lone worker frame on the left
    // or Combo4's row on the right.
    const int bottom = std::max(lone->geometry().bottom(), y + 2 * kRow) + 12;
    CommandOK->setGeometry(560, bottom, 95, 28);
    CommandCancel->setGeometry(665, bottom, 95, 28);
    setFixedSize(770, bottom + 40);

    // setCurrentIndex does not emit activated and setChecked does not emit clicked, so ShowForm
    // cannot lead back into the form. g and i are captured by value because the connections
    // outlive the loops.
    for (int g = 0; g < kAlarmGroupCount; ++g)
        for (int i = 0; i < AlarmForm::ItemCount(g); ++i)
            connect(Combo(g, i), &QComboBox::activated, this, [this, g, i](int entry) {
                form_.Combo_Click(g, i, entry);
                ShowForm();
            });
    connect(Check1, &QCheckBox::clicked, this, [this](bool on) { form_.Check_Click(1, on); });
    connect(Check2, &QCheckBox::clicked, this, [this](bool on) { form_.Check_Click(2, on); });
    connect(CommandOK, &QPushButton::clicked, this, &FrmAlert::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmAlert::SetAlertCaptions() {
    setWindowTitle(LangText(2600));
    for (int i = 0; i < kAnalogAlarmItems; ++i) Label1[static_cast<size_t>(i)]->setText(LangText(2602 + i));
    for (int m = 0; m < 3; ++m) Frame1[static_cast<size_t>(m)]->setTitle(LangText(30200 + m));
    Label2[0]->setText(LangText(2602));
    Label2[1]->setText(LangText(2609));
    for (int j = 2; j < kDigitalAlarmItems; ++j) Label2[static_cast<size_t>(j)]->setText(LangText(20518 + j));
    // The caption numbers come in two runs: boxes 0 to 2 use 20510 to 20512, and box 3 continues
    // at 30210 (30207 + 3).
    for (int k = 0; k < kAlarmTextBoxes; ++k)
        Label3[static_cast<size_t>(k)]->setText(LangText(k <= 2 ? 20510 + k : 30207 + k));
    for (int h = 0; h < kLoneWorkerItems; ++h) Label4[static_cast<size_t>(h)]->setText(LangText(30220 + h));
    Check1->setText(LangText(30153));
    Check2->setText(LangText(30250));
    Label5->setText(LangText(30194));
    SetOkCancelCaptions(this);
    // adjustSize comes first because a label's position left of its list depends on its width with
    // the current caption.
    auto placeCombo = [](QLabel* l, const QWidget* c) {
        l->adjustSize();
        PlaceLabelLeftOfCombo(l, c, kLabelGapTwips);
    };
    for (int i = 0; i < kAnalogAlarmItems; ++i)
        placeCombo(Label1[static_cast<size_t>(i)], Combo1[static_cast<size_t>(i)]);
    for (int i = 0; i < kDigitalAlarmItems; ++i)
        placeCombo(Label2[static_cast<size_t>(i)], Combo2[static_cast<size_t>(i)]);
    for (int h = 0; h < kLoneWorkerItems; ++h)
        placeCombo(Label4[static_cast<size_t>(h)], Combo3[static_cast<size_t>(h)]);
    placeCombo(Label5, Combo4);
    for (int k = 0; k <= 2; ++k) {
        Label3[static_cast<size_t>(k)]->adjustSize();
        PlaceLabelLeftOfText(Label3[static_cast<size_t>(k)], Text1[static_cast<size_t>(k)], kLabelGapTwips);
    }
}

void FrmAlert::ShowForm() {
    for (int g = 0; g < kAlarmGroupCount; ++g)
        for (int i = 0; i < AlarmForm::ItemCount(g); ++i) {
            QComboBox* box = Combo(g, i);
            Fill(box, form_.Lists[static_cast<size_t>(g)][static_cast<size_t>(i)]);
            const int entry = form_.Shown[static_cast<size_t>(g)][static_cast<size_t>(i)];
            if (box->currentIndex() != entry) box->setCurrentIndex(entry);
            box->setEnabled(form_.Enabled[static_cast<size_t>(g)][static_cast<size_t>(i)]);
        }
    Check1->setChecked(form_.Check1);
    Check2->setChecked(form_.Check2);
}

// The lists and check boxes have already reported their changes through their signals, so only the
// texts are collected here. The hidden boxes are read along with the number box, so the form gets
// back the texts it gave them at load.
void FrmAlert::CommandOK_Click() {
    for (int k = 0; k < kAlarmTextBoxes; ++k)
        form_.Text1[static_cast<size_t>(k)] = Text1[static_cast<size_t>(k)]->text().toStdString();
    form_.CommandOK_Click();
    accept();
}

}  // namespace vq
