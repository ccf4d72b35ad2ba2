/*
 * Builds the entry texts of the option lists and converts between a stored settings field and a
 * position in its list. FillOptionLists comes first, because both conversions work on the lists it
 * returns: ShownOptionIndex turns a field into an entry and StoreOptionIndex turns an entry back
 * into the field. Some fields convert by arithmetic on the position and others by comparing or
 * parsing the entry's text, so the start, step and order of a list are tied to both switches.
 * Where no entry fits, a fallback is shown and `representable` is cleared; storing that fallback
 * would overwrite the old value.
 */
#include "signalling/five_tone_lists.h"

#include "datamodel/conversions.h"
#include "datamodel/lang_text.h"
#include "signalling/five_tone_standards.h"

namespace vq {
namespace {

// Both ends are included: Numbers(10, 2550, 10) gives 255 entries, "10" to "2550".
std::vector<std::string> Numbers(int from, int to, int step) {
    std::vector<std::string> items;
    for (int v = from; v <= to; v += step) items.push_back(std::to_string(v));
    return items;
}

std::string HexDigit(int v) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return std::string(1, kDigits[v & 15]);
}

// The item equal to the text, as the window finds it: the first such item,
// or the first item when none is.
int Matched(const std::vector<std::string>& items, const std::string& text, bool& representable) {
    const int i = IndexOfText(items, text, -1);
    representable = i >= 0;
    return representable ? i : 0;
}

}  // namespace

// The comparison is exact, so "1" does not find "1.0". A caller that must tell a miss from a hit
// on entry 0 passes -1, as Matched does.
int IndexOfText(const std::vector<std::string>& items, const std::string& text, int fallback) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == text) return static_cast<int>(i);
    return fallback;
}

FiveToneLists FillOptionLists() {
    FiveToneLists l;
    const std::string off = GetLangText(1755);
    for (int s = 0; s < kToneStandardChoices; ++s) l.standards.push_back(ToneStandardName(s));
    for (int key : {60057, 60058, 60059}) l.answers.push_back(GetLangText(key, "OPTION"));
    for (int key : {60098, 60075, 60074, 60069, 60093, 60082, 60099}) l.functions.push_back(GetLangText(key, "OPTION"));
    l.periods = Numbers(kMinPeriod, kMaxPeriod, 1);

    auto& o = l.options;
    o[kEncodeStandard] = l.standards;
    o[kDecodeResponse] = l.answers;
    o[kDecodeToneLength] = l.periods;
    // The list starts at 10, not 0, so position 0 stands for a stored 1, and a stored 0 has no
    // entry.
    o[kPreCarrierTime] = Numbers(10, 2550, 10);
    // Stored in tenths: 15 becomes "1.5". ShownOptionIndex formats with the same call, which is
    // what makes the texts match.
    for (int i = 0; i <= 250; ++i) o[kAutoResetTime].push_back(FormatFixed(i / 10.0, 1));
    o[kDelayAfterEncode] = Numbers(10, 2550, 10);
    o[kPttIdPause] = Numbers(5, 75, 1);
    // Putting the off entry in front moves the numbers up by one, so "5" is at position 1.
    o[kPttIdPause].insert(o[kPttIdPause].begin(), off);
    o[kFirstDigitDelay] = Numbers(10, 2550, 10);
    o[kPauseTime] = Numbers(0, 2550, 10);
    // The letters have gaps: a stored 10 or 14 ("A" or "E") finds no entry and shows as off, not
    // representable.
    o[kPauseCodeRange] = {off, "B", "C", "D", "F"};
    o[kDecodeTime] = Numbers(0, 2000, 10);
    o[kFirstCodeDelay] = Numbers(0, 2500, 10);
    return l;
}

