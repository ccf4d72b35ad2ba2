/*
 * Builds short display texts: a value in double quotes, a comma-separated run of such values, and
 * a place such as `a.csv, <line word> 12, "Name"`, which omits the line when it is not positive
 * and the caption when empty.
 */
#include "listio/import_texts.h"

#include "datamodel/lang_text.h"
#include "datamodel/visible_text.h"

namespace vq {
namespace {

constexpr int32_t kLineWordText = 98224;

}  // namespace

std::string Quoted(std::string_view text) { return "\"" + VisibleText(text) + "\""; }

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
