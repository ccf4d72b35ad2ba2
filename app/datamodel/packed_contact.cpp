#include "datamodel/packed_contact.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <type_traits>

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

// The text stream of one contact in two steps: the codes of its six texts,
// one byte each, each text ended by code 0, then every eight codes squeezed
// into seven bytes at once. Stream bit n is bit n mod 8 of byte n / 8, so
// code k takes bits 7k..7k+6. Characters are taken four at a time as the
// lanes of a 64-bit word (on a little-endian machine, one at a time on
// another), and a text that holds a character from code 127 on anywhere in
// its field one at a time.
class StreamWriter {
public:
    // A text's codes and its end code; true when a character became "?".
    template <size_t N>
    bool Text(const FixedText<N>& field) {
        const size_t n = field.Trimmed().size();
        uint8_t* codes = codes_ + count_;
        codes[n] = 0;
        count_ += n + 1;
        // All N characters, so the loops have fixed lengths; the codes past
        // the text are overwritten by its end code and the next text.
        if (kLanes && FourAtATime(field.chars, codes)) {
            codes[n] = 0;
            return false;
        }
        bool wide = false;
        for (size_t i = 0; i < N; ++i) {
            const char16_t ch = field.chars[i];
            wide |= i < n && ch >= 127;
            codes[i] = ch < 127 ? static_cast<uint8_t>(ch) : uint8_t{63};
        }
        codes[n] = 0;
        return wide;
    }
    // Packs the codes into `out` and returns the bytes written: 7 x codes / 8
    // rounded up, the last byte padded with 0 bits.
    int Finish(uint8_t* out) {
        std::memset(codes_ + count_, 0, 8);
        uint8_t packed[kStreamBytes + 8];
        for (size_t k = 0; k < count_; k += 8) {
            const uint64_t w = Load64(codes_ + k);
            uint64_t v = (w & 0x007F007F007F007Full) | ((w & 0x7F007F007F007F00ull) >> 1);
            v = (v & 0x00003FFF00003FFFull) | ((v & 0x3FFF00003FFF0000ull) >> 2);
            v = (v & 0x000000000FFFFFFFull) | ((v & 0x0FFFFFFF00000000ull) >> 4);
            Store64(packed + k / 8 * 7, v);
        }
        const int bytes = static_cast<int>((7 * count_ + 7) / 8);
        std::memcpy(out, packed, static_cast<size_t>(bytes));
        return bytes;
    }

private:
    static constexpr bool kLanes = std::endian::native == std::endian::little;
    // The most codes: 87 characters and 6 end codes, a text's fixed loop
    // running on past them, and 8 zero codes after.
    static constexpr size_t kMostCodes = 87 + 6 + 16 + 8;
    static constexpr size_t kStreamBytes = (kMostCodes + 7) / 8 * 7;

    // Byte i of the word is byte i of memory, whatever the machine.
    static uint64_t Load64(const uint8_t* at) {
        if constexpr (kLanes) {
            uint64_t w;
            std::memcpy(&w, at, 8);
            return w;
        }
        uint64_t w = 0;
        for (int i = 0; i < 8; ++i) w |= uint64_t{at[i]} << (8 * i);
        return w;
    }
    static void Store64(uint8_t* at, uint64_t w) {
        if constexpr (kLanes) {
            std::memcpy(at, &w, 8);
            return;
        }
        for (int i = 0; i < 8; ++i) at[i] = static_cast<uint8_t>(w >> (8 * i));
    }

    // The codes of all N characters when none is from code 127 on; false
    // (codes partly written) otherwise. Both loops run a fixed number of
    // times: the whole groups of four, then the N % 4 characters after them.
    template <size_t N>
    static bool FourAtATime(const std::array<char16_t, N>& chars, uint8_t* codes) {
        constexpr size_t kWhole = N / 4 * 4;
        uint64_t beyond = 0;
        for (size_t i = 0; i < kWhole; i += 4) {
            uint64_t x;
            std::memcpy(&x, chars.data() + i, 8);
            // A lane from 128 on has a high bit; 127 carries into bit 7.
            beyond |= (x & 0xFF80FF80FF80FF80ull) |
                      (((x & 0x007F007F007F007Full) + 0x0001000100010001ull) & 0x0080008000800080ull);
            uint64_t y = x & 0x00FF00FF00FF00FFull;
            y = (y | (y >> 8)) & 0x0000FFFF0000FFFFull;
            y = (y | (y >> 16)) & 0xFFFFFFFFull;
            const uint32_t four = static_cast<uint32_t>(y);
            std::memcpy(codes + i, &four, 4);
        }
        for (size_t i = kWhole; i < N; ++i) {
            beyond |= chars[i] >= 127;
            codes[i] = static_cast<uint8_t>(chars[i]);
        }
        return beyond == 0;
    }

