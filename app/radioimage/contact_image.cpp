#include "radioimage/contact_image.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <utility>

#include "datamodel/conversions.h"
#include "lists/reference_upkeep.h"
#include "platform/message_box.h"
#include "radioimage/block_use.h"
#include "radioimage/image_converter.h"
#include "radioimage/read_texts.h"
#include "radioimage/search_table_order.h"
#include "radioimage/text_rooms.h"
#include "radiolink/exchange_hooks.h"

namespace vq {
namespace {

constexpr uint32_t kBitmapBytesFilled = 1251;
constexpr uint32_t kSearchEntrySize = 8;
constexpr uint32_t kFree = 0xFFFFFFFFu;
constexpr uint64_t kNoKey = UINT64_MAX;

// The six texts of a contact, in the order both record forms hold them: the
// offset in a 100-byte contact record, the bytes written, and the bytes read
// back (the text and the byte that ends it, with room to spare). Both ways
// convert straight between the image's bytes and the field's characters.
struct ContactText {
    const char* name;
    uint8_t offset;
    int width;
    int readWidth;
    std::u16string_view (*get)(const ContactRecord&);
    std::span<char16_t> (*field)(ContactRecord&);
};

// clang-format off
#define TEXT(name, offset, width, readWidth)                                                        \
    ContactText {                                                                                   \
        #name, offset, width, readWidth, [](const ContactRecord& c) { return c.name.Trimmed(); },  \
            [](ContactRecord& c) { return std::span<char16_t>(c.name.chars); }                     \
    }
// clang-format on
const std::array<ContactText, 6> kTexts = {
    TEXT(Name, 1, kContactNameRoom, 18),          TEXT(City, 19, kContactCityRoom, 16),
    TEXT(Call_Sign, 40, kContactCallSignRoom, 9), TEXT(State, 49, kContactTextRoom, 17),
    TEXT(Country, 66, kContactTextRoom, 17),      TEXT(Remarks, 83, kContactTextRoom, 17),
};
#undef TEXT

constexpr uint32_t kRadioIdOffset = 35;
constexpr uint32_t kRingOffset = 39;

bool FitsByte(int v) { return v >= 0 && v <= 255; }

// Moves the used entries of a list to its front keeping their order: each
// free slot takes the first used entry after it by exchange, and both get
// their slot's number. onMove(to, from) learns each move. Returns the number
// of used entries, which now fill the front.
template <typename Record, typename OnMove>
int32_t CompactEntries(std::span<Record> list, OnMove onMove) {
    size_t next = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (IsUsed(list[i].Valid)) continue;
        next = std::max(next, i + 1);
        while (next < list.size() && !IsUsed(list[next].Valid)) ++next;
        if (next == list.size()) return static_cast<int32_t>(i);
        std::swap(list[i], list[next]);
        list[i].ID = static_cast<decltype(list[i].ID)>(i + 1);
        list[next].ID = static_cast<decltype(list[next].ID)>(next + 1);
        onMove(static_cast<int32_t>(i), static_cast<int32_t>(next));
    }
    return static_cast<int32_t>(list.size());
}

uint64_t KeyOrNone(const ContactRecord& c) { return ContactSearchKey(c).value_or(kNoKey); }

// The value of a contact that cannot be sent ("Call_Type 300"), or "".
std::string UnsendableContactValue(const ContactRecord& c) {
    if (!FitsByte(c.Call_Type)) return "Call_Type " + std::to_string(c.Call_Type);
    if (c.Radio_ID < 0 || c.Radio_ID > 99999999) return "Radio_ID " + std::to_string(c.Radio_ID);
    return {};
}

// Entry `packed` of a list that packing compacted, as the user sees it:
// "Contact 12".
std::string ShownContact(const ImageJob& job, bool digital, int64_t packed) {
    if (!job.shown) return std::string(digital ? "Digital contact " : "Contact ") + std::to_string(packed + 1);
    const auto& list = digital ? std::span<const ContactRecord>(job.shown->DigitalContactList)
                               : std::span<const ContactRecord>(job.shown->Contacts);
    return std::string(digital ? "Digital contact " : "Contact ") + std::to_string(ShownEntryNumber(list, packed));
}

// Names a contact the packer refuses, with the value that cannot go. The
// search tables are written in key order after the records: each contact is
// named at its place in the lists, the contacts before the digital ones.
void RefuseContact(ImageJob& job, bool digital, int64_t packed, const std::string& value) {
    const uint64_t order = static_cast<uint64_t>(packed) + (digital ? kContactCount : 0);
    job.refusals.NameAt(order, [&] { return ShownContact(job, digital, packed) + ": " + value; });
}

// A 10,000-entry contact as its 100-byte record; false when a value cannot
// be written (the record partly written).
bool ContactToImage(const ContactRecord& c, ImageBytes image, uint32_t a) {
    if (!FitsByte(c.Call_Type)) return false;
    std::fill_n(image.begin() + a, kContactRecordSize, uint8_t{0});
    image[a] = static_cast<uint8_t>(c.Call_Type);
    for (const ContactText& t : kTexts) WriteImageTextPadded(image, a + t.offset, t.get(c), t.width);
    if (!StoreBcd(image, a + kRadioIdOffset, c.Radio_ID, 4)) return false;
    image[a + kRingOffset] = static_cast<uint8_t>(c.Ring_Flag & 0x0F);
    return true;
}

// Writes byte after byte through the banked mapping of the digital stream.
class BankedWriter {
public:
    BankedWriter(ImageBytes image, uint32_t at) : image_(image), at_(at) {}
    uint32_t Position() const { return at_; }
    void Put(uint8_t b) {
        image_[at_] = b;
        at_ = NextBankedAddress(at_, 1);
    }
    // The text's bytes (at most `width`, whole characters) and a 0x00.
    void Text(std::u16string_view text, int width) {
        at_ = NextBankedAddress(at_, static_cast<uint32_t>(WriteBankedImageText(image_, at_, text, width)));
        Put(0x00);
    }

private:
    ImageBytes image_;
    uint32_t at_;
};

bool DigitalContactToImage(const ContactRecord& c, BankedWriter& out) {
    std::array<uint8_t, 4> id{};
    if (!FitsByte(c.Call_Type) || !StoreBcd(id, 0, c.Radio_ID, 4)) return false;
    out.Put(static_cast<uint8_t>(c.Call_Type));
    for (uint8_t b : id) out.Put(b);
    out.Put(static_cast<uint8_t>(((c.Friend & 0x0F) << 4) | (c.Ring_Flag & 0x0F)));
    for (const ContactText& t : kTexts) out.Text(t.get(c), t.width);
    return true;
}

// The percentages of a long packing phase in the transfer window: only for
// more than 3000 digital contacts, and only when the whole percentage grows.
class PhaseProgress {
public:
    PhaseProgress(ExchangeHooks* hooks, int32_t total)
        : hooks_(total > kPhasedDigitalCount ? hooks : nullptr), total_(total) {}
    void Begin(void (ExchangeHooks::*phase)(bool)) {
        last_ = 0;
        if (hooks_) (hooks_->*phase)(false);
    }
    void End(void (ExchangeHooks::*phase)(bool)) {
        if (hooks_) (hooks_->*phase)(true);
    }
    void Before(int32_t i) {
        if (!hooks_) return;
        const int p = static_cast<int>(RoundHalfEven(i * 100.0 / total_));
        if (p <= last_) return;
        last_ = p;
        hooks_->SetProgressValue(p);
    }

private:
    ExchangeHooks* hooks_;
    int32_t total_;
    int last_ = 0;
};

// Writes the search table entries of keys[first .. first + count) in the
// radio's order, each with its value, then one filler entry of 0xFF bytes
// when the count is odd. A key beyond four bytes cannot be written: false,
// after refuseKey(first + k) learnt of each such key that is not the mark of
// a radio ID the records could not hold either (which their packing names).
template <typename EntryAddress, typename ValueOf, typename RefuseKey>
bool WriteSearchTable(ImageJob& job, int32_t first, int32_t count, EntryAddress entryAddress, ValueOf valueOf,
                      RefuseKey refuseKey, const std::function<void(int32_t)>& beforePosition = {}) {
    const std::span<const uint64_t> keys(ContactSortKeys.data() + first, static_cast<size_t>(count));
    const std::vector<int32_t> order = SelectionSortOrder(keys, beforePosition);
    bool written = true;
    for (int32_t m = 0; m < count; ++m) {
        const int32_t k = order[static_cast<size_t>(m)];
        const uint64_t key = keys[static_cast<size_t>(k)];
        if (key > 0xFFFFFFFFu) {
            if (key != kNoKey) refuseKey(first + k);
            written = false;
            continue;
        }
        const uint32_t a = entryAddress(static_cast<uint32_t>(m));
        StoreLe32(job.image, a, static_cast<uint32_t>(key));
        StoreLe32(job.image, a + 4, valueOf(first + k));
        if (!MarkWritten(KindContacts, a, kSearchEntrySize)) return false;
    }
    if (count % 2 == 1) {
        const uint32_t a = entryAddress(static_cast<uint32_t>(count));
        std::fill_n(job.image.begin() + a, kSearchEntrySize, uint8_t{0xFF});
        if (!MarkWritten(KindContacts, a, kSearchEntrySize)) return false;
    }
    return written;
}

bool PackContacts(ImageJob& job) {
    bool packed = true;
    std::fill_n(job.image.begin() + kContactBitmap, kBitmapBytesFilled, uint8_t{0xFF});
    for (uint32_t j = 0; j < kContactCount; ++j) {
        const ContactRecord& c = job.doc.Contacts[j];
        const uint32_t slot = kContactSlotTable + 4 * j;
        const uint32_t bitmapByte = kContactBitmap + j / 8;
        if (!IsUsed(c.Valid)) {
            // The radio learns of every free slot, whatever is being marked.
            StoreLe32(job.image, slot, kFree);
            if (!MarkBlocksUsed(slot, 4) || !MarkBlocksUsed(bitmapByte, 1)) return false;
            continue;
        }
        if (!MarkWritten(KindContacts, slot, 4) || !MarkWritten(KindContacts, bitmapByte, 1)) return false;
        StoreLe32(job.image, slot, j);
        job.image[bitmapByte] &= static_cast<uint8_t>(~(1u << (j % 8)));
        if (!ContactToImage(c, job.image, ContactAddress(j))) {
            RefuseContact(job, false, j, UnsendableContactValue(c));
            packed = false;
            continue;
        }
        if (!MarkWritten(KindContacts, ContactAddress(j), kContactRecordSize)) return false;
    }
    ContactTableCount = ContactKeptCount + ContactKeptCount % 2;
    return WriteSearchTable(
               job, 0, ContactKeptCount, [](uint32_t m) { return kContactSearchTable + kSearchEntrySize * m; },
               [](int32_t k) { return static_cast<uint32_t>(ContactSortIndex[static_cast<size_t>(k)]); },
               [&](int32_t k) {
                   const int32_t j = ContactSortIndex[static_cast<size_t>(k)];
                   RefuseContact(job, false, j,
                                 "Radio_ID " + std::to_string(job.doc.Contacts[static_cast<size_t>(j)].Radio_ID));
               }) &&
           packed;
}

bool PackDigitalContacts(ImageJob& job) {
    const int32_t count = ContactKeyCount - ContactKeptCount;
    PhaseProgress progress(job.hooks, count);
    BankedWriter out(job.image, kDigitalStream);
    progress.Begin(&ExchangeHooks::ReadDataToWrite);
    const bool mark = ShouldMarkKind(KindContacts);
    bool packed = true;
    for (int32_t i = 0; i < count; ++i) {
        progress.Before(i);
        if (mark && !MarkBlocksUsedRemapped(out.Position(), kContactRecordSize)) return false;
        DigitalContactOffsets[static_cast<size_t>(ContactKeptCount + i)] =
            GetContactAddr(out.Position(), kDigitalStream, kContactBankSize, kContactBankUsed);
        const ContactRecord& c = job.doc.DigitalContactList[static_cast<size_t>(i)];
        if (!DigitalContactToImage(c, out)) {
            RefuseContact(job, true, i, UnsendableContactValue(c));
            packed = false;
        }
    }
    progress.End(&ExchangeHooks::ReadDataToWrite);
    // The head: how many records, and where the stream ends.
    StoreLe32(job.image, kDigitalHead, static_cast<uint32_t>(count));
    StoreLe32(job.image, kDigitalHead + 4, out.Position());
    if (!MarkBlocksUsed(kDigitalHead, 8)) return false;
    progress.Begin(&ExchangeHooks::OrderDataToWrite);
    const bool written = WriteSearchTable(
        job, ContactKeptCount, count, DigitalSearchEntryAddress,
        [](int32_t k) { return DigitalContactOffsets[static_cast<size_t>(k)]; },
        [&](int32_t k) {
            const int32_t i = k - ContactKeptCount;
            RefuseContact(job, true, i,
                          "Radio_ID " + std::to_string(job.doc.DigitalContactList[static_cast<size_t>(i)].Radio_ID));
        },
        [&](int32_t p) { progress.Before(p); });
    ContactTableCount = ContactKeyCount + count % 2;
    if (!written) return false;
    progress.End(&ExchangeHooks::OrderDataToWrite);
    return packed;
}

// Names a text of contact `number` of the list `label` that was longer than
// its field, as the radio held it (`text`, read again: rare).
[[gnu::noinline]] void NoteLongContactText(ImageJob& job, ContactRecord& c, const ContactText& t,
                                           const std::string& text, const char* label, uint32_t number) {
    const std::span<char16_t> field = t.field(c);
    NoteLongRead(job, field.data(), Utf8ToUtf16(text), field.size(),
                 TextPlace{label, static_cast<int>(number), t.name});
}

// Reads one 10,000-entry contact record into entry `slot`; false when its
// radio ID is not eight decimal digits.
bool ContactFromImage(ImageJob& job, ContactRecord& c, uint32_t slot) {
    const ConstImageBytes image = job.image;
    const uint32_t a = ContactAddress(slot);
    int64_t id = 0;
    if (!ReadBcd(image, a + kRadioIdOffset, 4, id)) return false;
    c.Radio_ID = static_cast<int32_t>(id);
    c.Call_Type = image[a];
    bool cut = false;
    for (const ContactText& t : kTexts) {
        ReadImageTextField(t.field(c), image, a + t.offset, t.readWidth, job.longTexts ? &cut : nullptr);
        if (cut) [[unlikely]]
            NoteLongContactText(job, c, t, ReadImageTextField(image, a + t.offset, t.readWidth), "Contact", slot + 1);
    }
    c.Ring_Flag = static_cast<int16_t>(image[a + kRingOffset] & 0x0F);
    return true;
}

std::string ContactFailure(const ImageJob& job, uint32_t slot, uint32_t digitalAt) {
    std::string text = std::to_string(slot) + "---\r\n";
    if (job.OtherData()) {
        const uint32_t a = ContactAddress(slot);
        text += HexAddress(a) + "\r\n" + HexDump(job.image, a, kContactRecordSize) + "\r\n";
    }
    if (job.DigitalContactList()) text += HexAddress(digitalAt) + "\r\n" + HexDump(job.image, digitalAt, 18) + "\r\n";
    return text;
}

bool UnpackContacts(ImageJob& job) {
    // Where each record of the radio was placed (-1: not placed); the
    // references follow all of them in one pass at the end.
    std::vector<int32_t> placedAt(kContactCount, -1);
    bool ok = true;
    for (uint32_t a = 0; a < kContactCount; ++a) {
        ContactRecord& c = job.doc.Contacts[a];
        const bool free = job.image[kContactSlotTable + 4 * a + 3] > 0x7F || UseBit(job.image, kContactBitmap, a);
        c.Valid = free ? 0 : 1;
        if (free) continue;
        // The record lies at the slot's own address, where every write puts
        // it and where a read fetches it.
        if (!ContactFromImage(job, c, a)) {
            job.failure = ContactFailure(job, a, kDigitalStream);
            ok = false;
            break;
        }
        placedAt[a] = static_cast<int32_t>(a);
    }
    RemapContactIndexes(placedAt, job.doc);
    return ok;
}

// Reads byte after byte through the banked mapping of the digital stream.
class BankedReader {
public:
    BankedReader(ConstImageBytes image, uint32_t at) : image_(image), at_(at) {}
    uint8_t Get() {
        const uint8_t b = at_ < image_.size() ? image_[at_] : uint8_t{0xFF};
        at_ = NextBankedAddress(at_, 1);
        return b;
    }
    // True, with `cut`, when the text was longer than the field.
    bool Text(std::span<char16_t> field, int width, bool* cut) {
        from_ = at_;
        at_ = NextBankedAddress(at_, static_cast<uint32_t>(ReadBankedImageText(field, image_, at_, width, cut)));
        return cut && *cut;
    }
    // The last text as it stands in the image.
    std::string LastText(int width) const {
        std::string text;
        ReadBankedImageText(text, image_, from_, width);
        return text;
    }

private:
    ConstImageBytes image_;
    uint32_t at_;
    uint32_t from_ = 0;
};

void UnpackDigitalContacts(ImageJob& job) {
    int64_t count = 0;
    if (job.image[kDigitalHead + 3] == 0x00)
        count = job.image[kDigitalHead] | (job.image[kDigitalHead + 1] << 8) | (job.image[kDigitalHead + 2] << 16);
    BankedReader in(job.image, kDigitalStream);
    for (int64_t i = 0; i < kDigitalContactCount; ++i) {
        ContactRecord& c = job.doc.DigitalContactList[static_cast<size_t>(i)];
        if (i >= count) {
            c.Valid = 0;
            continue;
        }
        const uint8_t callType = in.Get();
        std::array<uint8_t, 4> idBytes{};
        for (uint8_t& b : idBytes) b = in.Get();
        int64_t id = 0;
        // A record without a decimal radio ID ends the list.
        if (!ReadBcd(idBytes, 0, 4, id)) {
            c.Valid = 0;
            count = i;
            continue;
        }
        c.Call_Type = callType;
        c.Radio_ID = static_cast<int32_t>(id);
        const uint8_t flags = in.Get();
        c.Ring_Flag = static_cast<int16_t>(flags & 0x0F);
        c.Friend = static_cast<uint8_t>(flags >> 4);
        bool cut = false;
        for (const ContactText& t : kTexts)
            if (in.Text(t.field(c), t.readWidth, job.longTexts ? &cut : nullptr)) [[unlikely]]
                NoteLongContactText(job, c, t, in.LastText(t.readWidth), "Digital contact",
                                    static_cast<uint32_t>(i + 1));
        c.Valid = 1;
    }
}

}  // namespace

