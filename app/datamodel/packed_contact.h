// The packed form in which data files hold the two contact lists: per used
// contact a 6-byte head (radio ID, number, call type, ring style) followed by
// its six texts as a stream of 7-bit character codes, each text ended by
// code 0. Packing and unpacking work on the saved copies of the lists.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "datamodel/records.h"

namespace vq {

// Room for 160,000 contacts of the largest packed size, and one byte more.
inline constexpr size_t kContactImageSize = 14240001;
inline constexpr int kPackedContactHead = 6;
inline constexpr int kPackedContactMaxBytes = 88;

// The image the packers fill and the readers unpack, allocated once at its
// full size.
std::vector<uint8_t>& ContactImage();
// One more than the bytes the packed contacts take (an empty list gives 1).
inline int32_t ContactImageLength = 0;

// Appends one packed contact at `position` (a byte index, advanced past it).
// Refused, with nothing written and the position unchanged, when Call_Type or
// Ring_Flag lies outside 0-3 (their 2-bit fields cannot hold it) or the image
// has no room. PackContact reports a refusal with the message
// "SetContacts_Compression_Error"; PackContactInto reports nothing.
bool PackContactInto(std::span<uint8_t> image, int32_t& position, const ContactRecord& contact);
bool PackContact(int32_t& position, const ContactRecord& contact);
// Packs one contact into `out`, which has room for kPackedContactMaxBytes,
// and returns the bytes it takes; only those bytes are written. Call_Type and
// Ring_Flag must fit their two bits. `replaced` tells whether a text held a
// character from code 127 on, packed as "?".
int PackContactBytes(const ContactRecord& contact, uint8_t* out, bool& replaced);

// Appends one text (as given) and its code 0 to the stream at position and
// bit position (0-7); a character from code 127 on becomes "?". The bytes it
// writes into must be cleared; false, with nothing written, when they would
// pass the end of the image.
bool NameToAnsiBytes(std::span<uint8_t> image, int32_t& position, int& bit, std::u16string_view text);
// 2 to the power n for n 0-7; any other n shows "Get_2Deep Error" and gives 1.
int32_t Get_2Deep(int n);

// Reads one text of the stream; false when the data end before its code 0.
bool UnpackText7(std::span<const uint8_t> data, int32_t& position, int& bit, std::u16string& text);

// The texts of one unpacked contact that were longer than their fields, as the
// data held them (trailing blanks dropped); the fields keep their first
// characters. In stream order: Name, City, Call_Sign, State, Country, Remarks;
// empty where the text fit. A text of damaged data can run on for thousands
// of codes: it is held up to kLongestTextNamed characters and "…" then.
struct LongContactTexts {
    static constexpr size_t kLongestTextNamed = 256;
    std::array<std::u16string, 6> texts;
    bool any = false;
};

// Reads one packed contact (used, Friend 0) and leaves the position at the
// next one; false when the data end inside it. `data` ends where the packed
// bytes end, so damaged data cannot be read past. A text longer than its
// field keeps its first characters; with `longer`, such texts go there too
// (left as they were when none is).
bool UnpackContact(std::span<const uint8_t> data, int32_t& position, ContactRecord& contact,
                   LongContactTexts* longer = nullptr);

struct ContactPackResult {
    int32_t packed = 0;   // contacts written into the image, in list order
    int32_t refused = 0;  // used contacts left out (reported)
};
// Packs every used entry of SavedContacts (CompressRxContacts: of
// SavedDigitalContactList) from the start of ContactImage and sets
// ContactImageLength. Contacts that cannot be packed are left out and
// reported once with "SetContacts_Compression_Error" and their number;
// `packed` is the count the image holds.
ContactPackResult CompressContacts();
ContactPackResult CompressRxContacts();
// The same for any contact list (a scratch copy of the document).
ContactPackResult CompressContactList(std::span<const ContactRecord> list);

// Unpacks `count` contacts from the start of ContactImage (up to
// ContactImageLength) into entries 0..count-1 of SavedContacts
// (ReadRxContactRecords: SavedDigitalContactList), calling `stepItem` after
// each. When the image ends first, the entries from the one that reached the
// end up to count - 1 are marked free, "Open file RX_Contact Error!" is shown
// and false returned. A count outside the list's capacity changes nothing and
// gives false.
bool ReadContactRecords(int32_t count, const std::function<void()>& stepItem = {});
bool ReadRxContactRecords(int32_t count, const std::function<void()>& stepItem = {});
// The same into any contact list; `onLonger` (when given) hears of every
// contact stored with a text longer than its field, by its entry index.
bool ReadContactRecordsInto(std::span<ContactRecord> list, int32_t count, const std::function<void()>& stepItem = {},
                            const std::function<void(size_t entry, const LongContactTexts&)>& onLonger = {});

}  // namespace vq
