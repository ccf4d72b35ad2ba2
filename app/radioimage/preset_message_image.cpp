// Preset messages in the image: a chain of used slots (a first-entry byte and,
// in each used slot's index entry, the next slot), a use byte per slot and
// 201-byte texts, eight to a 0x40000-byte bank.
#include <array>
#include <string>

#include "datamodel/conversions.h"
#include "radioimage/image_converter.h"
#include "radioimage/text_rooms.h"

namespace vq {
namespace {

constexpr uint32_t kIndex = 0x1640000;
constexpr uint32_t kIndexEntrySize = 16;
constexpr uint32_t kUseBytes = 0x1640800;
constexpr uint32_t kUseBytesMarked = 128;
constexpr uint32_t kFirstEntry = 0x1640880;
constexpr int kTextWidth = kPresetTextRoom;
constexpr uint32_t kTextBytes = kTextWidth + 1;
constexpr uint8_t kUsed = 0x00;
constexpr uint8_t kFree = 0xFF;
constexpr uint8_t kNoSlot = 0xFF;

constexpr uint32_t IndexAddress(uint32_t slot) { return kIndex + kIndexEntrySize * slot; }
constexpr uint32_t TextAddress(uint32_t slot) { return 0x2140000 + (slot / 8) * 0x40000 + (slot % 8) * 256; }

// The lowest slot above `slot` (-1: from the start) whose message is used.
uint8_t NextUsedPresetMessage(const Codeplug& doc, int32_t slot) {
    for (int32_t s = slot + 1; s < kMessageCount; ++s)
        if (IsUsed(doc.PresetMessages[s].Valid)) return static_cast<uint8_t>(s);
    return kNoSlot;
}

// A slot as the radio holds it, before the chain puts it in place.
struct StagedMessage {
    bool used = false;
    uint8_t next = kNoSlot;
    uint8_t own = 0;
    int16_t sendType = 0;
    int32_t number = 0;
    std::string text;
};
using Staging = std::array<StagedMessage, kMessageCount>;

// One step of the chain walk: copies the staged message of `slot` into
// `entry`, then moves both on. False when the walk ends (a slot beyond the
// list or a free one; or, after the copy, a next slot beyond the list).
bool CopyStagedPresetMessage(Codeplug& doc, const Staging& staged, int32_t& entry, int32_t& slot) {
    if (slot < 0 || slot >= kMessageCount || !staged[slot].used) return false;
    const StagedMessage& s = staged[slot];
    MessageRecord& m = doc.PresetMessages[entry];
    m.Valid = 1;
    m.Send_Type = s.sendType;
    m.Number = s.number;
    m.Text.Set(s.text);
    // The radio's slot, so that references into the radio's list (one-touch
    // keys) can be turned into entries of the packed list.
    m.Text_Slot = static_cast<int16_t>(slot);
    ++entry;
    slot = s.next;
    return slot < kMessageCount;
}

}  // namespace

bool SetCommDataByPreSMS(ImageJob& job) {
    bool packed = true;
    job.image[kFirstEntry] = NextUsedPresetMessage(job.doc, -1);
    for (uint32_t b = 0; b < kMessageCount; ++b) {
        const MessageRecord& m = job.doc.PresetMessages[b];
        if (!IsUsed(m.Valid)) {
            job.image[kUseBytes + b] = kFree;
            continue;
        }
        job.image[kUseBytes + b] = kUsed;
        const uint32_t a = IndexAddress(b);
        const std::string where = "Preset message " + std::to_string(b + 1) + ": ";
        if (m.Send_Type < 0 || m.Send_Type > 255) {
            job.refusals.Name(where + "Send_Type " + std::to_string(m.Send_Type));
            packed = false;
            continue;
        }
        for (uint32_t i = 0; i < kIndexEntrySize; ++i) job.image[a + i] = 0x00;
        job.image[a + 2] = NextUsedPresetMessage(job.doc, static_cast<int32_t>(b));
        job.image[a + 3] = static_cast<uint8_t>(b);
        job.image[a + 7] = static_cast<uint8_t>(m.Send_Type);
        if (!StoreBcd(job.image, a + 12, m.Number, 4)) {
            job.refusals.Name(where + "Number " + std::to_string(m.Number));
            packed = false;
            continue;
        }
        const uint32_t t = TextAddress(b);
        WriteImageTextPadded(job.image, t, m.Text.Str(), kTextWidth);
        job.image[t + kTextWidth] = 0x00;
        if (!MarkWritten(KindPresetMessages, a, kIndexEntrySize) || !MarkWritten(KindPresetMessages, t, kTextBytes))
            return false;
    }
    return MarkWritten(KindPresetMessages, kUseBytes, kUseBytesMarked) &&
           MarkWritten(KindPresetMessages, kFirstEntry, 1) && packed;
}

bool GetPreSMSFromCommData(ImageJob& job) {
    Staging staged{};
    for (uint32_t i = 0; i < kMessageCount; ++i) {
        StagedMessage& s = staged[i];
        s.used = job.image[kUseBytes + i] == kUsed;
        if (!s.used) continue;
        const uint32_t a = IndexAddress(i);
        s.next = job.image[a + 2];
        s.own = job.image[a + 3];
        s.sendType = job.image[a + 7];
        int64_t number = 0;
        if (!ReadBcd(job.image, a + 12, 4, number)) {
            job.failure =
                std::to_string(i) + "---\r\n" + HexAddress(a) + "\r\n" + HexDump(job.image, a, kIndexEntrySize);
            return false;
        }
        s.number = static_cast<int32_t>(number);
        s.text = ReadImageTextField(job.image, TextAddress(s.own), kTextWidth);
    }
    for (MessageRecord& m : job.doc.PresetMessages) m.Valid = 0;
    int32_t entry = 0;
    int32_t slot = job.image[kFirstEntry];
    for (int step = 0; step < kMessageCount; ++step)
        if (!CopyStagedPresetMessage(job.doc, staged, entry, slot)) break;
    return true;
}

}  // namespace vq
