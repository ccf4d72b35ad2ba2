/*
 * Builds the sample texts that set a grid column's least width, for one list type and column per
 * call. ColumnFixedTexts fills the simpler columns itself and hands the channel, scan list,
 * contact and message lists to a helper that switches on the column. Numbers go through AddShape
 * and choice lists through AddTable. A column without a case comes back empty.
 */
#include "lists/column_texts.h"

#include <string_view>

#include "datamodel/field_rules.h"
#include "lists/list_text_cache.h"

namespace vq {
namespace {

using Texts = std::vector<std::string>;

// A number shape ("###.#####") with every '#' one digit, for each digit.
void AddShape(Texts& out, std::string_view shape, std::string_view digits = "0123456789") {
    // One text per entry of `digits`, with the same digit in every place: "##.#" gives ten texts,
    // "00.0" to "99.9". Other characters stay, so points and units count towards the width.
    for (char d : digits) {
        std::string text(shape);
        for (char& c : text)
            if (c == '#') c = d;
        out.push_back(std::move(text));
    }
}

void AddTable(Texts& out, TextTable table) {
    for (int32_t v = 0; v < table.count; ++v) out.push_back(TableText(table, v));
}

// The widest numbers of a field: `digits` decimal digits.
std::string Digits(int digits) { return std::string(static_cast<size_t>(digits), '#'); }
// Counts the characters of the printed number, so 0 gives 1 and 4095 gives 4. A negative value
// would count its sign too.
int DigitCount(int64_t highest) { return static_cast<int>(std::to_string(highest).size()); }

// The radio's frequencies: 8 BCD digits in 10 Hz units.
constexpr std::string_view kFrequency = "###.#####";
// 24-bit radio IDs and call numbers.
const int kIdDigits = DigitCount(kRadioIdsOrNone.high);

Texts ChannelColumn(int32_t col) {
    Texts t;
    switch (col) {
        case 1:
        case 2: AddShape(t, kFrequency); break;
        case 3: AddTable(t, kChannelTypeTexts); break;
        case 4: AddTable(t, kPowerTexts); break;
        case 5: AddTable(t, kBandwidthTexts); break;
        case 6:
        case 7:
            t.push_back(ListLangText(10050));
            // Fixed and user CTCSS tones, DCS codes normal and inverted.
            AddShape(t, "###.#");
            // DCS codes are octal, so the digits stop at 7 and each of the two shapes gives eight
            // texts.
            AddShape(t, "D###N", "01234567");
            AddShape(t, "D###I", "01234567");
            break;
        case 11: {
            // Indexed by signal type, so the entries must keep the order of kSignalTypeTexts and
            // be no fewer than its count. The 0 only holds the place of type 0, which shows its
            // name without a number.
            const int highest[] = {0, kDtmfCodeNumbers.high, kTwoToneCodeNumbers.high, kFiveToneCodeNumbers.high};
            for (int32_t type = 0; type < kSignalTypeTexts.count; ++type) {
                const std::string name = TableText(kSignalTypeTexts, type);
                if (type == 0)
                    t.push_back(name);
                else
                    AddShape(t, name + " " + Digits(DigitCount(highest[type])));
            }
            break;
        }
        default: break;
    }
    return t;
}

Texts ScanListColumn(int32_t col) {
    Texts t;
    switch (col) {
        case 2: AddShape(t, "##"); break;
        case 3: AddTable(t, kScanModeTexts); break;
        case 4:
        case 5:
            // Besides a channel's name: none, or the selected channel.
            t.push_back(ListLangText(2430));
            t.push_back(ListLangText(10320));
            break;
        // The largest byte, 255, reads 25.5, so two digits before the point are enough.
        case 6:
        case 7:
        case 8:
        case 9: AddShape(t, "##.#"); break;  // tenths of a second, one byte
        default: break;
    }
    return t;
}

Texts ContactColumn(int32_t col) {
    Texts t;
    switch (col) {
        case 1: AddShape(t, Digits(kIdDigits)); break;
        case 2:
            for (int32_t key : {10553, 10554, 20557, 20558}) t.push_back(ListLangText(key));
            break;
        case 5: AddTable(t, kCallTypeTexts); break;
        default: break;
    }
    return t;
}

// Takes list types 9 to 12 only: listType - 9 is the table index, 0 to 3.
Texts MessageColumn(int listType, int32_t col) {
    Texts t;
    switch (col) {
        case 1: AddShape(t, Digits(kIdDigits)); break;
        case 2:
            // Types 9 and 10 use status tables 0 and 1; for 11 and 12 this column adds nothing.
            if (listType <= 10) AddTable(t, kMessageStatusTexts[listType - 9]);
            break;
        case 3: AddTable(t, kSendTypeTexts[listType - 9]); break;
        default: break;
    }
    return t;
}

}  // namespace

std::vector<std::string> ColumnFixedTexts(int listType, int32_t col) {
    // Declared before any text is looked up and alive until the return, so it spans the helpers'
    // lookups as well.
    ScopedListTextCache cache;
    Texts t;
    switch (listType) {
        case 0: return ChannelColumn(col);
        case 1:
            if (col == 1) AddShape(t, Digits(kIdDigits));
            break;
        case 2:
            if (col == 4) AddShape(t, "###");  // members
            break;
        case 3: return ScanListColumn(col);
        case 4:
            if (col == 1) AddShape(t, Digits(14));  // call numbers of up to 14 digits
            break;
        case 5:
        case 17: return ContactColumn(col);
        case 6:
        case 7:
        case 8:
            if (col == 1) AddShape(t, Digits(kIdDigits));
            if (col == 2) AddShape(t, "####-##-## ##:##:##");
            if (col == 3) AddShape(t, "###:##:##");  // call durations
            break;
        case 9:
        case 10:
        case 11:
        case 12: return MessageColumn(listType, col);
        case 13:
            if (col == 1) AddShape(t, "###.##");
            if (col == 2) AddTable(t, kFmScanTexts);
            break;
        case 15:
            if (col == 2) AddShape(t, "##");  // members
            break;
        case 16:
            // Hexadecimal, so letters take part: sixteen texts, "0000" to "FFFF".
            if (col == 1 || col == 2) AddShape(t, "####", "0123456789ABCDEF");
            break;
        case 18:
            if (col == 1) {
                AddShape(t, "###.## KHz");
                AddShape(t, "##.##### MHz");
            }
            break;
        case 19:
            if (col == 1 || col == 2) AddShape(t, kFrequency);
            if (col == 3) {
                AddShape(t, "##");
                t.push_back(ListLangText(11912));
            }
            if (col == 4) AddTable(t, kTimeSlotTexts);
            break;
        default: break;
    }
    return t;
}

}  // namespace vq
