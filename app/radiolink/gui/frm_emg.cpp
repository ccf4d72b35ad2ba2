/*
 * Lays out labelled boxes and fills them from RadioInfo and ModelName. Form_Load fills the band
 * list first, since ShowByData can select only an entry that is already there, then sets the
 * captions and the values. Text2 follows the band combo: ShowBandText runs when its index changes
 * and once more at each ShowByData. Label1 and Text1 keep null places at the indexes that have no
 * control, so code that walks them must skip those.
 */
#include "radiolink/gui/frm_emg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "datamodel/band.h"
#include "datamodel/document_state.h"
#include "datamodel/gui/form_language.h"
#include "datamodel/lang_text.h"
#include "datamodel/radio_info.h"
#include "platform/gui/fit_to_screen.h"

namespace vq {
namespace {

// Caption texts by the place of the control.
struct Caption {
    int label;  // index into Label1; -1 for Label2, -2 for the window, -3 for Frame1
    int key;
};

// Each row joins one control to one text key. A label of 0 or more is used as an index into Label1
// without a null test, so 8 and 9, which have no label, must not appear here.
constexpr Caption kCaptions[] = {
    {-2, 97650}, {-1, 97651}, {0, 97652},  {1, 97653},  {2, 97654},  {3, 97655},  {4, 97656},  {5, 97657},
    {6, 97658},  {7, 97659},  {-3, 97660}, {10, 97661}, {11, 97662}, {12, 97663}, {13, 97664},
};

QLabel* RightAligned(QWidget* parent, const QString& name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

FrmEMG::FrmEMG(QWidget* parent) : QDialog(parent) {
    setObjectName("FrmEMG");
    Label2 = RightAligned(this, "Label2");
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13})
        Label1[static_cast<size_t>(i)] = RightAligned(this, QStringLiteral("Label1_%1").arg(i));
    // The label stands beside the lower part of the tall reason box, so its text is kept at the
    // top of its row.
    Label1[7]->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Place 4 stays null because Text1Reason takes its part; 5 and 7 stay null too.
    for (int i : {0, 1, 2, 3, 6, 8, 9, 10, 11}) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QStringLiteral("Text1_%1").arg(i));
        t->setReadOnly(true);
        Text1[static_cast<size_t>(i)] = t;
    }
    Text1Reason = new QPlainTextEdit(this);
    Text1Reason->setObjectName("Text1_4");
    Text1Reason->setReadOnly(true);
    Text1Reason->setFixedHeight(70);
    for (int i : {0, 1}) {
        Combo1[static_cast<size_t>(i)] = new QComboBox(this);
        Combo1[static_cast<size_t>(i)]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
    }
    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName("Text2");
    Text2->setReadOnly(true);
    Text2->setFixedHeight(70);
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName("Frame1");
    CommandClose = new QPushButton(this);
    CommandClose->setObjectName("CommandClose");

    // Labels sit right-aligned before the column of their boxes.
    auto* grid = new QGridLayout;
    int row = 0;
    // Puts a label and its box on the current row and then moves to the next one, so the order of
    // the calls is the order on screen.
    auto put = [&](QLabel* label, QWidget* box) {
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row++, 1);
    };
    put(Label2, Text1[0]);
    put(Label1[0], Text1[6]);
    put(Label1[1], Combo1[0]);
    put(Label1[2], Combo1[1]);
    // Text2 has no label of its own; it sits in the box column right under the band combo it
    // explains.
    grid->addWidget(Text2, row++, 1);
    put(Label1[3], Text1[1]);
    put(Label1[4], Text1[2]);
    put(Label1[5], Text1[3]);
    grid->addWidget(Label1[6], row, 0);
    grid->addWidget(Label1[7], row + 1, 0);
    // Spans two rows beside two labels. Rows 0 to 7 are taken by now, so the labels get rows 8 and
    // 9, the box covers both, and row moves on to 10.
    grid->addWidget(Text1Reason, row, 1, 2, 1);
    row += 2;

    auto* dealer = new QGridLayout(Frame1);
    for (int i = 0; i < 4; ++i) {
        // The label and box indexes differ by two: i = 0 pairs Label1[10] with Text1[8], and i = 3
        // pairs Label1[13] with Text1[11].
        dealer->addWidget(Label1[static_cast<size_t>(10 + i)], i, 0);
        dealer->addWidget(Text1[static_cast<size_t>(8 + i)], i, 1);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandClose);
    // The boxes scroll above Close on a screen too low for them.
    auto* body = new QWidget;
    body->setObjectName("Body");
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addLayout(grid);
    bodyLayout->addWidget(Frame1);
    QScrollArea* scroll = NewBodyScroll(body);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll);
    layout->addLayout(buttons);

    // Connected before Form_Load, so filling the band list already calls ShowBandText; Text2 has
    // to exist by then.
    connect(Combo1[1], &QComboBox::currentIndexChanged, this, [this] { ShowBandText(); });
    connect(CommandClose, &QPushButton::clicked, this, &FrmEMG::CommandClose_Click);
    Form_Load();
    FitScrollToScreen(this, scroll);
}

