// Names that no other used entry of a list has: a new or pasted entry starts
// from a name such as "Channel 1" and a counter replaces its trailing digits
// until the name is free, within a byte budget in the system code page.
// Names are compared after TrimFixedString, whole and case-sensitive.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "datamodel/codeplug.h"
#include "datamodel/fixed_text.h"

namespace vq {

// Whether no used entry of the list, other than the one at 0-based
// `exceptIndex`, has the trimmed name. Searched: channels (all 4002), radio
// IDs, zones, scan lists, contacts (5), group lists (15) and the digital
// contact list (17); any other list type has every name free.
bool IsNameFree(int listType, std::string_view name, int32_t exceptIndex);
// The same check with the address book (4) among the lists searched, as the
// editors make it before storing.
bool IsNameUnique(int32_t exceptIndex, int listType, std::string_view name);

// The first free name counting on from the trimmed name: its last w
// characters are replaced by the counter 1, 2, ... (w its number of digits; a
// "1" is appended first when the name does not end in a number), and the first
// character goes while the name takes more than maxBytes bytes.
std::string NextFreeName(int listType, int32_t exceptIndex, std::string_view name, int maxBytes);
// The same searching `cp`: a document other than the working copy (a scratch
// copy, staged rows).
std::string NextFreeName(int listType, int32_t exceptIndex, std::string_view name, int maxBytes, const Codeplug& cp);
// NextFreeName for every entry of the list at once (index = the entry's
// exceptIndex), in one pass: preparing a whole list of new entries. Empty for
// a list type whose names are not searched.
std::vector<std::string> NextFreeNames(int listType, std::string_view name, int maxBytes, const Codeplug& cp);
// Replaces the name by NextFreeName of it.
void MakeUniqueName(int listType, std::string& name, int32_t exceptIndex, int maxBytes);
template <std::size_t N>
void MakeUniqueName(int listType, FixedText<N>& name, int32_t exceptIndex, int maxBytes,
                    const Codeplug& cp = WorkingData()) {
    name.Set(NextFreeName(listType, exceptIndex, name.Str(), maxBytes, cp));
}

// Default names of a new entry at a 0-based index, within 16 bytes.
std::string MakeNewChannelName(int32_t index);
std::string MakeNewRadioIdName(int32_t index);
std::string MakeNewZoneName(int32_t index);
std::string MakeNewScanListName(int32_t index);
// The same three searching `cp` instead of WorkingData: a document being
// rebuilt from the radio before it replaces the working copy.
std::string MakeNewChannelName(int32_t index, const Codeplug& cp);
std::string MakeNewZoneName(int32_t index, const Codeplug& cp);
std::string MakeNewScanListName(int32_t index, const Codeplug& cp);
// Searches the list the contact editor serves: CurrentListType (5 or 17).
std::string MakeNewContactName(int32_t index);
std::string MakeNewGroupListName(int32_t index);

}  // namespace vq
