// The scan list editor without its window: the edit copy of the entry, the
// name, the copy of the scan settings the choices show, the return-channel
// choices that follow the priority mode (each carrying its code), the rules
// of the member buttons, and the store that writes the edit copy back whole.
//
// The member lists are list views of the window, and so are the entries of
// the two priority-channel choices, which it builds from the members; before
// a store the window hands over the members in their order and the values of
// the two priority choices.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "datamodel/records.h"
#include "editors/choice_box.h"
#include "editors/record_form.h"

namespace vq {

// The settings block of a scan list, as the editor keeps it apart from the
// record while the entry is shown.
struct ScanSettings {
    uint8_t Scan_Mode = 0;
    uint8_t Priority_Mode = 0;  // 0 none, 1 priority channel 1, 2 channel 2, 3 both
    int16_t Priority_CH1 = 0;   // 0 none, 1 the selected channel, n >= 2 channel n - 2
    int16_t Priority_CH2 = 0;
    uint8_t Return_CH = 0;  // return-channel code 0-7
    uint8_t Back_Scan_A = 0;
    uint8_t Back_Scan_B = 0;
    uint8_t RX_Resume = 0;
    uint8_t TX_Resume = 0;

    static ScanSettings Of(const ScanListRecord& r);
    void PutInto(ScanListRecord& r) const;
};

class ScanListForm : public RecordForm {
public:
    enum Combo1Index {
        kScanMode = 0,  // never shown; the value is stored back as loaded
        kPriorityMode = 1,
        kPriority1 = 2,  // entries from the members: the window's
        kPriority2 = 3,
        kReturnChannel = 4,
        kBackScanA = 5,
        kBackScanB = 6,
        kRxResume = 7,
        kTxResume = 8,
    };
    static constexpr int kCombo1Count = 9;
    static constexpr int kNameBytes = 16;
    static constexpr int kMaxMembers = kScanMemberCount;

    // Edits CurrentRowByList[3]. Call Load() to show it.
    ScanListForm();

    // ---- What the window shows ----
    ScanListRecord EditCopy;
    // Counts the loads, so the window refills its member lists once per row.
    int Loads = 0;
    ScanSettings Settings;
    std::string Text1;  // the name
    // The member lists and every choice are usable only with a name.
    bool Frame1Enabled = true;
    std::array<ChoiceBox, kCombo1Count> Combo1;
    ChoiceBox Combo2;  // the eight return-channel texts, by code; never shown
    // The code of each entry of Combo1(4), in order.
    std::vector<int> ReturnCodes;
    // Counts the showings of the settings: the window then selects the
    // priority choices anew.
    int SettingsShown = 0;
    // The entry a priority choice (1 or 2) selects when the settings are shown:
    // the text and value of the stored reference.
    ChoiceEntry PriorityWanted(int priority) const;

    // ---- What the window hands over before a store ----
    std::vector<int32_t> Members;  // 1-based channel numbers in list order
    // The values of the priority choices' selected entries, 0 without one.
    std::array<int32_t, 2> PriorityValues{};

    // ---- What the user does ----
    // The byte check of the name; the rest of the window follows whether a
    // name is left.
    void Text1_Change(const std::string& text);
    // Entering an empty name box proposes the entry's default name.
    void Text1_GotFocus();
    // A choice picked, by the user or the program.
    void Combo1_Click(int index, int entry);
    // ">>": message 99002 without a selection, silently not at 50 members.
    static bool CanAddMember(bool availableSelected, int memberCount);
    // "<<": message 99003 without a selected member.
    static bool CanRemoveMember(bool memberSelected);
    // "&Up", "&Down": message 99002 without a selected member.
    static bool CanMoveMember(bool memberSelected);

    // ---- Rules the events share ----
    // The settings copy into the choices.
    void ShowScanSettings();
    // The return-channel choices of the selected priority mode; enables the
    // priority choices the mode uses (and disables none).
    void InitRevertList();

protected:
    EntryBefore NoteBefore() const override;
    void RunLeaveChecks() override { Text1_Change(Text1); }
    bool IsEmptied() const override;
    void Free() override;
    std::optional<StoreRefusal> Check() override;
    void WriteBack() override;
    void InitChoiceLists() override;
    void ShowEntry() override;

private:
    // Selects the return channel of `code` and keeps it in the settings copy.
    void SelectReturnCode(int code);
    // Each loaded member's value (Member_Flags), so that a value stays with
    // its channel whatever the order the members are stored in.
    std::vector<std::pair<int32_t, int16_t>> loadedValues_;
    int loadedCount_ = 0;
    // The entries the choices showed at load: a stored setting without an
    // entry shows the first one and stays as stored until the user picks.
    std::array<int, kCombo1Count> loadedShown_{};
    bool loadedUsed_ = false;
};

}  // namespace vq
