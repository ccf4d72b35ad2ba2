// Numbers and codes that a load or a radio read cut to the characters the
// radio takes are exported to list files that the import takes back: the
// mending and the import keep one rule of characters.
#include <gtest/gtest.h>

#include "datafile/document_intake.h"
#include "listio/import/import_commit.h"
#include "listio/import/import_conflicts.h"
#include "listio/list_export.h"
#include "listio_fixture.h"

namespace vq {
namespace {

using MendedCodes = test::ListIoTest;

TEST_F(MendedCodes, ExportedListsImportBackAsTheyWereKept) {
    Codeplug& d = WorkingData();
    AddressBookRecord& a = d.AddressBook[0];
    a.Valid = 1;
    a.Number.Set("555FFFFFFF");
    a.Number_Len = 10;
    a.Name.Set("Office");
    DtmfCode& dtmf = d.RadioSettings.Dtmf.Dtmf_Codes[0];
    dtmf.Code.Set("1a2G");
    dtmf.Code_Len = 4;
    FiveToneCode& five = d.RadioSettings.FiveTone.Tone_Codes[0];
    five.Valid = 1;
    five.Code.Set("12f4X");
    five.Code_Len = 5;
    // Exports each list and imports it back: whether the import takes all.
    const auto exportAndImport = [&](bool taken) {
        for (int kind : {kPortAddressBook, kPortDtmfCodes, kPortFiveToneCodes}) {
            SCOPED_TRACE(kind);
            const std::string path = folder.File("codes.csv");
            ASSERT_TRUE(ExportToFile(kind, path));
            messages.Clear();
            run = BeginCheckedImportRun();
            ASSERT_EQ(ImportFromFile(run, kind, path), taken);
            if (!taken) continue;
            ASSERT_TRUE(FinishImport(run));
            EXPECT_TRUE(Messages().empty()) << Messages()[0];
        }
    };

    // As the file held them, the import refuses what the export wrote.
    exportAndImport(false);

    EXPECT_EQ(TakeAsTheFileHoldsIt(d).count, 3);
    EXPECT_EQ(a.Number.Str(), "555");
    EXPECT_EQ(dtmf.Code.Str(), "1A2");
    EXPECT_EQ(five.Code.Str(), "12F4");
    exportAndImport(true);
    EXPECT_EQ(a.Number.Str(), "555");
    EXPECT_EQ(a.Number_Len, 3);
    EXPECT_EQ(dtmf.Code.Str(), "1A2");
    EXPECT_EQ(dtmf.Code_Len, 3);
    EXPECT_EQ(five.Code.Str(), "12F4");
    EXPECT_EQ(five.Code_Len, 4);
}

// A five-tone code that calls with the radio's own ID holds the token the
// write sends as that ID: its export reads back as it was.
TEST_F(MendedCodes, AFiveToneCodeEndingInTheOwnIdTokenImportsBack) {
    FiveToneCode& five = WorkingData().RadioSettings.FiveTone.Tone_Codes[0];
    five.Valid = 1;
    five.Code.Set("12ESelfID");
    five.Code_Len = 9;
    const std::string path = folder.File("five.csv");
    ASSERT_TRUE(ExportToFile(kPortFiveToneCodes, path));
    five = FiveToneCode{};
    messages.Clear();
    run = BeginCheckedImportRun();
    ASSERT_TRUE(ImportFromFile(run, kPortFiveToneCodes, path));
    ASSERT_TRUE(FinishImport(run));
    EXPECT_TRUE(Messages().empty()) << Messages()[0];
    EXPECT_EQ(five.Code.Str(), "12ESelfID");
    EXPECT_EQ(five.Code_Len, 9);
    // Small letters and a token not at the end are still refused.
    for (const char* code : {"12eSelfID", "SelfID12"}) {
        SCOPED_TRACE(code);
        five.Code.Set(code);
        ASSERT_TRUE(ExportToFile(kPortFiveToneCodes, path));
        run = BeginCheckedImportRun();
        EXPECT_FALSE(ImportFromFile(run, kPortFiveToneCodes, path));
    }
}

}  // namespace
}  // namespace vq
