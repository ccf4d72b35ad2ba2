#include "signalling/five_tone_info_codes.h"

#include <algorithm>

#include "datamodel/fixed_text.h"

namespace vq {

void InfoCodeControls::ApplyFunctionRules() {
    // The answer list is rebuilt in full and keeps the position it had.
    shortAnswers = false;
    switch (function) {
        case 1:
            answerEnabled = true;
            shortAnswers = true;
            answer = 0;
            break;
        case 2:
        case 6:
            answer = 0;
            answerEnabled = false;
            break;
        case kInfoKill:
        case kInfoStun:
        case kInfoWaken:
            answer = 2;
            answerEnabled = false;
            break;
        default: answerEnabled = true; break;
    }
    nameEnabled = function != 0 && function != 6;
    if (!nameEnabled) name.clear();
}

void InfoCodeControls::ChooseFunction(int f) {
    function = f;
    keepFunction = false;
    keepAnswer = false;
    ApplyFunctionRules();
}

void InfoCodeControls::ChooseAnswer(int a) {
    answer = a;
    keepAnswer = false;
}

void ShowInfoCode(const InfoCode& code, InfoCodeControls& c) {
    c.keepFunction = code.Function >= kInfoFunctions;
    c.function = c.keepFunction ? 0 : code.Function;
    c.ApplyFunctionRules();
    c.keepAnswer = code.Answer >= c.AnswerCount();
    c.answer = c.keepAnswer ? 0 : code.Answer;
    c.code = InfoCodeDigits(code);
    c.name = code.Function != 0 && code.Function != 6 ? code.Name.Str() : std::string();
    // A kept function shows as function 0, whose rules empty the name; the
    // name box shows what the stored function allows.
    if (!c.nameEnabled) c.name.clear();
}

void SaveInfoCode(const InfoCodeControls& c, InfoCode& code) {
    if (!c.keepFunction) code.Function = static_cast<uint8_t>(c.function);
    if (!c.keepAnswer && c.answer >= 0) code.Answer = static_cast<uint8_t>(c.answer);
    std::string digits;
    for (char ch : c.code) {
        if (ch >= 'a' && ch <= 'f') ch = static_cast<char>(ch - 'a' + 'A');
        if ((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F')) digits.push_back(ch);
    }
    if (digits.size() > static_cast<size_t>(kInfoCodeRoom)) digits.resize(kInfoCodeRoom);
    // A code shorter than its length shows filled out as the write sends it:
    // left so, it keeps its own text and length.
    const bool filledOut = code.Code_Len > code.Code.Trimmed().size() && digits == InfoCodeDigits(code);
    if (!filledOut) {
        code.Code.Set(digits);
        code.Code_Len = static_cast<uint8_t>(digits.size());
    }
    // A kept function keeps the name its box could not show.
    if (!c.keepFunction) code.Name.Set(TrimFixedString(c.name));
}

std::string InfoCodeDigits(const InfoCode& code) {
    const std::u16string_view text = code.Code.Trimmed();
    const size_t n = std::min<size_t>(code.Code_Len, kInfoCodeRoom);
    std::string out;
    for (size_t i = 0; i < n; ++i) {
        const char16_t c = i < text.size() ? text[i] : u'E';
        out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    }
    return out;
}

std::vector<int> CheckKillStunWaken(const FiveToneData& f) {
    const std::string own = f.Own_ID.Str();
    bool killOrStun = false;
    bool waken = false;
    bool clash = false;
    for (const InfoCode& a : f.Info_Codes) {
        if (a.Function == kInfoKill || a.Function == kInfoStun) killOrStun = true;
        if (a.Function == kInfoWaken) waken = true;
        if (a.Function < kInfoKill || a.Function > kInfoWaken) continue;
        const std::string code = InfoCodeDigits(a);
        if (code == own) return {60350};
        for (const InfoCode& b : f.Info_Codes)
            if (b.Function != a.Function && InfoCodeDigits(b) == code) clash = true;
    }
    std::vector<int> keys;
    if (killOrStun && !waken) keys.push_back(60300);
    if (clash) keys.push_back(60301);
    return keys;
}

}  // namespace vq
