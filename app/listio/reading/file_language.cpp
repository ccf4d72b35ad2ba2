/*
 * Supplies language texts in the form the file being read holds them. A living FileLanguageScope
 * answers FileLangText and IsFileLangText through g_scope; without one, the current language does.
 * Scopes nest: each keeps the one it replaced and puts it back, so they must end in reverse order
 * of their making.
 */
#include "listio/reading/file_language.h"

#include <utility>

#include "datamodel/lang_text.h"
#include "lists/list_text_cache.h"
#include "platform/codepage.h"

namespace vq {
namespace {

// The innermost living scope, not owned; a plain global without a lock, so scopes and lookups
// belong on one thread.
FileLanguageScope* g_scope = nullptr;

constexpr int kFirstLanguage = 1;
constexpr int kLastLanguage = 3;

int CurrentLanguage() {
    // Index 0 reads the English file.
    return LanguageIndex >= kFirstLanguage && LanguageIndex <= kLastLanguage ? LanguageIndex : kFirstLanguage;
}

CodePage LanguageCodePage(int language) { return LanguageFileCodePage(LanguageFileNameFor(language)); }

}  // namespace

std::vector<FileLanguage> OtherFileLanguages() {
    const int current = CurrentLanguage();
    std::vector<FileLanguage> out;
    for (int l = kFirstLanguage; l <= kLastLanguage; ++l)
        if (l != current) out.push_back({l, TextReading::AsWritten});
    // The current language first: a file of this language written under
    // another locale.
    for (const TextReading reading : {TextReading::InSystemCodePage, TextReading::AsUtf8})
        for (int k = 0; k < kLastLanguage; ++k) {
            // Starts at the current language and wraps round: with current 2, k = 0, 1, 2 gives 2,
            // 3, 1. The formula needs languages numbered from 1.
            const int l = k == 0 ? current : (current - 1 + k) % kLastLanguage + 1;
            if (reading == TextReading::InSystemCodePage && LanguageCodePage(l) == SystemCodePage()) continue;
            out.push_back({l, reading});
        }
    return out;
}

std::string FileLangText(int32_t key, std::string_view section) {
    if (g_scope) return g_scope->Text(key, section);
    return section == "OTHER" ? ListLangText(key) : GetLangText(key, section);
}

bool IsFileLangText(std::string_view text, int32_t key) {
    // The first question about a key decodes and stores its text; later ones only compare.
    return g_scope ? text == g_scope->Text(key, "OTHER") : IsListLangText(text, key);
}

// outer_ takes the old g_scope before the body overwrites it.
FileLanguageScope::FileLanguageScope(FileLanguage language) : language_(language), outer_(g_scope) { g_scope = this; }

FileLanguageScope::~FileLanguageScope() { g_scope = outer_; }

// The returned reference holds while the scope lives: nothing is erased, and neither map moves its
// elements when it grows.
const std::string& FileLanguageScope::Text(int32_t key, std::string_view section) {
    auto inSection = texts_.find(section);
    if (inSection == texts_.end())
        inSection = texts_.emplace(std::string(section), std::unordered_map<int32_t, std::string>()).first;
    const auto found = inSection->second.find(key);
    if (found != inSection->second.end()) return found->second;
    const std::string bytes = LangTextBytes(language_.language, key, section);
    std::string text;
    switch (language_.reading) {
        case TextReading::AsWritten: text = DecodeBytes(bytes, LanguageCodePage(language_.language)); break;
        case TextReading::InSystemCodePage: {
            size_t replaced = 0, first = 0;
            text = DecodeBytes(bytes, SystemCodePage(), replaced, first);
            // Reached once per key and section, as later calls return the stored text above.
            if (replaced > 0) replacedTexts_.push_back({text, replaced});
            break;
        }
        // Bytes that are no UTF-8 give characters no text read as UTF-8 has.
        case TextReading::AsUtf8: text = Utf16ToUtf8(Utf8ToUtf16(bytes)); break;
    }
    return inSection->second.emplace(key, std::move(text)).first->second;
}

}  // namespace vq
