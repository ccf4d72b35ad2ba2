#include "datamodel/field_characters.h"

namespace vq {
namespace {

constexpr std::u16string_view kOwnIdToken = u"SelfID";
constexpr std::string_view kOwnIdToken8 = "SelfID";

static_assert([] {
    for (size_t i = 0; i < std::size(kCodeFieldCharacters); ++i)
        if (static_cast<size_t>(kCodeFieldCharacters[i].field) != i) return false;
    return true;
}());

bool Takes(const CodeFieldCharacters& rule, char16_t c) {
    return c < 128 && rule.allowed.find(static_cast<char>(c)) != std::string_view::npos;
}

// The text without an own-ID token at its end, where the field takes one.
std::u16string_view Body(std::u16string_view text, const CodeFieldCharacters& rule) {
    if (rule.ownIdToken && text.ends_with(kOwnIdToken)) text.remove_suffix(kOwnIdToken.size());
    return text;
}
std::string_view Body(std::string_view text, const CodeFieldCharacters& rule) {
    if (rule.ownIdToken && text.ends_with(kOwnIdToken8)) text.remove_suffix(kOwnIdToken8.size());
    return text;
}

}  // namespace

bool TakesCode(std::u16string_view text, CodeField field) {
    const CodeFieldCharacters& rule = CharactersOf(field);
    for (char16_t c : Body(text, rule))
        if (!Takes(rule, c)) return false;
    return true;
}

bool TakesCode(std::string_view text, CodeField field) {
    const CodeFieldCharacters& rule = CharactersOf(field);
    // A byte of a UTF-8 sequence is no character any field takes.
    for (char c : Body(text, rule))
        if (!Takes(rule, static_cast<unsigned char>(c))) return false;
    return true;
}

std::u16string TakenCode(std::u16string_view text, CodeField field) {
    const CodeFieldCharacters& rule = CharactersOf(field);
    const std::u16string_view body = Body(text, rule);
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
