/*
 * Builds the program's run-time state in one fixed sequence and handles the two settings files
 * behind it. RunStartup drives it: the locale becomes a numeric identifier, that becomes a
 * language index, and the remembered file name decides which data file is loaded over the factory
 * data. Results go into shared globals rather than return values, so the order of the steps
 * matters. WriteSettingFile stands outside that sequence and stores MenuSwitches in the layout
 * ReadSettingFile expects.
 */
#include "mainwindow/startup.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "datafile/data_file.h"
#include "datamodel/band.h"
#include "datamodel/codeplug.h"
#include "datamodel/conversions.h"
#include "datamodel/defaults.h"
#include "datamodel/document_state.h"
#include "datamodel/edition.h"
#include "datamodel/extended_switches.h"
#include "datamodel/identity.h"
#include "datamodel/lang_text.h"
#include "lists/list_selection.h"
#include "lists/list_state.h"
#include "mainwindow/neighbour_services.h"
#include "platform/codepage.h"
#include "platform/file_io.h"
#include "platform/profile_file.h"
#include "platform/program_folder.h"

namespace vq {
namespace {

const char* const kSetupFile = "language/mysetup.ini";
const char* const kSettingFile = "Setting.ini";
constexpr size_t kSettingRecordLength = 8;

struct LocaleEntry {
    const char* name;
    uint32_t id;
};
// Language and territory as the locale names write them; a bare language
// matches its first entry.
constexpr LocaleEntry kLocales[] = {
    {"zh_CN", 0x0804}, {"zh_TW", 0x0404}, {"zh_HK", 0x0C04}, {"zh_SG", 0x1004}, {"zh_MO", 0x1404},
    {"en_US", 0x0409}, {"en_GB", 0x0809}, {"de_DE", 0x0407}, {"fr_FR", 0x040C}, {"es_ES", 0x0C0A},
    {"it_IT", 0x0410}, {"ja_JP", 0x0411}, {"ko_KR", 0x0412}, {"pt_BR", 0x0416}, {"ru_RU", 0x0419},
};

// Takes the low four bits each round and puts their digit in front, so 0x0804 gives "804". The
// test follows the first round, so zero gives "0" and not an empty text.
std::string Hex(uint32_t v) {
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    do {
        s.insert(s.begin(), digits[v & 15]);
        v >>= 4;
    } while (v != 0);
    return s;
}

std::string SetupValue(std::string_view key) {
    return TrimAndCutNul(GetProfileString("language", key, "", SettingsReadPath(kSetupFile)));
}

// Text that ReadNumber rejects and values outside the 16-bit range give 0. The range is tested on
// the rounded double because converting one that does not fit is undefined.
int16_t SetupInt16(std::string_view key) {
    double v = 0;
    if (!ReadNumber(SetupValue(key), v)) return 0;
    v = RoundHalfEven(v);
    if (v < -32768 || v > 32767) return 0;
    return static_cast<int16_t>(v);
}

}  // namespace

uint32_t LocaleIdFromName(const std::string& name) {
    // "zh_CN.UTF-8@variant": language and territory only; "zh-CN" as well.
    std::string base = name.substr(0, name.find_first_of(".@"));
    for (char& c : base)
        if (c == '-') c = '_';
    // The full name goes first, so "zh_TW" gives 0x0404; its language alone would stop at "zh_CN".
    for (const LocaleEntry& e : kLocales)
        if (base == e.name) return e.id;
    const std::string language = base.substr(0, base.find('_'));
    // A listed language with an unlisted territory takes that language's first entry: "de_AT"
    // gives 0x0407.
    for (const LocaleEntry& e : kLocales)
        if (std::string_view(e.name).substr(0, 2) == language && language.size() == 2) return e.id;
    return 0x0409;
}

uint32_t SystemLocaleId() {
    const char* over = std::getenv(kLocaleVariable);
    if (over && *over) {
        const std::string v = over;
        char* end = nullptr;
        unsigned long id = std::strtoul(v.c_str(), &end, 16);
        // The override counts as an identifier only when all of it parses as hexadecimal: "0404"
        // gives 0x0404, while "zh_TW" stops at its first letter and is looked up as a name.
        if (end && *end == '\0' && id > 0 && v.find('_') == std::string::npos) return static_cast<uint32_t>(id);
        return LocaleIdFromName(v);
    }
    return LocaleIdFromName(CurrentLocaleName());
}

void ChooseLanguage(uint32_t localeId) {
    UserLocaleId = localeId;
    SystemLocaleText = Hex(localeId);
    int index = 1;
    // Compared without leading zeros, as Hex writes them. Other Chinese locales, such as 0x1004
    // for "zh_SG", keep index 1.
    if (SystemLocaleText == "804") index = 2;
    if (SystemLocaleText == "404") index = 3;
    if (!CountryVariant && index == 2) {
        if (CountryDataText == "Soft_English") index = 1;
        if (CountryDataText == "Soft_TChina") index = 3;
    }
    SelectLanguage(index);
    LanguageFileName = LanguageFileNameFor(index);
}

void ReadSetupFile() {
    // "IsFirstRun", "Skin", "Handshaking" and "StopBit" are read by nobody.
    SameName = SetupInt16("SameName");
    LastFile = SetupValue("LastFile");
}

void ReadSettingFile() {
    MenuSwitches.fill(0);
    const std::string path = SettingsWritePath(kSettingFile);
    std::string bytes;
    if (!FileExists(path)) {
        if (!WriteWholeFileAtomic(path, "")) MenuSwitches.fill(1);
        return;
    }
    if (!ReadWholeFile(path, bytes)) {
        MenuSwitches.fill(1);
        return;
    }
    // Pads a short file with zeros so that the loop can index all eight bytes; values the file
    // lacks read as 0.
    bytes.resize(std::max(bytes.size(), kSettingRecordLength), '\0');
    for (size_t i = 0; i < MenuSwitches.size(); ++i) {
        const auto lo = static_cast<uint8_t>(bytes[2 * i]);
        const auto hi = static_cast<uint8_t>(bytes[2 * i + 1]);
        MenuSwitches[i] = static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
    }
}

void WriteSettingFile() {
    const std::string path = SettingsWritePath(kSettingFile);
    std::string bytes;
    // The old content is read first so that bytes past the eighth survive the rewrite of the whole
    // file.
    ReadWholeFile(path, bytes);
    if (bytes.size() < kSettingRecordLength) bytes.resize(kSettingRecordLength, '\0');
    for (size_t i = 0; i < MenuSwitches.size(); ++i) {
        const auto v = static_cast<uint16_t>(MenuSwitches[i]);
        bytes[2 * i] = static_cast<char>(v & 0xFF);
        bytes[2 * i + 1] = static_cast<char>(v >> 8);
    }
    WriteWholeFileAtomic(path, bytes);
}

void RunStartup(const std::string& openFile) {
    // ChooseLanguage below consults the edition values, so they are read before it.
    ReadCountryVariant();
    ResetImageFlagsAtStartup();
    LoadExtendedSwitches();
    ResetLinkStateAtStartup();
    // Numbers are written and read in the C locale throughout, so the user's
    // decimal separator is left as it is.
    ChooseLanguage(SystemLocaleId());

    FmLowLimit = 76.0;
    FmHighLimit = 108.0;
    ProductName = kProductName;
    BandVariant = 0;
    BandText = GetBandRangeText(0);
    VersionText = kDataVersion;
    ModelName = NormaliseModelName(ProductName);
    ParseBandString();
    WindowsMajorVersion = 10;

    ReadSetupFile();
    CheckSerialPortAtStartup();

    ResetListSelection();
    InitAllData();
    InitRadioInfo();
    CheckFactoryTestMode();

    if (!openFile.empty()) {
        // A file named on the command line opens instead of the last one and,
        // opened, becomes the last file, as a file opened from the menu does.
        // A missing one is reported: the user asked for it.
        std::error_code ec;
        // Made absolute because the path is remembered: a relative one could mean another file
        // when a later run starts in another folder. If that fails, the name is used as given.
        const std::filesystem::path absolute = std::filesystem::absolute(openFile, ec);
        const std::string path = ec ? openFile : absolute.lexically_normal().string();
        // LastFile changes only after a successful load. A failed one keeps the remembered name
        // but does not fall back to opening it.
        if (LoadDataFile(path, true)) {
            LastFile = path;
            WriteProfileString("language", "LastFile", path, SettingsWritePath(kSetupFile));
        }
    } else if (!LastFile.empty() && FileExists(LastFile)) {
        // The loader leaves the document and its name as they were when it fails.
        LoadDataFile(LastFile, true);
    }
    ReadSettingFile();
}

}  // namespace vq
