// Every user text comes from the current language file by a numeric key.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/codepage.h"

namespace vq {

// 1 English, 2 Simplified Chinese, 3 Traditional Chinese; 0 after the language
// dialog was confirmed with no entry chosen (reads the English file).
inline int16_t LanguageIndex = 1;
inline std::string LanguageFileName = "english.ini";
// "\language\" followed by the file name, relative to the program folder.
inline std::string LanguageFile = "\\language\\english.ini";

// The file name of a language index: 2 "chinese.ini", 3 "Tchinese.ini",
// anything else "english.ini".
std::string LanguageFileNameFor(int languageIndex);
// Each language file is kept in the code page of its language.
CodePage LanguageFileCodePage(std::string_view fileName);
// Sets LanguageIndex and LanguageFile together, then runs the hook below.
void SelectLanguage(int languageIndex);
// Runs after every change of language, from the moment it is installed: what
// follows the language beside the language file (Qt's own texts in the
// windows, the standard buttons of message boxes) changes with it at once.
// The windows install it before the language is first chosen; without them
// nothing runs.
void SetLanguageChangedHook(std::function<void()> hook);

// The text of `key` in `section` of the current language file, leading blanks
// removed; "" when the file, section or key is missing.
std::string GetLangText(int32_t key, std::string_view section = "OTHER");

// `text` with "%1", "%2", ... each replaced by the value of its place in
// `values` (the first of each mark).
std::string WithMarksFilled(std::string text, std::initializer_list<std::string> values);

// The text of `key` with its marks filled (WithMarksFilled).
std::string GetLangTextWith(int32_t key, std::initializer_list<std::string> values);

// The bytes of `key` in `section` of the language file of `languageIndex`,
// as that file keeps them (in LanguageFileCodePage), leading blanks removed;
// "" when the file, section or key is missing. For comparing files the
// program wrote under another of its languages.
std::string LangTextBytes(int languageIndex, int32_t key, std::string_view section = "OTHER");

// Whether language text 11515 (the member-column caption of group-list files)
// occurs in the text; an empty language text never does.
bool IsInLanguageText(std::string_view text);

}  // namespace vq
