/*
 * Shows the model name and a list of band variants, with the text of the chosen variant below
 * them. Browsing the list changes only that text; the shared band state and the document change in
 * CommandOK_Click, once a message box is confirmed. The constructor builds and connects the
 * controls before Form_Load fills them.
 */
#include "datamodel/gui/frm_model.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "datamodel/band.h"
#include "datamodel/defaults.h"
#include "datamodel/document_state.h"
#include "datamodel/gui/form_language.h"
#include "datamodel/identity.h"
#include "datamodel/lang_text.h"
#include "platform/message_box.h"

namespace vq {
namespace {
// Labels end this far (50 twips) left of their combo boxes.
constexpr int kLabelGapPixels = 3;
}  // namespace

FrmModel::FrmModel(QWidget* parent) : QDialog(parent) {
    setObjectName("FrmModel");
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(kLabelGapPixels);
    for (int i = 0; i < 2; ++i) {
        Label1[i] = new QLabel(this);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Combo1[i] = new QComboBox(this);
        Combo1[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        grid->addWidget(Label1[i], i, 0);
        grid->addWidget(Combo1[i], i, 1);
    }
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName("Text1");
    Text1->setReadOnly(true);
    QHBoxLayout* buttons = NewOkCancelRow(this, CommandOK, CommandCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(Text1);
    layout->addLayout(buttons);

    connect(Combo1[1], &QComboBox::currentIndexChanged, this, &FrmModel::Combo1_Click);
    connect(CommandOK, &QPushButton::clicked, this, &FrmModel::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &FrmModel::CommandCancel_Click);
    Form_Load();
}

void FrmModel::Form_Load() {
    setWindowTitle(LangText(2300));
    Label1[0]->setText(LangText(2301));
    Label1[1]->setText(LangText(2302));
    SetOkCancelCaptions(this);

    Combo1[0]->clear();
    Combo1[0]->addItem(QString::fromStdString(NormaliseModelName(kProductName)));
    Combo1[0]->setCurrentIndex(0);
    Combo1[0]->setEnabled(false);

    // The first item added to an empty combo box becomes current, which would run Combo1_Click in
    // the middle of the fill.
    Combo1[1]->blockSignals(true);
    Combo1[1]->clear();
    for (int v = 0; v < kBandVariantCount; ++v) Combo1[1]->addItem(QString::fromStdString(BandVariantEntryText(v)));
    Combo1[1]->blockSignals(false);
    Combo1[1]->setCurrentIndex(BandVariant >= 0 && BandVariant < kBandVariantCount ? BandVariant : -1);
    // Called directly because setCurrentIndex signals only a change: for variant 0 the fill has
    // already left row 0 current, so no signal would fill Text1.
    Combo1_Click(Combo1[1]->currentIndex());
}

void FrmModel::Combo1_Click(int index) {
    QString lines = QString::fromStdString(BandVariantText(index));
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text1->setPlainText(lines);
}

void FrmModel::CommandOK_Click() {
    const int selected = Combo1[1]->currentIndex();
    // With nothing selected (-1) or the same variant there is nothing to confirm, and the document
    // keeps its data.
    if (selected >= 0 && selected != BandVariant) {
        MsgResult answer = MsgBox(GetLangText(99117), MsgButtons::OkCancel, MsgIcon::Exclamation, GetLangText(99118));
        if (answer == MsgResult::Ok) {
            BandVariant = static_cast<int16_t>(selected);
            // Needs the new BandVariant, so the assignment above comes first.
            BandText = GetBandRangeText(BandVariant);
            ParseBandString();
            NewData();
        }
    }
    // Reached after a cancelled message box too: the dialog closes while variant and document stay
    // as they were.
    accept();
}

void FrmModel::CommandCancel_Click() { reject(); }

}  // namespace vq
