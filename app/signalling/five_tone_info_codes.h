// The information codes of the five-tone editor: the controls that show one
// code at a time (function, answer, code digits, name), how a chosen function
// governs the answer and the name, and the check of the kill, stun and waken
// codes before the editor stores.
#pragma once

#include <string>
#include <vector>

#include "datamodel/settings_blocks.h"

namespace vq {

inline constexpr int kInfoKill = 3;
inline constexpr int kInfoStun = 4;
inline constexpr int kInfoWaken = 5;
inline constexpr int kInfoFunctions = 7;
// The code box takes 12 typed digits; the code's field, and the radio's
// record, hold 13, and a stored code of 13 shows and stays whole.
inline constexpr int kInfoCodeDigits = 12;
inline constexpr int kInfoCodeRoom = static_cast<int>(decltype(InfoCode::Code)::kLength);
inline constexpr int kInfoNameChars = 7;

// The controls of the information-code area (Combo7(0), Combo7(1), Text5,
// Text7) as plain values.
struct InfoCodeControls {
    int function = 0;  // Combo7(0) entry
    int answer = 0;    // Combo7(1) entry, -1 none
    // Combo7(1) holds the two answers of function 1 only, else all three.
    bool shortAnswers = false;
    bool answerEnabled = true;
    bool nameEnabled = true;
    std::string code;  // Text5
    std::string name;  // Text7
    // A stored function or answer that no entry stands for is kept until the
    // user chooses one.
    bool keepFunction = false;
    bool keepAnswer = false;

    int AnswerCount() const { return shortAnswers ? 2 : 3; }
    // A function chosen (by the user or by the show): the rules of its
    // answer list and name box.
    void ApplyFunctionRules();
    // The user's choices.
    void ChooseFunction(int f);
    void ChooseAnswer(int a);
};

// Shows a stored code in the controls.
void ShowInfoCode(const InfoCode& code, InfoCodeControls& c);
// Stores the controls into the code; fields not shown keep their values. Only
// hexadecimal digits (as capitals) reach the code, at most as many as its
// field holds; a code shown filled out and left so stays as it was.
void SaveInfoCode(const InfoCodeControls& c, InfoCode& code);

// The code digits in use, as the write sends them: the first Code_Len
// characters of Code, filled out with the repeat tone "E" where it is shorter.
std::string InfoCodeDigits(const InfoCode& code);
// The kill, stun and waken check: the keys (section OPTION) of the messages
// to show, in order; none when the codes pass. A kill, stun or waken code
// equal to the own ID gives 60350 alone; a kill or stun code without a waken
// code 60300; one equal to a code of another function 60301. Empty codes
// compare equal.
std::vector<int> CheckKillStunWaken(const FiveToneData& f);

}  // namespace vq