std::optional<uint64_t> ContactSearchKey(const ContactRecord& c) {
    if (c.Radio_ID < 0 || c.Radio_ID > 99999999) return std::nullopt;
    uint64_t h = 0;
    uint64_t place = 1;
    for (int32_t v = c.Radio_ID; v > 0; v /= 10, place *= 16) h += static_cast<uint64_t>(v % 10) * place;
    return 2 * h + static_cast<uint64_t>(c.Call_Type & 1);
}

uint32_t GetContactAddr(uint32_t address, uint32_t base, uint32_t bankSize, uint32_t usedPerBank) {
    const uint32_t offset = address - base;
    const uint32_t inBank = offset % bankSize;
    if (inBank >= usedPerBank) MsgBox("GetContactAddr Error!");
    return usedPerBank * (offset / bankSize) + inBank;
}

void RenumberContactRefs(Codeplug& cp, std::span<const int32_t> newIndexOf) {
    const auto follow = [&](int32_t v) {
        return v >= 0 && static_cast<size_t>(v) < newIndexOf.size() ? newIndexOf[static_cast<size_t>(v)] : v;
    };
    for (ChannelRecord& c : cp.Channels)
        if (IsUsed(c.Valid)) c.Call_ID_Index = follow(c.Call_ID_Index);
    for (GroupListRecord& g : cp.GroupLists) {
        if (!IsUsed(g.Valid)) continue;
        const int n = std::clamp<int>(g.Member_Count, 0, kGroupMemberCount);
        for (int j = 0; j < n; ++j) g.Members[j] = follow(g.Members[j]);
    }
    for (OneKeyEntry& k : cp.RadioSettings.OneKey.One_Keys)
        if (k.Key_Choice == kContactCallKey && k.Contact_No >= 1) k.Contact_No = follow(k.Contact_No - 1) + 1;
}

