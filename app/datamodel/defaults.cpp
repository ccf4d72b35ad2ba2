/*
 * Builds factory values at three levels: single entries, whole blocks or lists, and the entire
 * document. InitAllData sets the program-wide state, loads the channel template, passes the
 * working document to ResetDocument and takes the snapshot last. NewDocument runs the same
 * ResetDocument on a fresh Codeplug and leaves that state alone. ResetDocument clears the lists
 * first and only then fills the few entries a new document uses. It draws on BandRanges and the
 * channel template, so both must be in place before it runs. RadioInfo is filled separately by
 * InitRadioInfo.
 */
#include "datamodel/defaults.h"

#include <ctime>
#include <string>
#include <utility>

#include "datamodel/band.h"
#include "datamodel/channel_template.h"
#include "datamodel/codeplug.h"
#include "datamodel/document_state.h"
#include "datamodel/identity.h"
#include "datamodel/list_clipboard.h"
#include "datamodel/main_window_hooks.h"
#include "datamodel/radio_info.h"
#include "datamodel/radio_recordings.h"

namespace vq {
namespace {

// Sets ID := position + 1 and Valid := 0 on every entry, then `more` on each.
template <typename List, typename Fn>
void ResetEntries(List& list, Fn more) {
    for (size_t i = 0; i < list.size(); ++i) {
        // The cast follows the ID field's own type, so one template serves records whose IDs
        // differ in width.
        list[i].ID = static_cast<decltype(list[i].ID)>(i + 1);
        list[i].Valid = 0;
        more(list[i], i);
    }
}
template <typename List>
void ResetEntries(List& list) {
    // The callback does nothing here, so every field other than ID and Valid keeps its value.
    ResetEntries(list, [](auto&, size_t) {});
}

// Sets field by field instead of assigning a new block, so whatever is not named here survives.
// Code tables are handed to ResetFiveToneCode, and the user tones are copied from
// kFactoryUserTones.
void ResetFiveTone(FiveToneData& f) {
    f.Option0 = f.Dec_Response = f.Standard = f.Own_ID_Len = 0;
    f.Dec_Tone_Len = 70;
    f.Own_ID.Set("");
    f.Pre_Carrier_Time = f.Post_Send_Delay = 20;
    f.PTT_ID_Pause = 10;
    f.Auto_Reset_Time = 0;
    f.First_Digit_Delay = 20;
    f.Side_Tone = 0;
    f.Option26 = 13;
    f.Pause_Code_Range = 0;
    f.Pause_Time = 20;
    f.Dec_Time = 2;
    f.Pause_First_Delay = 0;
    for (InfoCode& c : f.Info_Codes) {
        c.Function = c.Answer = c.Code_Len = 0;
        c.Code.Set("");
        c.Name.Set("");
    }
    // The PTT-ID codes are only switched off; their codes and texts stay.
    f.PTT_ID_Begin.Valid = 0;
    f.PTT_ID_End.Valid = 0;
    for (int k = 0; k < kFiveToneCodeCount; ++k) ResetFiveToneCode(f.Tone_Codes[k], k);
    for (int i = 0; i < kUserToneCount; ++i) f.User_Tones[i] = kFactoryUserTones[i];
}

}  // namespace

// The PTT-ID, kill and stun codes go through ResetDtmfCode like the table codes, so text and
// length are emptied together. The remaining lines set only the timing and option fields they
// name.
void InitDtmfSettings(DtmfRecord& d) {
    for (DtmfCode& c : d.Dtmf_Codes) ResetDtmfCode(c);
    ResetDtmfCode(d.PTT_ID_Begin);
    ResetDtmfCode(d.PTT_ID_End);
    ResetDtmfCode(d.Kill_Code);
    ResetDtmfCode(d.Stun_Code);
    d.Separator = 14;  // "*"
    d.Group_Code = 10;
    d.Dec_Response = 0;
    d.Pre_Delay = 20;
    d.First_Delay = 20;
    d.Reset_Time = 0;
    d.Own_ID.Set("000");
    d.Side_Tone = 0;
    d.Post_Delay = 20;
    d.Pause_Time = 10;
    d.Send_Time = 1;
    d.PTT_ID_On = 10;
    d.D_Pause = 10;
}

// Fills two separate stores in one call: the settings block with its own codes, and the decode
// table, which the document keeps outside that block.
void InitTwoToneList(TwoToneRecord& t, std::array<TwoToneDecodeEntry, kTwoToneDecodeCount>& decodes) {
    t.Tone_1 = 321.7;
    t.Tone_2 = 928.1;
    t.Dec_Response = 0;
    t.First_Tone_Time = 5;
    t.Second_Tone_Time = 5;
    t.Long_Tone_Time = 10;
    t.Tone_Interval = t.Auto_Reset_Time = t.Option22 = t.Option23 = 0;
    // The codes become empty as a data file stores an empty code.
    for (int k = 0; k < kTwoToneCodeCount; ++k) ResetTwoToneCode(t.Tone_Codes[k], k);
    for (size_t i = 0; i < decodes.size(); ++i) {
        TwoToneDecodeEntry& e = decodes[i];
        // Decode entries count from 0, unlike the two-tone codes above, which ResetTwoToneCode
        // numbers from k + 1.
        e.ID = static_cast<int16_t>(i);  // the position itself
        e.Valid = 0;
        e.Tone_A = e.Tone_B = 0;
        e.Response = 0;
        e.Name.Set("");
    }
}

namespace {

void ResetOptions(OptionRecord& o) {
    // Remote_Disable keeps its value: no editor stores it.
    const uint8_t remoteDisable = o.Remote_Disable;
    // Assigning a fresh record gives every field not named below its OptionRecord default. The
    // saved byte must go back after this line, or the assignment would wipe it.
    o = OptionRecord{};
    o.Remote_Disable = remoteDisable;
    o.Step = 1;
    o.VOX_Delay = 10;
    // Each key starts with the function of its own index: key 0 gets 0, key 3 gets 3.
    for (int i = 0; i < kKeyFuncCount; ++i) o.Key_Func[i] = static_cast<int16_t>(i);
    o.Group_Call_Hold = 1;
    o.Private_Call_Hold = 1;
    o.Power_On_Text1.Set("");
    o.Power_On_Password.Set("");
    o.Standby_Time = 5;
    o.Call_Contact_Select = 1;
    o.Power_On_Text2.Set("");
    o.APRS_Fre = 445.0;
    // Index 0 of the band limits is UHF and index 1 is VHF. The limits are read at reset time, so
    // a later change of BandRanges does not reach a document already reset.
    o.VFO_Scan_UHF_Start = static_cast<float>(BandRanges.BandRxLow[0]);
    o.VFO_Scan_UHF_End = static_cast<float>(BandRanges.BandRxHigh[0]);
    o.VFO_Scan_VHF_Start = static_cast<float>(BandRanges.BandRxLow[1]);
    o.VFO_Scan_VHF_End = static_cast<float>(BandRanges.BandRxHigh[1]);
    o.Ranging_Interval = 5;
}

void ResetAlertTones(AlertToneBlock& a) {
    // The array is taken by reference with its size fixed, so the tones are written in place and a
    // block of another length would not compile. For Talk_Tone the frequencies become 1000, 0,
    // 1000 and so on; a pause also gets Time 100, since it needs a length too.
    auto sequence = [](AlertTone(&tones)[kAlertToneSteps], int32_t hz) {
        for (int i = 0; i < kAlertToneSteps; ++i) {
            tones[i].Fre = i % 2 == 0 ? hz : 0;  // tones 1, 3 and 5 sound, 2 and 4 pause
            tones[i].Time = 100;
        }
    };
    sequence(a.Talk_Tone, 1000);
    sequence(a.Idle_Tone, 2000);
    sequence(a.Reset_Tone, 3000);
}

void ResetAprs(AprsSettings& a) {
    // The whole block is replaced first, so fields without a line below take their AprsSettings
    // defaults, not their earlier values.
    a = AprsSettings{};
    a.TX_Fre = 145.0;
    a.DCS = 17;
    a.Lat_Deg = 23;
    a.Long_Deg = 113;
    a.Dest_Call.Set("APDR10");
    a.Own_Call.Set("ZZ9ZZZ");
    a.Path.Set("WIDE1-1,WIDE2-1");
    a.Symbol_Table.Set("/");
    a.Symbol.Set("[");
    a.TX_Text.Set("ZIVEDO");
}

void ResetRepeaterRanges(AutoRepeaterRangeBlock& r) {
    // Uses the same receive limits as the VFO scan ranges in ResetOptions, with index 1 for VHF
    // and index 0 for UHF.
    r.VHF_Min = BandRanges.BandRxLow[1];
    r.VHF_Max = BandRanges.BandRxHigh[1];
    r.UHF_Min = BandRanges.BandRxLow[0];
    r.UHF_Max = BandRanges.BandRxHigh[0];
    r.Reset = 0;
}

void ResetAlarm(AlarmSettings& a) {
    // The lone worker response time keeps its value.
    const int16_t responseTime = a.LW_Response_Time;
    // Same order as in ResetOptions: save the one field to keep, replace the block, put the field
    // back, then set the values that differ from the defaults.
    a = AlarmSettings{};
    a.LW_Response_Time = responseTime;
    a.Alarm_Time = 20;
    a.Alarm_TX_Time = 31;
    a.Alarm_RX_Time = 31;
    a.D_Alarm_CH = 1;
    a.D_Alarm_Time = 20;
    a.D_TX_Time = 31;
    a.D_RX_Time = 31;
    a.Name.Set("");
    a.City.Set("");
    a.Alarm_SMS.Set("");
    a.Stun_SMS.Set("");
    a.Kill_SMS.Set("");
    a.Wake_SMS.Set("");
}

void ResetOneKeys(OneKeySettings& k) {
    // Quick calls are replaced whole, while status messages and one-touch keys are reset by their
    // entry functions, which need the index for numbering and key settings.
    for (QuickCall& q : k.Quick_Calls) q = QuickCall{};
    for (int i = 0; i < kStatusMessageCount; ++i) ResetStatusMessage(k.Status_Messages[i], i);
    for (int i = 0; i < kOneKeyCount; ++i) ResetOneKeySlot(k.One_Keys[i], i);
}

void ResetChannels(Codeplug& cp) {
    for (size_t i = 0; i < cp.Channels.size(); ++i) {
        cp.Channels[i].ID = static_cast<int16_t>(i + 1);
        cp.Channels[i].Valid = 0;
        // A channel out of use keeps its remaining fields; only its number, Valid and the contact
        // reference are set here.
        cp.Channels[i].Contact_Ref = -1;
    }
    // Must follow the loop, which would otherwise mark these four channels unused again. Each is
    // replaced whole by a record made from the template.
    const double uhf = ReceiveRangeMiddle(0), vhf = ReceiveRangeMiddle(1);
    // Numbers are 1-based, so channel 4001 sits at index 4000 and the list must hold at least 4002
    // entries. Spelling out std::pair once gives the braced list its element type.
    for (const auto& [number, rx] : {std::pair{1, uhf}, {2, vhf}, {4001, uhf}, {4002, vhf}})
        cp.Channels[static_cast<size_t>(number - 1)] = ChannelFromTemplate(number, rx, 0, 0);
}

template <typename List>
void ResetContactList(List& list) {
    // A template because it serves both contact lists, whichever container each one is.
    for (size_t i = 0; i < list.size(); ++i) ResetContactEntry(list[i], static_cast<int>(i));
}

void ResetContacts(Codeplug& cp) {
    ResetContactList(cp.Contacts);
    ResetContactList(cp.DigitalContactList);
    // Comes after both lists are cleared, as ResetContactEntry would empty these fields again.
    // Only Contacts gets a used entry; DigitalContactList stays without one.
    ContactRecord& first = cp.Contacts[0];
    first.Valid = 1;
    first.Call_Type = 1;  // group call
    first.Name.Set("Contact 1");
    first.City.Set("Unknown");
    first.Radio_ID = 1;
}

void ResetFm(Codeplug& cp) {
    // ResetFmChannelEntry leaves frequencies alone, so only the first and last entries get a
    // defined one here.
    for (size_t i = 0; i < cp.FmChannels.size(); ++i) ResetFmChannelEntry(cp.FmChannels[i], static_cast<int>(i));
    FmChannel& first = cp.FmChannels[0];
    first.Fre = 88.0;
    first.Scan = 1;
    first.Valid = 1;
    // The last entry of the list is the VFO, not a numbered channel.
    FmChannel& vfo = cp.FmChannels[kFmChannelCount - 1];
    vfo.Fre = 88.0;
    vfo.Scan = 0;
    vfo.Valid = 1;
}

// Pads to two digits: 7 gives "07" and 12 gives "12". Meant for values from 0 to 99.
std::string TwoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

}  // namespace

void ResetDocument(Codeplug& cp) {
    FillIdentityHeader(cp.RadioSettings.Identity);
    RadioSettingsRecord& rs = cp.RadioSettings;
    ResetFiveTone(rs.FiveTone);
    InitDtmfSettings(rs.Dtmf);
    InitTwoToneList(rs.TwoTone, cp.TwoToneDecodes);
    ResetOptions(rs.Options);
    ResetAlertTones(cp.AlertTones);
    cp.GpsTemplateText.Set("");
    ResetAprs(cp.Aprs);
    for (RoamChannel& r : cp.RoamChannels) r.Valid = 0;
    ResetRepeaterRanges(cp.AutoRepeaterRanges);
    ResetAlarm(rs.Alarm);
    ResetOneKeys(rs.OneKey);

    // Both keys of every entry get all 16 bits set, not zero.
    for (EncryptionCode& e : cp.EncryptionCodes) e.Key = e.Enhanced_Key = 0xFFFF;
    ResetChannels(cp);
    ResetEntries(cp.RadioIds);
    for (size_t i = 0; i < cp.Zones.size(); ++i) ResetZoneEntry(cp.Zones[i], static_cast<int>(i));
    for (size_t i = 0; i < cp.ScanLists.size(); ++i) ResetScanListEntry(cp.ScanLists[i], static_cast<int>(i));
    for (size_t i = 0; i < cp.AddressBook.size(); ++i) ResetAddressBookEntry(cp.AddressBook[i], static_cast<int>(i));
    ResetContacts(cp);
    // A braced list copies its elements, so it holds pointers and the logs themselves are reset in
    // place.
    for (auto* log : {&cp.CallLog1, &cp.CallLog2, &cp.CallLog3}) ResetEntries(*log);
    for (auto* list : {&cp.Messages1, &cp.Messages2, &cp.Messages3}) ResetEntries(*list);
    for (size_t i = 0; i < cp.PresetMessages.size(); ++i)
        ResetPresetMessageEntry(cp.PresetMessages[i], static_cast<int>(i));
    ResetFm(cp);
    ResetEntries(cp.Recordings);
    for (size_t i = 0; i < cp.GroupLists.size(); ++i) ResetGroupListEntry(cp.GroupLists[i], static_cast<int>(i));
    for (AutoRepeaterOffset& o : cp.AutoRepeaterOffsets) o.Offset_Fre = 0;
}

void InitAllData() {
    ListClipboardFlags.fill(0);
    IsUntitled = true;
    DataFilePath = "new.rdt";
    // Has to come before ResetDocument, which makes channels 1, 2, 4001 and 4002 from the
    // template.
    LoadChannelTemplate();
    ResetDocument(WorkingData());
    // This list lives outside the document, so ResetDocument does not reach it; cp.Recordings is a
    // separate one.
    ResetEntries(RadioRecordings());
    // Last, so that the snapshot holds the finished factory state. Taken earlier, it would differ
    // from a document nobody has edited.
    TakeDataSnapshot();
}

std::unique_ptr<Codeplug> NewDocument() {
    std::unique_ptr<Codeplug> doc = NewCodeplug();
    // The template is not loaded here; the channels come from whatever template is already in
    // force.
    ResetDocument(*doc);
    return doc;
}

void NewData() {
    // The data must be complete before the grids are filled from it.
    InitAllData();
    ShowListByData();
}

CalendarDate Today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // Local time, so the date turns at local midnight. tm_year counts from 1900 and tm_mon from 0:
    // 124 and 2 become 2024 and 3.
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void InitRadioInfo() { InitRadioInfo(Today()); }

// Takes the date as an argument and reads no clock, so the same date gives the same values. For 7
// March 2024 the dates read "2024-03-07", the serial number "2024030700000001" and the batch
// "03-1-E-1".
void InitRadioInfo(const CalendarDate& today) {
    const std::string date = std::to_string(today.year) + "-" + TwoDigits(today.month) + "-" + TwoDigits(today.day);
    EmbeddedInfo& info = RadioInfo;
    info.Band_Index = 0;
    info.Serial_No.Set(std::to_string(today.year) + TwoDigits(today.month) + TwoDigits(today.day) + "00000001");
    for (auto* d : {&info.Maintain_Date, &info.Product_Date, &info.Stock_Date, &info.Sell_Date}) d->Set(date);
    info.Maintain_Reason.Set("");
    info.Dealer_Code.Set("");
    info.Seller.Set("");
    info.Radio_Model = kProductName;
    info.Area_Code.clear();
    info.Batch_No.Set(TwoDigits(today.month) + "-1-E-1");
    info.Bcd_Code = 0;
}

void ResetOneKeyEntry(OneKeyEntry& e, int i) {
    e.Key_Setting1 = 1;
    // Cycles through 1 to 13: entry 0 gets 1, entry 12 gets 13 and entry 13 starts again at 1.
    e.Key_Setting2 = static_cast<int16_t>(i % 13 + 1);
    e.Key_Choice = 1;
    e.Contact_No = 0;
    e.Call_Kind = 0;
    e.Msg_Ref = 0;
}

void ResetOneKeySlot(OneKeyEntry& e, int i) {
    ResetOneKeyEntry(e, i);
    e.Option16 = -1;
    e.Option18 = -1;
}

void ResetZoneEntry(ZoneRecord& z, int i) {
    z.ID = static_cast<int16_t>(i + 1);
    z.Valid = 0;
    z.Member_Count = 0;
    // Every slot is set to -1, not just those below the old count, so no former member remains
    // behind Member_Count 0.
    for (int16_t& m : z.Members) m = -1;
    z.Cur_CH = 0;
    z.Cur_Sub_CH = 1;
    z.Name.Set("");
}

void ResetScanListEntry(ScanListRecord& s, int i) {
    s.ID = static_cast<int16_t>(i + 1);
    s.Valid = 0;
    s.Member_Count = 0;
    for (int16_t& m : s.Members) m = -1;
    s.Name.Set("");
    s.Scan_Mode = s.Priority_Mode = 0;
    s.Priority_CH1 = s.Priority_CH2 = 0;
    s.Return_CH = 0;
    s.Back_Scan_A = 20;
    s.Back_Scan_B = 30;
    s.RX_Resume = 31;
    s.TX_Resume = 31;
}

void ResetAddressBookEntry(AddressBookRecord& a, int i) {
    a.ID = static_cast<int16_t>(i + 1);
    a.Valid = 0;
    a.Number.Set("");
    a.Number_Len = 0;
    a.Name.Set("");
}

void ResetContactEntry(ContactRecord& c, int i) {
    c.ID = static_cast<int32_t>(i + 1);
    c.Radio_ID = static_cast<int32_t>(i + 1);
    c.Valid = 0;
    c.Call_Type = 0;
    c.Ring_Flag = 0;
    c.Friend = 0;
    c.Name.Set("");
    c.City.Set("");
    c.Call_Sign.Set("");
    c.State.Set("");
    c.Country.Set("");
    c.Remarks.Set("");
}

void ResetPresetMessageEntry(MessageRecord& m, int i) {
    m.ID = static_cast<int16_t>(i + 1);
    m.Valid = 0;
    // The slot is 0-based while the ID is 1-based: entry 4 has ID 5 and slot 4. The message text
    // itself is not touched.
    m.Text_Slot = static_cast<int16_t>(i);
}

void ResetFmChannelEntry(FmChannel& f, int i) {
    f.ID = static_cast<int16_t>(i + 1);
    f.Valid = 0;
    f.Scan = 0;
}

void ResetGroupListEntry(GroupListRecord& g, int i) {
    g.ID = static_cast<int16_t>(i + 1);
    g.Valid = 0;
    g.Name.Set("");
    g.Member_Count = 0;
    for (int32_t& m : g.Members) m = -1;
}

void ResetFiveToneCode(FiveToneCode& c, int k) {
    c.ID = static_cast<int16_t>(k + 1);
    c.Valid = 0;
    c.Carried = 0;
    c.Standard = 0;
    c.Code_Len = 0;
    c.Period = 70;
    c.Code.Set("");
}

void ResetTwoToneCode(TwoToneCode& c, int k) {
    c.ID = static_cast<int16_t>(k + 1);
    c.Valid = 0;
    c.Tone_A = c.Tone_B = 0;
    c.Name.Set("");
}

void ResetDtmfCode(DtmfCode& c) {
    c.Code.Set("");
    c.Code_Len = 0;
}

void ResetStatusMessage(StatusMessage& s, int i) {
    s.Valid = 0;
    s.ID = static_cast<int16_t>(i + 1);
    s.Text.Set("");
}

}  // namespace vq
