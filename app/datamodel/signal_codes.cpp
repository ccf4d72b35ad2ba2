/*
 * Converts signalling codes between the forms in which they are stored, shown and sent. Five-tone
 * text goes through one shared routine, which writes repeated tones as "E" and leaves chosen
 * positions alone; whether the code holds the own ID decides which positions those are. The own-ID
 * token has to be replaced before repeat tones are written, because the recognition depends on the
 * code's length. The functions keep no state.
 */
#include "datamodel/signal_codes.h"

#include "datamodel/conversions.h"
#include "datamodel/field_rules.h"

namespace vq {
namespace {

// Each character is tested once, in its original form, so a replaced one is not mapped again.
std::string MapChars(std::string_view s, char from1, char to1, char from2, char to2) {
    std::string out(s);
    for (char& c : out) {
        if (c == from1)
            c = to1;
        else if (c == from2)
            c = to2;
    }
    return out;
}

// Positions are 1-based: `keep(i)` tells whether character i is copied as it
// is whatever its neighbour.
template <typename KeepFn>
std::string RepeatTones(std::string_view code, KeepFn keep) {
    // The comparison looks at the output, not the source, so "E" does not count as the tone it
    // stands for: "777" becomes "7E7".
    std::string out;
    if (code.empty()) return out;
    out.push_back(code[0]);
    for (size_t i = 2; i <= code.size(); ++i) {
        char c = code[i - 1];
        out.push_back(!keep(i) && c == out[i - 2] ? 'E' : c);
    }
    return out;
}

constexpr std::string_view kOwnIdToken = "SelfID";

bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

}  // namespace

std::string DtmfCodeToDisplay(std::string_view code) { return MapChars(code, 'E', '*', 'F', '#'); }
std::string DtmfDisplayToCode(std::string_view shown) { return MapChars(shown, '*', 'E', '#', 'F'); }

std::string InsertRepeatTone(std::string_view code) {
    // With positions 6 and 7 kept, "1111111" becomes "1E1E111".
    return RepeatTones(code, [](size_t i) { return i == 6 || i == 7; });
}

std::string InsertRepeatToneAfterE1(std::string_view code) {
    bool special = code.substr(0, 2) == "E1";
    return RepeatTones(code, [&](size_t i) { return special && i > 8; });
}

// "1E3E" expands to "1133", and n = 2 leaves "33". A leading "E" has no tone before it and stays;
// a negative n gives an empty text.
std::string ExpandRepeatTone(std::string_view code, int n) {
    std::string out;
    if (code.empty()) return out;
    char last = code[0];
    out.push_back(last);
    for (size_t i = 1; i < code.size(); ++i) {
        if (code[i] == 'E') {
            out.push_back(last);
        } else {
            last = code[i];
            out.push_back(last);
        }
    }
    size_t keep = n < 0 ? 0 : static_cast<size_t>(n);
    if (out.size() > keep) out.erase(0, out.size() - keep);
    return out;
}

// For own ID "11234", both "12345611234" and "1234561E234" match by their last five characters.
// Ten-character codes are expanded first.
bool CodeHoldsOwnId(std::string_view code, std::string_view ownId) {
    if (ownId != kOwnIdToken && ownId.size() != 5) return false;
    if ((code.size() == 12 || code.size() == 11) && EndsWith(code, kOwnIdToken)) return true;
    if (code.size() == 11) {
        std::string_view last5 = code.substr(6);
        if (last5 == ownId || last5 == InsertRepeatToneAfterE1(ownId)) return true;
    }
    if (code.size() == 10 && ExpandRepeatTone(code, 5) == ownId) return true;
    return false;
}

std::string ResolveOwnIdToken(std::string_view code, std::string_view ownId) {
    if (!EndsWith(code, kOwnIdToken)) return std::string(code);
    // "123456SelfID" with own ID "11234" becomes "12345611234", which then encodes to
    // "1234561E234".
    const std::string plain = std::string(code.substr(0, code.size() - kOwnIdToken.size())) + std::string(ownId);
    return EncodeRepeatTones(plain, ownId);
}

std::string EncodeRepeatTones(std::string_view code, std::string_view ownId) {
    return CodeHoldsOwnId(code, ownId) ? InsertRepeatTone(code) : InsertRepeatToneAfterE1(code);
}

// "123" with Code_Len 5 gives "123EE"; length 0 gives an empty text.
std::string CodeToLength(const FiveToneCode& code) {
    std::string s = code.Code.Str();
    const size_t n = code.Code_Len;
    if (s.size() > n)
        s.resize(n);
    else
        s.append(n - s.size(), 'E');
    return s;
}

uint8_t PeriodAsSent(const FiveToneCode& code) {
    return kFiveTonePeriods.Holds(code.Period) ? code.Period : kDefaultFiveTonePeriod;
}

// 1000.25 gives 10002, the even neighbour of 10002.5.
double ToneTenths(double hz) { return RoundHalfEven(hz * 10.0); }

double ToneAsSent(double hz) { return ToneTenths(hz) / 10.0; }

}  // namespace vq
