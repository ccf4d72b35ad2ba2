// The alarm settings editor without its window: an edit copy of the alarm
// block, the man-down switch and delay, the choice lists of the three frames
// with the value each entry stores, the entry each list shows, the enabling
// rules, the number box and the hidden text boxes, and the steps of loading,
// choosing and OK.
//
// Loading shows every stored value but stores none: a value without an entry
// shows the first entry and is kept until the user chooses in that list (a
// check box likewise keeps a value above 1). What loading does correct, in
// the edit copy: an emergency channel that is not in use (the first listed
// one, or 0 with an empty list), an ID code that is not in use (the first
// used code, or 0), and the hidden digital option while the call type is past
// its first entry (0).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "datamodel/codeplug.h"
#include "settings/option_lists.h"

namespace vq {

inline constexpr int kAnalogAlarmItems = 9;   // Combo1(0..8)
inline constexpr int kDigitalAlarmItems = 9;  // Combo2(0..8)
inline constexpr int kLoneWorkerItems = 3;    // Combo3(0..2)
inline constexpr int kAlarmTextBoxes = 7;     // Text1(0) number, 1..6 hidden texts
inline constexpr int kAlarmNumberMaxLength = 8;

// The lists of the window: 0 analog, 1 digital, 2 lone worker, 3 the man-down
// delay (one item).
enum AlarmGroup { kAnalogGroup = 0, kDigitalGroup = 1, kLoneWorkerGroup = 2, kManDownGroup = 3 };
inline constexpr int kAlarmGroupCount = 4;

class AlarmForm {
public:
    AlarmSettings Edit;  // the edit copy
    int16_t ManDown = 0;
    uint8_t ManDownDelay = 0;

    // Per group the lists and the entry each shows (-1: an empty list).
    std::array<std::array<ChoiceList, kDigitalAlarmItems>, kAlarmGroupCount> Lists;
    std::array<std::array<int, kDigitalAlarmItems>, kAlarmGroupCount> Shown{};
    std::array<std::array<bool, kDigitalAlarmItems>, kAlarmGroupCount> Enabled{};
    static int ItemCount(int group);

    // Check1 (man-down) and Check2 (receive alarm): ticked for any value but 0.
    bool Check1 = false, Check2 = false;
    // Text1(0) the digital number, Text1(1..6) name, city and the four
    // messages (hidden: nothing changes them).
    std::array<std::string, kAlarmTextBoxes> Text1;

    // From WorkingData: lists, copy, shown entries, load corrections.
    void Form_Load();
    // The user chose entry `entry` of a list.
    void Combo_Click(int group, int item, int entry);
    void Check_Click(int box, bool ticked);  // box 1 or 2
    // The edit copy and the man-down fields into WorkingData.
    void CommandOK_Click();

    // The value entry `entry` of a list stores.
    int32_t CodeAt(int group, int item, int entry) const;

private:
    void FillAlertLists();
    // Every list's entry, the boxes and the ticks from the copy, with the
    // corrections loading keeps.
    void ShowAlertData();
    void BuildIdCodeList();
    void Show(int group, int item, int32_t value);
    void ApplyRule(int group, int item);
    int16_t* Field(int group, int item);
    std::array<std::array<bool, kDigitalAlarmItems>, kAlarmGroupCount> touched_{};
    bool check1Touched_ = false, check2Touched_ = false;
    std::array<std::string, kAlarmTextBoxes> loadedText_;
};

}  // namespace vq
