// What a window test of the whole program runs in: a temporary program
// folder, a per-user settings store of its own, the language of US English,
// and recorded messages. One per test function.
#pragma once

#include <QSettings>
#include <QString>
#include <cstdlib>

#include "mainwindow/startup.h"
#include "platform/message_box.h"
#include "support/temp_folder.h"

namespace vq::test {

struct ProgramEnvironment {
    TempProgramFolder folder;
    TempDir settings;
    ScopedRecordingMessages messages;

    ProgramEnvironment() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(settings.path()));
        setenv(kLocaleVariable, "0409", 1);
    }
    ~ProgramEnvironment() { unsetenv(kLocaleVariable); }
};

}  // namespace vq::test
