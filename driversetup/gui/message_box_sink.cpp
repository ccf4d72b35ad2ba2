/*
 * Shows a message in a modal OK box, holding the caller until the user closes it, under the
 * running executable's name.
 */
#include "message_box_sink.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace ypsetup {

QString ProgramName() { return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(); }

void MessageBoxSink::Show(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, ProgramName(), QString::fromStdString(text), QMessageBox::Ok, owner_);
    box.exec();
}

}  // namespace ypsetup
