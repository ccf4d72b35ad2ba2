#include "platform/ascii_form.h"

#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace vq {
namespace {

bool IsAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// ICU's Latin-ASCII transform knows the letters of every Latin script, and
// unlike iconv's transliteration it does not depend on which locales the
// machine has installed. Its rules map one character at a time, so each
// character's form is worked out once and kept. The program has one thread;
// the mutex keeps threaded tests honest.
class LatinAscii {
public:
    // The ASCII form of one character (empty for a mark it drops); none
    // when it has no such form.
    const std::optional<std::string>& Form(UChar32 c) {
        auto [it, added] = forms_.try_emplace(c);
        if (!added) return it->second;
        // An accent left over from a decomposed letter (one that has no
        // composed form) goes; its letter stays.
        if (u_charType(c) == U_NON_SPACING_MARK) {
            it->second.emplace();
            return it->second;
        }
        if (!transform_) return it->second;
        icu::UnicodeString text(c);
        transform_->transliterate(text);
        std::string form;
        for (int32_t i = 0; i < text.length(); ++i) {
            const char16_t u = text.charAt(i);
            if (u >= 0x80) return it->second;
            form.push_back(static_cast<char>(u));
        }
        it->second = std::move(form);
        return it->second;
    }

    LatinAscii() {
        UErrorCode status = U_ZERO_ERROR;
        transform_.reset(icu::Transliterator::createInstance("Latin-ASCII", UTRANS_FORWARD, status));
        // Without the transform (ICU data missing) every such letter is "?".
        if (U_FAILURE(status)) transform_.reset();
    }

private:
    std::unique_ptr<icu::Transliterator> transform_;
    std::unordered_map<UChar32, std::optional<std::string>> forms_;
};

std::mutex g_mutex;

// Decodes the code point at `i` of well-formed or damaged UTF-8; a damaged
// byte is U+FFFD.
UChar32 Next(std::string_view s, size_t& i) {
    UChar32 c = 0;
    const auto length = static_cast<int32_t>(s.size());
    auto at = static_cast<int32_t>(i);
    U8_NEXT(reinterpret_cast<const uint8_t*>(s.data()), at, length, c);
    i = static_cast<size_t>(at);
    return c < 0 ? 0xFFFD : c;
}

}  // namespace

std::string AsciiForm(std::string_view text, size_t& replaced) {
    size_t formed = 0;
    return AsciiForm(text, replaced, formed);
}

std::string AsciiForm(std::string_view text, size_t& replaced, size_t& formed) {
    replaced = 0;
    formed = 0;
    if (IsAscii(text)) return std::string(text);
    // Letters written as a base and an accent ("u" and U+0308) are composed
    // first, so they take the same form as the composed letter.
    std::string utf8;
    {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
        icu::UnicodeString u =
            icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
        if (U_SUCCESS(status) && !nfc->isNormalized(u, status)) {
            const icu::UnicodeString composed = nfc->normalize(u, status);
            if (U_SUCCESS(status)) composed.toUTF8String(utf8);
        }
        if (utf8.empty()) utf8.assign(text);
    }
    std::lock_guard lock(g_mutex);
    static LatinAscii forms;
    std::string out;
    out.reserve(utf8.size());
    // Counted here, handed out at the end: every character beyond ASCII of
    // a large file passes.
    size_t questions = 0, formedHere = 0;
    size_t i = 0;
    while (i < utf8.size()) {
        const UChar32 c = Next(utf8, i);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            continue;
        }
        const std::optional<std::string>& known = forms.Form(c);
        if (!known) {
            out.push_back('?');
            ++questions;
            continue;
        }
        ++formedHere;
        const std::string& form = *known;
        // A capital that becomes two ("Æ" "AE") before a small letter reads
        // as a word's first letter: "Ærø" is "Aero", "ÆSIR" stays "AESIR".
        size_t peek = i;
        const bool capitals = form.size() > 1 && u_isupper(c);
        if (capitals && i < utf8.size() && u_islower(Next(utf8, peek))) {
            out.push_back(form[0]);
            for (size_t k = 1; k < form.size(); ++k)
                out.push_back(static_cast<char>(u_tolower(static_cast<unsigned char>(form[k]))));
        } else {
            out.append(form);
        }
    }
    replaced = questions;
    formed = formedHere;
    return out;
}

}  // namespace vq
