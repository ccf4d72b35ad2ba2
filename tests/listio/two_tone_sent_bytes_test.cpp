// A two-tone code list exported and imported back unchanged gives the radio
// the same bytes: the radio keeps a tone in tenths of a hertz, to the nearest
// tenth, halves to even, so the file must carry the tenth the write sends; a
// tone held with more decimals (as the editor and the import take it) would
// otherwise be written rounded the other way, or to a tone the import
// refuses.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "datamodel/conversions.h"
#include "listio/import/import_commit.h"
#include "listio/import/import_conflicts.h"
#include "listio/list_export.h"
#include "listio_fixture.h"
#include "opened_round_trip.h"
#include "packed_code_areas.h"
#include "radioimage/comm_data.h"
#include "radioimage/image_drivers.h"

namespace vq {
namespace {

// The code records, 16 bytes each, then the bitmap of codes in use.
constexpr uint32_t kCodeRecords = 0x24C1100;
constexpr uint32_t kRecordSize = 16;
constexpr uint32_t kCodeBitmap = 0x24C1280;
constexpr uint32_t kBitmapSize = 16;
constexpr uint32_t kCodes = kTwoToneCodeCount;

using TwoToneSentBytes = test::ListIoTest;

// The two-tone code bytes the write's packing makes of the working document.
std::vector<std::string> PackedTwoTone() {
    return test::PackedCodeAreas({kCodeRecords, kRecordSize, kCodes, kCodeBitmap, kBitmapSize});
}

struct Tones {
    double a;
    double b;
};
// Code 2i + 1 in use with tones[i]; every other code stays out of use, so
// gaps are carried too.
void PutCodes(TwoToneRecord& t, std::span<const Tones> tones) {
    for (size_t i = 0; i < tones.size(); ++i) {
        TwoToneCode& c = t.Tone_Codes[2 * i];
        c.Valid = 1;
        c.Tone_A = tones[i].a;
        c.Tone_B = tones[i].b;
        c.Name.Set("T" + std::to_string(i));
    }
}

TEST_F(TwoToneSentBytes, AnUnchangedListExportedAndImportedSendsTheSameBytes) {
    const Tones cases[] = {
        {1000.0, 0.0},      // whole tenths: as they are
        {1234.5, 2345.6},   //
        {288.0, 3106.0},    // the ends of the range
        {1000.15, 0.0},     // sent as 1000.2, though the text of 1000.15 rounds to "1000.1"
        {1000.45, 0.0},     // sent as 1000.4, though the text rounds to "1000.5"
        {1000.25, 0.0},     // a half: to the even tenth, 1000.2
        {1500.0, 2000.35},  // tone B alike: sent as 2000.4
        {1500.0, 0.05},     // tone B sent as 0, none; its text "0.1" the import refuses
        {1000.04, 0.04},    // below half a tenth: down
    };
    PutCodes(WorkingData().RadioSettings.TwoTone, cases);
    const auto before = PackedTwoTone();

    const std::string path = folder.File("two.csv");
    ASSERT_TRUE(ExportToFile(kPortTwoToneCodes, path));
    run = BeginCheckedImportRun();
    ASSERT_TRUE(ImportFromFile(run, kPortTwoToneCodes, path)) << testing::PrintToString(Messages());
    ASSERT_TRUE(FinishImport(run));
    EXPECT_EQ(Messages(), std::vector<std::string>{});

    const auto after = PackedTwoTone();
    ASSERT_EQ(after.size(), before.size());
    for (size_t k = 0; k < after.size(); ++k) {
        std::string what = k == kCodes ? "the bitmap of codes in use" : "code " + std::to_string(k + 1);
        if (k % 2 == 0 && k / 2 < std::size(cases))
            what += ": " + FormatFixed(cases[k / 2].a, 5) + " Hz, " + FormatFixed(cases[k / 2].b, 5) + " Hz";
        EXPECT_EQ(after[k], before[k]) << what;
    }
}

// Tones beyond the 288 - 3106 Hz the editor offers, as a data file brings
// them in: the radio keeps any tone of its 16 bits of tenths, so they are no
// fault, and a record of zeros in use reads as a first tone of 0.0. The open
// takes them as they are and names nothing; the list, exported, imported
// unchanged and exported again, gives the same file, the same codes and the
// same bytes to the radio.
TEST_F(TwoToneSentBytes, TonesBeyondTheEditorsRangeComeBackThroughTheirOwnExport) {
    const Tones cases[] = {
        {5000.0, 0.0},     // above the editor's range
        {100.0, 0.0},      // below it
        {0.0, 0.0},        // in use with no tone at all
        {1000.0, 5000.0},  // the second tone likewise
        {1000.0, 100.0},   //
        {0.0, 1000.0},     //
        {6553.5, 0.1},     // the most the radio's 16 bits hold, and the least tone
        {288.0, 3106.0},   // the editor's ends stay as they were
    };
    auto doc = NewCodeplug();
    ASSERT_TRUE(CopyCodeplug(WorkingData(), *doc));
    PutCodes(doc->RadioSettings.TwoTone, cases);
    ASSERT_NO_FATAL_FAILURE(test::OpenAsDataFile(*doc, folder));
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    const TwoToneRecord opened = WorkingData().RadioSettings.TwoTone;
    const auto before = PackedTwoTone();

    const test::CarriedList files = test::CarryList(kPortTwoToneCodes, folder);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_EQ(files.after, files.before);
    const auto after = PackedTwoTone();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(FormatFixed(cases[i].a, 1) + " Hz, " + FormatFixed(cases[i].b, 1) + " Hz");
        EXPECT_EQ(WorkingData().RadioSettings.TwoTone.Tone_Codes[2 * i], opened.Tone_Codes[2 * i]);
        EXPECT_EQ(after[2 * i], before[2 * i]);
    }
    EXPECT_EQ(after[kCodes], before[kCodes]) << "the bitmap of codes in use";
}

}  // namespace
}  // namespace vq
