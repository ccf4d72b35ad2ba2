// The special-call dialog of the five-tone editor as plain data: it composes
// a data call ("E1"), an ANI call (the own ID after the called ID) or a PTT-ID
// code ("E6") and writes it into a code of the list or into one of the
// editor's PTT-ID boxes, as the editor's SpecialCallTarget says. It also
// edits the separator that ANI calls put before the own ID; like the code, the
// separator reaches the edit copy only through the dialog's OK.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "signalling/five_tone_form.h"

namespace vq {

class SpecialCallForm {
public:
    enum CallType : int { kDataCall = 0, kAniCall = 1, kPttIdCall = 2 };
    static constexpr int kCalledIdLength = 5;
    static constexpr int kDataTextLength = 16;

    explicit SpecialCallForm(FiveToneForm& editor);
    void Form_Load();

    // ---- Controls ----
    int Target = 0;            // the editor's SpecialCallTarget at load
    int ListLabelKey = 60063;  // Label1(0): 60063, or 60302 / 60303 for the PTT-ID boxes
    bool ListNumberVisible = true;
    int Combo1_0 = 0;                  // the list number: entry n is code n + 1
    int Combo1_1 = 0;                  // the call type
    int Combo3 = 0;                    // the separator: 0 none, 1-6 "A"-"F"
    std::array<std::string, 2> Text1;  // called IDs of the data call and of the ANI call
    std::string Text2;                 // the data text
    bool Frame2Visible = false;
    bool Frame4Visible = false;
    std::string Frame4Caption;
    std::vector<std::string> CallTypes;   // 60073, "ANI", "PTTID"
    std::vector<std::string> Separators;  // 60318, "A" to "F"

    void ChooseCallType(int type);
    // Leaving a called-ID box: fewer than five characters show [MSG] 900C.
    void Text1_LostFocus(int index);
    // True when the code was written and the dialog closes.
    bool CommandOK();

    // The data text as hexadecimal character codes ("AB12" -> "41423132").
    static std::string DataDigits(const std::string& text);
    // The characters the boxes take, as they enter: a called ID "0" to "9"
    // and "A" ("a" as "A"); the data text digits and letters (small ones as
    // capitals). 0 for a character that does not enter.
    static char CalledIdChar(char32_t c);
    static char DataTextChar(char32_t c);

private:
    void FillListNumbers();
    void ResetCallFrames();
    FiveToneForm& editor_;
};

}  // namespace vq