int ShownOptionIndex(const FiveToneLists& lists, int k, const FiveToneData& f, bool& representable) {
    const std::vector<std::string>& items = lists.options[static_cast<size_t>(k)];
    representable = true;
    switch (k) {
        case kEncodeStandard:
        case kDecodeResponse: {
            // Left without a selection, as the window shows a number that has
            // no entry.
            const int n = k == kEncodeStandard ? f.Standard : f.Dec_Response;
            representable = n < static_cast<int>(items.size());
            return representable ? n : -1;
        }
        // Outside 30 to 100 the entry for 70 is shown, position 40, with `representable` false.
        case kDecodeToneLength: representable = PeriodInRange(f.Dec_Tone_Len); return PeriodIndex(f.Dec_Tone_Len);
        case kPreCarrierTime: return Matched(items, std::to_string(f.Pre_Carrier_Time * 10), representable);
        case kAutoResetTime: return Matched(items, FormatFixed(f.Auto_Reset_Time / 10.0, 1), representable);
        case kDelayAfterEncode: return Matched(items, std::to_string(f.Post_Send_Delay * 10), representable);
        case kPttIdPause:
            // Only 0 truly means off. The values 1 to 4 also show the off entry but are flagged,
            // so they are not mistaken for a chosen off.
            if (f.PTT_ID_Pause < 5) {
                representable = f.PTT_ID_Pause == 0;
                return 0;
            }
            return Matched(items, std::to_string(f.PTT_ID_Pause), representable);
        case kFirstDigitDelay: return Matched(items, std::to_string(f.First_Digit_Delay * 10), representable);
        case kPauseTime: return Matched(items, std::to_string(f.Pause_Time * 10), representable);
        case kPauseCodeRange:
            if (f.Pause_Code_Range == 0) return 0;
            // HexDigit keeps only the low four bits, so without this test a stored 27 would come
            // out as "B" and pass for 11.
            if (f.Pause_Code_Range < 0 || f.Pause_Code_Range > 15) {
                representable = false;
                return 0;
            }
            return Matched(items, HexDigit(f.Pause_Code_Range), representable);
        case kDecodeTime:
        case kFirstCodeDelay: {
            // Here the position itself is the stored value: 25 shows entry 25, "250".
            const int n = k == kDecodeTime ? f.Dec_Time : f.Pause_First_Delay;
            representable = n >= 0 && n < static_cast<int>(items.size());
            return representable ? n : 0;
        }
        default: return 0;
    }
}

void StoreOptionIndex(const FiveToneLists& lists, int k, int index, FiveToneData& f) {
    const std::vector<std::string>& items = lists.options[static_cast<size_t>(k)];
    // With no selection (-1), or a position past the end, the field keeps its value.
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    const auto byte = [](int v) { return static_cast<uint8_t>(v); };
    const auto word = [](int v) { return static_cast<int16_t>(v); };
    switch (k) {
        case kEncodeStandard: f.Standard = byte(index); break;
        case kDecodeResponse: f.Dec_Response = byte(index); break;
        case kDecodeToneLength: f.Dec_Tone_Len = byte(kMinPeriod + index); break;
        // Undoes the list's start at 10: entry 0 stores 1, and the last entry, 254, stores 255,
        // which still fits the byte.
        case kPreCarrierTime: f.Pre_Carrier_Time = byte(index + 1); break;
        case kAutoResetTime: f.Auto_Reset_Time = byte(index); break;
        case kDelayAfterEncode: f.Post_Send_Delay = byte(index + 1); break;
        // The off entry is a text of the current language and cannot be parsed, so position 0 is
        // handled before std::stoi. Position 1 reads "5" and stores 5.
        case kPttIdPause: f.PTT_ID_Pause = byte(index == 0 ? 0 : std::stoi(items[static_cast<size_t>(index)])); break;
        case kFirstDigitDelay: f.First_Digit_Delay = word(index + 1); break;
        case kPauseTime: f.Pause_Time = word(index); break;
        case kPauseCodeRange:
            // Parsed in base 16, so "B" stores 11 and "F" stores 15.
            f.Pause_Code_Range = word(index == 0 ? 0 : std::stoi(items[static_cast<size_t>(index)], nullptr, 16));
            break;
        case kDecodeTime: f.Dec_Time = word(index); break;
        case kFirstCodeDelay: f.Pause_First_Delay = word(index); break;
        default: break;
    }
}

}  // namespace vq
