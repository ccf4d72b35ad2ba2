/*
 * Turns the names and values by which records refer to each other into the indexes a codeplug
 * stores. RefLookups searches whole lists through a name index per list, built at the first lookup
 * and then reused; the free functions check code references, search the members of one zone or
 * match an offset by value. Found entries come back as 0-based indexes, except priority channels,
 * group lists and offsets, whose results are shifted.
 */
#include "listio/import/import_refs.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "datamodel/fixed_text.h"
#include "lists/value_formatters.h"
#include "platform/codepage.h"

namespace vq {
namespace {

// Brings the name into the form of Name.Trimmed(), UTF-16 without padding, so the two can be
// compared directly.
std::u16string Wanted(std::string_view name) { return TrimFixedString(Utf8ToUtf16(name)); }

// Compares frequencies as formatted text, so doubles that differ only beyond the printed digits
// still match. The transmit side is worked out from the receive frequency and the offset, as the
// record holds no ready value for this test.
bool SameFrequencies(const ChannelRecord& c, const std::string& rxText, const std::string& txText) {
    return FormatFreqMHz(c.RX_Fre) == rxText && FormatTxFreq(c.RX_Fre, c.Offset_Dir, c.Offset_Fre) == txText;
}

// Keeps a reference that is in range and in use, else takes the first code in use, else the
// fallback. If ref is 5 but only codes 2 and 7 are in use, the result is 2.
template <typename Code, typename InUse>
int32_t FixCodeRef(const Code* codes, int32_t count, int32_t ref, int32_t fallback, InUse inUse) {
    if (ref >= 0 && ref < count && inUse(codes[ref])) return ref;
    for (int32_t i = 0; i < count; ++i)
        if (inUse(codes[i])) return i;
    return fallback;
}

}  // namespace

// An index is not rebuilt once built_ is set, so a list's names must be final before the first
// lookup in it.
const NameIndex& RefLookups::Index(List list) const {
    NameIndex& index = indexes_[list];
    if (!built_[list]) {
        switch (list) {
            case kChannels: index.Build(cp_.Channels); break;
            case kContacts: index.Build(cp_.Contacts); break;
            case kRadioIds: index.Build(cp_.RadioIds); break;
            case kZones: index.Build(cp_.Zones); break;
            case kScanLists: index.Build(cp_.ScanLists); break;
            case kGroupLists: index.Build(cp_.GroupLists); break;
            case kListCount: break;
        }
        built_[list] = true;
    }
    return index;
}

int32_t RefLookups::FindChannelByName(std::string_view name) const { return Index(kChannels).First(name); }

// Several channels may share a name, so each one is tried until both frequencies match too; a
// matching name alone gives -1.
int32_t RefLookups::FindChannel(std::string_view name, double rx, double tx) const {
    const std::string rxText = FormatFreqMHz(rx);
    const std::string txText = FormatFreqMHz(tx);
    for (int32_t i : Index(kChannels).Find(name))
        if (SameFrequencies(cp_.Channels[static_cast<size_t>(i)], rxText, txText)) return i;
    return -1;
}

// A side of 0 or less takes the first channel with the name; side 1 takes only an odd CH_Type, so
// type 3 passes and type 2 does not.
int32_t RefLookups::FindSelectedChannelByName(std::string_view name, int side) const {
    for (int32_t i : Index(kChannels).Find(name))
        if (side <= 0 || cp_.Channels[static_cast<size_t>(i)].CH_Type % 2 == side) return i;
    return -1;
}

// The shift by 2 leaves 0 for "not found": channel 0 becomes 2, and 1 is never returned from here.
int32_t RefLookups::FindPriorityChannel(std::string_view name, double rx, double tx) const {
    const int32_t found = FindChannel(name, rx, tx);
    return found >= 0 ? found + 2 : 0;
}

// A negative callType or a radioId of 0 or less switches that test off. `found` reports a real
// match only, so it is false even when the first used contact is returned in place of the
// fallback.
int32_t RefLookups::LookupContact(std::string_view name, int32_t fallback, int fallBackToFirst, int32_t radioId,
                                  int32_t callType, bool* found) const {
    const NameIndex& index = Index(kContacts);
    if (found) *found = true;
    for (int32_t i : index.Find(name)) {
        const ContactRecord& c = cp_.Contacts[static_cast<size_t>(i)];
        if (callType >= 0 && c.Call_Type != callType) continue;
        if (radioId > 0 && c.Radio_ID != radioId) continue;
        return i;
    }
    if (found) *found = false;
    return fallBackToFirst != 0 && index.FirstUsed() >= 0 ? index.FirstUsed() : fallback;
}

int32_t RefLookups::FindGroupContact(std::string_view name) const { return LookupContact(name, -1, 0, -1, 1); }

// Unlike in LookupContact, the radio ID is compared even when it is 0 or less, and nothing stands
// in for a miss.
int32_t RefLookups::FindGroupContactByNumber(std::string_view name, int32_t radioId) const {
    for (int32_t i : Index(kContacts).Find(name)) {
        const ContactRecord& c = cp_.Contacts[static_cast<size_t>(i)];
        if (c.Call_Type == 1 && c.Radio_ID == radioId) return i;
    }
    return -1;
}

// A miss gives the first used radio ID, and the fallback only if none is in use; only `found`
// tells a match from this substitute.
int32_t RefLookups::FindRadioId(std::string_view name, int32_t fallback, bool* found) const {
    const NameIndex& index = Index(kRadioIds);
    const int32_t first = index.First(name);
    if (found) *found = first >= 0;
    if (first >= 0) return first;
    return index.FirstUsed() >= 0 ? index.FirstUsed() : fallback;
}

int32_t RefLookups::FindZone(std::string_view name, int32_t fallback) const {
    const int32_t found = Index(kZones).First(name);
    return found >= 0 ? found : fallback;
}

int32_t RefLookups::FindScanList(std::string_view name, int32_t fallback) const {
    const int32_t found = Index(kScanLists).First(name);
    return found >= 0 ? found : fallback;
}

// A found list is returned 1-based, so list 0 gives 1. The fallback is passed back unshifted and
// must already be in that form.
int32_t RefLookups::FindGroupList(std::string_view name, int32_t fallback) const {
    const int32_t found = Index(kGroupLists).First(name);
    return found >= 0 ? found + 1 : fallback;
}

int32_t FixFiveToneRef(int32_t ref, int32_t fallback, const Codeplug& cp) {
    return FixCodeRef(cp.RadioSettings.FiveTone.Tone_Codes, kFiveToneCodeCount, ref, fallback,
                      [](const FiveToneCode& c) { return IsUsed(c.Valid); });
}

int32_t FixTwoToneRef(int32_t ref, int32_t fallback, const Codeplug& cp) {
    return FixCodeRef(cp.RadioSettings.TwoTone.Tone_Codes, kTwoToneCodeCount, ref, fallback,
                      [](const TwoToneCode& c) { return IsUsed(c.Valid); });
}

int32_t FixDtmfRef(int32_t ref, int32_t fallback, const Codeplug& cp) {
    return FixCodeRef(cp.RadioSettings.Dtmf.Dtmf_Codes, kDtmfCodeCount, ref, fallback,
                      [](const DtmfCode& c) { return c.Code_Len > 0; });
}

namespace {

// The first member of the zone whose channel is used and passes `match`.
template <typename Match>
int32_t FirstZoneMember(const ZoneRecord& zone, int32_t fallback, const Codeplug& cp, Match match) {
    const int count = zone.Member_Count < 0 ? 0 : std::min<int>(zone.Member_Count, kZoneMemberCount);
    for (int k = 0; k < count; ++k) {
        const int32_t m = zone.Members[k];
        // Skips a bad member index before it is used on Channels; the search goes on with the next
        // member.
        if (m < 0 || m >= kChannelCount) continue;
        const ChannelRecord& c = cp.Channels[static_cast<size_t>(m)];
        // The result is the channel's index in the codeplug, not its position k in the zone.
        if (IsUsed(c.Valid) && match(c)) return m;
    }
    return fallback;
}

}  // namespace

int32_t FindZoneMemberByName(const ZoneRecord& zone, std::string_view name, int32_t fallback, const Codeplug& cp) {
    const std::u16string want = Wanted(name);
    return FirstZoneMember(zone, fallback, cp, [&](const ChannelRecord& c) { return c.Name.Trimmed() == want; });
}

// The wanted name and both frequency texts are prepared once, ahead of the walk through the
// members; all three must match.
int32_t FindZoneMemberChannel(const ZoneRecord& zone, std::string_view name, double rx, double tx, int32_t fallback,
                              const Codeplug& cp) {
    const std::u16string want = Wanted(name);
    const std::string rxText = FormatFreqMHz(rx);
    const std::string txText = FormatFreqMHz(tx);
    return FirstZoneMember(zone, fallback, cp, [&](const ChannelRecord& c) {
        return c.Name.Trimmed() == want && SameFrequencies(c, rxText, txText);
    });
}

int32_t FindOffsetByValue(double mhz, const Codeplug& cp, int32_t named) {
    // Offsets travel in 10 Hz steps: a value read back from a file equals the
    // one written in those steps, not always to the last bit.
    const double steps = std::round(mhz * 100000.0);
    const auto equal = [&](size_t i) {
        const double v = cp.AutoRepeaterOffsets[i].Offset_Fre;
        // The test for v above 0 keeps empty offsets from matching when mhz is 0. As an example,
        // 0.6 and 0.600004 both round to 60000 steps and count as equal.
        return v > 0 && std::round(v * 100000.0) == steps;
    };
    // `named` is 1-based like the result, so 3 checks entry 2. Trying it first keeps the named
    // entry when several hold the same offset; otherwise the first equal one is taken, and 0 means
    // none.
    if (named >= 1 && static_cast<size_t>(named) <= cp.AutoRepeaterOffsets.size() &&
        equal(static_cast<size_t>(named - 1)))
        return named;
    for (size_t i = 0; i < cp.AutoRepeaterOffsets.size(); ++i)
        if (equal(i)) return static_cast<int32_t>(i + 1);
    return 0;
}

}  // namespace vq
