// Sections 18-20: the two contact lists in their packed form, and the friend
// marks of the digital contact list.
#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <utility>
#include <vector>

#define XXH_INLINE_ALL
#include <xxhash.h>

#include "datafile/body_sections.h"
#include "datamodel/packed_contact.h"
#include "datamodel/visible_text.h"
#include "lists/friends.h"
#include "platform/codepage.h"

namespace vq {
namespace {

constexpr int32_t kLargestRadioId = 0xFFFFFF;
constexpr int64_t kTwoBits = 3;
constexpr int32_t kMostFriendMarks = 65535;  // the count is two bytes

std::string Num(int64_t v) { return std::to_string(v); }

// Each used contact packs to whole bytes of its own, from its own fields
// only, so the packed list is the packed chunks of 1,024 entries one after
// another. A save keeps, per chunk, the packed bytes and a 128-bit
// fingerprint of the entries they were packed from (every byte of every
// entry, used or free), when that chunk packed without a replaced character;
// the next save writes the kept bytes of every chunk whose fingerprint still
// matches and packs only the others, so one changed contact costs one chunk.
// The fingerprint sees every change, whichever path made it (an editor, an
// import, a read, a paste, a delete, a load), so kept bytes can never stand
// for other entries; a change to a byte the packing ignores (a free entry, a
// friend mark) only costs that chunk one packing more. The chunks together
// hold no more than the packed list itself.
constexpr size_t kChunkContacts = 1024;

struct KeptChunk {
    XXH128_hash_t fingerprint{};
    std::string bytes;  // the chunk's packed contacts, in list order
    bool kept = false;
};

struct KeptPacking {
    std::vector<KeptChunk> chunks;
};

KeptPacking& KeptDigitalPacking() {
    static KeptPacking kept;
    return kept;
}

// The number in the head of the packed contact at `p`, as UnpackContact
// reads it; 0 when the head does not fit.
int32_t PackedContactNumber(std::span<const uint8_t> image, int32_t p) {
    if (p < 0 || image.size() < static_cast<size_t>(p) + kPackedContactHead) return 0;
    const uint8_t* h = image.data() + p;
    return (h[5] & 15) * 65536 + h[4] * 256 + h[3];
}

XXH128_hash_t Fingerprint(std::span<const ContactRecord> list) { return XXH3_128bits(list.data(), list.size_bytes()); }

// Every text of a contact that holds a character beyond the 7-bit codes, in
// field order, to `each(field, text)`.
template <class Each>
void WideTexts(const ContactRecord& c, Each each) {
    const std::pair<const char*, std::u16string> texts[] = {
        {"Name", c.Name.U16()},   {"City", c.City.U16()},       {"Call_Sign", c.Call_Sign.U16()},
        {"State", c.State.U16()}, {"Country", c.Country.U16()}, {"Remarks", c.Remarks.U16()}};
    for (const auto& [field, text] : texts)
        if (std::any_of(text.begin(), text.end(), [](char16_t ch) { return ch >= 127; })) each(field, text);
}

// What the head of a packed contact holds: a call type and a ring style of
// two bits, a radio ID of 24 bits. Contact `i` of the list `label` names
// one the checks refuse. A glance over the three comes first: the checks
// that name what they refuse are rarely needed.
[[gnu::noinline]] void CheckContactNumbers(FieldIo& io, ContactRecord& c, const char* label, size_t i) {
    FieldIo::Scope scope(io, label, static_cast<int>(i + 1));
    io.Whole("Call_Type", c.Call_Type, kTwoBits);
    io.Whole("Ring_Flag", c.Ring_Flag, kTwoBits);
    io.Whole("Radio_ID", c.Radio_ID, kLargestRadioId);
}

inline void ContactNumbers(FieldIo& io, ContactRecord& c, const char* label, size_t i) {
    if (io.Watching() || !FieldIo::Within(c.Call_Type, kTwoBits) || !FieldIo::Within(c.Ring_Flag, kTwoBits) ||
        !FieldIo::Within(c.Radio_ID, kLargestRadioId)) [[unlikely]]
        CheckContactNumbers(io, c, label, i);
}

// A contact is read back into the entry its number names: the number must
// lie within the list and be no other contact's (`taken` marks those met).
[[gnu::noinline]] void RefuseContactNumber(FieldIo& io, ContactRecord& c, std::vector<bool>& taken, const char* label,
                                           size_t i) {
    const int32_t size = static_cast<int32_t>(taken.size());
    {
        FieldIo::Scope scope(io, label, static_cast<int>(i + 1));
        if (c.ID < 1 || c.ID > size)
            io.Refused("ID", c.ID,
                       [&] { return "= " + Num(c.ID) + " lies outside the list (1 to " + Num(size) + ")"; });
        else
            io.Refused("ID", c.ID, [&] { return "= " + Num(c.ID) + " is the number of another contact"; });
    }
    if (c.ID >= 1 && c.ID <= size) taken[static_cast<size_t>(c.ID - 1)] = true;
}

inline void ContactNumber(FieldIo& io, ContactRecord& c, std::vector<bool>& taken, const char* label, size_t i) {
    if (c.ID < 1 || static_cast<size_t>(c.ID) > taken.size() || taken[static_cast<size_t>(c.ID - 1)]) [[unlikely]]
        RefuseContactNumber(io, c, taken, label, i);
    else
        taken[static_cast<size_t>(c.ID - 1)] = true;
}

// Packs every used contact straight into the body after a length that is
// filled in at the end, checking in the same pass what the packed form
// cannot carry: a call type or ring style beyond its two bits, a radio ID
// beyond 24 bits, a text character beyond 7 bits, and a number that would put
// the contact outside the list or onto another one when the file is read.
// The first such contact, in list order, refuses the save. A chunk whose kept
// bytes are written is still checked contact by contact (only the packing is
// skipped): a number taken twice can span two chunks.
void WriteContacts(FieldIo& io, std::span<ContactRecord> list, const char* label, KeptPacking* keep) {
    BodyWriter& out = *io.Out();
    const int size = static_cast<int>(list.size());
    const int32_t lengthAt = out.FileCursor;
    int32_t length = 0;
    io.L("image length", length, 3);
    if (keep) keep->chunks.resize((list.size() + kChunkContacts - 1) / kChunkContacts);
    std::vector<bool> taken(list.size());
    uint8_t packed[kPackedContactMaxBytes];
    for (int first = 0; first < size; first += static_cast<int>(kChunkContacts)) {
        const int last = std::min(size, first + static_cast<int>(kChunkContacts));
        KeptChunk* chunk = keep ? &keep->chunks[static_cast<size_t>(first) / kChunkContacts] : nullptr;
        XXH128_hash_t fingerprint{};
        if (chunk)
            fingerprint = Fingerprint(list.subspan(static_cast<size_t>(first), static_cast<size_t>(last - first)));
        const bool reuse = chunk && chunk->kept && XXH128_isEqual(fingerprint, chunk->fingerprint);
        const int32_t chunkAt = out.FileCursor;
        bool clean = true;  // nothing refused, no character replaced
        for (int i = first; i < last; ++i) {
            ContactRecord& c = list[static_cast<size_t>(i)];
            if (!IsUsed(c.Valid)) continue;
            ContactNumbers(io, c, label, static_cast<size_t>(i));
            int n = 0;
            if (!reuse) {
                // A kept chunk had no replaced character: it is not asked again.
                bool replaced = false;
                n = PackContactBytes(c, packed, replaced);
                if (replaced) {
                    clean = false;
                    // Packed with "?" in their place when the user agreed.
                    FieldIo::Scope scope(io, label, i + 1);
                    WideTexts(c, [&](const char* field, const std::u16string& text) {
                        io.Unstorable(field, "= \"" + VisibleText(text) +
                                                 "\" has characters the data file cannot hold (contact texts are "
                                                 "plain ASCII)");
                    });
                }
            }
            ContactNumber(io, c, taken, label, static_cast<size_t>(i));
            if (!reuse)
                out.FileWriteBytes(std::string_view(reinterpret_cast<const char*>(packed), static_cast<size_t>(n)));
        }
        if (reuse) {
            out.FileWriteBytes(chunk->bytes);
        } else if (chunk) {
            chunk->kept = clean;
            if (clean) {
                chunk->bytes.assign(out.FileImage, static_cast<size_t>(chunkAt),
                                    static_cast<size_t>(out.FileCursor - chunkAt));
                chunk->fingerprint = fingerprint;
            } else {
                std::string().swap(chunk->bytes);
            }
        }
    }
    // The byte that ends every image, then the length of it all.
    out.FileWriteByte(0);
    length = out.FileCursor - lengthAt - 3;
    out.PatchLong(lengthAt, length, 3);
}

// Code 127 is a 7-bit code the packed form can carry, but no character a
// person can see or mend, and the packing writes "?" in its place: texts a
// read brought in take that "?" at once, so what the document holds is what
// a save writes. Only used contacts are packed, so only they are looked at.
// Whether any character of the field is code 127, four at a time: a lane of
// x ^ 0x007F is 0 exactly there.
template <size_t N>
bool Holds127(const FixedText<N>& text) {
    constexpr uint64_t kLow = 0x0001000100010001ull, kHigh = 0x8000800080008000ull, k127 = 0x007F007F007F007Full;
    uint64_t found = 0;
    size_t i = 0;
    for (; i + 4 <= N; i += 4) {
        uint64_t x;
        std::memcpy(&x, text.chars.data() + i, 8);
        const uint64_t t = x ^ k127;
        found |= (t - kLow) & ~t & kHigh;
    }
    for (; i < N; ++i) found |= text.chars[i] == u'\x7F';
    return found != 0;
}

// A mending pass checks the numbers of every used contact as the packing
// does, and gives code 127 in their texts the "?" the packing writes. A text
// the read found longer than its field (which keeps its first characters) is
// named there, as the file held it.
void MendContacts(FieldIo& io, std::span<ContactRecord> list, const char* label) {
    std::vector<bool> taken(list.size());
    LongTexts* noted = io.LongTextsNoted();
    const bool anyLong = noted && !noted->Empty();
    for (size_t i = 0; i < list.size(); ++i) {
        ContactRecord& c = list[i];
        if (!IsUsed(c.Valid)) continue;
        ContactNumbers(io, c, label, i);
        ContactNumber(io, c, taken, label, i);
        const bool hasLong = anyLong && noted->AnyWithin(&c, &c + 1);
        // A quick look over every character first: code 127 is rare.
        if (!hasLong && !(Holds127(c.Name) || Holds127(c.City) || Holds127(c.Call_Sign) || Holds127(c.State) ||
                          Holds127(c.Country) || Holds127(c.Remarks)))
            continue;
        auto mend = [&](const char* field, auto& text) {
            const std::u16string* asRead = hasLong ? noted->Claim(&text) : nullptr;
            const std::u16string_view shown = text.Trimmed();
            const bool has127 = shown.find(u'\x7F') != std::u16string_view::npos;
            if (!has127 && !asRead) return;
            const std::u16string before(shown);
            if (has127)
                std::replace(text.chars.begin(), text.chars.begin() + static_cast<std::ptrdiff_t>(shown.size()),
                             u'\x7F', u'?');
            FieldIo::Scope entry(io, label, static_cast<int>(i + 1));
            io.Mended(field, asRead ? *asRead : before, text.Trimmed(),
                      (has127 ? UnstorableTexts::kCode127 : 0u) | (asRead ? UnstorableTexts::kTextCut : 0u));
        };
        mend("Name", c.Name);
        mend("City", c.City);
        mend("Call_Sign", c.Call_Sign);
        mend("State", c.State);
        mend("Country", c.Country);
        mend("Remarks", c.Remarks);
    }
}

template <size_t N>
void ContactSection(FieldIo& io, std::array<ContactRecord, N>& list, const char* label, KeptPacking* keep = nullptr) {
    FieldIo::Scope scope(io, label);
    if (io.Mending()) {
        MendContacts(io, list, label);
        return;
    }
    if (!io.Reading()) {
        WriteContacts(io, list, label, keep);
        return;
    }
    int32_t length = 0;
    io.L("image length", length, 3);
    BodyReader& in = *io.In();
    const int32_t start = in.FileCursor;
    if (static_cast<size_t>(start) + static_cast<size_t>(length) > in.FileImage.size())
        io.Fail("a contact image longer than the body");
    // The contacts fill the image up to its last byte, which carries nothing;
    // an image of length 0 or 1 holds none. Each contact lands in the entry
    // its number names; a number outside the list or given twice means a
    // damaged file. A contact that runs past the image is dropped, those
    // before it kept, and reading goes on after the image. A contact is
    // unpacked straight into the free entry its head names, and the entries
    // no contact filled are cleared after, so each entry is written once.
    std::span<const uint8_t> image(reinterpret_cast<const uint8_t*>(in.FileImage.data()) + start,
                                   static_cast<size_t>(std::max(length - 1, 0)));
    std::vector<bool> filled(N);
    ContactRecord spare;
    int32_t p = 0;
    size_t stored = 0;
    // Texts longer than their fields, when the caller notes them.
    LongTexts* noted = io.LongTextsNoted();
    LongContactTexts longer;
    while (static_cast<size_t>(p) < image.size()) {
        if (stored == N) io.Fail("more contacts than the list holds");
        const int32_t id = PackedContactNumber(image, p);
        const bool straight = id >= 1 && id <= static_cast<int32_t>(N) && !filled[static_cast<size_t>(id - 1)];
        ContactRecord& c = straight ? list[static_cast<size_t>(id - 1)] : spare;
        if (!UnpackContact(image, p, c, noted ? &longer : nullptr)) break;
        if (!straight) {
            if (c.ID < 1 || c.ID > static_cast<int32_t>(N)) io.Fail("a contact number outside the list");
            io.Fail("two contacts with the number " + Num(c.ID));
        }
        filled[static_cast<size_t>(id - 1)] = true;
        ++stored;
        if (longer.any) [[unlikely]] {
            NoteLongContactTexts(*noted, c, label, longer);
            longer = {};
        }
    }
    for (size_t i = 0; i < N; ++i) {
        if (filled[i]) continue;
        ContactRecord& c = list[i];
        c.ID = static_cast<int32_t>(i + 1);
        c.Valid = 0;
        c.Call_Type = 0;
        c.Radio_ID = static_cast<int32_t>(i + 1);
        c.Ring_Flag = 0;
        for (auto* t : {&c.Name, &c.State, &c.Country, &c.Remarks}) t->SetU16({});
        c.City.SetU16({});
        c.Call_Sign.SetU16({});
    }
    in.FileCursor = start + length;
}

}  // namespace

void NoteLongContactTexts(LongTexts& noted, ContactRecord& c, const char* label, const LongContactTexts& longer) {
    const struct {
        const char* name;
        const void* field;
        size_t room;
    } fields[] = {
        {"Name", &c.Name, c.Name.kLength},
        {"City", &c.City, c.City.kLength},
        {"Call_Sign", &c.Call_Sign, c.Call_Sign.kLength},
        {"State", &c.State, c.State.kLength},
        {"Country", &c.Country, c.Country.kLength},
        {"Remarks", &c.Remarks, c.Remarks.kLength},
    };
    for (size_t k = 0; k < longer.texts.size(); ++k)
        if (!longer.texts[k].empty())
            noted.Add(fields[k].field, longer.texts[k], fields[k].room,
                      std::string(label) + " " + Num(c.ID) + ": " + fields[k].name);
}

void ContactsSection(FieldIo& io, Codeplug& doc) { ContactSection(io, doc.Contacts, kContactLabel); }

void DigitalContactsSection(FieldIo& io, Codeplug& doc) {
    ContactSection(io, doc.DigitalContactList, kDigitalContactLabel, &KeptDigitalPacking());
}

void DropKeptDigitalContactPacking() { std::vector<KeptChunk>().swap(KeptDigitalPacking().chunks); }

// A mark counts only on a used private contact.
void FriendMarksSection(FieldIo& io, Codeplug& doc) {
    auto& list = doc.DigitalContactList;
    if (io.Mending()) {
        // Marks beyond what the count holds are taken away, the first kept.
        if (!io.Has(1236)) return;
        int32_t count = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            if (!IsFriend(list[i]) || ++count <= kMostFriendMarks) continue;
            FieldIo::Scope scope(io, kDigitalContactLabel, static_cast<int>(i + 1));
            io.Refused("Friend", list[i].Friend, [] {
                return "makes more contacts marked as friends than the data file holds (" + Num(kMostFriendMarks) + ")";
            });
        }
        return;
    }
    FieldIo::Scope scope(io, "Friend marks");
    if (io.Reading()) {
        for (ContactRecord& c : list) c.Friend = 0;
        if (!io.Has(1236)) return;
        int32_t count = 0;
        io.L("count", count, 2);
        for (int32_t k = 0; k < count; ++k) {
            int32_t index = 0;
            io.L("index", index, 3);
            if (index >= static_cast<int32_t>(list.size())) io.Fail("a friend index outside the list");
            list[static_cast<size_t>(index)].Friend = 1;
        }
        return;
    }
    if (!io.Has(1236)) return;
    int32_t count = CountFriends(doc);
    if (count > kMostFriendMarks)
        io.Fail(Num(count) + " contacts are marked as friends; the data file holds at most " + Num(kMostFriendMarks));
    io.L("count", count, 2);
    for (size_t i = 0; i < list.size(); ++i) {
        if (!IsFriend(list[i])) continue;
        int32_t index = static_cast<int32_t>(i);
        io.L("index", index, 3);
    }
}

}  // namespace vq
