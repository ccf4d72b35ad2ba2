#include "platform/codepage.h"

#include <iconv.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>

namespace vq {
namespace {

struct CodePageNames {
    const char* converter;  // iconv's name
    const char* shown;      // the name users know
};
// In the order of CodePage.
constexpr CodePageNames kNames[kCodePageCount] = {
    {"CP1252", "Windows-1252"}, {"GBK", "GBK"},
    {"BIG5", "Big5"},           {"CP1250", "Windows-1250"},
    {"CP1251", "Windows-1251"}, {"CP1253", "Windows-1253"},
    {"CP1254", "Windows-1254"}, {"CP1255", "Windows-1255"},
    {"CP1256", "Windows-1256"}, {"CP1257", "Windows-1257"},
    {"CP1258", "Windows-1258"}, {"CP874", "Windows-874"},
    {"CP932", "Windows-932"},   {"CP949", "Windows-949"},
};

int Index(CodePage cp) {
    const int i = static_cast<int>(cp);
    return i >= 0 && i < kCodePageCount ? i : 0;
}

const char* IconvName(CodePage cp) { return kNames[Index(cp)].converter; }

bool IsAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// One converter per direction and code page, opened on first use. The program
// has one thread; the mutex only keeps tests that use threads honest.
struct Converter {
    iconv_t cd = reinterpret_cast<iconv_t>(-1);
};
std::mutex g_convMutex;
Converter g_decoders[kCodePageCount];
Converter g_encoders[kCodePageCount];
// The same code pages to and from UTF-16 in the machine's byte order.
Converter g_wideDecoders[kCodePageCount];
Converter g_wideEncoders[kCodePageCount];
constexpr const char* kUtf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

iconv_t Get(Converter& c, const char* to, const char* from) {
    if (c.cd == reinterpret_cast<iconv_t>(-1)) c.cd = iconv_open(to, from);
    return c.cd;
}

// Whether the converters of `cp` may hold a character back until they know
// that no mark joins it: the Hebrew and Vietnamese decoders do, and no other
// converter of these code pages holds anything at the end of a text.
bool HoldsCharactersBack(CodePage cp) { return cp == CodePage::Windows1255 || cp == CodePage::Windows1258; }

// The "?" that an input unit became: how many, and where the first stands in
// the output.
struct Replacements {
    size_t count = 0;
    size_t first = 0;
    void Note(size_t at) {
        if (count++ == 0) first = at;
    }
};

// Runs iconv over `in`, replacing an invalid or unconvertible input unit by
// "?": `skip` tells how many input bytes such a unit spans. What a converter
// holds back is let out before each "?", and at the end when `holdsBack`
// (asking every converter would cost a call to iconv a text for nothing).
template <typename SkipFn>
std::string Convert(iconv_t cd, std::string_view in, SkipFn skip, bool holdsBack, Replacements* replaced = nullptr) {
    std::string out;
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        for (char c : in) {
            if (static_cast<unsigned char>(c) >= 0x80 && replaced) replaced->Note(out.size());
            out.push_back((static_cast<unsigned char>(c) < 0x80) ? c : '?');
        }
        return out;
    }
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    out.resize(in.size() * 4 + 16);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char* dst = out.data();
    size_t dstLeft = out.size();
    auto grow = [&] {
        size_t used = static_cast<size_t>(dst - out.data());
        out.resize(out.size() * 2);
        dst = out.data() + used;
        dstLeft = out.size() - used;
    };
    auto letOut = [&] {
        while (iconv(cd, nullptr, nullptr, &dst, &dstLeft) == static_cast<size_t>(-1) && errno == E2BIG) grow();
    };
    while (srcLeft > 0) {
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        if (r != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) {
            grow();
            continue;
        }
        // EILSEQ or EINVAL (a truncated sequence at the end): one "?" for the unit.
        size_t n = skip(std::string_view(src, srcLeft));
        if (n == 0 || n > srcLeft) n = 1;
        src += n;
        srcLeft -= n;
        letOut();
        if (dstLeft == 0) grow();
        if (replaced) replaced->Note(static_cast<size_t>(dst - out.data()));
        *dst++ = '?';
        --dstLeft;
    }
    if (holdsBack) letOut();
    out.resize(static_cast<size_t>(dst - out.data()));
    return out;
}

// Runs iconv over `in` into `out` (room bytes), replacing an invalid or
// unconvertible input unit by `question` and letting out what the converter
// holds back as Convert does, and stops where the room ends. Returns the
// bytes written, or kNotConverted when `cd` is missing or `stopAtRoom` is
// false and the room ran out.
template <typename SkipFn>
size_t ConvertInto(iconv_t cd, std::string_view in, char* out, size_t room, std::string_view question, SkipFn skip,
                   bool stopAtRoom, bool holdsBack) {
    if (cd == reinterpret_cast<iconv_t>(-1)) return kNotConverted;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char* dst = out;
    size_t dstLeft = room;
    // What the converter holds back; false when the room ran out for it.
    auto letOut = [&] { return iconv(cd, nullptr, nullptr, &dst, &dstLeft) != static_cast<size_t>(-1); };
    bool full = false;
    while (srcLeft > 0) {
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        if (r != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) {
            full = true;
            break;
        }
        size_t n = skip(std::string_view(src, srcLeft));
        if (n == 0 || n > srcLeft) n = 1;
        if (!letOut() || dstLeft < question.size()) {
            full = true;
            break;
        }
        src += n;
        srcLeft -= n;
        std::memcpy(dst, question.data(), question.size());
        dst += question.size();
        dstLeft -= question.size();
    }
    if (!full && holdsBack && !letOut()) full = true;
    if (full && !stopAtRoom) return kNotConverted;
    return static_cast<size_t>(dst - out);
}

// One "?" in UTF-16 of the machine's byte order.
constexpr char16_t kWideQuestion = u'?';

// The UTF-16 unit or pair at the start of `s` (bytes in the machine's order)
// that the encoder could not take: one "?" for a whole pair, as for the
// character its UTF-8 form would have been.
size_t Utf16UnitLength(std::string_view s) {
    if (s.size() < 4) return 2;
    char16_t a, b;
    std::memcpy(&a, s.data(), 2);
    std::memcpy(&b, s.data() + 2, 2);
    return a >= 0xD800 && a < 0xDC00 && b >= 0xDC00 && b < 0xE000 ? 4 : 2;
}

size_t Utf8UnitLength(std::string_view s) {
    unsigned char c = static_cast<unsigned char>(s[0]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    for (size_t i = 1; i < n; ++i)
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return i;
    return n;
}

// A double-byte lead with a bad trail loses only the lead byte, so an ASCII
// trail byte survives.
size_t OneByte(std::string_view) { return 1; }

// Decodes the UTF-8 sequence at the start of `s`; a malformed one is U+FFFD
// spanning one byte.
char32_t DecodeUtf8(std::string_view s, size_t& len) {
    unsigned char c = static_cast<unsigned char>(s[0]);
    len = Utf8UnitLength(s);
    size_t expected = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (expected == 0 || len != expected) {
        len = 1;
        return 0xFFFD;
    }
    if (expected == 1) return c;
    char32_t cp = c & (0xFF >> (expected + 1));
    for (size_t k = 1; k < expected; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[k]) & 0x3F);
    return cp;
}

std::optional<CodePage> g_systemOverride;

}  // namespace