// Gives an empty string for an index outside 0 to 11 and for a null place such as 5, so callers
// need not know the gaps.
QString FrmEMG::TextOf(int index) const {
    if (index == 4) return Text1Reason->toPlainText();
    auto* t = index >= 0 && index < 12 ? Text1[static_cast<size_t>(index)] : nullptr;
    return t ? t->text() : QString();
}

void FrmEMG::Form_Load() {
    // Emptied first, so a second load does not list the variants twice.
    Combo1[1]->clear();
    for (int i = 0; i < kBandVariantCount; ++i) Combo1[1]->addItem(Q(BandVariantEntryText(i)));
    ApplyEmbeddedInfoTexts();
    ShowByData();
}

void FrmEMG::ApplyEmbeddedInfoTexts() {
    for (const Caption& c : kCaptions) {
        const QString text = LangText(c.key);
        if (c.label == -2)
            setWindowTitle(text);
        else if (c.label == -1)
            Label2->setText(text);
        else if (c.label == -3)
            Frame1->setTitle(text);
        else
            Label1[static_cast<size_t>(c.label)]->setText(text);
    }
    SetCloseCaption(this);
}

void FrmEMG::ShowBandText() {
    // The index is -1 when no band is selected, and it is passed on as it is. Each "\r\n" pair in
    // the text becomes a single "\n".
    Text2->setPlainText(Q(BandVariantText(Combo1[1]->currentIndex())).replace("\r\n", "\n"));
}

void FrmEMG::ShowByData() {
    Combo1[0]->clear();
    Combo1[0]->addItem(Q(ModelName));
    Combo1[0]->setCurrentIndex(0);
    int band = RadioInfo.Band_Index;
    // A band index outside the list selects nothing: with 3 entries, 0 to 2 are selected as they
    // are, while 3 or -5 becomes -1.
    Combo1[1]->setCurrentIndex(band >= 0 && band < Combo1[1]->count() ? band : -1);
    // Called directly because the combo sends no signal when the index stays the same, as on a
    // second call with an unchanged band.
    ShowBandText();
    Text1[0]->setText(Q(RadioInfo.Area_Code));
    Text1[1]->setText(Q(RadioInfo.Serial_No.Str()));
    Text1[2]->setText(Q(RadioInfo.Product_Date.Str()));
    Text1[3]->setText(Q(RadioInfo.Maintain_Date.Str()));
    Text1Reason->setPlainText(Q(RadioInfo.Maintain_Reason.Str()));
    Text1[6]->setText(Q(RadioInfo.Batch_No.Str()));
    Text1[8]->setText(Q(RadioInfo.Dealer_Code.Str()));
    Text1[9]->setText(Q(RadioInfo.Stock_Date.Str()));
    Text1[10]->setText(Q(RadioInfo.Sell_Date.Str()));
    Text1[11]->setText(Q(RadioInfo.Seller.Str()));
}

void FrmEMG::CommandClose_Click() { accept(); }

}  // namespace vq
