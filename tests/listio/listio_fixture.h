// Shared set-up of the list import and export tests: a program folder with the
// language files, recorded messages, factory data in WorkingData, a cleared
// staging, and helpers that write a list file and import it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datamodel/channel_template.h"
#include "datamodel/codeplug.h"
#include "datamodel/defaults.h"
#include "datamodel/extended_switches.h"
#include "datamodel/lang_text.h"
#include "listio/columns/list_kinds.h"
#include "listio/columns/staged_lists.h"
#include "listio/import/import_report.h"
#include "listio/import/list_import.h"
#include "listio/reading/list_file_text.h"
#include "lists/list_state.h"
#include "platform/codepage.h"
#include "platform/file_io.h"
#include "platform/message_box.h"
#include "support/temp_folder.h"

namespace vq::test {

using Cells = std::vector<std::string>;

// One line of a CSV list file: the cells quoted as the export quotes them.
inline std::string Line(const Cells& cells) {
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i) line.push_back(',');
        AppendCsvCell(line, cells[i]);
    }
    return line + "\r\n";
}

class ListIoTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetSystemCodePage(CodePage::Windows1252);
        SelectLanguage(1);
        SameName = 0;
        ExtendedSwitches.fill(0);
        InitAllData();
        run = BeginImportRun();
    }
    void TearDown() override {
        SetWriteFaultHook(nullptr);
        run.rowCheck = nullptr;
        SameName = 0;
        ExtendedSwitches.fill(0);
        ResetSystemCodePage();
    }

    // Writes `bytes` as a file of the temporary folder and returns its path.
    std::string Write(const std::string& name, const std::string& bytes) {
        std::string path = folder.File(name);
        WriteFile(path, bytes);
        return path;
    }
    // Writes the file and imports it for `kind`.
    bool Import(int kind, const std::string& bytes, const std::string& name = "list.csv") {
        return ImportFromFile(run, kind, Write(name, bytes));
    }
    bool Taken(int kind) const { return run.Staging().ImportedKindFlags[static_cast<size_t>(kind)]; }
    std::vector<std::string> Messages() const { return messages.Texts(); }
    static std::string T(int32_t key) { return GetLangText(key); }

    TempProgramFolder folder;
    ScopedRecordingMessages messages;
    // The run the test's imports go into (begun afresh for each test).
    ImportRun run;
};

}  // namespace vq::test
