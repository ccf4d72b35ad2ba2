/*
 * Turns stored field values into the texts shown for them. Most functions stand alone; the
 * channel, offset and date formatters build on the smaller ones, and FormatOffsetEntry also reads
 * WorkingData. Several values outside their expected range get a fallback or an empty text instead
 * of an error.
 */
#include "lists/value_formatters.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "datamodel/codeplug.h"
#include "datamodel/conversions.h"
#include "datamodel/fixed_text.h"
#include "lists/list_text_cache.h"

namespace vq {
namespace {

// A whole number with at least `width` digits; a negative number keeps its
// sign in front of the padding ("-01").
std::string Padded(long long v, int width) {
    char buf[32];
    if (v < 0) {
        // The width covers the digits alone, because the sign is written separately: -1 at width 2
        // gives "-01", where a plain "%02lld" would give "-1".
        std::snprintf(buf, sizeof buf, "-%0*lld", width, -v);
    } else {
        std::snprintf(buf, sizeof buf, "%0*lld", width, v);
    }
    return buf;
}

double TxFreq(double rx, int offsetDir, double offset) {
    if (offsetDir == 1) return rx + offset;
    if (offsetDir == 2) return rx - offset;
    return rx;
}

}  // namespace

std::string FormatFreqMHz(double mhz) { return FormatFixed(mhz, 5); }

std::string FormatFixed2(double value) { return FormatFixed(value, 2); }

std::string FormatTxFreq(double rx, int offsetDir, double offset) {
    return FormatFreqMHz(TxFreq(rx, offsetDir, offset));
}

std::string FormatTxFreqVar(const ChannelRecord& channel) {
    return FormatTxFreq(channel.RX_Fre, channel.Offset_Dir, channel.Offset_Fre);
}

std::string FormatToneText(int toneType, int ctcssIndex, int dcsCode, int userTone) {
    switch (toneType) {
        case 0: return ListLangText(10050);
        case 1:
            // A position outside the fixed tones (the user tone 51, or a damaged
            // value) shows the user tone.
            if (ctcssIndex >= 0 && ctcssIndex < static_cast<int>(kCtcssToneTexts.size()))
                return kCtcssToneTexts[static_cast<size_t>(ctcssIndex)];
            // The user tone is kept in tenths: 1234 shows as "123.4".
            return FormatFixed(userTone / 10.0, 1);
        // The low 9 bits hold the code, written as three octal digits, and anything above them
        // marks it inverted: 19 gives "D023N", and 19 + 512 = 531 gives "D023I".
        case 2: return "D" + OctalText(dcsCode & 511, 3) + (dcsCode / 512 > 0 ? "I" : "N");
        default: return {};
    }
}

std::string FormatSignalText(int signalType, int dtmfCode, int twoToneCode, int fiveToneCode) {
    std::string text = TableText(kSignalTypeTexts, signalType);
    switch (signalType) {
        // All three codes are kept as 0-based indexes (the channel editor stores the chosen number - 1), so
        // each shows as its code number.
        case 1: return text + " " + std::to_string(dtmfCode + 1);
        case 2: return text + " " + std::to_string(twoToneCode + 1);
        case 3: return text + " " + std::to_string(fiveToneCode + 1);
        default: return text;
    }
}

std::string FormatDateTime(int year, int month, int day, int hour, int minute, int second) {
    return Padded(year, 4) + "-" + Padded(month, 2) + "-" + Padded(day, 2) + " " + Padded(hour, 2) + ":" +
           Padded(minute, 2) + ":" + Padded(second, 2);
}

std::string FormatDuration(int32_t seconds) {
    const long long s = seconds;
    // 3725 seconds are 62 whole minutes, of which 62 % 60 = 2 remain beside the hour.
    return Padded(s / 3600, 2) + ":" + Padded((s / 60) % 60, 2) + ":" + Padded(s % 60, 2);
}

std::string FormatOneLine(std::string_view text) {
    std::string t = TrimFixedString(text);
    std::string out;
    out.reserve(t.size());
    for (size_t i = 0; i < t.size(); ++i) {
        // Only the pair becomes "|"; a lone CR or LF is copied unchanged. The length test keeps a
        // CR at the very end from looking past the text.
        if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') {
            out += '|';
            ++i;
        } else {
            out += t[i];
        }
    }
    return out;
}

std::string FormatColourCode(uint8_t cc) {
    if (cc > 15) return ListLangText(11912);
    return std::to_string(cc);
}

// Slots above 2 share the text of 2, which keeps the table position in range.
std::string FormatTimeSlot(uint8_t slot) { return TableText(kTimeSlotTexts, std::min<int>(slot, 2)); }

std::string FormatOffsetEntry(uint8_t n) {
    if (n == 0) return ListLangText(39006);
    // Entries are 1-based, so both 0 and numbers past the list must be turned away before n - 1 is
    // used.
    if (n > kAutoRepeaterOffsetCount) return {};
    return FormatFreqUnit(WorkingData().AutoRepeaterOffsets[n - 1].Offset_Fre);
}

std::string FormatFreqUnit(double mhz) {
    // NaN needs its own test: it compares false with everything and would otherwise reach the MHz
    // line.
    if (std::isnan(mhz) || mhz < 0.001) return {};
    if (mhz < 1) return FormatFixed(mhz * 1000, 2) + " KHz";
    return FormatFixed(mhz, 5) + " MHz";
}

std::string FormatHexDump(std::span<const uint8_t> bytes, int lines) {
    std::string out;
    // A line count of 0 or less gives no bytes; casting a negative one to size_t would lift the
    // limit instead.
    const size_t count = lines > 0 ? std::min(bytes.size(), static_cast<size_t>(lines) * 16) : 0;
    // Two digits per byte and two characters per 16 bytes: 32 bytes need 64 + 4 = 68.
    out.reserve(count * 2 + count / 8);
    for (size_t p = 0; p < count; ++p) {
        out += HexByte(bytes[p]);
        // A last line shorter than 16 bytes gets no line end.
        if (p % 16 == 15) out += "\r\n";
    }
    return out;
}

}  // namespace vq
