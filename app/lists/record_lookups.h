// Read-only questions about the record lists of WorkingData: the name, number
// or frequency of entry n, which entry carries a name, whether a name or
// number is free, which entries a pick list offers, and the caption form
// "number, blank, call-type text" by which contacts are shown on buttons.
//
// Names are compared after TrimFixedString on both sides, whole and
// case-sensitive; every search walks its list in ascending index order and
// takes the first used entry that matches. Nothing here changes a record.
// The values and searches that take a document read WorkingData unless given
// another one (an import being committed on a scratch copy).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "datamodel/codeplug.h"
#include "datamodel/records.h"

namespace vq {

// ---- Values of entry n (0-based index unless said) ----

// The trimmed name of used channel n (0-4001), else `fallback`.
std::string GetChannelName(int32_t n, std::string_view fallback, const Codeplug& cp = WorkingData());
// A scan list's priority choice: 0 language text 2430, 1 text 10320, n >= 2
// GetChannelName(n - 2, fallback); anything else `fallback`.
std::string GetChannelRefText(int32_t ref, std::string_view fallback, const Codeplug& cp = WorkingData());
// RX_Fre of a used channel, else -1.
double GetChannelRx(int32_t n, const Codeplug& cp = WorkingData());
// The transmit frequency of a used channel, rounded as FormatTxFreq writes
// it; else -1.
double GetChannelTx(int32_t n, const Codeplug& cp = WorkingData());
// "#0.00000" of GetChannelRx / GetChannelTx when above 0, else "".
std::string GetChannelRxText(int32_t n);
std::string GetChannelTxText(int32_t n);
// Trimmed names of used entries, "" otherwise (an index outside the list too).
std::string GetRadioIdName(int32_t n, const Codeplug& cp = WorkingData());
std::string GetZoneName(int32_t n, const Codeplug& cp = WorkingData());
std::string GetContactName(int32_t n, const Codeplug& cp = WorkingData());
// The scan list at index n (255 none) or the group list numbered n (1-250,
// 0 none); language text 20089 when there is no such used entry.
std::string GetScanListName(int32_t n, const Codeplug& cp = WorkingData());
std::string GetGroupListName(int32_t n, const Codeplug& cp = WorkingData());
// Radio_ID and Call_Type of a used contact, else -1.
int32_t GetContactNumber(int32_t n, const Codeplug& cp = WorkingData());
int32_t GetContactCallType(int32_t n, const Codeplug& cp = WorkingData());
// GetCallTypeText of a used contact's call type, else "".
std::string GetContactCallTypeText(int32_t n);
// Language text 20550 + t for t = 0, 1, 2; "" for any other value.
std::string GetCallTypeText(int32_t t);
// Where the two look-ups below take language texts from: the current
// language's by default, a list file's own for a file being read.
using LangTextSource = std::string (*)(int32_t key);
// The name of a programmable key code: 1-6 texts 30069-30074, 7-16 text 30304
// followed by the digit, 17 and 18 by "*" and "#"; "" for any other code.
std::string GetKeyName(int32_t code, LangTextSource text = nullptr);
// The first n characters of the trimmed text.
std::string LeftOfTrimmed(std::string_view text, int32_t n);
// The decimal text of n.
std::string LongText(int32_t n);

// ---- Finding an entry ----

// The first used channel (VFOs included) with the name, else -1.
int32_t FindChannelByName(std::string_view name, const Codeplug& cp = WorkingData());
// ... with the name and the receive and transmit frequency texts of rx and tx.
int32_t FindChannel(std::string_view name, double rx, double tx, const Codeplug& cp = WorkingData());
// The used radio ID with the name; else the first used radio ID; `fallback`
// only when none is used.
int32_t FindRadioId(std::string_view name, int32_t fallback, const Codeplug& cp = WorkingData());
int32_t FindZone(std::string_view name, int32_t fallback, const Codeplug& cp = WorkingData());
int32_t FindScanList(std::string_view name, int32_t fallback, const Codeplug& cp = WorkingData());
// The group list's number (index + 1), else `fallback`.
int32_t FindGroupList(std::string_view name, int32_t fallback, const Codeplug& cp = WorkingData());
// The used contact with the name, and with the call type when callType >= 0
// and the radio ID when radioId > 0. Without a match: the first used contact
// when fallBackToFirst is not 0 and one is used, else `fallback`.
int32_t LookupContact(std::string_view name, int32_t fallback, int fallBackToFirst, int32_t radioId, int32_t callType,
                      const Codeplug& cp = WorkingData());
// The used group-call contact with the radio ID, else -1.
int32_t FindContactByNumber(int32_t radioId);
// The used contact whose radio ID and call type the caption names, else -1.
int32_t FindContactByCaption(std::string_view caption);

// ---- Uniqueness (IsNameUnique lives with the default names) ----

// Whether no used entry other than `except` holds the number: radio IDs (1),
// address book numbers as texts (4), contacts (5) and the digital contact list
// (17) within the call type. A text that is not a number is taken for every
// list but 4. Any other list type: true.
bool IsNumberUnique(int32_t except, int listType, std::string_view numberText, int32_t callType);
// Whether no used channel other than `except` has the name and the receive and
// transmit frequency texts of `channel`.
bool IsChannelUnique(int32_t except, std::string_view name, const ChannelRecord& channel);

// ---- Pick lists: the texts a choice offers, in order ----

std::vector<std::string> RadioIdChoices();
std::vector<std::string> ZoneChoices();
// Language text 20089 first.
std::vector<std::string> ScanListChoices();
// Language text 20089 first; group lists without members are not offered.
std::vector<std::string> GroupListChoices();
// "1" to "100" of the used FM channels (never the FM VFO).
std::vector<std::string> FmChoices();
// The numbers of the signalling codes in use.
std::vector<std::string> DtmfNumbers();
std::vector<std::string> TwoToneNumbers();
std::vector<std::string> FiveToneNumbers();

// A channel offered by the alarm settings' channel lists: its trimmed name,
// and its ID as the entry's item data.
struct ChannelChoice {
    std::string name;
    int32_t id = 0;
    bool operator==(const ChannelChoice&) const = default;
};
// The used memory channels 1-4000 whose channel type modulo 2 equals
// `typeFilter` (0 analog family, 1 digital family; a negative filter takes
// every used channel), ordered by ID.
std::vector<ChannelChoice> ChannelChoices(int typeFilter);

// One row of a channel member picker: channel n (1-4000) as item "N<n>" with
// text n, sub-item "C<n>" with its trimmed name, sub-item "S<n>" with n "0000".
struct ChannelPickRow {
    std::string key, text;
    std::string nameKey, name;
    std::string orderKey, order;
};
ChannelPickRow MakeChannelPickRow(int32_t n);
// The used memory channels 1-4000 in ascending order.
std::vector<ChannelPickRow> AllChannelPickRows();
// The zone's first Member_Count members whose channel is used (member order),
// and the used memory channels not among those members.
void ZoneMemberPickRows(const ZoneRecord& zone, std::vector<ChannelPickRow>& available,
                        std::vector<ChannelPickRow>& members);

// ---- Text forms ----

// The trimmed text as a whole number, zero-padded to `width` digits when width
// > 0; "" when it is not a number (or beyond 32 bits).
std::string NormalizeNumberText(std::string_view text, int width);
// "123 Group Call": number 123, rest "Group Call". Without a blank: the number
// and "" when the text is numeric, else -1 and the whole text. A part before
// the blank that is not a whole number gives -1.
void SplitNumberAndText(std::string_view text, int32_t& number, std::string& rest);
void ParseContactCaption(std::string_view caption, int32_t& number, int32_t& callType);
// 0, 1, 2 for the trimmed text equal to language text 20550, 20551, 20552;
// -1 otherwise.
int32_t CallTypeFromText(std::string_view text, LangTextSource source = nullptr);

// A text that reads as a number (C locale), converted to 32 bits, halves to
// even; false when it is no number or does not fit.
bool NumberTextToLong(std::string_view text, int32_t& value);

}  // namespace vq
