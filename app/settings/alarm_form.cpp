/*
 * Edits the alarm settings on a copy and writes them back on OK. Form_Load fills the lists, copies
 * the alarm block and the man-down values from WorkingData, and lets ShowAlertData turn stored
 * values into list entries. Combo_Click and Check_Click then change what is shown and mark it as
 * touched, while the edit copy mostly waits for CommandOK_Click, which converts touched entries
 * and changed texts into stored values. Group and item numbers tie Lists, Shown, Enabled, touched_
 * and Field together, so their order must agree everywhere.
 */
#include "settings/alarm_form.h"

#include <initializer_list>
#include <utility>

#include "datamodel/lang_text.h"
#include "datamodel/text_helpers.h"
#include "lists/record_lookups.h"

namespace vq {

namespace {

ChoiceList Keys(std::initializer_list<int32_t> keys) {
    ChoiceList l;
    // The size is the position the new entry will take, so the order of the keys decides the
    // stored values.
    for (int32_t k : keys) l.push_back({GetLangText(k), static_cast<int32_t>(l.size())});
    return l;
}

// Entry i shows first + i, followed by `suffix`; it stores `firstCode` + i.
ChoiceList Numbers(int first, int last, int32_t firstCode, const std::string& suffix = {}) {
    ChoiceList l;
    // The shown number and the stored one may differ: Numbers(1, 256, 0) shows 1 and stores 0, and
    // its last entry shows 256 and stores 255, which is what the lone worker lists use.
    for (int n = first; n <= last; ++n) l.push_back({std::to_string(n) + suffix, firstCode + (n - first)});
    return l;
}

// The used channels of a family; each entry stores its channel index.
ChoiceList Channels(int typeFilter) {
    ChoiceList l;
    for (const ChannelChoice& c : ChannelChoices(typeFilter)) l.push_back({c.name, c.id - 1});
    return l;
}

ChoiceList Cycles() {
    ChoiceList l = Numbers(1, 255, 1);
    // The extra entry takes code 0 at the front, so position and stored value still agree: entry 5
    // shows 5 and stores 5.
    l.insert(l.begin(), {GetLangText(2636), 0});
    return l;
}

}  // namespace

int AlarmForm::ItemCount(int group) {
    switch (group) {
        case kAnalogGroup: return kAnalogAlarmItems;
        case kDigitalGroup: return kDigitalAlarmItems;
        case kLoneWorkerGroup: return kLoneWorkerItems;
        default: return 1;
    }
}

// Points into Edit, so writing through the result changes the edit copy. The arrays follow the
// item order of FillAlertLists, and `item` must be below ItemCount(group) because it is not
// checked here.
int16_t* AlarmForm::Field(int group, int item) {
    AlarmSettings& a = Edit;
    switch (group) {
        case kAnalogGroup: {
            int16_t* f[] = {&a.Alarm_Type,    &a.ID_Code_Type, &a.ID_Code_No, &a.Alarm_Time, &a.Alarm_TX_Time,
                            &a.Alarm_RX_Time, &a.CH_Select,    &a.Alarm_CH,   &a.Cycles};
            return f[item];
        }
        case kDigitalGroup: {
            int16_t* f[] = {&a.D_Alarm_Type, &a.D_Alarm_CH, &a.Ring_Flag,   &a.Call_Type, &a.D_Alarm_Time,
                            &a.D_TX_Time,    &a.D_RX_Time,  &a.D_CH_Select, &a.D_Cycles};
            return f[item];
        }
        case kLoneWorkerGroup: {
            int16_t* f[] = {&a.LW_Response_Time, &a.LW_Pre_Alert, &a.LW_Response};
            return f[item];
        }
        // CommandOK_Click takes the null pointer as the sign to store into ManDownDelay instead.
        default: return nullptr;  // the man-down delay is a byte
    }
}

void AlarmForm::FillAlertLists() {
    auto& an = Lists[kAnalogGroup];
    an[0] = Keys({2630, 2631, 2632, 2633});
    an[1] = {{GetLangText(2436), 0}, {"DTMF", 1}, {"5Tone", 2}};
    // Stays empty here because its content depends on the kind shown in list 1; BuildIdCodeList
    // fills it once that is known.
    an[2].clear();
    an[3] = an[4] = an[5] = Numbers(1, 255, 1);
    an[6] = Keys({2634, 2635});
    an[7] = Channels(0);
    an[8] = Cycles();
    auto& di = Lists[kDigitalGroup];
    di[0] = Keys({2630, 2631, 30234, 30235});
    di[1] = Channels(1);
    di[2] = Keys({20553, 20554, 20555, 20556});
    di[3] = Keys({20550, 20551, 20552});
    di[4] = di[5] = di[6] = an[3];
    di[7] = an[6];
    di[8] = an[8];
    auto& lw = Lists[kLoneWorkerGroup];
    lw[0] = Numbers(1, 256, 0, GetLangText(30230));
    lw[1] = Numbers(1, 256, 0, GetLangText(30231));
    lw[2] = Keys({30232, 30233});
    Lists[kManDownGroup][0] = Numbers(0, 255, 0);
}

// The codes in use of the kind shown by the code-kind list; each entry stores
// its code's index.
void AlarmForm::BuildIdCodeList() {
    ChoiceList& l = Lists[kAnalogGroup][2];
    l.clear();
    const int kind = Shown[kAnalogGroup][1];
    // Any other kind leaves the list empty, and a following Show then sets its entry to -1.
    if (kind != 1 && kind != 2) return;
    for (const std::string& n : kind == 1 ? DtmfNumbers() : FiveToneNumbers())
        l.push_back({n, NumberOrDefault(n, 1) - 1});
}

int32_t AlarmForm::CodeAt(int group, int item, int entry) const {
    const ChoiceList& l = Lists[static_cast<size_t>(group)][static_cast<size_t>(item)];
    // The -1 of an empty list also ends here, which is how a reference into an empty list becomes
    // 0.
    if (entry < 0 || entry >= static_cast<int>(l.size())) return 0;
    return l[static_cast<size_t>(entry)].code;
}

void AlarmForm::Show(int group, int item, int32_t value) {
    const ChoiceList& l = Lists[static_cast<size_t>(group)][static_cast<size_t>(item)];
    const int at = FindChoice(l, value);
    // Changes only what is shown. A value without an entry appears as entry 0, while the stored
    // field keeps it until a correction or a touched list replaces it.
    Shown[static_cast<size_t>(group)][static_cast<size_t>(item)] = l.empty() ? -1 : (at < 0 ? 0 : at);
}

// Works from the entry shown, not from the stored value, so Shown must be up to date before the
// call. Pairs of group and item without a rule change nothing.
void AlarmForm::ApplyRule(int group, int item) {
    auto& an = Enabled[kAnalogGroup];
    auto& di = Enabled[kDigitalGroup];
    const int entry = Shown[static_cast<size_t>(group)][static_cast<size_t>(item)];
    if (group == kAnalogGroup && item == 0) {
        // The first entry of list 0 leaves the alarm time open and closes the ID code and the
        // transmit and receive times; the other entries do the reverse.
        an[3] = entry == 0;
        an[1] = an[2] = an[4] = an[5] = entry != 0;
    } else if (group == kAnalogGroup && item == 6) {
        an[7] = entry == 0;
    } else if (group == kDigitalGroup && item == 7) {
        di[1] = entry == 0;
    } else if (group == kDigitalGroup && item == 3) {
        di[2] = entry == 0;
        if (entry != 0) {
            // The shown entry and the edit copy are both reset, so OK stores 0 whether or not this
            // list was touched earlier.
            Shown[kDigitalGroup][2] = 0;
            Edit.Ring_Flag = 0;  // the hidden option goes with the first call type only
        }
    }
}

void AlarmForm::Form_Load() {
    const Codeplug& cp = WorkingData();
    // The lists must exist before ShowAlertData, since Show finds entries by searching them.
    FillAlertLists();
    Edit = cp.RadioSettings.Alarm;
    ManDown = cp.RadioSettings.Options.Man_Down;
    ManDownDelay = cp.RadioSettings.Options.Man_Down_Delay;
    ShowAlertData();
}

void AlarmForm::ShowAlertData() {
    for (auto& g : Enabled) g.fill(true);
    for (auto& g : touched_) g.fill(false);
    check1Touched_ = check2Touched_ = false;

    // The man-down group is left out because Field has no pointer for it; its delay is shown
    // separately below.
    for (int g = 0; g < kManDownGroup; ++g)
        for (int i = 0; i < ItemCount(g); ++i) Show(g, i, *Field(g, i));
    Show(kManDownGroup, 0, ManDownDelay);
    // The loop above has just set the code kind this reads. The ID code was looked up there before
    // its list was built, so it has to be shown again afterwards.
    BuildIdCodeList();
    Show(kAnalogGroup, 2, Edit.ID_Code_No);

    // The corrections that loading keeps: references to what is not in use.
    auto correctRef = [&](int group, int item) {
        int16_t& f = *Field(group, item);
        const int shown = Shown[static_cast<size_t>(group)][static_cast<size_t>(item)];
        // A value in use comes back unchanged. With channels 2 and 5 listed, a stored 7 shows
        // entry 0 and becomes 2; with an empty list it becomes 0.
        f = static_cast<int16_t>(CodeAt(group, item, shown));
    };
    correctRef(kAnalogGroup, 7);
    correctRef(kDigitalGroup, 1);
    // With kind entry 0 the code list is empty, and the stored code number is then kept. A kind
    // that has no codes in use still sets it to 0.
    if (!Lists[kAnalogGroup][2].empty() || Shown[kAnalogGroup][1] != 0) correctRef(kAnalogGroup, 2);
    // These four lists control the enabling of others. They run after all entries are shown, and
    // the last one may also clear Ring_Flag in the edit copy.
    for (auto [g, i] : std::initializer_list<std::pair<int, int>>{{0, 0}, {0, 6}, {1, 7}, {1, 3}}) ApplyRule(g, i);

    Text1[0] = LongText(Edit.Number);
    Text1[1] = Edit.Name.Str();
    Text1[2] = Edit.City.Str();
    Text1[3] = Edit.Alarm_SMS.Str();
    Text1[4] = Edit.Stun_SMS.Str();
    Text1[5] = Edit.Kill_SMS.Str();
    Text1[6] = Edit.Wake_SMS.Str();
    // CommandOK_Click compares against this snapshot, so it is taken after the last box is filled.
    loadedText_ = Text1;
    Check1 = ManDown != 0;
    Check2 = Edit.RX_Alarm != 0;
}

void AlarmForm::Combo_Click(int group, int item, int entry) {
    const ChoiceList& l = Lists[static_cast<size_t>(group)][static_cast<size_t>(item)];
    if (entry < 0 || entry >= static_cast<int>(l.size())) return;
    Shown[static_cast<size_t>(group)][static_cast<size_t>(item)] = entry;
    touched_[static_cast<size_t>(group)][static_cast<size_t>(item)] = true;
    if (group == kAnalogGroup && item == 1) {
        // A new kind brings a different code list. The lookup starts again from the code in the
        // edit copy, so an earlier choice in list 2 is dropped. Marking list 2 as touched makes OK
        // store what is now shown: the first code if the old one is not listed, or 0 for an empty
        // list.
        BuildIdCodeList();
        Show(kAnalogGroup, 2, Edit.ID_Code_No);
        touched_[kAnalogGroup][2] = true;
    }
    if (group == kDigitalGroup && item == 2) return;
    ApplyRule(group, item);
}

void AlarmForm::Check_Click(int box, bool ticked) {
    if (box == 1) {
        Check1 = ticked;
        check1Touched_ = true;
    } else {
        Check2 = ticked;
        check2Touched_ = true;
    }
}

void AlarmForm::CommandOK_Click() {
    for (int g = 0; g < kAlarmGroupCount; ++g)
        for (int i = 0; i < ItemCount(g); ++i) {
            // Skipping untouched lists preserves stored values that have no entry and are shown as
            // the first one.
            if (!touched_[static_cast<size_t>(g)][static_cast<size_t>(i)]) continue;
            const int32_t code = CodeAt(g, i, Shown[static_cast<size_t>(g)][static_cast<size_t>(i)]);
            if (int16_t* f = Field(g, i))
                *f = static_cast<int16_t>(code);
            else
                ManDownDelay = static_cast<uint8_t>(code);
        }
    if (Text1[0] != loadedText_[0]) Edit.Number = NumberOrDefault(Text1[0], 0);
    auto text = [&](int box, auto& field) {
        if (Text1[static_cast<size_t>(box)] != loadedText_[static_cast<size_t>(box)])
            field.Set(TrimFixedString(Text1[static_cast<size_t>(box)]));
    };
    text(1, Edit.Name);
    text(2, Edit.City);
    text(3, Edit.Alarm_SMS);
    text(4, Edit.Stun_SMS);
    text(5, Edit.Kill_SMS);
    text(6, Edit.Wake_SMS);
    // Any click counts, even one that returns the box to its first state: a stored 2 then becomes
    // 1.
    if (check1Touched_) ManDown = Check1 ? 1 : 0;
    if (check2Touched_) Edit.RX_Alarm = Check2 ? 1 : 0;
    Codeplug& cp = WorkingData();
    // The whole block is written, so the corrections made while loading reach WorkingData even if
    // the user changed nothing.
    cp.RadioSettings.Alarm = Edit;
    cp.RadioSettings.Options.Man_Down = ManDown;
    cp.RadioSettings.Options.Man_Down_Delay = ManDownDelay;
}

}  // namespace vq