std::string DecodeBytes(std::string_view bytes, CodePage cp) {
    size_t replaced = 0, first = 0;
    return DecodeBytes(bytes, cp, replaced, first);
}

std::string DecodeBytes(std::string_view bytes, CodePage cp, size_t& replaced, size_t& firstReplaced) {
    Replacements r;
    std::string text;
    if (IsAscii(bytes)) {
        text.assign(bytes);
    } else {
        std::lock_guard lock(g_convMutex);
        const int i = Index(cp);
        text = Convert(Get(g_decoders[i], "UTF-8", IconvName(cp)), bytes, OneByte, HoldsCharactersBack(cp), &r);
    }
    replaced = r.count;
    firstReplaced = r.first;
    return text;
}

bool DecodeWholeBytes(std::string_view bytes, CodePage cp, std::string& utf8) {
    if (IsAscii(bytes)) {
        utf8.assign(bytes);
        return true;
    }
    std::lock_guard lock(g_convMutex);
    iconv_t cd = Get(g_decoders[Index(cp)], "UTF-8", IconvName(cp));
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // The room grows as the text is decoded: most texts that do not decode
    // whole fail early, and a large one should not cost a buffer of its
    // whole size first.
    utf8.resize(std::min(bytes.size() * 3 + 16, size_t{64} * 1024));
    char* src = const_cast<char*>(bytes.data());
    size_t srcLeft = bytes.size();
    char* dst = utf8.data();
    size_t dstLeft = utf8.size();
    while (true) {
        const bool done = iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1) &&
                          iconv(cd, nullptr, nullptr, &dst, &dstLeft) != static_cast<size_t>(-1);
        if (done) break;
        if (errno != E2BIG) return false;
        const size_t used = static_cast<size_t>(dst - utf8.data());
        utf8.resize(utf8.size() * 2);
        dst = utf8.data() + used;
        dstLeft = utf8.size() - used;
    }
    utf8.resize(static_cast<size_t>(dst - utf8.data()));
    return true;
}

