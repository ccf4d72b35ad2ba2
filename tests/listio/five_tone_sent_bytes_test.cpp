// A five-tone code list exported and imported back unchanged gives the radio
// the same bytes: the write fills a code shorter than its length with repeat
// tones, so the file must carry that length, not only the characters held;
// and it sends a period outside 30 - 100 ms as 70, which the file must carry
// too, since the import refuses any other.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "datamodel/conversions.h"
#include "listio/import/import_commit.h"
#include "listio/import/import_conflicts.h"
#include "listio/list_export.h"
#include "listio_fixture.h"
#include "packed_code_areas.h"
#include "radioimage/comm_data.h"
#include "radioimage/image_drivers.h"

namespace vq {
namespace {

// The code records, 32 bytes each, then the bitmap of codes in use.
constexpr uint32_t kCodeRecords = 0x24C0000;
constexpr uint32_t kRecordSize = 32;
constexpr uint32_t kCodeBitmap = 0x24C0C80;
constexpr uint32_t kBitmapSize = 16;

using FiveToneSentBytes = test::ListIoTest;

// The five-tone bytes the write's packing makes of the working document.
std::vector<std::string> PackedFiveTone() {
    return test::PackedCodeAreas({kCodeRecords, kRecordSize, kFiveToneCodeCount, kCodeBitmap, kBitmapSize});
}

TEST_F(FiveToneSentBytes, AnUnchangedListExportedAndImportedSendsTheSameBytes) {
    struct Case {
        const char* code;
        uint8_t length;
        uint8_t period = 70;
    };
    const std::string full(40, '7');
    const Case cases[] = {
        {"123", 5},          // filled out: 05 .. 12 3E EE
        {"12", 3},           // filled out: 03 .. 12 EE
        {"12E45", 5},        // a repeat tone held in the middle
        {full.c_str(), 40},  // every digit the record holds
        {"", 3},             // in use, every tone a repeat tone
        {"12345", 3},        // held longer than sent: cut
        {"12ESelfID", 4},    // sent with the own ID, whatever its length says
        // Periods outside 30 - 100 ms, as a data file or a radio may hold
        // them: the grid shows 70 and the write sends 70.
        {"11111", 5, 20},
        {"22222", 5, 29},
        {"33333", 5, 0},
        {"44444", 5, 101},
        {"55555", 5, 150},
        {"66666", 5, 255},
        // The ends of the range go as they are.
        {"77777", 5, 30},
        {"88888", 5, 100},
    };
    FiveToneData& f = WorkingData().RadioSettings.FiveTone;
    f.Own_ID.Set("12345");
    f.Own_ID_Len = 5;
    // Every other code stays out of use, so gaps are carried too.
    for (size_t i = 0; i < std::size(cases); ++i) {
        FiveToneCode& c = f.Tone_Codes[2 * i];
        c.Valid = 1;
        c.Code.Set(cases[i].code);
        c.Code_Len = cases[i].length;
        c.Standard = static_cast<uint8_t>(i);
        c.Period = cases[i].period;
        c.Text.Set("T" + std::to_string(i));
    }
    const auto before = PackedFiveTone();

    const std::string path = folder.File("five.csv");
    ASSERT_TRUE(ExportToFile(kPortFiveToneCodes, path));
    run = BeginCheckedImportRun();
    ASSERT_TRUE(ImportFromFile(run, kPortFiveToneCodes, path)) << testing::PrintToString(Messages());
    ASSERT_TRUE(FinishImport(run));
    EXPECT_EQ(Messages(), std::vector<std::string>{});

    const auto after = PackedFiveTone();
    ASSERT_EQ(after.size(), before.size());
    for (size_t k = 0; k < after.size(); ++k) {
        std::string what = k == kFiveToneCodeCount ? "the bitmap of codes in use" : "code " + std::to_string(k + 1);
        if (k % 2 == 0 && k / 2 < std::size(cases))
            what += ": \"" + std::string(cases[k / 2].code) + "\", length " + std::to_string(cases[k / 2].length) +
                    ", period " + std::to_string(cases[k / 2].period);
        EXPECT_EQ(after[k], before[k]) << what;
    }
}

}  // namespace
}  // namespace vq
