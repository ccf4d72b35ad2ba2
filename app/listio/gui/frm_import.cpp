/*
 * Runs an import from the files named in the boxes or from one list-set file. Both routes end in
 * EndRun, which decides from the outcome whether the window stays open. Conflicts are offered in a
 * Frm_Conflict window, started through RunModal so that the caller can supply the runner.
 */
#include "listio/gui/frm_import.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

#include "datamodel/gui/form_language.h"
#include "datamodel/lang_text.h"
#include "listio/gui/frm_conflict.h"
#include "listio/list_transfer.h"
#include "platform/message_box.h"

namespace vq {
namespace {

constexpr int32_t kListImportQuestion = 29101;
constexpr int32_t kOfferConflictsText = 99011;

}  // namespace

Frm_Import::Frm_Import(QWidget* parent, ModalRunner runModal) : QDialog(parent), RunModal(std::move(runModal)) {
    setObjectName("Frm_Import");
    setModal(false);
    rows.Build(this, "Command_Import");
    // Without a runner from the caller the dialog's own exec is used; calling an empty
    // std::function in OfferConflictList would throw.
    if (!RunModal) RunModal = [](QDialog& d) { return d.exec(); };
    ChooseOpenFile = [this](const QString& filter) {
        return QFileDialog::getOpenFileName(this, QString(), QString(), filter);
    };
    for (int i = 0; i < kListPortKindCount; ++i)
        connect(rows.CommandIn[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { CommandIn_Click(i); });
    connect(rows.transfer, &QPushButton::clicked, this, &Frm_Import::Command_Import_Click);
    connect(rows.Command_List, &QPushButton::clicked, this, &Frm_Import::Command_List_Click);
    connect(rows.Command_Close, &QPushButton::clicked, this, &Frm_Import::Command_Close_Click);
    Form_Load();
}

void Frm_Import::Form_Load() {
    ImportCompleted = false;
    SetImportCaptions();
}

void Frm_Import::SetImportCaptions() {
    setWindowTitle(LangText(29100));
    rows.SetCaptions(29101, 29102, 29103);
}

void Frm_Import::CommandIn_Click(int index) {
    const QString name = ChooseOpenFile(QString::fromStdString(ListFileFilter(index, true)));
    // A cancelled picker leaves the box as it was.
    if (!name.isEmpty()) rows.Text_File[static_cast<size_t>(index)]->setText(name);
}

void Frm_Import::Command_Import_Click() { EndRun(RunBoxImport(rows.Boxes())); }

void Frm_Import::Command_List_Click() {
    const QString path = ChooseOpenFile(QString::fromStdString(ListSetFilter()));
    if (path.isEmpty()) return;
    if (MsgBox(GetLangText(kListImportQuestion), MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes) return;
    EndRun(RunListImport(path.toStdString()));
}

// A stopped run only offers its conflicts. CommitImport itself reports a failed commit and asks
// the question that can be declined, so those two outcomes return without a message. The remaining
// outcomes show the result, offer the conflicts, notify and close, in that order.
void Frm_Import::EndRun(const ImportRunResult& result) {
    if (result.outcome == ImportOutcome::Stopped) {
        // Nothing was committed; the boxes stay for another try.
        OfferConflictList(result);
        return;
    }
    // Nothing changed; the boxes stay for another try.
    if (result.outcome == ImportOutcome::CommitFailed || result.outcome == ImportOutcome::Declined) return;
    MsgBox(ImportResultText(result));
    OfferConflictList(result);
    // The callback is optional, so an unset one is skipped rather than called.
    if (Imported) Imported();
    close();
}

// Shows nothing unless the run has conflicts to offer and the user answers Yes.
void Frm_Import::OfferConflictList(const ImportRunResult& result) {
    if (!HasConflictsToOffer(result)) return;
    if (MsgBox(GetLangText(kOfferConflictsText), MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes) return;
    // The window gets its own copy of the lines but lives on the stack, so RunModal must be
    // finished with it when it returns.
    Frm_Conflict list(result.conflictLines, this);
    RunModal(list);
}

void Frm_Import::Command_Close_Click() { close(); }

}  // namespace vq
