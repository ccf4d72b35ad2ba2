// The list export window: a file box and a browse button per list kind, the
// export of every named list, the export of all lists through a list-set
// file. Shown modally; it closes itself after an export.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "listio/gui/list_file_rows.h"

namespace vq {

class Frm_Export : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Export(QWidget* parent = nullptr);

    ListFileRows rows;
    // Asks for a file to save with the given filter; an empty text when
    // cancelled. It does not ask about replacing a file: the window does.
    // Tests replace it.
    std::function<QString(const QString& filter)> ChooseSaveFile;

public slots:
    void Form_Load();
    void CommandIn_Click(int index);
    void Command_Export_Click();
    void Command_List_Click();
    void Command_Close_Click();

private:
    void SetExportCaptions();
};

}  // namespace vq
