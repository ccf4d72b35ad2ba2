/*
 * Lets the user name a file per list kind, or one list-set file, and runs the export. A browse
 * click fills the box of its kind, and the transfer button hands all boxes to RunBoxExport. The
 * list-set button works apart from the boxes: it picks its own path and asks before RunListExport.
 * Both routes show the result text and then accept the dialog.
 */
#include "listio/gui/frm_export.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include "datamodel/gui/form_language.h"
#include "datamodel/lang_text.h"
#include "listio/list_export.h"
#include "listio/list_transfer.h"
#include "platform/message_box.h"

namespace vq {
namespace {

// SetExportCaptions gives the same key to Command_List, so the question and that button share one
// text key.
constexpr int32_t kListExportQuestion = 29131;
constexpr int32_t kReplaceQuestion = 99120;

}  // namespace

Frm_Export::Frm_Export(QWidget* parent) : QDialog(parent) {
    setObjectName("Frm_Export");
    rows.Build(this, "Command_Export");
    ChooseSaveFile = [this](const QString& filter) {
        return QFileDialog::getSaveFileName(this, QString(), QString(), filter, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    };
    for (int i = 0; i < kListPortKindCount; ++i)
        connect(rows.CommandIn[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { CommandIn_Click(i); });
    connect(rows.transfer, &QPushButton::clicked, this, &Frm_Export::Command_Export_Click);
    connect(rows.Command_List, &QPushButton::clicked, this, &Frm_Export::Command_List_Click);
    connect(rows.Command_Close, &QPushButton::clicked, this, &Frm_Export::Command_Close_Click);
    // Must come after rows.Build, since setting the captions dereferences the buttons created
    // there.
    Form_Load();
}

void Frm_Export::Form_Load() { SetExportCaptions(); }

void Frm_Export::SetExportCaptions() {
    setWindowTitle(LangText(29130));
    rows.SetCaptions(29131, 29132, 29103);
}

// The index is the list kind and selects both the filter and the box. Nothing is written here; the
// name only waits in its box for Command_Export_Click.
void Frm_Export::CommandIn_Click(int index) {
    const QString name = ChooseSaveFile(QString::fromStdString(ListFileFilter(index, false)));
    // A cancelled picker leaves the box as it was.
    if (name.isEmpty()) return;
    QLineEdit* box = rows.Text_File[static_cast<size_t>(index)];
    if (QFileInfo::exists(name) && MsgBox(name.toStdString() + "\n" + GetLangText(kReplaceQuestion), MsgButtons::YesNo,
                                          MsgIcon::Question) != MsgResult::Yes) {
        // Refusing the replacement also drops a name the box held before, unlike a cancelled
        // picker.
        box->clear();
        return;
    }
    box->setText(name);
}

void Frm_Export::Command_Export_Click() {
    MsgBox(ExportResultText(RunBoxExport(rows.Boxes())));
    accept();
}

void Frm_Export::Command_List_Click() {
    const QString path = ChooseSaveFile(QString::fromStdString(ListSetFilter()));
    if (path.isEmpty()) return;
    // A No, like a cancelled picker, returns with the window open and the boxes untouched.
    if (MsgBox(GetLangText(kListExportQuestion), MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes) return;
    MsgBox(ExportResultText(RunListExport(path.toStdString())));
    accept();
}

void Frm_Export::Command_Close_Click() { reject(); }

}  // namespace vq
