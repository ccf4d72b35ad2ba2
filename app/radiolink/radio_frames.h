// The frames of the radio's programming protocol and the checks of its
// replies. Strictly request and reply: every frame has a fixed reply length
// and the link reads exactly that many bytes. Numbers are big-endian.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vq {

class MemoryImage;

using Bytes = std::vector<uint8_t>;

inline constexpr uint8_t kAckByte = 0x06;
inline constexpr uint8_t kIdentifyByte = 0x02;
inline constexpr uint8_t kReadRequestByte = 0x52;  // 'R'
inline constexpr uint8_t kBlockFrameByte = 0x57;   // 'W'
inline constexpr uint8_t kIdentityByte = 0x49;     // 'I'
inline constexpr uint8_t kBlockLength = 0x10;
inline constexpr uint32_t kImageSize = 0x8000000;  // addresses 0 to 0x7FFFFFF
// The radio's password block, read in every head pass.
inline constexpr uint32_t kPasswordBlock = 0x02FA0020;

inline constexpr size_t kConnectReplyLength = 3;
inline constexpr size_t kIdentityReplyLength = 16;
inline constexpr size_t kReadReplyLength = 24;
inline constexpr size_t kAckLength = 1;
inline constexpr size_t kWriteFrameLength = 24;

Bytes ConnectFrame();     // "PROGRAM"
Bytes IdentifyRequest();  // 0x02
Bytes EndFrame();         // "END"
// 'R', the address, 0x10.
Bytes ReadRequest(uint32_t address);
// 'W', the address, 0x10, the image's 16 bytes there, the checksum, 0x06.
Bytes WriteFrame(uint32_t address, const MemoryImage& image);
// The same layout from 16 given bytes (the radio's read reply).
Bytes BlockFrame(uint32_t address, std::span<const uint8_t> data16);

// Low 8 bits of the sum of bytes first..last. A last index of 0 means the
// byte before the last two (so a 24-byte frame sums bytes 1 to 21).
uint8_t SumBytes(std::span<const uint8_t> bytes, size_t first, size_t last = 0);
// SumBytes of first..last against the byte at `checksumIndex` (0: the byte
// before the last).
bool VerifyChecksum(std::span<const uint8_t> bytes, size_t first, size_t last = 0, size_t checksumIndex = 0);

// "FQ" 0x06 and nothing else.
bool IsConnectReply(std::span<const uint8_t> reply);
// Exactly one byte, 0x06.
bool IsAck(std::span<const uint8_t> reply);
// The read reply of the block at `cursor`: 24 bytes, 'W', that address,
// 0x10, a right checksum, 0x06.
bool IsReadReply(std::span<const uint8_t> reply, int64_t cursor);
// Copies a read reply's data bytes into the image at its address; bytes
// beyond the image are dropped.
void StoreBlock(std::span<const uint8_t> reply, MemoryImage& image);

// What an identity reply says.
struct RadioIdentity {
    std::string model;     // bytes 1-7, up to the first 0x00 or 0xFF
    int16_t bandCode = 0;  // byte 8
    std::string version;   // bytes 9-12, 0x00 and 0xFF skipped
};
// Recognises an identity reply: 16 bytes, 'I' first, 0x06 last.
bool ParseIdentity(std::span<const uint8_t> reply, RadioIdentity& out);
// Judges the radio: model "VQ-RK8" (else 99107), version "V100" (else 99110),
// and on a write (SessionKind 2) the document's BandVariant (else 99111),
// showing each refusal. A good radio's model and version become ProductName
// and VersionText; a refused one leaves the document's as they are.
bool CheckRadioIdentity(const RadioIdentity& identity);

// Big-endian block address of a block frame (bytes 1-4).
uint32_t FrameAddress(std::span<const uint8_t> frame);

}  // namespace vq
