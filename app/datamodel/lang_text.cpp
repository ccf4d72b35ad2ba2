/*
 * Looks up user texts by numeric key in the selected language file. SelectLanguage sets the shared
 * LanguageFile, which GetLangText reads on every call, taking both the path and the code page from
 * it. LangTextBytes takes its own language index instead and leaves the shared selection alone.
 */
#include "datamodel/lang_text.h"

#include <utility>

#include "platform/profile_file.h"
#include "platform/program_folder.h"

namespace vq {

std::string LanguageFileNameFor(int languageIndex) {
    switch (languageIndex) {
        case 2: return "chinese.ini";
        case 3: return "Tchinese.ini";
        default: return "english.ini";
    }
}

CodePage LanguageFileCodePage(std::string_view fileName) {
    // The file name may come with its folder; only the last part counts.
    size_t slash = fileName.find_last_of("/\\");
    if (slash != std::string_view::npos) fileName = fileName.substr(slash + 1);
    // The match is exact, case included; a Chinese file under another spelling would be decoded as
    // Windows1252.
    if (fileName == "chinese.ini") return CodePage::Gbk;
    if (fileName == "Tchinese.ini") return CodePage::Big5;
    return CodePage::Windows1252;
}

namespace {

std::function<void()>& LanguageChangedHook() {
    static std::function<void()> hook;
    return hook;
}

}  // namespace

void SelectLanguage(int languageIndex) {
    LanguageIndex = static_cast<int16_t>(languageIndex);
    LanguageFile = "\\language\\" + LanguageFileNameFor(languageIndex);
    // Runs last, so a hook that fetches texts already gets the new language; the test is needed
    // because calling an empty std::function throws.
    if (LanguageChangedHook()) LanguageChangedHook()();
}

void SetLanguageChangedHook(std::function<void()> hook) { LanguageChangedHook() = std::move(hook); }

std::string GetLangText(int32_t key, std::string_view section) {
    std::string raw = GetProfileString(section, std::to_string(key), "", DataPath(LanguageFile));
    std::string text = DecodeBytes(raw, LanguageFileCodePage(LanguageFile));
    size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string LangTextBytes(int languageIndex, int32_t key, std::string_view section) {
    const std::string raw = GetProfileString(section, std::to_string(key), "",
                                             DataPath("\\language\\" + LanguageFileNameFor(languageIndex)));
    const size_t first = raw.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : raw.substr(first);
}

std::string GetLangTextWith(int32_t key, std::initializer_list<std::string> values) {
    return WithMarksFilled(GetLangText(key), values);
}

// Value n replaces the first "%n": "%1 of %2" with "3" and "8" gives "3 of 8". A value whose mark
// is absent is skipped but still uses up its number.
std::string WithMarksFilled(std::string text, std::initializer_list<std::string> values) {
    int place = 0;
    for (const std::string& value : values) {
        const std::string mark = "%" + std::to_string(++place);
        if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
    }
    return text;
}

bool IsInLanguageText(std::string_view text) {
    const std::string caption = GetLangText(11515);
    // Searching for an empty string succeeds at position 0, so without the first test a missing
    // caption would match every text.
    return !caption.empty() && text.find(caption) != std::string_view::npos;
}

}  // namespace vq
