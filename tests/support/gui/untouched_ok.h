// Presses OK on a window the user has not touched, and says what went wrong:
// the window stayed open, it showed a message, or the document is no longer
// `expected`, in its fields or in the bytes a save writes of it.
#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QStringList>
#include <QtTest>
#include <functional>
#include <memory>
#include <string>

#include "datafile/data_changed.h"
#include "datafile/data_file.h"
#include "datamodel/codeplug.h"
#include "datamodel/defaults.h"
#include "platform/message_box.h"
#include "support/clear_lists.h"

namespace vq::test {

// The body a save writes of `doc`, so that two documents compare byte for
// byte as their files would; the reason when the file cannot hold it.
inline std::string SavedBytes(Codeplug& doc) {
    std::string body;
    std::string error;
    if (!SerializeData(doc, body, error)) return "not savable: " + error;
    return body;
}

// WorkingData as File > New leaves it.
inline void MakeFactoryDocument() {
    ClearLists(WorkingData());
    InitAllData();
}

// What an untouched OK must leave: the document as `make` builds it and
// `before` changes it, with the re-checks an editor states applied.
struct ExpectedDocument {
    std::unique_ptr<Codeplug> doc;
    std::string bytes;  // what a save writes of it
};
inline ExpectedDocument MakeDocument(const std::function<void()>& make, const std::function<void(Codeplug&)>& before,
                                     const std::function<void(Codeplug&)>& recheck) {
    make();
    before(WorkingData());
    ExpectedDocument expected{std::make_unique<Codeplug>(WorkingData()), {}};
    recheck(*expected.doc);
    expected.bytes = SavedBytes(*expected.doc);
    return expected;
}

// Adds to `failures` when WorkingData differs from `expected`, field by field
// or in its saved bytes `expectedBytes`.
inline void CompareWithExpected(const QString& editor, const Codeplug& expected, const std::string& expectedBytes,
                                QStringList& failures) {
    if (!CompareListsWithSaved(WorkingData(), expected) || !CompareSettingsWithSaved(WorkingData(), expected))
        failures << QString("%1: the document changed").arg(editor);
    if (SavedBytes(WorkingData()) != expectedBytes) failures << QString("%1: the saved bytes changed").arg(editor);
}

// False when the window could not be shown; failures go to `failures`. A
// message recorded since `messages` was last cleared counts as a failure, so
// clear it before the window opens.
inline bool PressUntouchedOk(QDialog& dialog, QAbstractButton* ok, const QString& editor, const Codeplug& expected,
                             const std::string& expectedBytes, ScopedRecordingMessages& messages,
                             QStringList& failures) {
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) return false;
    QTest::mouseClick(ok, Qt::LeftButton);
    if (dialog.isVisible()) failures << QString("%1: still open").arg(editor);
    for (const std::string& m : messages.Texts())
        failures << QString("%1: message \"%2\"").arg(editor, QString::fromStdString(m));
    CompareWithExpected(editor, expected, expectedBytes, failures);
    return true;
}

}  // namespace vq::test