    uint8_t codes_[kMostCodes];
    size_t count_ = 0;
};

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
    image[static_cast<size_t>(position)] = 0;  // the byte that ends every image
    if (result.refused > 0) {
        const ContactRecord& c = list[static_cast<size_t>(firstRefused)];
        ShowPackRefused(": " + std::to_string(result.refused) + " contact(s) not stored; the first is entry " +
                        std::to_string(firstRefused + 1) + " (call type " + std::to_string(c.Call_Type) + ", ring " +
                        std::to_string(c.Ring_Flag) + ")");
    }
    return result;
}

bool ReadRecords(std::span<ContactRecord> list, int32_t count, const std::function<void()>& stepItem,
                 const std::function<void(size_t, const LongContactTexts&)>& onLonger) {
    if (count < 0 || static_cast<size_t>(count) > list.size()) return false;
    const std::vector<uint8_t>& image = ContactImage();
    const size_t end = static_cast<size_t>(std::clamp<int64_t>(ContactImageLength, 0, int64_t(image.size())));
    std::span<const uint8_t> data(image.data(), end);
    int32_t position = 0;
    for (int32_t i = 0; i < count; ++i) {
        ContactRecord c;
        LongContactTexts longer;
        bool whole = UnpackContact(data, position, c, onLonger ? &longer : nullptr);
        if (whole) {
            list[static_cast<size_t>(i)] = c;
            if (longer.any) onLonger(static_cast<size_t>(i), longer);
        }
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

int PackContactBytes(const ContactRecord& c, uint8_t* out, bool& replaced) {
    const uint32_t radioId = static_cast<uint32_t>(c.Radio_ID) & 0xFFFFFF;
    const uint32_t id = static_cast<uint32_t>(c.ID) & 0xFFFFF;
    out[0] = radioId & 0xFF;
    out[1] = (radioId >> 8) & 0xFF;
    out[2] = (radioId >> 16) & 0xFF;
    out[3] = id & 0xFF;
    out[4] = (id >> 8) & 0xFF;
    out[5] = static_cast<uint8_t>((id >> 16) + (c.Call_Type & 3) * 16 + (c.Ring_Flag & 3) * 64);
    StreamWriter stream;
    bool wide = stream.Text(c.Name);
    wide |= stream.Text(c.City);
    wide |= stream.Text(c.Call_Sign);
    wide |= stream.Text(c.State);
    wide |= stream.Text(c.Country);
    wide |= stream.Text(c.Remarks);
    replaced = wide;
    return kPackedContactHead + stream.Finish(out + kPackedContactHead);
}

bool PackContactInto(std::span<uint8_t> image, int32_t& position, const ContactRecord& c) {
    if (!Fits2Bits(c.Call_Type) || !Fits2Bits(c.Ring_Flag)) return false;
    if (position < 0 || image.size() < static_cast<size_t>(position) + kPackedContactHead + kStreamClear) return false;
    bool replaced = false;
    position += PackContactBytes(c, image.data() + position, replaced);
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

namespace {

// The characters each text field of a contact keeps, in stream order.
constexpr size_t kTextRooms[6] = {
    decltype(ContactRecord::Name)::kLength,      decltype(ContactRecord::City)::kLength,
    decltype(ContactRecord::Call_Sign)::kLength, decltype(ContactRecord::State)::kLength,
    decltype(ContactRecord::Country)::kLength,   decltype(ContactRecord::Remarks)::kLength};

// Notes text k of a contact when, trailing blanks dropped, it is longer than
// the `room` of its field.
void NoteLonger(LongContactTexts& longer, size_t k, std::u16string text, size_t room) {
    while (!text.empty() && text.back() == u' ') text.pop_back();
    if (text.size() <= room) return;
    if (text.size() > LongContactTexts::kLongestTextNamed) {
        text.resize(LongContactTexts::kLongestTextNamed);
        text += u'\u2026';
    }
    longer.texts[k] = std::move(text);
    longer.any = true;
}

// Reads the text stream of one contact with a 64-bit accumulator, straight
// into the fixed-width fields.
class StreamReader {
public:
    StreamReader(const uint8_t* p, const uint8_t* end) : p_(p), end_(end) {}
    // One text into `field` as SetU16 would store it: the first N characters,
    // blanks after a shorter text. False when the data end before its code 0.
    // With `whole`, a text longer than N goes there whole (else it is left
    // empty).
    template <size_t N>
    bool Text(FixedText<N>& field, std::u16string* whole) {
        size_t n = 0;
        for (;;) {
            if (bits_ < 7 && !Refill()) return false;
            const unsigned code = static_cast<unsigned>(acc_ & 127);
            acc_ >>= 7;
            bits_ -= 7;
            if (code == 0) break;
            if (n < N) {
                field.chars[n] = static_cast<char16_t>(code);
            } else if (whole) [[unlikely]] {
                if (n == N) whole->assign(field.chars.begin(), field.chars.end());
                whole->push_back(static_cast<char16_t>(code));
            }
            ++n;
        }
        for (; n < N; ++n) field.chars[n] = u' ';
        return true;
    }
    // The byte after the last one the stream used.
    const uint8_t* End() const { return p_ - bits_ / 8; }

private:
    bool Refill() {
        if (end_ - p_ >= 4) {
            const uint64_t word = p_[0] | (uint64_t{p_[1]} << 8) | (uint64_t{p_[2]} << 16) | (uint64_t{p_[3]} << 24);
            acc_ |= word << bits_;
            bits_ += 32;
            p_ += 4;
            return true;
        }
        if (p_ == end_) return false;
        while (p_ < end_ && bits_ <= 56) {
            acc_ |= static_cast<uint64_t>(*p_++) << bits_;
            bits_ += 8;
        }
        return bits_ >= 7;
    }

    const uint8_t* p_;
    const uint8_t* end_;
    uint64_t acc_ = 0;
    int bits_ = 0;
};

// The text stream of one contact eight codes at a time: every seven bytes
// spread into eight 7-bit codes (the packer's squeeze undone), until the
// sixth end code. Only for a stream that lies well inside the data and holds
// at most kMostCodes codes, as every contact this program packs does; any
// other (near the data's end, or with texts far longer than their fields) is
// left to StreamReader, which reads the same. A text longer than its field
// keeps its first characters, as with StreamReader.
class GroupReader {
public:
    // False, with nothing written, when the stream is not one for this path.
    bool Read(const uint8_t* p, const uint8_t* end, ContactRecord& c, const uint8_t*& after) {
        size_t count = 0;
        int ends = 0;
        for (const uint8_t* at = p; ends < 6; at += 7) {
            if (count == kMostCodes || end - at < 8) return false;
            uint64_t w;
            std::memcpy(&w, at, 8);
            w &= 0x00FFFFFFFFFFFFFFull;
            w = (w & 0x000000000FFFFFFFull) | ((w & 0x00FFFFFFF0000000ull) << 4);
            w = (w & 0x00003FFF00003FFFull) | ((w & 0x0FFFC0000FFFC000ull) << 2);
            w = (w & 0x007F007F007F007Full) | ((w & 0x3F803F803F803F80ull) << 1);
            std::memcpy(codes_ + count, &w, 8);
            // A byte's top bit for every code 0 (codes are below 128, so no
            // byte carries into the next).
            uint64_t zero = ~(w + 0x7F7F7F7F7F7F7F7Full) & 0x8080808080808080ull;
            for (; zero != 0; zero &= zero - 1) {
                ends_[ends++] = count + static_cast<size_t>(std::countr_zero(zero)) / 8;
                if (ends == 6) break;
            }
            count += 8;
        }
        // The codes past the last one read as 0, so a field's copy may run on.
        std::memset(codes_ + count, 0, 16);
        size_t from = 0;
        auto text = [&](auto& field, int k) {
            constexpr size_t N = std::remove_reference_t<decltype(field)>::kLength;
            const size_t n = ends_[k] - from;
            const uint8_t* src = codes_ + from;
            size_t i = 0;
            // Four codes at a time widened to four characters, the lanes from
            // the text's end on blanks.
            for (; i + 4 <= N; i += 4) {
                uint32_t four;
                std::memcpy(&four, src + i, 4);
                uint64_t y = four;
                y = (y | (y << 16)) & 0x0000FFFF0000FFFFull;
                y = (y | (y << 8)) & 0x00FF00FF00FF00FFull;
                const size_t kept = n > i ? std::min<size_t>(n - i, 4) : 0;
                const uint64_t mask = kept == 4 ? ~uint64_t{0} : (uint64_t{1} << (16 * kept)) - 1;
                y = (y & mask) | (0x0020002000200020ull & ~mask);
                std::memcpy(field.chars.data() + i, &y, 8);
            }
            for (; i < N; ++i) field.chars[i] = i < n ? static_cast<char16_t>(src[i]) : u' ';
            from = ends_[k] + 1;
        };
        text(c.Name, 0);
        text(c.City, 1);
        text(c.Call_Sign, 2);
        text(c.State, 3);
        text(c.Country, 4);
        text(c.Remarks, 5);
        after = p + (7 * (ends_[5] + 1) + 7) / 8;
        return true;
    }

    // After Read: whether a text it read is longer than its field.
    bool AnyLonger() const {
        // ends_[k] - ends_[k - 1] is one more than the length of text k.
        return (ends_[0] > kTextRooms[0]) | (ends_[1] - ends_[0] > kTextRooms[1] + 1) |
               (ends_[2] - ends_[1] > kTextRooms[2] + 1) | (ends_[3] - ends_[2] > kTextRooms[3] + 1) |
               (ends_[4] - ends_[3] > kTextRooms[4] + 1) | (ends_[5] - ends_[4] > kTextRooms[5] + 1);
    }

private:
    // The longest stream this program packs (87 characters and 6 end codes),
    // in whole groups of eight.
    static constexpr size_t kMostCodes = 96;
    // Room for a field's fixed-length copy to run on past the last code.
    uint8_t codes_[kMostCodes + 16];
    size_t ends_[6];
};

// The text stream of one contact at `p` by StreamReader, noting the texts
// longer than their fields. Out of line: such texts are rare, and the common
// path carries nothing of it.
[[gnu::noinline, gnu::cold]] bool UnpackNoting(std::span<const uint8_t> data, const uint8_t* p, int32_t& position,
                                               ContactRecord& c, LongContactTexts& longer) {
    StreamReader stream(p, data.data() + data.size());
    std::array<std::u16string, 6> whole;
    if (!(stream.Text(c.Name, &whole[0]) && stream.Text(c.City, &whole[1]) && stream.Text(c.Call_Sign, &whole[2]) &&
          stream.Text(c.State, &whole[3]) && stream.Text(c.Country, &whole[4]) && stream.Text(c.Remarks, &whole[5])))
        return false;
    for (size_t k = 0; k < whole.size(); ++k)
        if (!whole[k].empty()) NoteLonger(longer, k, std::move(whole[k]), kTextRooms[k]);
    // A last byte only partly used belongs to this contact.
    position = static_cast<int32_t>(stream.End() - data.data());
    return true;
}

}  // namespace

bool UnpackContact(std::span<const uint8_t> data, int32_t& position, ContactRecord& c, LongContactTexts* longer) {
    if (position < 0 || data.size() < static_cast<size_t>(position) + kPackedContactHead) return false;
    const uint8_t* p = data.data() + position;
    c.Radio_ID = p[2] * 65536 + p[1] * 256 + p[0];
    c.ID = (p[5] & 15) * 65536 + p[4] * 256 + p[3];
    c.Call_Type = static_cast<int16_t>((p[5] >> 4) & 3);
    c.Ring_Flag = static_cast<int16_t>(p[5] >> 6);
    c.Valid = 1;
    c.Friend = 0;
    if constexpr (std::endian::native == std::endian::little) {
        GroupReader groups;
        const uint8_t* after = nullptr;
        if (groups.Read(p + kPackedContactHead, data.data() + data.size(), c, after)) {
            // A text longer than its field is rare: the stream is read again
            // by the way that notes it.
            if (longer && groups.AnyLonger()) [[unlikely]]
                return UnpackNoting(data, p + kPackedContactHead, position, c, *longer);
            position = static_cast<int32_t>(after - data.data());
            return true;
        }
    }
    if (longer) return UnpackNoting(data, p + kPackedContactHead, position, c, *longer);
    StreamReader stream(p + kPackedContactHead, data.data() + data.size());
    if (!(stream.Text(c.Name, nullptr) && stream.Text(c.City, nullptr) && stream.Text(c.Call_Sign, nullptr) &&
          stream.Text(c.State, nullptr) && stream.Text(c.Country, nullptr) && stream.Text(c.Remarks, nullptr)))
        return false;
    // A last byte only partly used belongs to this contact.
    position = static_cast<int32_t>(stream.End() - data.data());
    return true;
}

ContactPackResult CompressContacts() { return CompressList(SavedData().Contacts); }
ContactPackResult CompressRxContacts() { return CompressList(SavedData().DigitalContactList); }
ContactPackResult CompressContactList(std::span<const ContactRecord> list) { return CompressList(list); }

bool ReadContactRecords(int32_t count, const std::function<void()>& stepItem) {
    return ReadRecords(SavedData().Contacts, count, stepItem, {});
}
bool ReadRxContactRecords(int32_t count, const std::function<void()>& stepItem) {
    return ReadRecords(SavedData().DigitalContactList, count, stepItem, {});
}
bool ReadContactRecordsInto(std::span<ContactRecord> list, int32_t count, const std::function<void()>& stepItem,
                            const std::function<void(size_t, const LongContactTexts&)>& onLonger) {
    return ReadRecords(list, count, stepItem, onLonger);
}

}  // namespace vq
