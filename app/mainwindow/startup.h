// Start-up and shut-down of the program, apart from the main window itself:
// the run-time state in its fixed order, the language chosen from the locale,
// the settings files, the factory data and the data file of the last run.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vq {

// The locale the language is chosen from, as a Windows locale identifier
// (0x0804 Simplified Chinese, 0x0404 Traditional Chinese (Taiwan), 0x0409 US
// English, ...), and its upper-case hexadecimal text without leading zeros.
inline uint32_t UserLocaleId = 0x0409;
inline std::string SystemLocaleText = "409";
// The program runs as on Windows 10.
inline int16_t WindowsMajorVersion = 10;
// The data file of the last run ("LastFile" of "language/mysetup.ini").
inline std::string LastFile;
// The four 16-bit values of "Setting.ini": the visibility of three entries of
// a menu that is never shown, and a fourth value; written back at close.
inline std::array<int16_t, 4> MenuSwitches{};

// Overrides the locale the language is chosen from: a locale name such as
// "zh_CN.UTF-8" or a hexadecimal locale identifier such as "0404".
inline constexpr const char* kLocaleVariable = "VQ_RK8_LOCALE";

// The locale identifier of a locale name ("zh_CN.UTF-8" 0x0804, "zh_TW" 0x0404,
// "zh_HK" 0x0C04, "en_US" 0x0409, ...); 0x0409 for "C", "POSIX" and names
// not known.
uint32_t LocaleIdFromName(const std::string& name);
// The locale of this run: VQ_RK8_LOCALE, else the process's locale name.
uint32_t SystemLocaleId();
// Chooses the language file for a locale: 0x0804 Simplified Chinese (turned
// into English or Traditional Chinese by the edition words "Soft_English" and
// "Soft_TChina"), 0x0404 Traditional Chinese, anything else English. Sets
// SystemLocaleText, LanguageIndex, LanguageFileName and LanguageFile.
void ChooseLanguage(uint32_t localeId);

// Reads "language/mysetup.ini": "SameName", "LastFile" (the port keys are the
// port layer's); missing keys read as 0 or empty.
void ReadSetupFile();
// Reads "Setting.ini" into MenuSwitches: a missing file is created empty and
// gives four zeros, an unreadable one four ones; a short file fills what it
// holds.
void ReadSettingFile();
// Writes MenuSwitches as the first 8 bytes of "Setting.ini" (little-endian);
// whatever follows them stays. A failure is not reported.
void WriteSettingFile();

// Start-up up to the main window, in order: edition word, production-file
// flags, extended switches, run-time resets, language, band limits,
// "language/mysetup.ini", the port check, list selection, factory data,
// factory marker, the last data file (quietly; a failure keeps the factory
// data and the name "new.rdt"), "Setting.ini". A non-empty `openFile` (named
// on the command line) is opened in place of the last file.
void RunStartup(const std::string& openFile = {});

}  // namespace vq
