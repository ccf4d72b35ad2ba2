// Factory defaults: the state of a new document and of the radio information.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "datamodel/codeplug.h"
#include "datamodel/records.h"
#include "datamodel/settings_blocks.h"

namespace vq {

// The five-tone user tones of new data, tenths of a hertz, for digits 0-F.
inline constexpr std::array<int16_t, kUserToneCount> kFactoryUserTones = {
    24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 22000, 28000, 8100, 9700, 8850, 26000, 9300};

// Puts the whole document into its factory state: the list-edit clipboard is
// emptied, the document becomes an untitled "new.rdt", every settings block
// and list gets its reset values (a reset sets only the fields it names; every
// other field keeps its value), channels 1, 2, 4001 and 4002 are made from the
// channel template at the middles of the two receive ranges, contact 1, FM
// channel 1 and the FM VFO are used, and SavedData is made equal. The
// recording list read from the radio is emptied too (numbered, none valid).
void InitAllData();

// The lists and blocks of a new document, as InitAllData leaves them, in
// `cp` (the channel template as loaded, the band limits in force): what a
// new document holds in each field.
void ResetDocument(Codeplug& cp);
// A document of its own in that state; nothing else of the program changes.
std::unique_ptr<Codeplug> NewDocument();

// The reset values of the DTMF block, and of the two-tone block with its
// decode table (only the fields they name).
void InitDtmfSettings(DtmfRecord& d);
void InitTwoToneList(TwoToneRecord& t, std::array<TwoToneDecodeEntry, kTwoToneDecodeCount>& decodes);

// The factory values of one-touch entry i in the fields a data file stores
// (settings, choice, contact, call kind, message); Option16/18 untouched.
void ResetOneKeyEntry(OneKeyEntry& e, int i);
// ... and Option16/18 too, as a new block holds them.
void ResetOneKeySlot(OneKeyEntry& e, int i);

// The factory values of entry i (0-based) of one list, as a new document
// holds it: number i + 1, not in use, empty texts and members. Fields a reset
// does not name keep their values.
void ResetZoneEntry(ZoneRecord& z, int i);
void ResetScanListEntry(ScanListRecord& s, int i);
void ResetAddressBookEntry(AddressBookRecord& a, int i);
// Contacts of both lists: radio ID i + 1 as well.
void ResetContactEntry(ContactRecord& c, int i);
void ResetPresetMessageEntry(MessageRecord& m, int i);
// The frequency keeps its value.
void ResetFmChannelEntry(FmChannel& f, int i);
void ResetGroupListEntry(GroupListRecord& g, int i);
// Code k (0-based) of the five-tone and two-tone tables; the five-tone code's
// text keeps its value.
void ResetFiveToneCode(FiveToneCode& c, int k);
void ResetTwoToneCode(TwoToneCode& c, int k);
void ResetDtmfCode(DtmfCode& c);
void ResetStatusMessage(StatusMessage& s, int i);
// InitAllData, then the main window refills its grids.
void NewData();

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
};
CalendarDate Today();

// The start-up values of RadioInfo, dated today.
void InitRadioInfo();
void InitRadioInfo(const CalendarDate& today);

}  // namespace vq
