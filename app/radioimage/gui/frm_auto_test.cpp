/*
 * Offers one check box per record kind and exports the production file for the ticked ones. For as
 * long as the window is open, AutoTestMode is on and MarkWrittenBlocks is off, and closing it by
 * any route puts both back. The ticks live in EpmKindFlags, outside the window, so the next
 * opening shows them again.
 */
#include "radioimage/gui/frm_auto_test.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "radioimage/epm_file.h"
#include "radioimage/image_flags.h"

namespace vq {
namespace {

// The position in this table is the kind index used for both Check1 and EpmKindFlags, so
// reordering the captions would make boxes choose the wrong kinds.
const char* const kCaptions[Frm_AutoTest::kCheckCount] = {
    "信道",   "个呼",         "区域",     "扫描",   "整机功能",
    "联系人", "DTMF",         "2Tone",    "5Tone",  "紧急报警",
    "通讯簿", "清空通话记录", "预制短信", "收音机", "清空录音,清空其它短信",
    "一键通", "组呼列表",     "加密代码",
};
constexpr int kColumns = 3;

}  // namespace

Frm_AutoTest::Frm_AutoTest(QWidget* parent) : QDialog(parent) {
    setObjectName("Frm_AutoTest");
    setWindowTitle(QStringLiteral("电调生产频设置"));
    auto* grid = new QGridLayout;
    for (int k = 0; k < kCheckCount; ++k) {
        Check1[k] = new QCheckBox(QString::fromUtf8(kCaptions[k]), this);
        Check1[k]->setObjectName(QStringLiteral("Check1_%1").arg(k));
        // Rows fill from left to right: box 7 goes to row 2, column 1.
        grid->addWidget(Check1[k], k / kColumns, k % kColumns);
    }
    Command1 = new QPushButton(QStringLiteral("导出"), this);
    Command1->setObjectName("Command1");
    Command2 = new QPushButton(QStringLiteral("取消"), this);
    Command2->setObjectName("Command2");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    CommonDialog1 = [this] {
        return QFileDialog::getSaveFileName(this, QString(), QString(), QStringLiteral("电调生产频 (*.EPM)"));
    };
    connect(Command1, &QPushButton::clicked, this, &Frm_AutoTest::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Frm_AutoTest::Command2_Click);
    // Comes last because it sets the check boxes, which must exist by then.
    Form_Load();
}

Frm_AutoTest::~Frm_AutoTest() { Form_QueryUnload(); }

void Frm_AutoTest::Form_Load() {
    AutoTestMode = true;
    MarkWrittenBlocks = false;
    // The boxes show the kinds the last export (or start-up) chose.
    for (int k = 0; k < kCheckCount; ++k) Check1[k]->setChecked(EpmKindFlags[k] > 0);
}

// Stores the ticks before asking for a path, so they are kept even when the save dialog is
// cancelled.
void Frm_AutoTest::Command1_Click() {
    for (int k = 0; k < kCheckCount; ++k) EpmKindFlags[k] = Check1[k]->isChecked() ? 1 : 0;
    const QString path = CommonDialog1 ? CommonDialog1() : QString();
    // A cancelled save dialog packs and writes nothing; the window stays.
    if (path.isEmpty()) return;
    // The export has to come before accept(), which ends in done() and so switches AutoTestMode
    // off.
    ExportTestFile(path.toStdString());
    accept();
}

void Frm_AutoTest::Command2_Click() { reject(); }

void Frm_AutoTest::Form_QueryUnload() {
    MarkWrittenBlocks = true;
    AutoTestMode = false;
}

// Both accept() and reject() arrive here, so the flags are put back before the modal call returns
// to its caller.
void Frm_AutoTest::done(int result) {
    Form_QueryUnload();
    QDialog::done(result);
}

}  // namespace vq
