// The channel editor without its window: the edit buffer, the state of every
// control (entries, selection, enabled, shown) and the rules that tie them
// together, so that tests drive it as a user would and the window only copies
// this state into its widgets. The same form edits the channel template while
// DefaultChannelMode is set.
//
// Controls keep the window's numbering: Combo1(0..20) choices, Combo3(0..3)
// tone lists, Combo4 the hidden full squelch list, Check1(0..10) boxes,
// Text1(0..1) frequencies, Text2 the user tone, Text3 the name,
// Command_Contact the contact button.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "datamodel/records.h"
#include "editors/choice_box.h"
#include "editors/record_form.h"

namespace vq {

struct CheckBox {
    int16_t value = 0;  // as stored; any value but 0 shows ticked
    bool enabled = true;
};

class ChannelForm : public RecordForm {
public:
    enum Combo1Index {
        kType = 0,
        kPower = 1,
        kBandwidth = 2,
        kRxToneType = 3,
        kTxToneType = 4,
        kContactCombo = 5,
        kOwnId = 6,
        kBusyLock = 7,
        kSquelch = 8,
        kSignalling = 9,
        kDtmfCode = 10,
        kTwoToneCode = 11,
        kFiveToneCode = 12,
        kPttId = 13,
        kColourCode = 14,
        kSlot = 15,
        kScanList = 16,
        kGroupList = 17,
        kEncryptionKey = 18,
        kEncryptType = 19,
        kDecodeGroup = 20,
    };
    static constexpr int kCombo1Count = 21;
    enum Combo3Index { kRxCtcss = 0, kTxCtcss = 1, kRxDcs = 2, kTxDcs = 3 };
    enum Check1Index {
        kTxProhibit = 0,
        kReverse = 1,
        kTdma = 2,
        kTdmaAdaptive = 3,
        kRelay = 4,
        kUnusedBox = 5,
        kCallConfirm = 6,
        kTalkAround = 7,
        kLoneWorker = 8,
        kRanging = 9,
        kDirectMode = 10,
    };
    static constexpr int kCheck1Count = 11;
    static constexpr int kNameBytes = 16;

    // Edits CurrentRowByList[0] of the channels, or ChannelTemplate while
    // DefaultChannelMode is set. Call Load() to show it.
    ChannelForm();

    // ---- State ----
    ChannelRecord ChannelEditBuffer;
    bool IsLoading = false;
    bool TemplateMode = false;
    std::array<ChoiceBox, kCombo1Count> Combo1;
    std::array<ChoiceBox, 4> Combo3;
    ChoiceBox Combo4;
    std::array<CheckBox, kCheck1Count> Check1;
    std::string Text3;  // name
    bool NameEnabled = true;
    std::string RxText, TxText;  // Text1(0), Text1(1)
    std::string UserToneText;    // Text2
    bool UserToneEnabled = true;
    // The contact button: caption (name) and the tool tip it shows ("id
    // callTypeText"), kept here so that no logic reads a tool tip.
    std::string ContactCaption, ContactTip;
    bool ContactEnabled = true;
    // All parameters below the name.
    bool Frame1Enabled = true;
    // The busy-lock label follows the family: 20027 analog, 20081 digital.
    int BusyLockLabelKey = 20027;
    bool PrevNextVisible = true;

    std::string Caption() const override;

    // ---- What the user does ----
    void Combo1_Click(int index, int entry);
    void Combo3_Click(int index, int entry);
    // A box ticked (1) or cleared (0); its rule runs when the value changes.
    void Check1_Click(int index, int16_t value);
    // Every change of the name box, typed or set: the byte check, then the
    // parameters are usable only with a name.
    void Text3_Change(const std::string& text);
    // Entering an empty name box proposes a free default name.
    void Text3_GotFocus();
    // Either frequency box left: both are validated, receive first.
    void ApplyFrequencies(const std::string& rxText, const std::string& txText);
    // An offset clears talk-around (box and field).
    void ClearTalkAroundOnOffset();
    // The user tone box left.
    void Text2_LostFocus(const std::string& text);
    // A user tone clamped to 50.0 - 260.0 Hz, "#0.0"; 251.1 for no number.
    static std::string Check_DefindCTCSS(const std::string& text);
    // The contact button: fills the picker's handshake before it opens, and
    // takes its answer afterwards (nothing changes without a choice).
    void BeginContactPick();
    void EndContactPick();

    // OK, Previous, Next; the template is stored and saved in one step.
    StoreOutcome SaveEntry(EditMode mode) override;

    // ---- Rules the events share ----
    void ApplyChannelMode(int mode);
    void FillBusyLockList(int mode);
    void ShowToneLists();
    void EnableSignallingCodeCombo(int kind);
    // Rebuilds the visible squelch choice from the full list.
    void BuildSquelchModeList();

protected:
    EntryBefore NoteBefore() const override;
    bool IsEmptied() const override;
    void Free() override;
    std::optional<StoreRefusal> Check() override;
    void WriteBack() override;
    void ShowEntry() override;

private:
    void FillEditorChoices();
    void ShowRecord();
    // Selects entry `entry` (the first when outside the list) as the program
    // does: outside loading it runs the choice's event like a user's pick.
    void SelectCombo1(int index, int entry);
    void SelectCombo1Text(int index, const std::string& text);
    void SetCheck(int index, int16_t value);
    void SetName(const std::string& text);
    // The contact of the button's texts, as the store resolves it.
    void ResolveContact();
    // Full squelch list index of each entry of the visible choice.
    std::vector<int> squelchEntries_;
};

}  // namespace vq
