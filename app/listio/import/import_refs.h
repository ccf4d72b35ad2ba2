// Finding the entries that references name after an import: list files carry
// references between lists as names, so once the imported lists are in the
// document every such name is looked up again.
//
// Names are matched as everywhere in the lists: trimmed, whole and
// case-sensitive, the first used entry in ascending order wins; under
// SameName a channel is found by its name and its receive and transmit
// frequency texts, a contact by its name and radio ID.
#pragma once

#include <cstdint>
#include <string_view>

#include "datamodel/codeplug.h"
#include "lists/name_index.h"

namespace vq {

// The searches of one document by name, each list indexed when first asked
// (a whole import resolves tens of thousands of names). The document must
// not change in between, except through Forget for the list that changed.
class RefLookups {
public:
    explicit RefLookups(const Codeplug& cp) : cp_(cp) {}

    // The lists whose used entries or names changed: indexed afresh.
    enum List { kChannels, kContacts, kRadioIds, kZones, kScanLists, kGroupLists, kListCount };
    void Forget(List list) { built_[list] = false; }

    // The first used channel (VFOs included) with the name, else -1.
    int32_t FindChannelByName(std::string_view name) const;
    // ... with the name and the receive and transmit frequency texts.
    int32_t FindChannel(std::string_view name, double rx, double tx) const;
    // The first used channel with the name whose type modulo 2 is `side`
    // (side -1: any type), else -1.
    int32_t FindSelectedChannelByName(std::string_view name, int side) const;
    // A scan list's priority channel value (index + 2) of the first used
    // channel with the name and frequency texts; 0 (none) when there is none.
    int32_t FindPriorityChannel(std::string_view name, double rx, double tx) const;
    // The used contact with the name, and the call type when callType >= 0 and
    // the radio ID when radioId > 0; else the first used contact when
    // fallBackToFirst is not 0 and one is used; else `fallback`. `found`
    // (when given) tells whether the name found its contact.
    int32_t LookupContact(std::string_view name, int32_t fallback, int fallBackToFirst, int32_t radioId,
                          int32_t callType, bool* found = nullptr) const;
    // The first used group-call contact with the name (and the radio ID), else -1.
    int32_t FindGroupContact(std::string_view name) const;
    int32_t FindGroupContactByNumber(std::string_view name, int32_t radioId) const;
    // The used radio ID with the name; else the first used radio ID; else
    // `fallback`. `found` as above.
    int32_t FindRadioId(std::string_view name, int32_t fallback, bool* found = nullptr) const;
    int32_t FindZone(std::string_view name, int32_t fallback) const;
    int32_t FindScanList(std::string_view name, int32_t fallback) const;
    // The group list's number (index + 1), else `fallback`.
    int32_t FindGroupList(std::string_view name, int32_t fallback) const;

private:
    const NameIndex& Index(List list) const;

    const Codeplug& cp_;
    mutable NameIndex indexes_[kListCount];
    mutable bool built_[kListCount] = {};
};

// A 0-based code index itself when that code is in use; else the index of the
// first code in use; else `fallback`. DTMF codes are in use with a length.
int32_t FixFiveToneRef(int32_t ref, int32_t fallback, const Codeplug& cp);
int32_t FixTwoToneRef(int32_t ref, int32_t fallback, const Codeplug& cp);
int32_t FixDtmfRef(int32_t ref, int32_t fallback, const Codeplug& cp);

// The first member channel of the zone (places 0 to count - 1, used channels
// only) with the name, and with the frequency texts; else `fallback`.
int32_t FindZoneMemberByName(const ZoneRecord& zone, std::string_view name, int32_t fallback, const Codeplug& cp);
int32_t FindZoneMemberChannel(const ZoneRecord& zone, std::string_view name, double rx, double tx, int32_t fallback,
                              const Codeplug& cp);

// The number (1-based) of the first repeater offset in use that equals the
// value in the 10 Hz steps of list files; 0 when none does. Offset `named`
// (a number, 0 none) comes first when it equals the value: offsets of one
// value are told apart by their numbers.
int32_t FindOffsetByValue(double mhz, const Codeplug& cp, int32_t named = 0);

}  // namespace vq
