// The 32 encryption codes in the image: the normal keys two bytes each, and
// the enhanced keys in bytes 16 and 17 of 40-byte entries, high byte first.
#include <string>
#include <tuple>

#include "radioimage/image_converter.h"

namespace vq {
namespace {

constexpr uint32_t kNormalKeys = 0x24C1700;
constexpr uint32_t kNormalKeyBytes = 2 * kEncryptionCodeCount;
constexpr uint32_t kEnhancedEntries = 0x24C1800;
constexpr uint32_t kEnhancedEntrySize = 40;
constexpr uint32_t kEnhancedKeyOffset = 16;

// Both keys travel the same way: the key's own number, high byte then low
// byte (the high byte masked to 8 bits). A negative key cannot be sent.
bool StoreKey(ImageBytes image, uint32_t address, int32_t key) {
    if (key < 0) return false;
    image[address] = static_cast<uint8_t>((key / 256) & 0xFF);
    image[address + 1] = static_cast<uint8_t>(key % 256);
    return true;
}
int32_t ReadKey(ConstImageBytes image, uint32_t address) { return image[address] * 256 + image[address + 1]; }

constexpr uint32_t EnhancedKeyAddress(uint32_t i) {
    return kEnhancedEntries + kEnhancedEntrySize * i + kEnhancedKeyOffset;
}

}  // namespace

bool SetCommDataByEMG_Code(ImageJob& job) {
    bool packed = true;
    for (uint32_t i = 0; i < kEncryptionCodeCount; ++i) {
        const EncryptionCode& e = job.doc.EncryptionCodes[i];
        for (auto [key, address, name] : {std::tuple{e.Key, kNormalKeys + 2 * i, "Key"},
                                          std::tuple{e.Enhanced_Key, EnhancedKeyAddress(i), "Enhanced_Key"}})
            if (!StoreKey(job.image, address, key)) {
                job.refusals.Name("Encryption code " + std::to_string(i + 1) + ": " + name + " " + std::to_string(key));
                packed = false;
            }
    }
    return MarkWritten(KindEncryptionCodes, kNormalKeys, kNormalKeyBytes) &&
           MarkWritten(KindEncryptionCodes, kEnhancedEntries, kEnhancedEntrySize * kEncryptionCodeCount) && packed;
}

bool GetEMG_CodeFromCommData(ImageJob& job) {
    for (uint32_t i = 0; i < kEncryptionCodeCount; ++i) {
        EncryptionCode& e = job.doc.EncryptionCodes[i];
        e.Key = ReadKey(job.image, kNormalKeys + 2 * i);
        e.Enhanced_Key = ReadKey(job.image, EnhancedKeyAddress(i));
    }
    return true;
}

}  // namespace vq