bool CompactContacts(ImageJob& job) {
    Codeplug& cp = job.doc;
    int32_t contacts = 0;
    if (job.OtherData()) {
        // Every move is known before the references follow, in one pass: a
        // moved contact always goes to a slot below the cursor and comes from
        // one above it, so no reference is moved twice.
        std::vector<int32_t> newIndexOf(kContactCount);
        std::iota(newIndexOf.begin(), newIndexOf.end(), 0);
        bool moved = false;
        contacts = CompactEntries(std::span<ContactRecord>(cp.Contacts), [&](int32_t to, int32_t from) {
            newIndexOf[static_cast<size_t>(from)] = to;
            moved = true;
        });
        if (moved) RenumberContactRefs(cp, newIndexOf);
    }
    int32_t digital = 0;
    if (job.DigitalContactList())
        digital = CompactEntries(std::span<ContactRecord>(cp.DigitalContactList), [](int32_t, int32_t) {});

    ContactSortKeys.resize(static_cast<size_t>(contacts + digital));
    ContactSortIndex.resize(static_cast<size_t>(contacts));
    for (int32_t i = 0; i < contacts; ++i) {
        ContactSortKeys[static_cast<size_t>(i)] = KeyOrNone(cp.Contacts[static_cast<size_t>(i)]);
        ContactSortIndex[static_cast<size_t>(i)] = i;
    }
    for (int32_t i = 0; i < digital; ++i)
        ContactSortKeys[static_cast<size_t>(contacts + i)] = KeyOrNone(cp.DigitalContactList[static_cast<size_t>(i)]);
    ContactKeptCount = contacts;
    if (job.DigitalContactList()) {
        // A contact the digital list holds too (same radio ID and group-ness)
        // is found through the digital list's table only.
        std::vector<uint64_t> digitalKeys(ContactSortKeys.begin() + contacts, ContactSortKeys.end());
        std::sort(digitalKeys.begin(), digitalKeys.end());
        int32_t kept = 0;
        for (int32_t i = 0; i < contacts; ++i) {
            const uint64_t key = ContactSortKeys[static_cast<size_t>(i)];
            if (std::binary_search(digitalKeys.begin(), digitalKeys.end(), key)) continue;
            ContactSortKeys[static_cast<size_t>(kept)] = key;
            ContactSortIndex[static_cast<size_t>(kept)] = ContactSortIndex[static_cast<size_t>(i)];
            ++kept;
        }
        ContactSortKeys.erase(ContactSortKeys.begin() + kept, ContactSortKeys.begin() + contacts);
        ContactSortIndex.resize(static_cast<size_t>(kept));
        ContactKeptCount = kept;
    }
    ContactKeyCount = ContactKeptCount + digital;
    DigitalContactOffsets.assign(static_cast<size_t>(ContactKeyCount), 0);

    CompactEntries(std::span<AddressBookRecord>(cp.AddressBook), [](int32_t, int32_t) {});
    return true;
}

bool SetCommDataByContact(ImageJob& job) {
    // Both lists are packed, so one packing names what each of them refuses.
    const bool contacts = !job.OtherData() || PackContacts(job);
    return (!job.DigitalContactList() || PackDigitalContacts(job)) && contacts;
}

bool GetContactFromCommData(ImageJob& job) {
    if (job.OtherData() && !UnpackContacts(job)) return false;
    if (job.DigitalContactList()) UnpackDigitalContacts(job);
    return true;
}

}  // namespace vq
