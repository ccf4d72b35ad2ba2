/*
 * Reads two small marker files from the data folder into program-wide flags and turns row numbers
 * of the lists into the labels shown for them. The flags depend on exact text matches, and the
 * labels on the list type.
 */
#include "datamodel/edition.h"

#include <string_view>

#include "datamodel/fixed_text.h"
#include "platform/codepage.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"

namespace vq {
namespace {

constexpr int kChannelListType = 0;
constexpr int kFmListType = 13;
constexpr int32_t kContactPageRows = 20000;

// The first field of a line of sequential text input: leading blanks skipped;
// a quoted field runs to its closing quote, a plain one to a comma or the line
// end. False when there is nothing to read.
bool FirstField(std::string_view data, std::string& field) {
    size_t i = 0;
    while (i < data.size() && (data[i] == ' ' || data[i] == '\t')) ++i;
    // Only blanks or no data at all counts as nothing to read; a leading comma or line end gives
    // an empty field and true.
    if (i >= data.size()) return false;
    if (data[i] == '"') {
        // Without a closing quote the field runs to the end of the data, across line ends.
        size_t end = data.find('"', i + 1);
        field = std::string(data.substr(i + 1, end == std::string_view::npos ? end : end - i - 1));
        return true;
    }
    size_t end = data.find_first_of(",\r\n", i);
    field = std::string(data.substr(i, end == std::string_view::npos ? end : end - i));
    return true;
}

}  // namespace

void ReadCountryVariant() {
    // Set first, so a missing, unreadable or blank file leaves true with an empty text.
    CountryVariant = true;
    CountryDataText.clear();
    const std::string path = DataPath("CountryData.ini");
    if (!FileExists(path)) return;
    std::string data, field;
    if (!ReadWholeFile(path, data) || !FirstField(data, field)) return;
    CountryDataText = TrimFixedString(DecodeBytes(field, SystemCodePage()));
    if (CountryDataText == "Soft_English" || CountryDataText == "Soft_TChina") CountryVariant = false;
}

void CheckFactoryTestMode() {
    const std::string path = DataPath("TestData.ini");
    if (!FileExists(path)) {
        FactoryTestMode = false;
        return;
    }
    std::string data;
    if (!ReadWholeFile(path, data)) return;
    // Only the start of the file is compared, so anything after the marker length has no effect.
    if (data.size() > kFactoryMarkerReadLength) data.resize(kFactoryMarkerReadLength);
    FactoryTestMode = TrimFixedString(data) == kFactoryMarkerText;
}

std::string GetChannelNumberText(int listType, int32_t n, int page) {
    if (listType == kChannelListType) {
        // 4001 gives "VFO A" and 4026 "VFO Z"; from 4027 on the plain number is used.
        if (n > 4000 && n - 4001 < 26) return std::string("VFO ") + static_cast<char>('A' + (n - 4001));
        return std::to_string(n);
    }
    if (listType == kFmListType) {
        if (n > 100) return "VFO" + std::to_string(n - 100);
        return std::to_string(n);
    }
    // Pages count from 0: row 5 of page 2 gives 40005. The 64-bit product cannot overflow.
    return std::to_string(int64_t{page} * kContactPageRows + n);
}

}  // namespace vq
