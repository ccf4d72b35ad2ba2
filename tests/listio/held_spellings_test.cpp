// A number beyond what an editor offers comes back where the entry at the
// row's place holds it, however the file spells it: as the export wrote it,
// without its trailing zeros or its unit, with more of them, with an
// exponent, quoted or not, or as a spreadsheet saves the program's own export.
// The import then changes nothing, and the export writes the same file. A
// number the entry does not hold is refused as any number beyond the field,
// and so is a text that is no number.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "datafile/data_file.h"
#include "datamodel/conversions.h"
#include "datamodel/field_rules.h"
#include "listio/columns/column_cells.h"
#include "listio/columns/list_columns.h"
#include "listio/list_export.h"
#include "listio/list_transfer.h"
#include "listio/reading/list_file_text.h"
#include "listio_fixture.h"
#include "lists/value_formatters.h"

namespace vq {
namespace {

using test::Cells;

bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string Option(int32_t key) { return GetLangText(key, "OPTION"); }

// Entries holding numbers beyond what the editors take, as a radio or a data
// file may bring them in.
void HoldNumbers(Codeplug& d) {
    const auto channel = [&](int number, const char* name, double rx, int16_t dir, double offset) -> ChannelRecord& {
        ChannelRecord& c = d.Channels[static_cast<size_t>(number - 1)];
        c = ChannelFromTemplate(number, rx, dir, offset);
        c.Name.Set(name);
        return c;
    };
    channel(1, "Held500", 500, 0, 0);
    channel(2, "Held480", 480.00001, 0, 0);
    channel(3, "HeldTx", 430, 1, 70);
    // A user tone of 300.0 Hz, the receive tone too.
    ChannelRecord& tone = channel(4, "HeldTone", 430, 0, 0);
    tone.Define_CTCSS = 3000;
    tone.Dec_Type = 1;
    tone.Dec_CTCSS = static_cast<int16_t>(kCtcssToneTexts.size());

    TwoToneRecord& two = d.RadioSettings.TwoTone;
    const auto code = [&](size_t i, double a, double b) {
        TwoToneCode& c = two.Tone_Codes[i];
        c.Valid = 1;
        c.Tone_A = a;
        c.Tone_B = b;
        c.Name.Set("T" + std::to_string(i + 1));
    };
    code(3, 5000.0, 0.0);
    code(4, 0.0, 1000.0);
    code(5, 1000.0, 5000.0);
    code(6, 100.0, 0.0);

    d.FmChannels[2].Valid = 1;
    d.FmChannels[2].Fre = 108.1;
    d.AutoRepeaterOffsets[1].Offset_Fre = 90.00001;

    RoamChannel& roam = d.RoamChannels[0];
    roam.Valid = 1;
    roam.RX_Fre = 500;
    roam.TX_Fre = 500;
    roam.Name.Set("Roam");

    d.RadioIds[0].Valid = 1;
    d.RadioIds[0].Radio_ID = 16777215;
    d.RadioIds[0].Name.Set("Mine");
    for (auto* c : {&d.Contacts[0], &d.DigitalContactList[0]}) {
        c->Valid = 1;
        c->Radio_ID = 16777214;
        c->Name.Set("Ann");
    }
}

// A number's cell as a spreadsheet writes it: its shortest form.
std::string Shortest(const std::string& cell) {
    double v = 0;
    if (!ReadNumber(cell, v)) return cell;
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : cell;
}

// A line of cells quoted only where a cell needs it, as spreadsheets write.
std::string PlainLine(const Cells& cells) {
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i) line.push_back(',');
        if (cells[i].find_first_of(",\"") != std::string::npos)
            AppendCsvCell(line, cells[i]);
        else
            line += cells[i];
    }
    return line + "\r\n";
}

std::vector<Cells> Rows(const std::string& text) {
    std::vector<Cells> rows;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find("\r\n", at);
        if (end == std::string::npos) end = text.size();
        CsvCells c;
        SplitCsvLine(std::string_view(text).substr(at, end - at), c);
        rows.push_back(c.cells);
        at = end + 2;
    }
    return rows;
}

