/*
 * Composes a special call (data call, ANI or PTTID) and hands it to the five-tone editor.
 * Form_Load reads the editor's SpecialCallTarget once, so it has to be set before that. CommandOK
 * then fills either one code of the list, updating the edit copy and the grid cells together, or
 * one of the editor's PTT-ID boxes. The separator is shown from Option26 and goes back there only
 * when OK succeeds.
 */
#include "signalling/five_tone_special.h"

#include "datamodel/lang_text.h"
#include "datamodel/signal_codes.h"
#include "platform/message_box.h"

namespace vq {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

}  // namespace

SpecialCallForm::SpecialCallForm(FiveToneForm& editor) : editor_(editor) {}

void SpecialCallForm::Form_Load() {
    CallTypes = {GetLangText(60073, "OPTION"), "ANI", "PTTID"};
    Target = editor_.SpecialCallTarget;
    ListNumberVisible = Target == 0;
    ListLabelKey = Target == 1 ? 60302 : Target == 2 ? 60303 : 60063;
    Separators = {GetLangText(60318, "OPTION")};
    // Entry 0 is the language text, so "A" to "F" take positions 1 to 6; the offset of 9 used with
    // Option26 rests on this order.
    for (int d = 10; d <= 15; ++d) Separators.push_back(std::string(1, kHexDigits[d]));
    FillListNumbers();
    ResetCallFrames();
    ChooseCallType(kDataCall);
}

// The list number (the window lists the numbers 0 to 99) starts on the code of
// the grid's current row, or on 0 above the first row.
void SpecialCallForm::FillListNumbers() { Combo1_0 = editor_.Row >= 1 ? editor_.Row - 1 : 0; }

void SpecialCallForm::ResetCallFrames() {
    Frame2Visible = Frame4Visible = false;
    const int sep = editor_.FiveToneEditCopy.Option26;
    // A stored 12 selects entry 3, "C"; a value outside 10 to 15 selects entry 0.
    Combo3 = sep >= 10 && sep <= 15 ? sep - 9 : 0;
}

void SpecialCallForm::ChooseCallType(int type) {
    Combo1_1 = type;
    // A separator chosen but not confirmed falls back to the stored one.
    ResetCallFrames();
    if (type == kDataCall) {
        Frame2Visible = true;
    } else if (type == kAniCall) {
        Frame4Caption = CallTypes[kAniCall];
        Frame4Visible = true;
    }
}

// Only shows the message; it refuses nothing itself. CommandOK calls it for the same text and does
// the refusing.
void SpecialCallForm::Text1_LostFocus(int index) {
    if (Text1[static_cast<size_t>(index)].size() < kCalledIdLength) MsgBox(OwnIdLengthMessage());
}

std::string SpecialCallForm::DataDigits(const std::string& text) {
    std::string out;
    // The unsigned type matters: a byte above 127 held in a signed char would make the shift give
    // a negative index. "A1" becomes "4131".
    for (unsigned char c : text) {
        out.push_back(kHexDigits[c >> 4]);
        out.push_back(kHexDigits[c & 15]);
    }
    return out;
}

// Gives 0 for a character the box does not take.
char SpecialCallForm::CalledIdChar(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<char>(c);
    return c == 'A' || c == 'a' ? 'A' : 0;
}

char SpecialCallForm::DataTextChar(char32_t c) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) return static_cast<char>(c);
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : 0;
}

bool SpecialCallForm::CommandOK() {
    // List number n is Tone_Codes[n] but grid row n + 1, because row 0 holds the captions.
    const int row = Combo1_0 + 1;
    const std::string own = editor_.Text2;
    // Entry 0 adds nothing to the code; its caption must not get into the tones.
    const std::string sep = Combo3 > 0 ? Separators[static_cast<size_t>(Combo3)] : std::string();
    FiveToneCode& entry = editor_.FiveToneEditCopy.Tone_Codes[Combo1_0];
    const auto setEntry = [&](const std::string& code, size_t length) {
        entry.Code.Set(code);
        entry.Code_Len = static_cast<uint8_t>(length);
        entry.Valid = 1;
    };
    std::string box;
    switch (Combo1_1) {
        case kDataCall: {
            // The length is tested before anything is written, so a refused OK leaves the code,
            // the cells and the boxes as they were.
            if (Text1[0].size() < kCalledIdLength) {
                Text1_LostFocus(0);
                return false;
            }
            // With called ID 12345 and text "AB", base is "E112345E" and data is "4142".
            const std::string base = "E1" + Text1[0] + "E";
            const std::string data = DataDigits(Text2);
            if (Target == 0) {
                // The cell gets the readable ID and text, while the entry gets the encoded tones.
                editor_.SetCell(row, FiveToneForm::kCodeCol, Text1[0] + " " + editor_.DataCallSeparator + Text2);
                const std::string code = InsertRepeatToneAfterE1(InsertRepeatToneAfterE1(base) + data);
                setEntry(code, code.size());
            } else {
                box = base + data;
            }
            break;
        }
        case kAniCall: {
            if (Text1[1].size() < kCalledIdLength) {
                Text1_LostFocus(1);
                return false;
            }
            if (Target == 0) {
                editor_.SetCell(row, FiveToneForm::kCodeCol, Text1[1] + sep);
                const std::string plain = Text1[1] + sep + "SelfID";
                // The length recorded is that of the plain text, taken before EncodeRepeatTones;
                // the 8 for "E6SelfID" below is counted the same way.
                setEntry(EncodeRepeatTones(plain, own), plain.size());
            } else {
                box = Text1[1] + sep + own;
            }
            break;
        }
        default:
            if (Target == 0) {
                setEntry(EncodeRepeatTones("E6SelfID", own), 8);
                // This call has no called ID to show, so any text left from an earlier code is
                // cleared.
                editor_.SetCell(row, FiveToneForm::kCodeCol, "");
            } else {
                box = "E6" + own;
            }
            break;
    }
    if (Target == 0) {
        editor_.SetCell(row, FiveToneForm::kWordCol, CallTypes[static_cast<size_t>(Combo1_1)]);
    } else {
        // Targets 1 and 2 map to boxes 0 and 1. Only the editor's box text changes here, not its
        // edit copy.
        editor_.Text4[static_cast<size_t>(Target - 1)] = EncodeRepeatTones(box, own);
    }
    // Stored only now: a refused OK followed by Cancel leaves it.
    editor_.FiveToneEditCopy.Option26 = static_cast<int16_t>(Combo3 > 0 ? Combo3 + 9 : 0);
    return true;
}

}  // namespace vq
