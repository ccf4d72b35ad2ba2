#include "datamodel/packed_contact.h"

#include <algorithm>
#include <cstring>

#include "datamodel/codeplug.h"
#include "platform/message_box.h"

namespace vq {
namespace {

// Bytes cleared after the head before the stream is written: the longest
// stream (87 characters and 6 end codes) and the byte its last code may touch.
constexpr int kStreamClear = 83;
constexpr int kMaxTextCodes = 1024;  // a text of foreign data longer than this is cut

inline uint8_t CodeOf(char16_t ch) { return ch < 127 ? static_cast<uint8_t>(ch) : uint8_t{63}; }

inline void AppendCode(uint8_t* image, int32_t& position, int& bit, uint8_t code) {
    if (bit + 7 > 8) {
        image[position] |= static_cast<uint8_t>((code & ((1 << (8 - bit)) - 1)) << bit);
        image[position + 1] = static_cast<uint8_t>(code >> (8 - bit));
    } else {
        image[position] |= static_cast<uint8_t>(code << bit);
    }
    position += (bit + 7) / 8;
    bit = (bit + 7) % 8;
}

void AppendText(uint8_t* image, int32_t& position, int& bit, std::u16string_view text) {
    for (char16_t ch : text) AppendCode(image, position, bit, CodeOf(ch));
    AppendCode(image, position, bit, 0);
}

bool Fits2Bits(int v) { return v >= 0 && v <= 3; }

void ShowPackRefused(const std::string& details) { MsgBox("SetContacts_Compression_Error" + details); }

ContactPackResult CompressList(std::span<const ContactRecord> list) {
    std::vector<uint8_t>& image = ContactImage();
    ContactImageLength = 0;
    int32_t position = 0;
    ContactPackResult result;
    int32_t firstRefused = -1;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!IsUsed(list[i].Valid)) continue;
        if (PackContactInto(image, position, list[i])) {
            ++result.packed;
        } else {
            if (result.refused++ == 0) firstRefused = static_cast<int32_t>(i);
        }
    }
    ContactImageLength = position + 1;
    if (result.refused > 0) {
        const ContactRecord& c = list[static_cast<size_t>(firstRefused)];
        ShowPackRefused(": " + std::to_string(result.refused) + " contact(s) not stored; the first is entry " +
                        std::to_string(firstRefused + 1) + " (call type " + std::to_string(c.Call_Type) + ", ring " +
                        std::to_string(c.Ring_Flag) + ")");
    }
    return result;
}

bool ReadRecords(std::span<ContactRecord> list, int32_t count, const std::function<void()>& stepItem) {
    if (count < 0 || static_cast<size_t>(count) > list.size()) return false;
    const std::vector<uint8_t>& image = ContactImage();
    const size_t end = static_cast<size_t>(std::clamp<int64_t>(ContactImageLength, 0, int64_t(image.size())));
    std::span<const uint8_t> data(image.data(), end);
    int32_t position = 0;
    for (int32_t i = 0; i < count; ++i) {
        ContactRecord c;
        bool whole = UnpackContact(data, position, c);
        if (whole) list[static_cast<size_t>(i)] = c;
        if (stepItem) stepItem();
        if (!whole || position >= ContactImageLength) {
            for (int32_t k = i; k < count; ++k) list[static_cast<size_t>(k)].Valid = 0;
            MsgBox("Open file RX_Contact Error!");
            return false;
        }
    }
    return true;
}

}  // namespace

std::vector<uint8_t>& ContactImage() {
    static std::vector<uint8_t> image(kContactImageSize);
    return image;
}

int32_t Get_2Deep(int n) {
    if (n < 0 || n > 7) {
        MsgBox("Get_2Deep Error");
        return 1;
    }
    return 1 << n;
}

bool NameToAnsiBytes(std::span<uint8_t> image, int32_t& position, int& bit, std::u16string_view text) {
    // The codes and the end code, and the byte the last one may spill into.
    const size_t bits = static_cast<size_t>(bit) + 7 * (text.size() + 1);
    if (position < 0 || image.size() < static_cast<size_t>(position) + (bits + 7) / 8 + 1) return false;
    AppendText(image.data(), position, bit, text);
    return true;
}

