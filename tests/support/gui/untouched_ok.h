// Presses OK on a window the user has not touched, and says what went wrong:
// the window stayed open, it showed a message, or the document is no longer
// `expected`.
#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QStringList>
#include <QtTest>

#include "datafile/data_changed.h"
#include "datamodel/codeplug.h"
#include "platform/message_box.h"

namespace vq::test {

// False when the window could not be shown; failures go to `failures`. A
// message recorded since `messages` was last cleared counts as a failure, so
// clear it before the window opens.
inline bool PressUntouchedOk(QDialog& dialog, QAbstractButton* ok, const QString& editor, const Codeplug& expected,
                             ScopedRecordingMessages& messages, QStringList& failures) {
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) return false;
    QTest::mouseClick(ok, Qt::LeftButton);
    if (dialog.isVisible()) failures << QString("%1: still open").arg(editor);
    for (const std::string& m : messages.Texts())
        failures << QString("%1: message \"%2\"").arg(editor, QString::fromStdString(m));
    if (!CompareListsWithSaved(WorkingData(), expected) || !CompareSettingsWithSaved(WorkingData(), expected))
        failures << QString("%1: the document changed").arg(editor);
    return true;
}

}  // namespace vq::test
