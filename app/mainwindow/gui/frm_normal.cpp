/*
 * Lays out three label and text box rows above a close button and fills them once from the
 * document's global state. The constructor makes every widget before it calls Form_Load, which
 * sets captions and values through those pointers, so that order has to stay. Data flows one way:
 * closing accepts the dialog and reads no box back.
 */
#include "mainwindow/gui/frm_normal.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "datamodel/band.h"
#include "datamodel/document_state.h"
#include "datamodel/gui/form_language.h"
#include "datamodel/identity.h"
#include "platform/gui/twips.h"

namespace vq {
namespace {

constexpr int kLabelGapTwips = 100;

}  // namespace

Frm_Normal::Frm_Normal(QWidget* parent) : QDialog(parent) {
    setObjectName("Frm_Normal");
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(TwipsToPixels(kLabelGapTwips));
    const int lineHeight = QFontMetrics(font()).lineSpacing();
    for (int i = 0; i < 3; ++i) {
        Label1[i] = new QLabel(this);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Text1[i] = new QPlainTextEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        // The band box shows several lines; the other two one.
        const int lines = i == 1 ? 4 : 1;
        // The height is the text lines plus the frame above and below and 8 pixels of slack: with
        // a line spacing of 16 and a frame width of 1, the band box gets 64 + 2 + 8 = 74 and the
        // others 26.
        Text1[i]->setFixedHeight(lineHeight * lines + 2 * Text1[i]->frameWidth() + 8);
        Text1[i]->setLineWrapMode(QPlainTextEdit::NoWrap);
        grid->addWidget(Label1[i], i, 0, Qt::AlignRight | Qt::AlignTop);
        grid->addWidget(Text1[i], i, 1);
    }
    CommandClose = new QPushButton(this);
    CommandClose->setObjectName("CommandClose");
    CommandClose->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    setMinimumWidth(420);
    connect(CommandClose, &QPushButton::clicked, this, &Frm_Normal::CommandClose_Click);
    Form_Load();
}

void Frm_Normal::Form_Load() {
    setWindowTitle(LangText(30000));
    for (int i = 0; i < 3; ++i) Label1[i]->setText(LangText(30010 + i));
    SetCloseCaption(this);
    Text1[0]->setPlainText(QString::fromStdString(NormaliseModelName(ProductName)));
    QString band = QString::fromStdString(BandVariantText(BandVariant));
    // Each CR LF pair becomes a single line feed; text without such pairs passes unchanged.
    band.replace("\r\n", "\n");
    Text1[1]->setPlainText(band);
    Text1[2]->setPlainText(QString::fromStdString(FormatVersion(VersionText)));
}

void Frm_Normal::CommandClose_Click() { accept(); }

}  // namespace vq
