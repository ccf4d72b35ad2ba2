// The 250 automatic repeater offsets in the image: counts of 10 Hz, four
// bytes little-endian each.
#include <string>

#include "radioimage/image_converter.h"

namespace vq {
namespace {

constexpr uint32_t kOffsets = 0x24C2000;
constexpr uint32_t kOffsetBytes = 4;
// What a read keeps, in 10 Hz units: 0.001 to 260 MHz.
constexpr uint32_t kLowestKept = 100;
constexpr uint32_t kHighestKept = 26000000;

}  // namespace

bool SetCommDataByAutoRepFreqs(ImageJob& job) {
    bool packed = true;
    for (uint32_t i = 0; i < kAutoRepeaterOffsetCount; ++i) {
        const double offset = job.doc.AutoRepeaterOffsets[i].Offset_Fre;
        if (StoreTenHzCount(job.image, kOffsets + kOffsetBytes * i, offset)) continue;
        job.refusals.Name("Repeater offset " + std::to_string(i + 1) + ": Offset_Fre " + RefusedNumber(offset));
        packed = false;
    }
    return MarkWritten(KindAutoRepeaterOffsets, kOffsets, kOffsetBytes * kAutoRepeaterOffsetCount) && packed;
}

bool GetAutoRepFreqsFromCommData(ImageJob& job) {
    for (uint32_t i = 0; i < kAutoRepeaterOffsetCount; ++i) {
        const uint32_t n = ReadLe32(job.image, kOffsets + kOffsetBytes * i) & 0x7FFFFFFFu;
        job.doc.AutoRepeaterOffsets[i].Offset_Fre = n >= kLowestKept && n <= kHighestKept ? n / 100000.0 : 0.0;
    }
    return true;
}

}  // namespace vq