std::string EncodeText(std::string_view utf8, CodePage cp) {
    if (IsAscii(utf8)) return std::string(utf8);
    std::lock_guard lock(g_convMutex);
    const int i = Index(cp);
    return Convert(Get(g_encoders[i], IconvName(cp), "UTF-8"), utf8, Utf8UnitLength, HoldsCharactersBack(cp));
}

size_t DecodeBytesToUtf16(std::string_view bytes, CodePage cp, char16_t* out, size_t room) {
    if (IsAscii(bytes)) {
        if (bytes.size() > room) return kNotConverted;
        for (size_t i = 0; i < bytes.size(); ++i) out[i] = static_cast<char16_t>(bytes[i]);
        return bytes.size();
    }
    std::lock_guard lock(g_convMutex);
    const int i = Index(cp);
    const size_t n = ConvertInto(Get(g_wideDecoders[i], kUtf16, IconvName(cp)), bytes, reinterpret_cast<char*>(out),
                                 room * 2, std::string_view(reinterpret_cast<const char*>(&kWideQuestion), 2), OneByte,
                                 false, HoldsCharactersBack(cp));
    return n == kNotConverted ? n : n / 2;
}

size_t EncodeUtf16Prefix(std::u16string_view text, CodePage cp, char* out, size_t room) {
    std::lock_guard lock(g_convMutex);
    const int i = Index(cp);
    return ConvertInto(Get(g_wideEncoders[i], IconvName(cp), kUtf16),
                       std::string_view(reinterpret_cast<const char*>(text.data()), text.size() * 2), out, room, "?",
                       Utf16UnitLength, true, HoldsCharactersBack(cp));
}

bool CanEncode(std::string_view utf8, CodePage cp) {
    if (IsAscii(utf8)) return true;
    const std::string bytes = EncodeText(utf8, cp);
    if (DecodeBytes(bytes, cp) == utf8) return true;
    // The Hebrew and Vietnamese converters read a letter and its marks as one
    // character where Unicode has one: a letter typed with its mark reads
    // back in another form, though each of its characters has bytes. A "?"
    // that the text did not hold stands for one that has none.
    if (cp == CodePage::Windows1255 || cp == CodePage::Windows1258)
        return std::count(bytes.begin(), bytes.end(), '?') == std::count(utf8.begin(), utf8.end(), '?');
    return false;
}

const char* CodePageName(CodePage cp) { return kNames[Index(cp)].shown; }

bool IsDoubleByte(CodePage cp) {
    return cp == CodePage::Gbk || cp == CodePage::Big5 || cp == CodePage::Windows932 || cp == CodePage::Windows949;
}

size_t CharByteCount(uint8_t first, CodePage cp) {
    switch (cp) {
        // GBK and Big5 lead bytes run from 0x81 (0xFF, which neither uses, is
        // taken as one too).
        case CodePage::Gbk:
        case CodePage::Big5: return first >= 0x81 ? 2 : 1;
        // Unified Hangul Code: 0x81 to 0xFE.
        case CodePage::Windows949: return first >= 0x81 && first <= 0xFE ? 2 : 1;
        // Shift-JIS: 0x81 to 0x9F and 0xE0 to 0xFC; the half-width katakana
        // 0xA1 to 0xDF between them take one byte.
        case CodePage::Windows932: return (first >= 0x81 && first <= 0x9F) || (first >= 0xE0 && first <= 0xFC) ? 2 : 1;
        default: return 1;
    }
}

size_t EncodedLength(std::string_view utf8, CodePage cp) {
    if (IsAscii(utf8)) return utf8.size();
    return EncodeText(utf8, cp).size();
}

