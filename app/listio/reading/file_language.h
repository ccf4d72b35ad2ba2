// The language a list file being read was written in. The program writes the
// captions and coded values of its list files in the language of its
// interface, in the code page of the system it runs on, so that a file it
// wrote under one of its three languages reads under any other, also under
// another locale: while a FileLanguageScope lives, the import compares the
// file's cells with the texts of the file's language as its bytes read here.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vq {

// How the texts of a language, kept in its language file's code page (English
// Windows-1252, Simplified Chinese GBK, Traditional Chinese Big5), reach the
// import.
enum class TextReading {
    AsWritten,         // as they are: the file read in the code page it was written in
    InSystemCodePage,  // their bytes read in the system code page (written under another locale)
    AsUtf8,            // their bytes read as UTF-8 (bytes that are well-formed UTF-8 too)
};

struct FileLanguage {
    int language = 1;  // as LanguageIndex: 1 English, 2 Simplified, 3 Traditional Chinese
    TextReading reading = TextReading::AsWritten;
};

// The languages and readings a header is tried in when the current language's
// texts do not read it whole: the other languages as written, then every
// language's bytes read in the system code page and as UTF-8 (those that read
// as written, none).
std::vector<FileLanguage> OtherFileLanguages();

// Language text `key` of `section` ("OTHER" or "OPTION") as the file being
// read holds it; the current language's while no FileLanguageScope lives.
std::string FileLangText(int32_t key, std::string_view section = "OTHER");
// Whether `text` is text `key` of "OTHER" as the file holds it, compared
// without a copy: every choice cell of a large file is asked.
bool IsFileLangText(std::string_view text, int32_t key);

// Makes the texts of FileLangText those of a language for its lifetime; the
// texts are read once each.
class FileLanguageScope {
public:
    explicit FileLanguageScope(FileLanguage language);
    ~FileLanguageScope();
    FileLanguageScope(const FileLanguageScope&) = delete;
    FileLanguageScope& operator=(const FileLanguageScope&) = delete;

    const std::string& Text(int32_t key, std::string_view section);

    // The texts given so far that hold bytes which read as no character of
    // the system code page (each such byte sequence a "?"), with how many:
    // a cell that holds one holds those bytes as the language's own.
    struct ReplacedText {
        std::string text;
        size_t replaced = 0;
    };
    const std::vector<ReplacedText>& TextsWithReplacedBytes() const { return replacedTexts_; }

private:
    FileLanguage language_;
    FileLanguageScope* outer_;
    // Per section, per key.
    std::map<std::string, std::unordered_map<int32_t, std::string>, std::less<>> texts_;
    std::vector<ReplacedText> replacedTexts_;
};

}  // namespace vq