class HeldSpellings : public test::ListIoTest {
protected:
    void SetUp() override {
        test::ListIoTest::SetUp();
        HoldNumbers(WorkingData());
    }
    static std::string Serialized() {
        std::string body, error;
        EXPECT_TRUE(SerializeData(WorkingData(), body, error)) << error;
        return body;
    }
    std::string Export(int kind) {
        const std::string path = folder.File("export.csv");
        EXPECT_TRUE(ExportToFile(kind, path));
        std::string text;
        EXPECT_TRUE(ReadWholeFile(path, text));
        return text;
    }
    // One run of the import window with `file` in the box of `kind`.
    ImportRunResult Run(int kind, const std::string& file) {
        ListFileBoxes boxes;
        boxes[static_cast<size_t>(kind)] = Write("list.csv", file);
        messages.Clear();
        return RunBoxImport(boxes);
    }
    // Imports `file`, which brings back the list as the document holds it:
    // taken without a word, and nothing changes.
    void ExpectTakenUnchanged(int kind, const std::string& file) {
        const std::string body = Serialized();
        const std::string exported = Export(kind);
        const ImportRunResult r = Run(kind, file);
        EXPECT_EQ(r.outcome, ImportOutcome::Completed);
        EXPECT_EQ(Messages(), std::vector<std::string>{});
        EXPECT_TRUE(Serialized() == body);
        EXPECT_EQ(Export(kind), exported);
    }
    // The export of `kind` with the cell of `caption` in the row of `entry`
    // written as `cell`, every cell quoted as the export quotes, or only where
    // needed.
    std::string ExportWithCell(int kind, int32_t entry, const std::string& caption, const std::string& cell,
                               bool quoted) {
        const std::vector<Cells> rows = Rows(Export(kind));
        const auto column = std::find(rows.at(0).begin(), rows.at(0).end(), caption) - rows.at(0).begin();
        EXPECT_LT(column, std::ssize(rows.at(0))) << caption;
        std::string text;
        bool found = false;
        for (Cells r : rows) {
            if (r.at(0) == std::to_string(entry)) {
                r.at(static_cast<size_t>(column)) = cell;
                found = true;
            }
            text += quoted ? test::Line(r) : PlainLine(r);
        }
        EXPECT_TRUE(found) << entry;
        return text;
    }
};

