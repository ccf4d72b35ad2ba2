// The byte image of the radio's whole memory: 128 MB, indexed by radio
// address. Converters pack the document into it before a write and unpack it
// after a read; the link moves it in 16-byte blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "radiolink/memory_image.h"
#include "radiolink/radio_frames.h"

namespace vq {

inline constexpr uint32_t kImageBlockSize = 16;
inline constexpr uint32_t kImageBlockCount = kImageSize / kImageBlockSize;

// Nearly all of the image is untouched space, so it lives in pages the system
// hands out zeroed on first use: a fresh image costs no memory until it is
// written, and clearing zeroes only the pages that hold data.
class CommImage : public MemoryImage {
public:
    CommImage();
    ~CommImage() override;
    CommImage(const CommImage&) = delete;
    CommImage& operator=(const CommImage&) = delete;

    uint8_t* data() { return bytes_; }
    const uint8_t* data() const { return bytes_; }
    static constexpr size_t size() { return kImageSize; }
    std::span<uint8_t> Bytes() { return {bytes_, kImageSize}; }
    std::span<const uint8_t> Bytes() const { return {bytes_, kImageSize}; }
    uint8_t& operator[](uint32_t address) { return bytes_[address]; }
    uint8_t operator[](uint32_t address) const { return bytes_[address]; }

    // Every byte becomes 0x00.
    void Clear();
    // The same, every page given back to the system: the image holds no
    // memory again until it is written.
    void Release();

    // The link's blocks land here and come from here; bytes beyond the image
    // are dropped (stored) or read as 0x00 (loaded).
    void Store(uint32_t address, std::span<const uint8_t> bytes) override;
    void Load(uint32_t address, std::span<uint8_t> out) const override;

private:
    uint8_t* bytes_;
};

// The image of the run.
CommImage& CommData();

// Test seam: clearing without the process's page map, as on a system that
// does not offer it (the pages are then given back to the system).
void SetImagePageMapOffForTest(bool off);

// Clears CommData; in the factory production window (AutoTestMode) the
// production file's block map too.
void ClearImage();

}  // namespace vq