std::u16string Utf8ToUtf16(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        size_t n = 1;
        char32_t cp = DecodeUtf8(s.substr(i), n);
        i += n;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t cp = s[i];
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
            continue;
        }
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp < 0xE000) {
            cp = 0xFFFD;
        }
        if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        }
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
    return out;
}

namespace {

struct LanguageCodePage {
    std::string_view language;
    CodePage cp;
};
// The languages whose Windows ANSI code page is not Windows-1252, as Windows
// assigns them. Serbian and Uzbek, written in two scripts, and Chinese follow
// below.
constexpr LanguageCodePage kLanguages[] = {
    {"cs", CodePage::Windows1250},  {"hu", CodePage::Windows1250},  {"pl", CodePage::Windows1250},
    {"sk", CodePage::Windows1250},  {"sl", CodePage::Windows1250},  {"hr", CodePage::Windows1250},
    {"ro", CodePage::Windows1250},  {"sq", CodePage::Windows1250},  {"bs", CodePage::Windows1250},
    {"tk", CodePage::Windows1250},  {"ru", CodePage::Windows1251},  {"uk", CodePage::Windows1251},
    {"be", CodePage::Windows1251},  {"bg", CodePage::Windows1251},  {"mk", CodePage::Windows1251},
    {"kk", CodePage::Windows1251},  {"ky", CodePage::Windows1251},  {"mn", CodePage::Windows1251},
    {"tt", CodePage::Windows1251},  {"tg", CodePage::Windows1251},  {"ba", CodePage::Windows1251},
    {"sah", CodePage::Windows1251}, {"el", CodePage::Windows1253},  {"tr", CodePage::Windows1254},
    {"az", CodePage::Windows1254},  {"he", CodePage::Windows1255},  {"iw", CodePage::Windows1255},
    {"ar", CodePage::Windows1256},  {"fa", CodePage::Windows1256},  {"ur", CodePage::Windows1256},
    {"ug", CodePage::Windows1256},  {"ckb", CodePage::Windows1256}, {"lt", CodePage::Windows1257},
    {"lv", CodePage::Windows1257},  {"et", CodePage::Windows1257},  {"vi", CodePage::Windows1258},
    {"th", CodePage::Windows874},   {"ja", CodePage::Windows932},   {"ko", CodePage::Windows949},
};

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

CodePage CodePageForLocale(std::string_view name) {
    // language[_territory][.codeset][@modifier]
    const size_t languageEnd = std::min(name.find_first_of("_-.@"), name.size());
    const std::string language = Lower(name.substr(0, languageEnd));
    std::string_view territory;
    if (languageEnd < name.size() && (name[languageEnd] == '_' || name[languageEnd] == '-')) {
        territory = name.substr(languageEnd + 1);
        territory = territory.substr(0, std::min(territory.find_first_of(".@"), territory.size()));
    }
    const size_t at = name.find('@');
    const std::string modifier = at == std::string_view::npos ? std::string() : Lower(name.substr(at + 1));

    if (language == "zh") {
        const std::string t = Lower(territory);
        return t == "tw" || t == "hk" || t == "mo" ? CodePage::Big5 : CodePage::Gbk;
    }
    if (language == "sr") return modifier == "latin" ? CodePage::Windows1250 : CodePage::Windows1251;
    if (language == "uz") return modifier == "cyrillic" ? CodePage::Windows1251 : CodePage::Windows1254;
    for (const LanguageCodePage& l : kLanguages)
        if (l.language == language) return l.cp;
    return CodePage::Windows1252;
}

namespace {

std::string_view LocaleName() {
    for (const char* var : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) return v;
    }
    return "C";
}

}  // namespace

std::string CurrentLocaleName() { return std::string(LocaleName()); }

CodePage SystemCodePage() {
    if (g_systemOverride) return *g_systemOverride;
    // The locale is read at every call (a test may change it), its code page
    // looked up again only when it changed: texts ask for it one by one.
    thread_local std::string lastName;
    thread_local CodePage lastPage = CodePage::Windows1252;
    thread_local bool known = false;
    const std::string_view name = LocaleName();
    if (!known || name != lastName) {
        lastPage = CodePageForLocale(name);
        lastName = name;
        known = true;
    }
    return lastPage;
}

void SetSystemCodePage(CodePage cp) { g_systemOverride = cp; }
void ResetSystemCodePage() { g_systemOverride.reset(); }

}  // namespace vq
