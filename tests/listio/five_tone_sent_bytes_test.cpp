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
#include "opened_round_trip.h"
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

// Code 2i + 1 in use, holding `code` at `length`, with a text of its own;
// every other code stays out of use, so gaps are carried too.
FiveToneCode& PutCode(FiveToneData& f, size_t i, const char* code, uint8_t length) {
    FiveToneCode& c = f.Tone_Codes[2 * i];
    c.Valid = 1;
    c.Code.Set(code);
    c.Code_Len = length;
    c.Text.Set("T" + std::to_string(i));
    return c;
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
    for (size_t i = 0; i < std::size(cases); ++i) {
        FiveToneCode& c = PutCode(f, i, cases[i].code, cases[i].length);
        c.Standard = static_cast<uint8_t>(i);
        c.Period = cases[i].period;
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

// Values of the code list that its grid cannot show nor its file carry, as a
// data file brings them in: a standard beyond the sixteen (shown and
// exported as none, read back as ZVEI1), a code in use without digits
// (exported as an empty code, read back as out of use), a period outside 30
// - 100 ms (shown and sent as 70). The open names each and takes what a new
// code holds; what the list shows of a code (one shorter or longer than its
// length, the own-ID token, the byte no window shows) stays as it is held.
// Then the list, exported, imported unchanged and exported again, gives the
// same file, the same codes and the same bytes to the radio.
TEST_F(FiveToneSentBytes, AnOpenTakesWhatTheListCannotCarryAndTheListComesBack) {
    struct Case {
        const char* code;
        uint8_t length;
        uint8_t standard;
        uint8_t period;
        const char* named;  // what the open names, "" for nothing
    };
    const Case cases[] = {
        {"12345", 5, 20, 70, "Standard = 20 \u2192 ZVEI1"},
        {"12345", 5, 16, 70, "Standard = 16 \u2192 ZVEI1"},
        {"12345", 5, 255, 70, "Standard = 255 \u2192 ZVEI1"},
        {"", 0, 3, 70, "In use = Yes \u2192 No"},
        {"123", 0, 3, 70, "In use = Yes \u2192 No"},
        {"12345", 5, 3, 20, "Period[ms] = 20 \u2192 70"},
        {"12345", 5, 15, 70, ""},  // the user's set
        {"123", 5, 4, 30, ""},     // sent filled out
        {"12345", 3, 5, 100, ""},  // sent cut
        {"12ESelfID", 4, 6, 70, ""},
    };
    auto doc = NewCodeplug();
    ASSERT_TRUE(CopyCodeplug(WorkingData(), *doc));
    FiveToneData& f = doc->RadioSettings.FiveTone;
    f.Own_ID.Set("12345");
    f.Own_ID_Len = 5;
    for (size_t i = 0; i < std::size(cases); ++i) {
        FiveToneCode& c = PutCode(f, i, cases[i].code, cases[i].length);
        c.Standard = cases[i].standard;
        c.Period = cases[i].period;
        c.Carried = static_cast<uint8_t>(7 * i);
    }
    ASSERT_NO_FATAL_FAILURE(test::OpenAsDataFile(*doc, folder));
    ASSERT_EQ(Messages().size(), 1u);
    // Each value as the editors name it: the text gives the changes, the
    // details every value.
    const std::string said = Messages()[0] + "\n" + messages.Messages()[0].details;
    messages.Clear();
    const FiveToneData opened = WorkingData().RadioSettings.FiveTone;
    const auto before = PackedFiveTone();

    const test::CarriedList files = test::CarryList(kPortFiveToneCodes, folder);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_EQ(files.after, files.before);
    const auto after = PackedFiveTone();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE("code " + std::to_string(2 * i + 1) + ": \"" + c.code + "\", length " + std::to_string(c.length) +
                     ", standard " + std::to_string(c.standard) + ", period " + std::to_string(c.period));
        const std::string named = "Five-tone code " + std::to_string(2 * i + 1) + ": " + c.named;
        if (*c.named) {
            EXPECT_NE(said.find(named), std::string::npos) << said;
        }
        EXPECT_EQ(said.find("Five-tone code " + std::to_string(2 * i + 1) + ":") != std::string::npos, *c.named != 0)
            << said;
        // A code out of use is none of the list's (nor of the data file's).
        const FiveToneCode& now = WorkingData().RadioSettings.FiveTone.Tone_Codes[2 * i];
        if (IsUsed(opened.Tone_Codes[2 * i].Valid))
            EXPECT_EQ(now, opened.Tone_Codes[2 * i]);
        else
            EXPECT_FALSE(IsUsed(now.Valid));
        EXPECT_EQ(after[2 * i], before[2 * i]);
    }
    EXPECT_EQ(after[kFiveToneCodeCount], before[kFiveToneCodeCount]) << "the bitmap of codes in use";
    // Taken as a new code holds them: out of use, ZVEI1, 70 ms.
    EXPECT_EQ(opened.Tone_Codes[0].Standard, 0);
    EXPECT_EQ(opened.Tone_Codes[6].Valid, 0);
    EXPECT_EQ(opened.Tone_Codes[10].Period, 70);
    // Every value within reach: the details name each one.
    EXPECT_NE(said.find(GetLangText(97018, "OTHER")), std::string::npos) << said;
}

}  // namespace
}  // namespace vq
