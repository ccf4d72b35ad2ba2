/*
 * Keeps the controls of the channel editor and an edit copy of one record in step. Loading fills
 * the choice lists, copies the record into ChannelEditBuffer and sets the controls from it while
 * IsLoading holds the choice events back. After that a click writes its field into the buffer and
 * runs the rules that enable, clear or rebuild other controls. Name and contact live as texts
 * until the store puts them into the buffer, which then replaces the channel in WorkingData or, in
 * template mode, ChannelTemplate.
 */
#include "editors/channel_form.h"

#include <algorithm>

#include "datamodel/channel_template.h"
#include "datamodel/codeplug.h"
#include "datamodel/conversions.h"
#include "datamodel/edition.h"
#include "datamodel/field_rules.h"
#include "datamodel/lang_text.h"
#include "datamodel/text_filter.h"
#include "lists/contact_picker.h"
#include "lists/default_names.h"
#include "lists/list_state.h"
#include "lists/record_lookups.h"
#include "lists/template_channel.h"
#include "lists/value_formatters.h"

namespace vq {
namespace {

constexpr int kChannelListType = 0;
// Rows count from 1. Those above this one, up to kChannelCount, are the VFOs: their name box is
// locked and Free leaves them alone.
constexpr int kLastMemoryRow = 4000;
// Must equal the number of texts FillEditorChoices gives Combo4, because a stored SQLCON below it
// is used as an index into them.
constexpr int kSquelchTexts = 5;

std::vector<std::string> Texts(std::initializer_list<int> keys) {
    std::vector<std::string> out;
    for (int k : keys) out.push_back(GetLangText(k));
    return out;
}

std::vector<std::string> Numbers(int from, int to) {
    std::vector<std::string> out;
    for (int n = from; n <= to; ++n) out.push_back(std::to_string(n));
    return out;
}

// Built on first use and shared by the receive and transmit lists. The entry for the user tone
// comes last, so the positions of the fixed tones equal their stored indexes.
const std::vector<std::string>& CtcssList() {
    static const std::vector<std::string> list = [] {
        std::vector<std::string> l(kCtcssToneTexts.begin(), kCtcssToneTexts.end());
        l.push_back(kCtcssDefineText);
        return l;
    }();
    return list;
}

const std::vector<std::string>& DcsList() {
    static const std::vector<std::string> list = [] {
        std::vector<std::string> l;
        for (int i = 0; i < 1024; ++i) l.push_back(DcsCodeText(i));
        return l;
    }();
    return list;
}

// Unused decodes are skipped, so a position says nothing about the number: with decodes 1 and 3 in
// use, entry 1 reads "3". The choice is therefore selected and stored by its text.
std::vector<std::string> UsedDecodeNumbers() {
    std::vector<std::string> out;
    const auto& decodes = WorkingData().TwoToneDecodes;
    for (size_t i = 0; i < decodes.size(); ++i)
        if (IsUsed(decodes[i].Valid)) out.push_back(std::to_string(i + 1));
    return out;
}

// The whole number a choice text stands for, or 0.
int32_t NumberOr0(const std::string& text) {
    int32_t n = 0;
    return NumberTextToLong(text, n) ? n : 0;
}

// A code choice shows the 1-based number of a code stored 0-based.
int16_t CodeIndex(const std::string& text) {
    int32_t n = 0;
    // "3" gives 2, undoing the + 1 of ShowRecord; a text that is no number gives 0, the first
    // code.
    return static_cast<int16_t>(NumberTextToLong(text, n) ? n - 1 : 0);
}

// Called on texts that FormatValidFreq or Check_DefindCTCSS has just written, so the result of the
// read is not tested.
double TextValue(const std::string& text) {
    double v = 0;
    ReadNumber(text, v);
    return v;
}

}  // namespace

ChannelForm::ChannelForm() : RecordForm(kChannelListType) {}

std::string ChannelForm::Caption() const {
    if (!TemplateMode) return RecordForm::Caption();
    std::string text = GetLangText(29008);
    std::erase(text, '&');
    return text;
}

// ---- Load ----

void ChannelForm::ShowEntry() {
    // While this is set, SelectCombo1 only moves the selection. Without it, showing a record would
    // change it: a stored index outside its list, shown as the first entry, would be written back
    // as 0.
    IsLoading = true;
    TemplateMode = DefaultChannelMode != 0;
    // The lists must be filled before ShowRecord: a selection in an empty list becomes -1, and the
    // squelch rule indexes the texts of Combo4.
    FillEditorChoices();
    ShowRecord();
    PrevNextVisible = !TemplateMode;
    IsLoading = false;
}

// For most lists the position is the stored value, so the order of the texts is part of the data
// format. The visible squelch list is left to BuildSquelchModeList, and the busy-lock texts set
// here are replaced by FillBusyLockList once the channel type is known.
void ChannelForm::FillEditorChoices() {
    Combo1[kType].SetItems(Texts({20053, 20054, 20055, 20056}));
    Combo1[kPower].SetItems(Texts({20156, 20157, 20158, 20159}));
    Combo1[kBandwidth].SetItems(Texts({20061, 20062}));
    Combo1[kRxToneType].SetItems(Texts({20050, 20079, 20080}));
    Combo1[kTxToneType].SetItems(Texts({20050, 20079, 20080}));
    Combo1[kOwnId].SetItems(RadioIdChoices());
    Combo1[kBusyLock].SetItems(Texts({20050, 20066, 20067}));
    Combo1[kSignalling].SetItems(Texts({20050, 20063, 20064, 20065}));
    Combo1[kDtmfCode].SetItems(DtmfNumbers());
    Combo1[kTwoToneCode].SetItems(TwoToneNumbers());
    Combo1[kFiveToneCode].SetItems(FiveToneNumbers());
    Combo1[kPttId].SetItems(Texts({20050, 20073, 20074, 20075}));
    Combo1[kColourCode].SetItems(Numbers(kColourCodes.low, kColourCodes.high));
    Combo1[kSlot].SetItems(Texts({20077, 20078}));
    Combo1[kScanList].SetItems(ScanListChoices());
    Combo1[kGroupList].SetItems(GroupListChoices());
    // One text stands before the numbers, so key number n sits at entry n and the stored index is
    // the number itself.
    std::vector<std::string> keys = Texts({20050});
    for (std::string& n : Numbers(1, kEncryptionKeyNumbers.high)) keys.push_back(std::move(n));
    Combo1[kEncryptionKey].SetItems(std::move(keys));
    Combo1[kEncryptType].SetItems(Texts({20086, 20087}));
    Combo1[kDecodeGroup].SetItems(UsedDecodeNumbers());
    Combo3[kRxCtcss].SetItems(CtcssList());
    Combo3[kTxCtcss].SetItems(CtcssList());
    Combo3[kRxDcs].SetItems(DcsList());
    Combo3[kTxDcs].SetItems(DcsList());
    Combo4.SetItems(Texts({20068, 20069, 20070, 20071, 20072}));
}

void ChannelForm::ShowRecord() {
    const int32_t row = Row();
    ChannelRecord& b = ChannelEditBuffer;
    if (TemplateMode)
        b = ChannelTemplate;
    else if (row >= 1 && row <= kChannelCount)
        b = WorkingData().Channels[static_cast<size_t>(row - 1)];
    if (IsUsed(b.Valid)) {
        Frame1Enabled = true;
    } else {
        // An unused entry starts from the template's values, in the buffer only; the stored
        // channel stays unused until WriteBack. Without a template channel the buffer keeps what
        // was copied.
        if (auto fresh = MakeTemplateChannel(row)) b = *fresh;
        Frame1Enabled = false;
    }

    std::string name = b.Name.Str();
    NameEnabled = true;
    // A VFO without a stored name shows its channel number text, and its name cannot be edited.
    if (!TemplateMode && row > kLastMemoryRow) {
        if (name.empty()) name = GetChannelNumberText(kChannelListType, row, 0);
        NameEnabled = false;
    }
    // Rows are 1-based, list indexes 0-based: row 12 asks for the name of index 11. A template may
    // stay without a name.
    if (!TemplateMode && name.empty()) name = MakeNewChannelName(row - 1);
    SetName(name);

    // The record holds no transmit frequency, only direction and offset, so its text is worked out
    // here and taken apart again in ApplyFrequencies.
    RxText = FormatFreqMHz(b.RX_Fre);
    TxText = FormatTxFreq(b.RX_Fre, b.Offset_Dir, b.Offset_Fre);

    SelectCombo1(kType, b.CH_Type);
    // Has to run before the selections below. It refills the busy-lock list, whose digital form
    // has a fourth entry: a stored 3 selected in the three-entry form would show as 0. It also
    // resets the shown signalling of mixed modes, which the stored RPGA then replaces.
    ApplyChannelMode(Combo1[kType].index);

    SelectCombo1(kBusyLock, b.RepLock);
    SelectCombo1(kPower, b.Power);
    SelectCombo1(kBandwidth, b.Band_Width);
    SelectCombo1(kRxToneType, b.Dec_Type);
    // Tone lists show a stored index outside them as their first entry and
    // keep the stored value until the user picks.
    auto showTone = [&](int k, int entry) {
        Combo3[k].index = entry >= 0 && entry < static_cast<int>(Combo3[k].items.size()) ? entry : 0;
    };
    showTone(kRxCtcss, b.Dec_CTCSS);
    showTone(kRxDcs, b.Dec_DCS);
    SelectCombo1(kTxToneType, b.Enc_Type);
    showTone(kTxCtcss, b.Enc_CTCSS);
    showTone(kTxDcs, b.Enc_DCS);
    // Reads both tone type selections, so it follows them.
    ShowToneLists();

    // Caption and tip together identify the contact; ResolveContact turns them back into an index
    // when the channel is stored.
    ContactCaption = GetContactName(b.Call_ID_Index);
    ContactTip = std::to_string(GetContactNumber(b.Call_ID_Index)) + " " + GetContactCallTypeText(b.Call_ID_Index);

    SelectCombo1Text(kOwnId, GetRadioIdName(b.Own_ID));
    // Combo4 holds the real squelch mode; the visible list shows only the modes possible at the
    // moment. An invalid SQLCON shows as mode 0 but stays in the buffer.
    Combo4.index = b.SQLCON >= 0 && b.SQLCON < kSquelchTexts ? b.SQLCON : 0;
    SelectCombo1(kSignalling, b.RPGA);
    // Codes are stored from 0 and shown from 1: a stored 4 selects "5". CodeIndex reverses this.
    SelectCombo1Text(kDtmfCode, std::to_string(b.DTMFCode + 1));
    SelectCombo1Text(kTwoToneCode, std::to_string(b.RPGRCODE_2T + 1));
    SelectCombo1Text(kFiveToneCode, std::to_string(b.RPGRCODE_5T + 1));
    // Outside analog mode the signalling box is disabled and the code boxes must stay so too,
    // whatever RPGA holds.
    if (Combo1[kSignalling].enabled) EnableSignallingCodeCombo(Combo1[kSignalling].index);
    SelectCombo1(kPttId, b.Ptt_ID);
    SelectCombo1(kColourCode, b.CC);
    SelectCombo1(kSlot, b.Slot);
    SelectCombo1Text(kScanList, GetScanListName(b.ScanList));
    SelectCombo1Text(kGroupList, GetGroupListName(b.GroupID));
    SelectCombo1(kEncryptionKey, b.EMG_Key);
    SelectCombo1(kEncryptType, b.Encrypt_Type);
    // This number is stored as shown, without the shift of the code choices. If that decode is no
    // longer in use, the first entry is shown and the buffer keeps the old number.
    SelectCombo1Text(kDecodeGroup, std::to_string(b.R2ToneDecGroup));

    // The user tone is stored in tenths of a hertz: 2511 shows as "251.1".
    UserToneText = FormatFixed(b.Define_CTCSS / 10.0, 1);

    // The boxes show the stored values as they are: a record that holds both
    // of two exclusive choices keeps them until the user clicks one.
    const int16_t values[kCheck1Count] = {b.TX_Forbid,    b.Reverse,     b.TDMA,      b.TDMA_Adaptive, b.Relay,      0,
                                          b.Call_Confirm, b.Talk_Around, b.Lone_Work, b.Ranging,       b.Direct_Mode};
    // Set directly, because Check1_Click has no loading test and would run the exclusion rules on
    // the buffer. The values stand in the order of Check1Index, with 0 for the unused box.
    for (int i = 0; i < kCheck1Count; ++i) Check1[static_cast<size_t>(i)].value = values[i];

    // Comes last, as it depends on the reverse box, both tone types, signalling and Combo4.
    BuildSquelchModeList();
}

void ChannelForm::SelectCombo1(int index, int entry) {
    ChoiceBox& c = Combo1[static_cast<size_t>(index)];
    // With no entries there is nothing to pick: no event runs and the buffer field keeps its
    // value.
    if (c.items.empty()) {
        c.index = -1;
        return;
    }
    c.index = entry >= 0 && entry < static_cast<int>(c.items.size()) ? entry : 0;
    // The event may select further boxes in turn: type leads to signalling, signalling to squelch.
    // The chain ends there, since the squelch event selects nothing.
    if (!IsLoading) Combo1_Click(index, c.index);
}

void ChannelForm::SelectCombo1Text(int index, const std::string& text) {
    const auto& items = Combo1[static_cast<size_t>(index)].items;
    // Takes the first of equal texts. A text not in the list selects entry 0, which outside
    // loading is also stored.
    const auto it = std::find(items.begin(), items.end(), text);
    SelectCombo1(index, it == items.end() ? 0 : static_cast<int>(it - items.begin()));
}

// ---- Enabling rules ----

void ChannelForm::ApplyChannelMode(int mode) {
    auto enable = [&](std::initializer_list<int> combos, bool on) {
        for (int k : combos) Combo1[static_cast<size_t>(k)].enabled = on;
    };
    auto enableChecks = [&](std::initializer_list<int> boxes, bool on) {
        for (int k : boxes) Check1[static_cast<size_t>(k)].enabled = on;
    };
    auto enableTones = [&](bool on) {
        enable({kRxToneType, kTxToneType}, on);
        for (ChoiceBox& t : Combo3) t.enabled = on;
        UserToneEnabled = on;
    };

    // Everything that depends on the mode is switched on first and then narrowed, so nothing stays
    // disabled from the mode before. Controls not named here, such as power or scan list, keep
    // their state.
    enableTones(true);
    ContactEnabled = true;
    enable({kOwnId, kSquelch, kSignalling}, true);
    EnableSignallingCodeCombo(Combo1[kSignalling].index);
    enable({kPttId, kColourCode, kSlot, kGroupList, kEncryptionKey, kEncryptType, kDecodeGroup}, true);
    enableChecks({kReverse, kTdma, kTdmaAdaptive, kRelay, kUnusedBox, kCallConfirm, kTalkAround}, true);

    const bool analog = mode == 0;
    const bool digital = mode == 1;
    // The two mixed modes differ in two boxes: mode 2 allows reverse and not relay, mode 3 relay
    // and not reverse.
    const bool mixed = mode == 2 || mode == 3;
    enableTones(!digital);
    enable({kSquelch}, !digital);
    if (!analog) {
        enable({kSignalling, kDtmfCode, kTwoToneCode, kFiveToneCode}, false);
        // Outside loading this also stores RPGA 0 and rebuilds the squelch list. The box is
        // disabled beforehand, so its event does not touch the code boxes. Purely digital mode
        // leaves RPGA as it is.
        if (mixed) SelectCombo1(kSignalling, 0);
    }
    enable({kPttId, kDecodeGroup}, analog);
    enableChecks({kReverse}, analog || mode == 2);
    ContactEnabled = !analog;
    enable({kOwnId, kColourCode, kSlot, kGroupList, kEncryptionKey, kEncryptType}, !analog);
    enableChecks({kTdma, kTdmaAdaptive, kCallConfirm}, !analog);
    enableChecks({kRelay}, digital || mode == 3);

    FillBusyLockList(mode);
}

void ChannelForm::FillBusyLockList(int mode) {
    ChoiceBox& lock = Combo1[kBusyLock];
    // Taken before SetItems replaces the list, so that the position can be carried over to the new
    // texts.
    const int remembered = lock.index;
    // Modes 0 and 2 use the analog texts, 1 and 3 the digital ones.
    const bool analogFamily = mode % 2 == 0;
    lock.SetItems(analogFamily ? Texts({20050, 20066, 20067}) : Texts({20082, 20083, 20084, 20088}));
    BusyLockLabelKey = analogFamily ? 20027 : 20081;
    // The same position now has another meaning, and outside loading it is stored again. Position
    // 3 of the digital list does not exist in the analog one and becomes 0.
    if (remembered >= 0) SelectCombo1(kBusyLock, remembered);
}

void ChannelForm::ShowToneLists() {
    const int rx = Combo1[kRxToneType].index;
    const int tx = Combo1[kTxToneType].index;
    // Tone type 1 shows the CTCSS list and 2 the DCS list; type 0 shows neither. Whether a list is
    // enabled is up to ApplyChannelMode.
    Combo3[kRxCtcss].visible = rx == 1;
    Combo3[kRxDcs].visible = rx == 2;
    Combo3[kTxCtcss].visible = tx == 1;
    Combo3[kTxDcs].visible = tx == 2;
}

// At most one code box is usable, the one of the chosen signalling; kind 0 disables all three.
void ChannelForm::EnableSignallingCodeCombo(int kind) {
    Combo1[kDtmfCode].enabled = kind == 1;
    Combo1[kTwoToneCode].enabled = kind == 2;
    Combo1[kFiveToneCode].enabled = kind == 3;
}

void ChannelForm::BuildSquelchModeList() {
    // With reverse ticked, the transmit tone type decides which squelch modes are offered instead
    // of the receive one.
    const int governing = Check1[kReverse].value > 0 ? Combo1[kTxToneType].index : Combo1[kRxToneType].index;
    const bool signalling = Combo1[kSignalling].index > 0;
    // Mode 0 is always offered. A tone alone gives {0, 1}, signalling alone {0, 2}, both together
    // all five modes.
    squelchEntries_ = {0};
    if (governing != 0) {
        squelchEntries_.push_back(1);
        if (signalling) squelchEntries_.insert(squelchEntries_.end(), {2, 3, 4});
    } else if (signalling) {
        squelchEntries_.push_back(2);
    }
    std::vector<std::string> texts;
    for (int k : squelchEntries_) texts.push_back(Combo4.items[static_cast<size_t>(k)]);
    Combo1[kSquelch].SetItems(std::move(texts));
    // The visible entry of the full list's selection, by position, so equal
    // texts of a sparse language file cannot pick another mode.
    const auto it = std::find(squelchEntries_.begin(), squelchEntries_.end(), Combo4.index);
    // If the current mode is no longer offered, entry 0 is selected. After a click this also
    // stores SQLCON 0: mode 3 is lost when signalling is switched off. During loading only the
    // visible box changes, and Combo4 and SQLCON keep the stored mode.
    SelectCombo1(kSquelch, it == squelchEntries_.end() ? 0 : static_cast<int>(it - squelchEntries_.begin()));
}

// ---- Events ----

void ChannelForm::Combo1_Click(int index, int entry) {
    ChoiceBox& c = Combo1[static_cast<size_t>(index)];
    if (entry < 0 || entry >= static_cast<int>(c.items.size())) return;
    c.index = entry;
    // A selection made while loading shows the record and must not write to it.
    if (IsLoading) return;
    ChannelRecord& b = ChannelEditBuffer;
    const auto value = static_cast<int16_t>(entry);
    switch (index) {
        case kType:
            // The field is set before the rules run, and the rules may change further fields, such
            // as RPGA and RepLock.
            b.CH_Type = value;
            ApplyChannelMode(b.CH_Type);
            break;
        case kPower: b.Power = value; break;
        case kBandwidth: b.Band_Width = value; break;
        case kBusyLock: b.RepLock = value; break;
        case kPttId: b.Ptt_ID = value; break;
        case kColourCode: b.CC = value; break;
        case kSlot: b.Slot = value; break;
        case kEncryptionKey: b.EMG_Key = value; break;
        case kEncryptType: b.Encrypt_Type = value; break;
        case kRxToneType:
        case kTxToneType:
            (index == kRxToneType ? b.Dec_Type : b.Enc_Type) = value;
            ShowToneLists();
            // Either tone type can be the governing one, depending on reverse, so the squelch list
            // is rebuilt for both.
            BuildSquelchModeList();
            break;
        // Lists of names store the index looked up from the chosen text, not the position in the
        // list.
        case kOwnId: b.Own_ID = static_cast<int16_t>(FindRadioId(c.Text(), 0)); break;
        case kSquelch:
            // The visible position is translated to the full list: in {0, 2}, entry 1 stores mode
            // 2.
            Combo4.index = squelchEntries_[static_cast<size_t>(entry)];
            b.SQLCON = static_cast<int16_t>(Combo4.index);
            break;
        case kSignalling:
            b.RPGA = value;
            if (c.enabled) EnableSignallingCodeCombo(entry);
            BuildSquelchModeList();
            break;
        case kDtmfCode: b.DTMFCode = CodeIndex(c.Text()); break;
        case kTwoToneCode: b.RPGRCODE_2T = CodeIndex(c.Text()); break;
        case kFiveToneCode: b.RPGRCODE_5T = CodeIndex(c.Text()); break;
        case kScanList: b.ScanList = static_cast<int16_t>(FindScanList(c.Text(), 255)); break;
        case kGroupList: b.GroupID = static_cast<int16_t>(FindGroupList(c.Text(), 0)); break;
        case kDecodeGroup: b.R2ToneDecGroup = static_cast<int16_t>(NumberOr0(c.Text())); break;
        default: break;
    }
}

// Needs no loading test, because ShowRecord sets the tone selections without coming through here.
// The stored value is the position in the list.
void ChannelForm::Combo3_Click(int index, int entry) {
    ChoiceBox& c = Combo3[static_cast<size_t>(index)];
    if (entry < 0 || entry >= static_cast<int>(c.items.size())) return;
    c.index = entry;
    const auto value = static_cast<int16_t>(entry);
    ChannelRecord& b = ChannelEditBuffer;
    switch (index) {
        case kRxCtcss: b.Dec_CTCSS = value; break;
        case kTxCtcss: b.Enc_CTCSS = value; break;
        case kRxDcs: b.Dec_DCS = value; break;
        case kTxDcs: b.Enc_DCS = value; break;
        default: break;
    }
}

void ChannelForm::SetCheck(int index, int16_t value) {
    // Runs the event only on a real change. When two boxes exclude each other, ticking one clears
    // the other, and the event for 0 clears nothing further, so the calls end.
    if (Check1[static_cast<size_t>(index)].value != value) Check1_Click(index, value);
}

void ChannelForm::Check1_Click(int index, int16_t value) {
    Check1[static_cast<size_t>(index)].value = value;
    ChannelRecord& b = ChannelEditBuffer;
    switch (index) {
        case kTxProhibit: b.TX_Forbid = value; break;
        case kReverse:
            b.Reverse = value;
            if (value == 1) {
                // SetCheck does nothing when the box already shows 0, so the field is cleared
                // separately.
                b.Talk_Around = 0;
                SetCheck(kTalkAround, 0);
            }
            // Reverse decides which tone type governs the squelch modes; the rule reads the box
            // value set at the top.
            BuildSquelchModeList();
            break;
        case kTdma:
            b.TDMA = value;
            // TDMA and direct mode exclude each other. The field of the cleared box is written by
            // that box's own event.
            if (value == 1) SetCheck(kDirectMode, 0);
            break;
        case kTdmaAdaptive: b.TDMA_Adaptive = value; break;
        case kRelay: b.Relay = value; break;
        case kCallConfirm: b.Call_Confirm = value; break;
        case kTalkAround:
            b.Talk_Around = value;
            if (value == 1) {
                b.Reverse = 0;
                // A real change here passes through the reverse event, which also rebuilds the
                // squelch list.
                SetCheck(kReverse, 0);
            }
            break;
        case kLoneWorker: b.Lone_Work = value; break;
        case kRanging: b.Ranging = static_cast<uint8_t>(value); break;
        case kDirectMode:
            b.Direct_Mode = static_cast<uint8_t>(value);
            if (value == 1) SetCheck(kTdma, 0);
            break;
        default: break;
    }
}

void ChannelForm::SetName(const std::string& text) {
    // Setting the text already shown raises no change, so Frame1Enabled then stays as it was.
    if (text != Text3) Text3_Change(text);
}

void ChannelForm::Text3_Change(const std::string& text) {
    Text3 = LimitTextBytes(text, kNameBytes);
    // A name of spaces counts as none, as it does in IsEmptied.
    Frame1Enabled = !TrimFixedString(Text3).empty();
}

void ChannelForm::Text3_GotFocus() {
    if (TrimAndCutNul(Text3).empty()) SetName(MakeNewChannelName(Row() - 1));
}

void ChannelForm::ApplyFrequencies(const std::string& rxText, const std::string& txText) {
    ChannelRecord& b = ChannelEditBuffer;
    // Receive comes first because the offset is measured from it. RX_Fre is read back from the
    // formatted text, so field and box agree.
    RxText = FormatValidFreq(rxText, b.RX_Fre, 1);
    b.RX_Fre = TextValue(RxText);
    TxText = FormatValidFreq(txText, 0, 0);
    const double tx = TextValue(TxText);
    // In 10 Hz units, as the texts hold them: no rounding noise in the offset.
    const double offset = RoundHalfEven((tx - b.RX_Fre) * 100000) / 100000;
    // The field holds the size of the offset and the direction its sign. Receive 439.5 and
    // transmit 431.9 differ by -7.6, stored as direction 2 and offset 7.6; equal frequencies store
    // 0 and 0.
    if (offset > 0) {
        b.Offset_Dir = 1;
        b.Offset_Fre = offset;
    } else if (offset < 0) {
        b.Offset_Dir = 2;
        b.Offset_Fre = -offset;
    } else {
        b.Offset_Dir = 0;
        b.Offset_Fre = 0;
    }
    // Tests the new direction, so it must follow the block above.
    ClearTalkAroundOnOffset();
}

// Talk-around stays on simplex channels only.
void ChannelForm::ClearTalkAroundOnOffset() {
    if (ChannelEditBuffer.Offset_Dir > 0) {
        SetCheck(kTalkAround, 0);
        ChannelEditBuffer.Talk_Around = 0;
    }
}

std::string ChannelForm::Check_DefindCTCSS(const std::string& text) {
    double hz = 0;
    if (!ReadNumber(text, hz)) return "251.1";
    // A number outside the limits moves to the nearer one: "300" becomes "260.0".
    return FormatFixed(std::clamp(hz, kUserToneLowest, kUserToneHighest), 1);
}

void ChannelForm::Text2_LostFocus(const std::string& text) {
    UserToneText = Check_DefindCTCSS(text);
    // Rounded before the cast, which would otherwise drop a whole tenth if the product came out
    // just below the whole number.
    ChannelEditBuffer.Define_CTCSS = static_cast<int16_t>(RoundHalfEven(TextValue(UserToneText) * 10));
}

void ChannelForm::BeginContactPick() {
    ContactPickAllowNone = 0;
    ContactPickName = ContactCaption;
    // The tip has the form "id callTypeText"; its two parts preselect the contact in the picker.
    SplitNumberAndText(ContactTip, ContactPickId, ContactPickCallType);
}

void ChannelForm::EndContactPick() {
    // Only the texts of the button change here. The contact index in the buffer follows when the
    // channel is stored.
    if (ContactPickDone == 0) return;
    ContactCaption = ContactPickName;
    ContactTip = std::to_string(ContactPickId) + " " + ContactPickCallType;
}

// ---- Store ----

EntryBefore ChannelForm::NoteBefore() const {
    const int32_t row = Row();
    // A row outside the channels has no entry to note and must not be used as an index.
    if (row < 1 || row > kChannelCount) return {};
    return {WorkingData().Channels[static_cast<size_t>(row - 1)].Valid};
}

bool ChannelForm::IsEmptied() const { return TrimFixedString(Text3).empty(); }

void ChannelForm::Free() {
    const int32_t row = Row();
    // The VFOs are never freed (their name box cannot be emptied).
    if (row >= 1 && row <= kLastMemoryRow) WorkingData().Channels[static_cast<size_t>(row - 1)].Valid = 0;
}

std::optional<StoreRefusal> ChannelForm::Check() {
    const std::string name = TrimFixedString(Text3);
    // SameName selects the rule: at 0 or below a name may occur only once, above it the channel is
    // judged by name and contents together. The name is passed separately because the buffer still
    // holds the old one.
    if (SameName <= 0) {
        if (!IsNameUnique(Row() - 1, kChannelListType, name)) return StoreRefusal{99000};
    } else if (!IsChannelUnique(Row() - 1, name, ChannelEditBuffer)) {
        return StoreRefusal{99013};
    }
    return std::nullopt;
}

// The index is looked up anew from the button's texts, since a pick changes nothing else. Id and
// type start at -1 for a tip that yields neither.
void ChannelForm::ResolveContact() {
    int32_t id = -1, type = -1;
    ParseContactCaption(ContactTip, id, type);
    ChannelEditBuffer.Call_ID_Index = LookupContact(ContactCaption, 0, 1, id, type);
}

void ChannelForm::WriteBack() {
    ResolveContact();
    StoreFixedText(ChannelEditBuffer.Name, TrimFixedString(Text3));
    ChannelEditBuffer.Valid = 1;
    // Copies the whole buffer, so contact, name and Valid must be in it by now. Row() has to lie
    // within 1 to kChannelCount, as it is not tested here.
    WorkingData().Channels[static_cast<size_t>(Row() - 1)] = ChannelEditBuffer;
}

StoreOutcome ChannelForm::SaveEntry(EditMode mode) {
    // Only channels take the common path with its checks. A template may have an empty or repeated
    // name, and its editor closes whatever the mode, having no previous or next entry.
    if (!TemplateMode) return RecordForm::SaveEntry(mode);
    StoreFixedText(ChannelEditBuffer.Name, TrimFixedString(Text3));
    ResolveContact();
    ChannelTemplate = ChannelEditBuffer;
    SaveChannelTemplate();
    return StoreOutcome::Closed;
}

}  // namespace vq
