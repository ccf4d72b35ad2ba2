// Broadcast FM channels in the image: 100 channels and the FM VFO as 6 decimal
// digits in 10 kHz units, with a use bitmap and a scan bitmap.
#include <string>

#include "datamodel/conversions.h"
#include "radioimage/image_converter.h"

namespace vq {
namespace {

constexpr uint32_t kFrequencies = 0x2480000;
constexpr uint32_t kVfoFrequency = 0x2480200;
constexpr uint32_t kUseBitmap = 0x2480210;
constexpr uint32_t kScanBitmap = 0x2480220;
constexpr uint32_t kBitmapMarked = 16;
constexpr uint32_t kEntryBytes = 4;
constexpr uint32_t kFrequencyBytes = 3;
// The VFO is the last entry of FmChannels, so loops that stop below kVfo visit just the numbered
// channels, which are the ones with bitmap bits.
constexpr int kVfo = kFmChannelCount - 1;

// Entry 2 lies at 0x2480000 + 4 * 2 = 0x2480008; the VFO has an address of its own, away from the
// row of channels.
constexpr uint32_t FrequencyAddress(int i) { return i == kVfo ? kVfoFrequency : kFrequencies + kEntryBytes * i; }

}  // namespace

bool SetCommDataByFM(ImageJob& job) {
    for (int i = 0; i < kVfo; ++i) {
        const FmChannel& f = job.doc.FmChannels[i];
        OrUseBit(job.image, kUseBitmap, i, IsUsed(f.Valid));
        if (IsUsed(f.Valid)) OrUseBit(job.image, kScanBitmap, i, f.Scan > 0);
    }
    // A refused frequency is remembered here instead of ending the loop, so that one message can
    // name every entry that does not fit.
    bool packed = true;
    for (int i = 0; i < kFmChannelCount; ++i) {
        const FmChannel& f = job.doc.FmChannels[i];
        if (!IsUsed(f.Valid)) continue;
        const uint32_t a = FrequencyAddress(i);
        if (!StoreDigitPairs(job.image, a, FreqToDigits6(f.Fre), kFrequencyBytes)) {
            job.refusals.Name((i == kVfo ? std::string("FM VFO") : "FM channel " + std::to_string(i + 1)) + ": Fre " +
                              RefusedNumber(f.Fre));
            packed = false;
            continue;
        }
        if (!MarkWritten(KindFm, a, kEntryBytes)) return false;
    }
    return MarkWritten(KindFm, kUseBitmap, kBitmapMarked) && MarkWritten(KindFm, kScanBitmap, kBitmapMarked) && packed;
}

// Rebuilds each entry from the bitmaps and its digits. The VFO has no bitmap bit, so it counts as
// used until its digits prove unreadable.
bool GetFMFromCommData(ImageJob& job) {
    for (int i = 0; i < kFmChannelCount; ++i) {
        FmChannel& f = job.doc.FmChannels[i];
        if (i == kVfo) {
            f.Valid = 1;
            f.Scan = 0;
        } else {
            f.Valid = UseBit(job.image, kUseBitmap, i);
            if (f.Valid == 1) f.Scan = UseBit(job.image, kScanBitmap, i);
        }
        if (f.Valid == 0) continue;
        int64_t tenKhz = 0;
        // Three bytes hold six digits: 008750 reads as 8750 and becomes 87.5. Digits that cannot
        // be read free the entry, yet the unpacker still succeeds.
        if (ReadBcd(job.image, FrequencyAddress(i), kFrequencyBytes, tenKhz))
            f.Fre = static_cast<double>(tenKhz) / 100.0;
        else
            f.Valid = 0;
    }
    return true;
}

}  // namespace vq
