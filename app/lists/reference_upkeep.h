// Keeping references between lists consistent after an edit. The routines
// rewrite references silently and report nothing; they take the document they
// work on, so a read or an import can run them on its scratch copy. Where a
// routine changes what a grid shows, it refills that grid of the main window
// (only when working on WorkingData, which the grids show).
//
// A reference outside its list (a zone member 5000, a GroupID 300) names
// nothing in use: the routines never read or write outside a list for it, and
// give it the value they give a reference to an entry out of use.
#pragma once

#include <bitset>
#include <cstdint>
#include <span>

#include "datamodel/codeplug.h"

namespace vq {

// The one-touch key choice (Key_Choice) that calls the contact Contact_No.
inline constexpr int16_t kContactCallKey = 2;

// After channel `number` (1-4002) was stored, deleted, cut or pasted;
// `oldValid` is its Valid before the edit. The alarm channels are always
// revalidated. When the used state changed: a memory channel out of use leaves
// every zone and scan list (its first place in each), zones move their current
// channels to remaining members, a zone or scan list left without members goes
// out of use and the references to it are revalidated (UpdateZoneRefs,
// UpdateScanListRefs); scan-list priority channels that are no longer members
// become 0; the zones grid is refilled.
void UpdateChannelRefs(int32_t number, int16_t oldValid, Codeplug& cp = WorkingData());
// After radio ID `number` (1-250) was stored, deleted or cut: channels follow
// it (the first used radio ID takes over a deleted one's channels; the only
// used one takes every channel).
void UpdateRadioIdRefs(int32_t number, int16_t oldValid, Codeplug& cp = WorkingData());
// After contact `number` (1-10000, never the digital contact list) was stored,
// deleted or cut, with its Valid and Call_Type before the edit: group lists,
// contact-call one-touch keys and the channels' Call_ID_Index follow it.
void UpdateContactRefs(int32_t number, int16_t oldValid, int16_t oldCallType, Codeplug& cp = WorkingData());
// Channels' GroupID naming a group list out of use become 0; `repaint`
// refills the channels grid.
void UpdateGroupListRefs(bool repaint, Codeplug& cp = WorkingData());
// Channels' ScanList naming a scan list out of use become 255.
void UpdateScanListRefs(Codeplug& cp = WorkingData());
// Zone_A / Zone_B move to the first used zone (0 when none) unless theirs is
// used; Priority_Zone_A / B naming a zone out of use become 0.
void UpdateZoneRefs(Codeplug& cp = WorkingData());
// FM_Channel moves to the first used FM channel 1-100 (0 when none) unless
// its own is used.
void UpdateFmRefs(Codeplug& cp = WorkingData());
// Auto_Rep_Offset_UHF / VHF naming an offset below 0.001 MHz become 0.
void UpdateAutoRepeaterRefs(Codeplug& cp = WorkingData());
// The signalling code lists, each stored by its own window; the two-tone
// decode entries belong to the two-tone list.
enum class SignalList { Dtmf, TwoTone, FiveTone };

// Which codes and decode entries of the signalling lists are in use.
struct SignalCodesInUse {
    std::bitset<kDtmfCodeCount> dtmf;
    std::bitset<kTwoToneCodeCount> twoTone;
    std::bitset<kTwoToneDecodeCount> twoToneDecodes;
    std::bitset<kFiveToneCodeCount> fiveTone;
};
SignalCodesInUse SignalCodesInUseOf(const Codeplug& cp);

// After a signalling window stored `list`, `before` being taken just before
// the store: the references into that list that named a code in use before
// and name one out of use now are mended. The channels' code references and
// the alarm's ID code move to the first code in use (0 when none), the
// channels' decode groups to the first decode entry in use (0 when none),
// the quick calls to 0. References into the other lists, and references that
// named no code in use before (out of use, or beyond the list), stay as they
// are: a window mends only what its own edit left dangling. The channels grid
// is refilled.
void UpdateSignalingRefs(SignalList list, const SignalCodesInUse& before, Codeplug& cp = WorkingData());
// After entries a and b (0-based) of list type 0 (channels) or 2 (zones)
// exchanged their contents and kept their numbers: every reference to one
// comes to name the other. Other list types: nothing.
void SwapEntryRefs(int32_t a, int32_t b, int listType, Codeplug& cp = WorkingData());

// While contacts are unpacked from the radio image: re-points the references
// to the radio's contact record `oldIndex` at contact `newIndex` (0-based).
// Channels still waiting for that record (Contact_Ref) take it as their
// contact and stop waiting, so each channel follows at most one remapping;
// contact-call one-touch keys aimed at number oldIndex + 1 aim at
// newIndex + 1; members of used group lists equal to oldIndex become newIndex.
void RemapContactIndex(int32_t oldIndex, int32_t newIndex, Codeplug& cp = WorkingData());
// The same for every contact of a read in one pass over channels, one-touch
// keys and group lists: newIndexOf[old] is the contact the radio's record
// `old` became, or -1 for a record that was not placed. The result equals
// RemapContactIndex(old, newIndexOf[old]) for every placed record in
// ascending order of `old` (a member or key moved onto a later record's
// number follows that record's remapping too).
void RemapContactIndexes(std::span<const int32_t> newIndexOf, Codeplug& cp = WorkingData());

// Code number n (1-based) itself when it names a code in use (DTMF 1-16 with
// a length, two-tone 1-24, five-tone 1-100), else 0.
int IsDtmfIndexValid(int n, const Codeplug& cp = WorkingData());
int IsTwoToneIndexValid(int n, const Codeplug& cp = WorkingData());
int IsFiveToneIndexValid(int n, const Codeplug& cp = WorkingData());

// A contact call type as the one-touch keys code it, less one: 1 (group) 0,
// 2 (all call) 2, anything else (private) 1.
int MapModeCode(int callType);

}  // namespace vq
