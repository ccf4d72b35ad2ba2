/*
 * Applies the per-field rule table to texts and lengths. Checking and cutting both set an own-ID
 * token at the end aside first, then test what is left character by character; cutting also raises
 * small letters and puts the token back. The length function reads the same rules to tell what the
 * write makes of a stated length.
 */
#include "datamodel/field_characters.h"

#include <algorithm>
#include <type_traits>

namespace vq {
namespace {

constexpr std::u16string_view kOwnIdToken = u"SelfID";

// CharactersOf indexes the table by the enum's value, so a row out of order would hand a field
// another field's rule; this stops the build instead.
static_assert([] {
    for (size_t i = 0; i < std::size(kCodeFieldCharacters); ++i)
        if (static_cast<size_t>(kCodeFieldCharacters[i].field) != i) return false;
    return true;
}());

bool Takes(const CodeFieldCharacters& rule, char16_t c) {
    // The range test comes before the narrowing cast: U+0141 would otherwise shrink to 0x41 and
    // pass as "A".
    return c < 128 && rule.allowed.find(static_cast<char>(c)) != std::string_view::npos;
}

// The text without an own-ID token at its end, where the field takes one.
// The token is ASCII, so it compares the same in UTF-8 and UTF-16.
template <typename Char>
std::basic_string_view<Char> Body(std::basic_string_view<Char> text, const CodeFieldCharacters& rule) {
    if (rule.ownIdToken && text.size() >= kOwnIdToken.size() &&
        std::equal(kOwnIdToken.begin(), kOwnIdToken.end(), text.end() - kOwnIdToken.size()))
        text.remove_suffix(kOwnIdToken.size());
    return text;
}

// A byte of a UTF-8 sequence is no character any field takes.
template <typename Char>
bool TakesAll(std::basic_string_view<Char> text, CodeField field) {
    const CodeFieldCharacters& rule = CharactersOf(field);
    for (Char c : Body(text, rule))
        if (!Takes(rule, static_cast<std::make_unsigned_t<Char>>(c))) return false;
    return true;
}

}  // namespace

bool TakesCode(std::u16string_view text, CodeField field) { return TakesAll(text, field); }

bool TakesCode(std::string_view text, CodeField field) { return TakesAll(text, field); }

std::u16string TakenCode(std::u16string_view text, CodeField field) {
    const CodeFieldCharacters& rule = CharactersOf(field);
    const std::u16string_view body = Body(text, rule);
    std::u16string taken;
    taken.reserve(text.size());
    for (char16_t c : body) {
        if (rule.smallLettersAsCapitals && c >= u'a' && c <= u'f') c = static_cast<char16_t>(c - u'a' + u'A');
        // Leaving here drops the token too: "1-2SelfID" becomes "1", while "1aSelfID" runs through
        // and becomes "1ASelfID".
        if (!Takes(rule, c)) return taken;
        taken += c;
    }
    if (body.size() < text.size()) taken += kOwnIdToken;
    return taken;
}

int64_t LengthTheWriteSends(std::u16string_view text, CodeField field, int64_t length, size_t room) {
    const CodeFieldCharacters& rule = CharactersOf(field);
    switch (rule.lengthBeyond) {
        case LengthBeyond::Refused: return std::min<int64_t>(length, static_cast<int64_t>(text.size()));
        case LengthBeyond::RepeatTones:
            if (Body(text, rule).size() < text.size()) return length;
            // The characters held don't matter here: length 12 with room for 10 gives 10, even for
            // a three-character code.
            return std::min<int64_t>(length, static_cast<int64_t>(room));
        case LengthBeyond::None:
        case LengthBeyond::OneZero: break;
    }
    return length;
}

}  // namespace vq
