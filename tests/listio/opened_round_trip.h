// A document as a data file brings it in, and one list of it carried through
// its own export: the steps of the tests that an unchanged list comes back.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "datafile/data_file.h"
#include "datamodel/codeplug.h"
#include "listio/import/import_commit.h"
#include "listio/import/import_conflicts.h"
#include "listio/import/import_report.h"
#include "listio/import/list_import.h"
#include "listio/list_export.h"
#include "platform/file_io.h"
#include "support/temp_folder.h"

namespace vq::test {

// Saves `doc` as a data file of `folder` and opens it: WorkingData then holds
// the document as an open takes it in.
inline void OpenAsDataFile(Codeplug& doc, const TempProgramFolder& folder) {
    std::string body, error;
    ASSERT_TRUE(SerializeData(doc, body, error)) << error;
    const std::string path = folder.File("opened.rdt");
    WriteFile(path, MakeDataFileImage(kFileVersionText, body));
    ASSERT_TRUE(LoadDataFile(path, true));
}

// The list of `kind` exported from WorkingData, imported back into it in a
// run of its own, and exported again: the two files' texts.
struct CarriedList {
    std::string before;
    std::string after;
};
inline CarriedList CarryList(int kind, const TempProgramFolder& folder) {
    CarriedList texts;
    const std::string first = folder.File("before.csv"), second = folder.File("after.csv");
    EXPECT_TRUE(ExportToFile(kind, first));
    ImportRun run = BeginCheckedImportRun();
    EXPECT_TRUE(ImportFromFile(run, kind, first));
    ReportImportNotes(run);
    EXPECT_TRUE(FinishImport(run));
    EXPECT_TRUE(ExportToFile(kind, second));
    EXPECT_TRUE(ReadWholeFile(first, texts.before));
    EXPECT_TRUE(ReadWholeFile(second, texts.after));
    return texts;
}

// Every list of WorkingData exported as a list set and imported back into it
// in one run (`run`), with the report at its end.
inline void CarryListSet(ImportRun& run, const TempProgramFolder& folder) {
    const std::string list = folder.File("set.LST");
    ASSERT_TRUE(ExportToFileList(list, BuildDefaultListEntries()));
    run = BeginCheckedImportRun();
    ASSERT_TRUE(ImportFromFileList(run, list));
    ReportImportNotes(run);
    ASSERT_TRUE(FinishImport(run));
}

}  // namespace vq::test
