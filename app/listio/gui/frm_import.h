// The list import window: a file box and a browse button per list kind, the
// import of every named file, the import through a list-set file. Shown
// without blocking the main window; it closes itself once an import was
// committed, after telling the main window through Imported.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "listio/gui/list_file_rows.h"

namespace vq {

class Frm_Import : public QDialog {
    Q_OBJECT
public:
    using ModalRunner = std::function<int(QDialog&)>;
    explicit Frm_Import(QWidget* parent = nullptr, ModalRunner runModal = {});

    ListFileRows rows;
    // Asks for a file to open with the given filter; an empty text when
    // cancelled. Tests replace it.
    std::function<QString(const QString& filter)> ChooseOpenFile;
    // Runs the conflict window; tests replace it.
    ModalRunner RunModal;
    // Called after a committed import, before the window closes: the main
    // window repaints what it shows.
    std::function<void()> Imported;

public slots:
    void Form_Load();
    void CommandIn_Click(int index);
    void Command_Import_Click();
    void Command_List_Click();
    void Command_Close_Click();

private:
    void SetImportCaptions();
    // Tells the result of a run; a committed one closes the window.
    void EndRun(const ImportRunResult& result);
    void OfferConflictList(const ImportRunResult& result);
};

}  // namespace vq