TEST_F(HeldSpellings, AHeldNumberComesBackHoweverSpelledAndAnotherIsRefused) {
    struct Case {
        int kind;
        int32_t entry;                    // the row's number
        std::string caption;              // the column's
        std::vector<std::string> held;    // spellings of the number the entry holds
        std::vector<std::string> others;  // numbers it does not hold, texts that are none
        std::string takes;                // what the refusal says the field takes
    };
    const std::string bands = BandRangesText(true);
    const std::string txBands = BandRangesText(false);
    const Case cases[] = {
        {kPortChannels,
         1,
         T(20010),
         {"500", "500.0", "500.00000", "500.0000000", "5e2", "+500"},
         {"500.00001", "501", "500 MHz"},
         bands},
        {kPortChannels, 2, T(20010), {"480.00001", "480.0000100", "4.8000001e2"}, {"480.00002", "480.0001"}, bands},
        {kPortChannels, 1, T(10002), {"500", "500.000"}, {"499.99999"}, txBands},
        {kPortChannels, 3, T(10002), {"500", "500.0", "5.0E2"}, {"500.1"}, txBands},
        {kPortChannels,
         4,
         T(20002),
         {"300", "300.0", "300.00", "3e2"},
         {"300.1", "299.9", "261"},
         RangeText(kUserToneLowest, kUserToneHighest)},
        {kPortChannels,
         4,
         T(20023),
         {"300", "300.00", "3.000e2"},
         {"300.2"},
         RangeText(kUserToneLowest, kUserToneHighest)},
        {kPortTwoToneCodes,
         4,
         Option(60054),
         {"5000", "5000.0", "5000.00", "5e3"},
         {"5000.1", "4999.9", "5000 Hz", "5000,0"},
         "288 - 3106"},
        {kPortTwoToneCodes, 5, Option(60054), {"0", "0.0", "0.00", "0e0"}, {"0.1", "1"}, "288 - 3106"},
        {kPortTwoToneCodes, 7, Option(60054), {"100", "100.00"}, {"100.1"}, "288 - 3106"},
        {kPortTwoToneCodes, 6, Option(60055), {"5000", "5000.000"}, {"5001"}, "0, 288 - 3106"},
        {kPortFmChannels,
         3,
         T(11301),
         {"108.1", "108.10", "108.1000", "1.081e2"},
         {"108.11", "108.101", "108.1 MHz"},
         RangeText(FmLowLimit, FmHighLimit)},
        {kPortRepeaterOffsets,
         2,
         T(11801),
         {"90.00001", "90.0000100", "90.00001 MHz", "90.00001MHz", "90000.01 KHz"},
         {"90.00002", "90.00002 MHz", "91", "90.00001 Hz"},
         RangeText(kSmallestRepeaterOffset, kLargestRepeaterOffset)},
        {kPortRoamChannels, 1, T(11901), {"500", "500.0"}, {"500.5"}, bands},
        {kPortRoamChannels, 1, T(11902), {"500", "500.00"}, {"500.00001"}, bands},
        {kPortRadioIds,
         1,
         T(10101),
         {"16777215", "16777215.0", "016777215", "1.6777215e7"},
         {"16777214", "16777215x"},
         RangeText(kOwnRadioIds.low, kOwnRadioIds.high)},
        {kPortContacts,
         1,
         "Radio ID",
         {"16777214.0", "1.6777214E7"},
         {"16777213"},
         RangeText(kContactIds.low, kContactIds.high) + ", " + std::to_string(kAllCallId)},
        {kPortDigitalContacts,
         1,
         "Radio ID",
         {"16777214.00"},
         {"16777216"},
         RangeText(kContactIds.low, kContactIds.high) + ", " + std::to_string(kAllCallId)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("kind " + std::to_string(k.kind) + ", entry " + std::to_string(k.entry) + ", " + k.caption);
        for (const std::string& spelling : k.held)
            for (bool quoted : {true, false}) {
                SCOPED_TRACE(spelling + (quoted ? " quoted" : " unquoted"));
                ExpectTakenUnchanged(k.kind, ExportWithCell(k.kind, k.entry, k.caption, spelling, quoted));
            }
        for (const std::string& other : k.others) {
            SCOPED_TRACE(other);
            const std::string body = Serialized();
            const ImportRunResult r = Run(k.kind, ExportWithCell(k.kind, k.entry, k.caption, other, false));
            EXPECT_EQ(r.outcome, ImportOutcome::Stopped);
            ASSERT_EQ(Messages().size(), 1u);
            EXPECT_TRUE(Holds(Messages()[0], "\": \"" + other + "\"; ")) << Messages()[0];
            EXPECT_TRUE(Holds(Messages()[0], T(98281) + " " + k.takes)) << Messages()[0];
            EXPECT_TRUE(Serialized() == body);
        }
    }
}

// A radio ID is a whole number: a held one written with a fraction comes back
// rounded, as any other, and the rounding is told.
TEST_F(HeldSpellings, AHeldRadioIdWithAFractionIsRoundedAndTold) {
    const ImportRunResult r = Run(kPortRadioIds, ExportWithCell(kPortRadioIds, 1, T(10101), "16777214.6", true));
    EXPECT_EQ(r.outcome, ImportOutcome::Completed);
    EXPECT_EQ(WorkingData().RadioIds[0].Radio_ID, 16777215);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Holds(Messages()[0], "\"16777214.6\"")) << Messages()[0];
}

// A spreadsheet that opens the program's own export and saves it writes every
// number in its shortest form and quotes no cell that needs no quotes: the
// lists come back as they went.
TEST_F(HeldSpellings, AListSavedByASpreadsheetComesBackUnchanged) {
    for (int kind : {kPortChannels, kPortTwoToneCodes, kPortFmChannels, kPortRepeaterOffsets, kPortRoamChannels,
                     kPortRadioIds, kPortContacts, kPortDigitalContacts}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        std::string saved;
        for (Cells r : Rows(Export(kind))) {
            for (std::string& cell : r) cell = Shortest(cell);
            saved += PlainLine(r);
        }
        if (kind == kPortTwoToneCodes) {
            EXPECT_TRUE(Holds(saved, "\r\n4,5000,0,T4\r\n")) << saved;
        }
        ExpectTakenUnchanged(kind, saved);
    }
}

}  // namespace
}  // namespace vq