bool PackContactInto(std::span<uint8_t> image, int32_t& position, const ContactRecord& c) {
    if (!Fits2Bits(c.Call_Type) || !Fits2Bits(c.Ring_Flag)) return false;
    if (position < 0 || image.size() < static_cast<size_t>(position) + kPackedContactHead + kStreamClear) return false;
    uint8_t* p = image.data() + position;
    const uint32_t radioId = static_cast<uint32_t>(c.Radio_ID) & 0xFFFFFF;
    const uint32_t id = static_cast<uint32_t>(c.ID) & 0xFFFFF;
    p[0] = radioId & 0xFF;
    p[1] = (radioId >> 8) & 0xFF;
    p[2] = (radioId >> 16) & 0xFF;
    p[3] = id & 0xFF;
    p[4] = (id >> 8) & 0xFF;
    p[5] = static_cast<uint8_t>((id >> 16) + c.Call_Type * 16 + c.Ring_Flag * 64);
    position += kPackedContactHead;
    std::memset(image.data() + position, 0, kStreamClear);
    int bit = 0;
    for (std::u16string_view t : {c.Name.Trimmed(), c.City.Trimmed(), c.Call_Sign.Trimmed(), c.State.Trimmed(),
                                  c.Country.Trimmed(), c.Remarks.Trimmed()})
        AppendText(image.data(), position, bit, t);
    if (bit > 0) ++position;
    return true;
}

bool PackContact(int32_t& position, const ContactRecord& contact) {
    if (PackContactInto(ContactImage(), position, contact)) return true;
    ShowPackRefused("");
    return false;
}

bool UnpackText7(std::span<const uint8_t> data, int32_t& position, int& bit, std::u16string& text) {
    text.clear();
    for (;;) {
        if (position < 0 || static_cast<size_t>(position) >= data.size()) return false;
        unsigned code;
        if (bit + 7 > 8) {
            if (static_cast<size_t>(position) + 1 >= data.size()) return false;
            code = (data[position] >> bit) | ((data[position + 1] & ((1u << (bit - 1)) - 1)) << (8 - bit));
        } else {
            code = (data[position] >> bit) & 127;
        }
        position += (bit + 7) / 8;
        bit = (bit + 7) % 8;
        if (code == 0) return true;
        if (text.size() < kMaxTextCodes) text.push_back(static_cast<char16_t>(code));
    }
}

bool UnpackContact(std::span<const uint8_t> data, int32_t& position, ContactRecord& c) {
    if (position < 0 || data.size() < static_cast<size_t>(position) + kPackedContactHead) return false;
    const uint8_t* p = data.data() + position;
    c = ContactRecord{};
    c.Radio_ID = p[2] * 65536 + p[1] * 256 + p[0];
    c.ID = (p[5] & 15) * 65536 + p[4] * 256 + p[3];
    c.Call_Type = (p[5] >> 4) & 3;
    c.Ring_Flag = p[5] >> 6;
    c.Valid = 1;
    int32_t pos = position + kPackedContactHead;
    int bit = 0;
    std::u16string text;
    auto read = [&](auto& field) {
        if (!UnpackText7(data, pos, bit, text)) return false;
        field.SetU16(text);
        return true;
    };
    if (!(read(c.Name) && read(c.City) && read(c.Call_Sign) && read(c.State) && read(c.Country) && read(c.Remarks)))
        return false;
    if (bit > 0) ++pos;
    position = pos;
    return true;
}

ContactPackResult CompressContacts() { return CompressList(SavedData().Contacts); }
ContactPackResult CompressRxContacts() { return CompressList(SavedData().DigitalContactList); }
ContactPackResult CompressContactList(std::span<const ContactRecord> list) { return CompressList(list); }

bool ReadContactRecords(int32_t count, const std::function<void()>& stepItem) {
    return ReadRecords(SavedData().Contacts, count, stepItem);
}
bool ReadRxContactRecords(int32_t count, const std::function<void()>& stepItem) {
    return ReadRecords(SavedData().DigitalContactList, count, stepItem);
}
bool ReadContactRecordsInto(std::span<ContactRecord> list, int32_t count, const std::function<void()>& stepItem) {
    return ReadRecords(list, count, stepItem);
}

}  // namespace vq
