// The DTMF editor without its window: the choice lists, the code boxes and
// the own-ID box as the user sees them, the rewrites of composed codes when
// the separator or the own ID changes, and the store into the DTMF block.
// The form works on a copy taken at load; only OK writes the block.
//
// Controls keep the window's numbering: Text2(0..15) the codes M1 to M16,
// Text2(16..19) the PTT-ID begin and end, remote kill and remote stun codes,
// Text3 the own ID, Combo1(k) the choice lists, Check1(0..1) side tone and
// PTT-ID sending.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "datamodel/codeplug.h"
#include "datamodel/settings_blocks.h"
#include "signalling/signal_controls.h"

namespace vq {

// "0" appended until the text holds three characters ("5" gives "500").
std::string CompleteId(std::string_view id);
// A code box's text for a stored code: its first Code_Len characters with
// "E" shown as "*" and "F" as "#" (all 16 when Code_Len is above 16).
std::string ShownDtmfCode(const DtmfCode& code);
// A code box's text into a code: "*" and "#" stored as "E" and "F", the
// length the number of characters typed.
void StoreDtmfCode(std::string_view shown, DtmfCode& code);
// A composed code "ddd" + separator + own ID with its separator replaced by
// `separator` (the last three characters must equal `ownId`); a code of
// another shape comes back unchanged.
std::string RewriteSeparator(std::string_view code, std::string_view separator, std::string_view ownId);
// A composed code whose separator is `separator` with its own ID replaced by
// `ownId`; a code of another shape comes back unchanged.
std::string RewriteOwnId(std::string_view code, std::string_view separator, std::string_view ownId);
// The special call: the called code completed to three characters, the
// separator, then the own ID as it stands.
std::string ComposeSpecialCall(std::string_view called, std::string_view separator, std::string_view ownId);

class DtmfForm {
public:
    static constexpr int kCodeBoxCount = 20;
    enum CodeBox { kPttIdBegin = 16, kPttIdEnd = 17, kRemoteKill = 18, kRemoteStun = 19 };
    enum ComboIndex {
        kSendTime = 2,
        kSeparator = 5,
        kGroupCode = 6,
        kDecodeResponse = 7,
        kFirstDelay = 8,
        kPreDelay = 9,
        kResetTime = 10,
        kPostDelay = 11,
        kPauseTime = 12,
        kDCodePause = 14,
    };
    static constexpr int kComboCount = 15;  // slots 0, 1, 3, 4 and 13 hold no list
    static constexpr int kComboIndexes[] = {kSendTime, kSeparator, kGroupCode, kDecodeResponse, kFirstDelay,
                                            kPreDelay, kResetTime, kPostDelay, kPauseTime,      kDCodePause};
    enum CheckIndex { kSideTone = 0, kPttIdOn = 1 };
    static constexpr int kRemoteCodeMaxLength = 14;
    static constexpr int kCodeMaxLength = 16;
    static constexpr int kOwnIdLength = 3;
    // The text shown when the remote kill and stun codes are the same.
    static constexpr int kRemoteClashKey = 3001;

    std::array<SignalChoice, kComboCount> Combo1;
    std::array<std::string, kCodeBoxCount> Text2;
    std::string Text3;
    std::array<SignalTick, 2> Check1;
    // The code box that last had the focus; where a special call goes.
    int CurDTMFEditID = 0;

    // The maximum length of code box i.
    static int CodeBoxMaxLength(int i) { return i >= kRemoteKill ? kRemoteCodeMaxLength : kCodeMaxLength; }

    // The lists filled, then the block shown; the block is not changed.
    void Load(const DtmfRecord& r);
    // The user picked `entry` of Combo1(k): the separator rewrites the
    // composed codes, the reset time rebuilds the pause list.
    void Combo1_Click(int k, int entry);
    void Check1_Click(int k, bool on);
    void Text2_GotFocus(int i);
    // The own ID completed to three characters, then the composed codes take
    // it. A box that still shows the stored own ID is left as it is.
    void Text3_LostFocus();
    // Whether the remote kill code is set and equal to the stun code.
    bool RemoteCodesClash() const;
    // Every control into `r`, over the block as loaded. The own ID and the
    // codes are stored only from boxes the user changed: an untouched box
    // keeps its stored bytes, an empty own ID of new data among them.
    void SaveDtmfData(DtmfRecord& r) const;
    // OK: false (nothing stored) on a clash of the remote codes; else the
    // block of `cp` is stored and the references into its codes re-checked.
    bool CommandOK(Codeplug& cp) const;

private:
    void InitDtmfControls();
    void ShowDtmfData(const DtmfRecord& r);
    // Refills the pause list up to the selected reset time, keeping the
    // selected pause when it is still in the list, else off.
    void RebuildPauseList();
    int16_t ChoiceValue(int k) const;
    // The stored value, or the value of the selected entry once the user
    // changed the list (or the value has an entry).
    int16_t StoredOrChosen(int k, int16_t stored) const;

    DtmfRecord loaded_{};
    // The box texts as shown at load, and whether the own ID was edited.
    std::string shownOwnId_;
    std::array<std::string, kCodeBoxCount> shownCodes_;
    bool ownIdEdited_ = false;
};

}  // namespace vq
