/*
 * Turns a stored DTMF block into the texts and list positions an editor shows, and back into a
 * block on OK. Load copies the block into loaded_, fills the lists and then selects entries,
 * because selection by text needs filled lists. The click and focus handlers change form state
 * alone, rewriting composed codes or refilling the pause list as they go. SaveDtmfData starts
 * again from the loaded copy and lays the controls over it; a value flagged kept, and a code box
 * whose text is unchanged, go back as loaded. CommandOK refuses clashing remote codes before it
 * stores anything.
 */
#include "signalling/dtmf_form.h"

#include <algorithm>

#include "datamodel/conversions.h"
#include "datamodel/fixed_text.h"
#include "datamodel/lang_text.h"
#include "datamodel/signal_codes.h"
#include "lists/reference_upkeep.h"
#include "platform/codepage.h"

namespace vq {
namespace {

constexpr int kOffKey = 1755;
constexpr int kMillisecondsKey = 1780;
constexpr int kSecondsKey = 1781;
constexpr int kDecodeResponseKeys[] = {1650, 1651, 1653};
constexpr int kSeparatorBase = 10;  // 10-15 = A, B, C, D, *, #
// List position 0 (off) stores this value, while positions 1 to 6 store 10 to 15.
constexpr int16_t kGroupCodeOff = 255;
constexpr int kFirstPause = 5;
constexpr int kLastPause = 75;

bool IsNumeric(std::u16string_view s) {
    double v = 0;
    return ReadNumber(Utf16ToUtf8(s), v);
}
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Both ends are included and the step multiplies the number, so Numbers(1, 250, 10) gives 250
// entries from "10" to "2500".
std::vector<std::string> Numbers(int first, int last, int step, const std::string& suffix = {}) {
    std::vector<std::string> out;
    for (int n = first; n <= last; ++n) out.push_back(std::to_string(n * step) + suffix);
    return out;
}

}  // namespace

// A text of three or more characters comes back uncut; an empty one becomes "000".
std::string CompleteId(std::string_view id) {
    std::u16string s = Utf8ToUtf16(id);
    while (s.size() < DtmfForm::kOwnIdLength) s += u'0';
    return Utf16ToUtf8(s);
}

std::string ShownDtmfCode(const DtmfCode& code) {
    std::u16string_view raw = code.Code.Raw();
    // Without a NUL, find returns npos, and the min turns that into the full length.
    raw = raw.substr(0, std::min(raw.find(u'\0'), raw.size()));
    // A negative Code_Len counts as 0 and gives an empty box instead of wrapping to a huge size_t.
    const size_t n = code.Code_Len > 0 ? static_cast<size_t>(code.Code_Len) : 0;
    return DtmfCodeToDisplay(Utf16ToUtf8(raw.substr(0, std::min(n, raw.size()))));
}

void StoreDtmfCode(std::string_view shown, DtmfCode& code) {
    code.Code.Set(DtmfDisplayToCode(shown));
    // The length counts the UTF-16 units of the shown text and is capped at 16.
    code.Code_Len = static_cast<int16_t>(std::min<size_t>(Utf8ToUtf16(shown).size(), DtmfForm::kCodeMaxLength));
}

std::string RewriteSeparator(std::string_view code, std::string_view separator, std::string_view ownId) {
    const std::u16string c = Utf8ToUtf16(code);
    const std::u16string own = Utf8ToUtf16(ownId);
    const std::u16string sep = Utf8ToUtf16(separator);
    const std::u16string_view v(c);
    // With own ID "456" and new separator "#", "123*456" becomes "123#456". The fourth character
    // must not be a digit, so a plain number such as "1230456" is not taken for a composed code.
    if (c.size() == 7 && IsNumeric(v.substr(0, 3)) && IsNumeric(v.substr(4)) && v.substr(4) == own && !IsDigit(c[3]))
        return Utf16ToUtf8(c.substr(0, 3) + sep + c.substr(4));
    // The short shape has no called code: "*456" becomes "#456".
    if (c.size() == 4 && IsNumeric(v.substr(1)) && v.substr(1) == own && !IsDigit(c[0]))
        return Utf16ToUtf8(sep + c.substr(1));
    return std::string(code);
}

std::string RewriteOwnId(std::string_view code, std::string_view separator, std::string_view ownId) {
    const std::u16string c = Utf8ToUtf16(code);
    const std::u16string sep = Utf8ToUtf16(separator);
    const std::u16string_view v(c);
    // The old ID is not compared here; the current separator in fourth place marks the code. With
    // separator "*" and new ID "789", "123*456" becomes "123*789".
    if (c.size() == 7 && IsNumeric(v.substr(0, 3)) && IsNumeric(v.substr(4)) && v.substr(3, 1) == sep)
        return Utf16ToUtf8(c.substr(0, 4)) + std::string(ownId);
    if (c.size() == 4 && IsNumeric(v.substr(1)) && v.substr(0, 1) == sep)
        return Utf16ToUtf8(c.substr(0, 1)) + std::string(ownId);
    return std::string(code);
}

// Called code "12", separator "*" and own ID "456" give "120*456", the seven-character shape that
// both rewrites look for.
std::string ComposeSpecialCall(std::string_view called, std::string_view separator, std::string_view ownId) {
    return CompleteId(called) + std::string(separator) + std::string(ownId);
}

// ---- Load ----

void DtmfForm::InitDtmfControls() {
    const std::string off = GetLangText(kOffKey);
    std::vector<std::string> sendTimes;
    // ChoiceValue derives the stored value from the position in most of these lists, so reordering
    // or inserting entries changes what is stored: send time 2 is the entry for 200.
    for (int ms : {50, 100, 200, 300, 500}) sendTimes.push_back(std::to_string(ms) + GetLangText(kMillisecondsKey));
    Combo1[kSendTime].items = sendTimes;
    Combo1[kSeparator].items = {"A", "B", "C", "D", "*", "#"};
    Combo1[kGroupCode].items = {off, "A", "B", "C", "D", "*", "#"};
    Combo1[kDecodeResponse].items.clear();
    for (int key : kDecodeResponseKeys) Combo1[kDecodeResponse].items.push_back(GetLangText(key));
    // This list starts at 0, so its position is the stored value; the pre and post delays start at
    // 1 and store position + 1.
    Combo1[kFirstDelay].items = Numbers(0, 250, 10);
    Combo1[kPreDelay].items = Numbers(1, 250, 10);
    Combo1[kPostDelay].items = Numbers(1, 250, 10);
    Combo1[kResetTime].items.clear();
    // Position n stands for n tenths: position 79 shows "7.9".
    for (int n = 0; n <= 250; ++n) Combo1[kResetTime].items.push_back(FormatFixed(n / 10.0, 1));
    // The full range is offered first so that ShowDtmfData can select the stored pause;
    // RebuildPauseList then cuts the list to the reset time.
    Combo1[kPauseTime].items = Numbers(kFirstPause, kLastPause, 1);
    Combo1[kPauseTime].items.insert(Combo1[kPauseTime].items.begin(), off);
    Combo1[kDCodePause].items = Numbers(1, 16, 1, GetLangText(kSecondsKey));
    Combo1[kDCodePause].items.insert(Combo1[kDCodePause].items.begin(), off);
}

void DtmfForm::Load(const DtmfRecord& r) {
    loaded_ = r;
    CurDTMFEditID = 0;
    InitDtmfControls();
    ShowDtmfData(r);
}

void DtmfForm::ShowDtmfData(const DtmfRecord& r) {
    auto inRange = [](int v, int low, int high, int fallback) { return v >= low && v <= high ? v : fallback; };
    Combo1[kSendTime].index = inRange(r.Send_Time, 0, 4, 0);

    // A numeric own ID shows as stored (it is completed once the user edits
    // it); any other shows empty.
    const std::u16string own = r.Own_ID.U16();
    Text3 = IsNumeric(own) ? Utf16ToUtf8(own.substr(0, kOwnIdLength)) : std::string();
    shownOwnId_ = Text3;
    ownIdEdited_ = false;

    // Stored 10 to 15 become positions 0 to 5. Anything else shows position 4, "*".
    Combo1[kSeparator].index = inRange(r.Separator, kSeparatorBase, kSeparatorBase + 5, 14) - kSeparatorBase;
    Combo1[kGroupCode].index = r.Group_Code >= 10 && r.Group_Code <= 15 ? r.Group_Code - 9 : 0;
    for (int i = 0; i < kDtmfCodeCount; ++i) Text2[static_cast<size_t>(i)] = ShownDtmfCode(r.Dtmf_Codes[i]);
    Text2[kPttIdBegin] = ShownDtmfCode(r.PTT_ID_Begin);
    Text2[kPttIdEnd] = ShownDtmfCode(r.PTT_ID_End);
    Text2[kRemoteKill] = ShownDtmfCode(r.Kill_Code);
    Text2[kRemoteStun] = ShownDtmfCode(r.Stun_Code);
    // SaveDtmfData compares the boxes with these texts, not with the stored codes.
    shownCodes_ = Text2;
    Combo1[kDecodeResponse].index = inRange(r.Dec_Response, 0, 2, 0);
    Combo1[kFirstDelay].index = inRange(r.First_Delay, 0, 250, 0);
    Combo1[kPreDelay].SelectText(std::to_string(r.Pre_Delay * 10));
    // A pause of 1 to 4 has no entry and shows as off; ChoiceValue then gives 0, so the loop at
    // the end marks the stored value as kept.
    if (r.Pause_Time >= kFirstPause)
        Combo1[kPauseTime].SelectText(std::to_string(r.Pause_Time));
    else
        Combo1[kPauseTime].index = 0;
    Combo1[kResetTime].SelectText(FormatFixed(r.Reset_Time / 10.0, 1));
    // The rebuild reads both the reset time and the selected pause, so it has to follow both
    // selections.
    RebuildPauseList();
    Combo1[kPostDelay].SelectText(std::to_string(r.Post_Delay * 10));
    Combo1[kDCodePause].index = inRange(r.D_Pause, 0, 16, 0);
    // A value other than 0 or 1 shows unticked and is flagged to be written back unchanged.
    Check1[kSideTone] = {r.Side_Tone == 1, r.Side_Tone != 0 && r.Side_Tone != 1};
    Check1[kPttIdOn] = {r.PTT_ID_On == 1, r.PTT_ID_On != 0 && r.PTT_ID_On != 1};

    // Indexed by combo number, with zeros in the slots that hold no list; the order must follow
    // ComboIndex.
    const int16_t stored[kComboCount] = {0,
                                         0,
                                         r.Send_Time,
                                         0,
                                         0,
                                         r.Separator,
                                         r.Group_Code,
                                         r.Dec_Response,
                                         r.First_Delay,
                                         r.Pre_Delay,
                                         r.Reset_Time,
                                         r.Post_Delay,
                                         r.Pause_Time,
                                         0,
                                         r.D_Pause};
    // A loaded value is kept when the shown entry would store a different one: separator 20 shows
    // "*", which gives 14, so 20 survives a save.
    for (int k : kComboIndexes) Combo1[static_cast<size_t>(k)].kept = ChoiceValue(k) != stored[k];
}

void DtmfForm::RebuildPauseList() {
    SignalChoice& pause = Combo1[kPauseTime];
    // The text is remembered, not the position, since that position may be gone after the cut.
    const std::string remembered = pause.Text();
    // The whole seconds of the reset time, "7.9" giving 7.
    const int limit = Combo1[kResetTime].index / 10;
    // Position 0, the off entry, stays. A reset time of "7.9" leaves off, 5, 6 and 7; one below
    // 5.0 leaves off alone.
    pause.items.resize(1);
    for (int n = kFirstPause; n <= limit; ++n) pause.items.push_back(std::to_string(n));
    pause.SelectText(remembered);
}

// ---- Edits ----

void DtmfForm::Combo1_Click(int k, int entry) {
    if (k < 0 || k >= kComboCount) return;
    SignalChoice& c = Combo1[static_cast<size_t>(k)];
    if (entry < 0 || entry >= static_cast<int>(c.items.size())) return;
    const bool changed = entry != c.index;
    c.index = entry;
    // Picking the entry already shown also clears the flag, so the shown value then replaces a
    // stored one that has no entry.
    c.kept = false;
    if (!changed) return;
    if (k == kSeparator) {
        // Boxes 0 to 17 are rewritten; the remote kill and stun codes after them are left alone.
        for (int i = 0; i <= kPttIdEnd; ++i)
            Text2[static_cast<size_t>(i)] = RewriteSeparator(Text2[static_cast<size_t>(i)], c.Text(), Text3);
    } else if (k == kResetTime) {
        RebuildPauseList();
        // The pause now shows what a store writes: off when it no longer fits.
        Combo1[kPauseTime].kept = false;
    }
}

void DtmfForm::Check1_Click(int k, bool on) {
    if (k < 0 || k >= static_cast<int>(Check1.size())) return;
    Check1[static_cast<size_t>(k)] = {on, false};
}

void DtmfForm::Text2_GotFocus(int i) {
    if (i >= 0 && i < kCodeBoxCount) CurDTMFEditID = i;
}

void DtmfForm::Text3_LostFocus() {
    // Once edited, the box is processed at later losses of focus too, even when its text is back
    // to the loaded one.
    if (!ownIdEdited_ && Text3 == shownOwnId_) return;
    ownIdEdited_ = true;
    // Completed before the rewrite, so that "5" reaches the codes as "500".
    Text3 = CompleteId(Text3);
    const std::string separator = Combo1[kSeparator].Text();
    for (int i = 0; i <= kPttIdEnd; ++i)
        Text2[static_cast<size_t>(i)] = RewriteOwnId(Text2[static_cast<size_t>(i)], separator, Text3);
}

// ---- Store ----

bool DtmfForm::RemoteCodesClash() const {
    const std::string kill = TrimFixedString(Text2[kRemoteKill]);
    // The codes are compared after trimming, and two empty codes are no clash.
    return !kill.empty() && kill == TrimFixedString(Text2[kRemoteStun]);
}

int16_t DtmfForm::ChoiceValue(int k) const {
    const SignalChoice& c = Combo1[static_cast<size_t>(k)];
    switch (k) {
        case kSeparator: return static_cast<int16_t>(c.index + kSeparatorBase);
        case kGroupCode: return c.index == 0 ? kGroupCodeOff : static_cast<int16_t>(c.index + 9);
        case kPreDelay:
        case kPostDelay: return static_cast<int16_t>(c.index + 1);
        // Off is handled first because its text is no number; the other entries are plain numbers,
        // so "7" stores 7.
        case kPauseTime: return c.index == 0 ? int16_t{0} : static_cast<int16_t>(std::stoi(c.Text()));
        default: return static_cast<int16_t>(c.index);
    }
}

int16_t DtmfForm::StoredOrChosen(int k, int16_t stored) const {
    return Combo1[static_cast<size_t>(k)].kept ? stored : ChoiceValue(k);
}

void DtmfForm::SaveDtmfData(DtmfRecord& r) const {
    const DtmfRecord& was = loaded_;
    // Starting from the loaded block carries over fields that have no control here and discards
    // what r held before.
    r = loaded_;
    r.Send_Time = StoredOrChosen(kSendTime, was.Send_Time);
    // The ID is completed here as well, in case the box has not lost the focus since the edit.
    if (ownIdEdited_ || Text3 != shownOwnId_) r.Own_ID.Set(CompleteId(Text3));
    r.Separator = StoredOrChosen(kSeparator, was.Separator);
    r.Group_Code = StoredOrChosen(kGroupCode, was.Group_Code);
    r.Dec_Response = StoredOrChosen(kDecodeResponse, was.Dec_Response);
    r.First_Delay = StoredOrChosen(kFirstDelay, was.First_Delay);
    r.Pre_Delay = StoredOrChosen(kPreDelay, was.Pre_Delay);
    r.Reset_Time = StoredOrChosen(kResetTime, was.Reset_Time);
    r.Post_Delay = StoredOrChosen(kPostDelay, was.Post_Delay);
    r.Pause_Time = StoredOrChosen(kPauseTime, was.Pause_Time);
    r.D_Pause = StoredOrChosen(kDCodePause, was.D_Pause);
    auto tick = [](const SignalTick& t, int16_t stored) {
        return t.kept ? stored : static_cast<int16_t>(t.on ? 1 : 0);
    };
    r.Side_Tone = tick(Check1[kSideTone], was.Side_Tone);
    r.PTT_ID_On = tick(Check1[kPttIdOn], was.PTT_ID_On);
    // A code box that still shows its stored code keeps the code's bytes.
    auto code = [&](int i, DtmfCode& c) {
        const size_t k = static_cast<size_t>(i);
        // A code changed and then typed back to its shown text counts as unchanged.
        if (Text2[k] != shownCodes_[k]) StoreDtmfCode(Text2[k], c);
    };
    code(kPttIdBegin, r.PTT_ID_Begin);
    code(kPttIdEnd, r.PTT_ID_End);
    code(kRemoteKill, r.Kill_Code);
    code(kRemoteStun, r.Stun_Code);
    for (int i = 0; i < kDtmfCodeCount; ++i) code(i, r.Dtmf_Codes[i]);
}

bool DtmfForm::CommandOK(Codeplug& cp) const {
    if (RemoteCodesClash()) return false;
    // Taken before the store, because the reference update needs the codes in use as they were
    // under the old block.
    const SignalCodesInUse before = SignalCodesInUseOf(cp);
    SaveDtmfData(cp.RadioSettings.Dtmf);
    UpdateSignalingRefs(SignalList::Dtmf, before, cp);
    return true;
}

}  // namespace vq
