#include "listio/import/import_texts.h"

#include "datamodel/lang_text.h"
#include "datamodel/visible_text.h"

namespace vq {
namespace {

// The most characters of a text that a message quotes.
constexpr size_t kQuotedCharacters = 200;

}  // namespace

std::string Quoted(std::string_view text) {
    // A cell of a million characters is named by its start, so that the
    // message stays one a screen can show.
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (characters++ == kQuotedCharacters) return "\"" + VisibleText(text.substr(0, i)) + "...\"";
    }
    return "\"" + VisibleText(text) + "\"";
}

std::string QuotedList(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts) out += (out.empty() ? "" : ", ") + Quoted(t);
    return out;
}

std::string PlaceText(const std::string& file, int32_t line, const std::string& caption) {
    std::string t = file;
    if (line > 0) t += ", " + GetLangText(kLineWordText) + " " + std::to_string(line);
    if (!caption.empty()) t += ", " + Quoted(caption);
    return t;
}

}  // namespace vq
