/*
 * Builds the outgoing frames as byte vectors and checks and takes apart what the radio answers.
 * Block frames share one layout in both directions: the kind at byte 0, the address at 1 to 4, the
 * length at 5, data at 6 to 21, the checksum at 22 and the end byte at 23. The predicates only
 * judge a reply; StoreBlock copies its data into an image without judging it. For the identity,
 * ParseIdentity fills a RadioIdentity, which CheckRadioIdentity then compares with what this
 * program supports.
 */
#include "radiolink/radio_frames.h"

#include <array>

#include "datamodel/band.h"
#include "datamodel/document_state.h"
#include "datamodel/lang_text.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "radiolink/link_state.h"
#include "radiolink/memory_image.h"

namespace vq {
namespace {

Bytes Text(std::string_view s) { return Bytes(s.begin(), s.end()); }

void PutAddress(Bytes& frame, uint32_t address) {
    frame.push_back(static_cast<uint8_t>(address >> 24));
    frame.push_back(static_cast<uint8_t>(address >> 16));
    frame.push_back(static_cast<uint8_t>(address >> 8));
    frame.push_back(static_cast<uint8_t>(address));
}

// One byte as one character of the system code page.
std::string ByteChar(uint8_t b) { return DecodeBytes(std::string(1, static_cast<char>(b)), SystemCodePage()); }

}  // namespace

Bytes ConnectFrame() { return Text("PROGRAM"); }
Bytes IdentifyRequest() { return {kIdentifyByte}; }
Bytes EndFrame() { return Text("END"); }

Bytes ReadRequest(uint32_t address) {
    // The braces make a vector of one byte; parentheses would make 82 zero bytes.
    Bytes f{kReadRequestByte};
    PutAddress(f, address);
    f.push_back(kBlockLength);
    return f;
}

Bytes BlockFrame(uint32_t address, std::span<const uint8_t> data16) {
    Bytes f{kBlockFrameByte};
    f.reserve(kWriteFrameLength);
    PutAddress(f, address);
    f.push_back(kBlockLength);
    // Data shorter than 16 bytes is filled up with 0xFF, and bytes past the sixteenth are ignored.
    for (size_t i = 0; i < kBlockLength; ++i) f.push_back(i < data16.size() ? data16[i] : 0xFF);
    // The kind byte is left out of the sum. For address 0x02FA0020 and sixteen zero bytes it is
    // 0x02 + 0xFA + 0x20 + 0x10 = 0x12C, so 0x2C is sent.
    f.push_back(SumBytes(f, 1, 21));
    f.push_back(kAckByte);
    return f;
}

Bytes WriteFrame(uint32_t address, const MemoryImage& image) {
    std::array<uint8_t, kBlockLength> data{};
    image.Load(address, data);
    return BlockFrame(address, data);
}

uint8_t SumBytes(std::span<const uint8_t> bytes, size_t first, size_t last) {
    // For 24 bytes the default last index is 21. The loop also stops at the end of the bytes, so a
    // range beyond them sums what is there.
    if (last == 0) last = bytes.size() >= 3 ? bytes.size() - 3 : 0;
    unsigned sum = 0;
    for (size_t i = first; i <= last && i < bytes.size(); ++i) sum += bytes[i];
    return static_cast<uint8_t>(sum);
}

bool VerifyChecksum(std::span<const uint8_t> bytes, size_t first, size_t last, size_t checksumIndex) {
    if (bytes.size() < 2) return false;
    // Index 0 stands for the default here too, so a checksum at byte 0 cannot be asked for.
    if (checksumIndex == 0) checksumIndex = bytes.size() - 2;
    return checksumIndex < bytes.size() && SumBytes(bytes, first, last) == bytes[checksumIndex];
}

bool IsConnectReply(std::span<const uint8_t> r) {
    return r.size() == kConnectReplyLength && r[0] == 'F' && r[1] == 'Q' && r[2] == kAckByte;
}

bool IsAck(std::span<const uint8_t> r) { return r.size() == kAckLength && r[0] == kAckByte; }

uint32_t FrameAddress(std::span<const uint8_t> f) {
    if (f.size() < 5) return 0;
    return uint32_t(f[1]) << 24 | uint32_t(f[2]) << 16 | uint32_t(f[3]) << 8 | uint32_t(f[4]);
}

// The address is widened to the cursor's signed 64 bits, so a negative cursor matches no reply.
bool IsReadReply(std::span<const uint8_t> r, int64_t cursor) {
    return r.size() == kReadReplyLength && r[0] == kBlockFrameByte && int64_t(FrameAddress(r)) == cursor &&
           r[5] == kBlockLength && VerifyChecksum(r, 1, 21, 22) && r[23] == kAckByte;
}

void StoreBlock(std::span<const uint8_t> r, MemoryImage& image) {
    if (r.size() < 6) return;
    uint32_t address = FrameAddress(r);
    // The length byte is not relied on alone: the count is also held to the bytes that follow the
    // six-byte head.
    size_t count = std::min<size_t>(r[5], r.size() - 6);
    // This test must precede the subtraction below, which would otherwise wrap. A 16-byte block at
    // 0x7FFFFF8 keeps its first 8 bytes.
    if (address >= kImageSize) return;
    count = std::min<size_t>(count, kImageSize - address);
    image.Store(address, r.subspan(6, count));
}

bool ParseIdentity(std::span<const uint8_t> r, RadioIdentity& out) {
    // A refused reply leaves `out` and the band globals untouched.
    if (r.size() != kIdentityReplyLength || r[0] != kIdentityByte || r[15] != kAckByte) return false;
    out.model.clear();
    // The model ends at the first 0x00 or 0xFF, while the version below skips such bytes and goes
    // on: 'V', '1', 0x00, '0' gives "V10".
    for (size_t i = 1; i <= 7 && r[i] != 0x00 && r[i] != 0xFF; ++i) out.model += ByteChar(r[i]);
    out.bandCode = r[8];
    out.version.clear();
    for (size_t i = 9; i <= 12; ++i)
        if (r[i] != 0x00 && r[i] != 0xFF) out.version += ByteChar(r[i]);
    // The band is published here, before the radio is judged, so it is also set for a radio that
    // CheckRadioIdentity then refuses.
    RadioBandCode = out.bandCode;
    RadioBandText = GetBandRangeText(out.bandCode);
    return true;
}

bool CheckRadioIdentity(const RadioIdentity& id) {
    bool good = true;
    // A wrong model hides a wrong version, but the band is tested separately, so a write can show
    // two messages for one radio.
    if (id.model != kProductName) {
        MsgBox(GetLangText(99107));
        good = false;
    } else if (id.version != kDataVersion) {
        MsgBox(GetLangText(99110));
        good = false;
    }
    if (SessionKind == SessionWriteRadio && id.bandCode != BandVariant) {
        MsgBox(GetLangText(99111));
        good = false;
    }
    if (good) {
        ProductName = id.model;
        VersionText = id.version;
    }
    return good;
}

}  // namespace vq
