#include "signalling/five_tone_codes.h"

#include "datamodel/fixed_text.h"
#include "datamodel/signal_codes.h"

namespace vq {
namespace {

constexpr std::string_view kOwnIdToken = "SelfID";

bool EndsWithToken(std::string_view s) {
    return s.size() >= kOwnIdToken.size() && s.substr(s.size() - kOwnIdToken.size()) == kOwnIdToken;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string Mid5ToneNoE(std::string_view text, int start, int length) {
    std::string out;
    for (int i = 0; i < length; ++i) {
        const int pos = start + i;  // 1-based
        if (pos < 1 || pos > static_cast<int>(text.size())) continue;
        char c = text[static_cast<size_t>(pos - 1)];
        if (c == 'E' && pos > 1) c = text[static_cast<size_t>(pos - 2)];
        out.push_back(c);
    }
    return out;
}

std::string DataCallMessage(std::string_view pairs) {
    std::string out;
    for (size_t k = 0; k + 1 < pairs.size(); k += 2) {
        const int hi = HexValue(pairs[k]);
        const int lo = HexValue(pairs[k + 1]);
        const int code = hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
        // The data text admits letters and digits only: a character code
        // outside printable ASCII cannot come from the editor.
        out.push_back(code >= 32 && code < 127 ? static_cast<char>(code) : '?');
    }
    return out;
}

ShownCode ShowListCode(const FiveToneCode& code, std::string_view ownIdBox, std::string_view dataCallWord,
                       std::string_view dataSeparator) {
    ShownCode shown;
    const std::string s = code.Code.Str();
    if (s.size() > 1) {
        const std::string_view prefix = std::string_view(s).substr(0, 2);
        if (prefix == "E1" && s.size() >= 8) {
            shown.special = true;
            shown.word = dataCallWord;
            shown.code = Mid5ToneNoE(s, 3, 5) + std::string(8, ' ') + std::string(dataSeparator);
            const size_t pairs = (s.size() - 8) / 2;
            shown.code += DataCallMessage(std::string_view(s).substr(8, 2 * pairs));
        } else if (prefix == "E6" && s.size() >= 6) {
            shown.special = true;
            shown.word = "PTTID";
        }
    }
    if (CodeHoldsOwnId(s, ownIdBox)) {
        shown.special = true;
        shown.word = "ANI";
        shown.code = Mid5ToneNoE(s, 1, 5);
        if ((s.size() == 11 || s.size() == 12) && !EndsWithToken(s)) shown.code.push_back(s[5]);
    }
    if (!shown.special) shown.code = CodeToLength(code);
    return shown;
}

void StoreListCode(FiveToneCode& code, std::string_view ownId) {
    const std::string stored = code.Code.Str();
    std::string s = stored;
    if (s.size() > 2) {
        if (s.starts_with("E2") || s.starts_with("E6")) s = s.substr(0, 2) + std::string(ownId);
        if (CodeHoldsOwnId(s, ownId)) {
            // The token resolves as the image resolves it when it sends.
            s = EndsWithToken(s) ? ResolveOwnIdToken(s, ownId) : s.substr(0, s.size() - 5) + std::string(ownId);
        }
        s = EncodeRepeatTones(TrimFixedString(s), ownId);
    }
    code.Code.Set(s);
    // A length beyond a code whose count of characters the store keeps (it
    // only writes repeat tones) stays: the write fills the code out to it,
    // as the grid shows it.
    if (s.size() != stored.size() || code.Code_Len < s.size()) code.Code_Len = static_cast<uint8_t>(s.size());
}

void StorePttIdCode(FiveToneCode& code, std::string_view boxText, std::string_view ownId) {
    const std::string s = EncodeRepeatTones(boxText, ownId);
    // A code shorter than its length shows filled out as the write sends it:
    // left so, it keeps its own text and length.
    if (code.Code_Len > code.Code.Str().size() && s == CodeToLength(code)) return;
    code.Code.Set(s);
    code.Code_Len = static_cast<uint8_t>(s.size());
}

void ApplyOwnIdToCode(FiveToneCode& code, std::string_view previous, std::string_view current) {
    std::string s = code.Code.Str();
    if (s.size() <= 1) return;
    if (s.starts_with("E2") || s.starts_with("E6")) s = s.substr(0, 2) + std::string(current);
    if (CodeHoldsOwnId(s, previous)) {
        std::string called = Mid5ToneNoE(s, 1, 5);
        if ((s.size() == 11 || s.size() == 12) && !EndsWithToken(s)) called.push_back(s[5]);
        s = called + std::string(current);
    }
    code.Code.Set(s);
}

}  // namespace vq
