#include "datamodel/field_characters.h"

namespace vq {
namespace {

constexpr std::u16string_view kOwnIdToken = u"SelfID";

static_assert([] {
    for (size_t i = 0; i < std::size(kCodeFieldCharacters); ++i)
        if (static_cast<size_t>(kCodeFieldCharacters[i].field) != i) return false;
    return true;
}());

bool Takes(const CodeFieldCharacters& rule, char16_t c) {
    return c < 128 && rule.allowed.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

std::u16string TakenCode(std::u16string_view text, CodeField field) {
    const CodeFieldCharacters& rule = CharactersOf(field);
    std::u16string_view body = text;
    if (rule.ownIdToken && body.ends_with(kOwnIdToken)) body.remove_suffix(kOwnIdToken.size());
    std::u16string taken;
    taken.reserve(text.size());
    for (char16_t c : body) {
        if (rule.smallLettersAsCapitals && c >= u'a' && c <= u'f') c = static_cast<char16_t>(c - u'a' + u'A');
        if (!Takes(rule, c)) return taken;
        taken += c;
    }
    if (body.size() < text.size()) taken += kOwnIdToken;
    return taken;
}

}  // namespace vq
