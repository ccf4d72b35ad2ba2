// Scan lists in the image: 132-byte records, 16 to a 0x40000-byte bank, and a
// use bitmap.
#include "datamodel/conversions.h"
#include "lists/default_names.h"
#include "radioimage/image_converter.h"
#include "radioimage/member_words.h"
#include "radioimage/read_texts.h"
#include "radioimage/text_rooms.h"

namespace vq {
namespace {

constexpr uint32_t kScanBitmap = 0x24C1340;
constexpr uint32_t kScanRecordSize = 132;
constexpr uint32_t kBitmapBytes = 32;
// Member words take the rest of the record: 132 - 32 leaves 100 bytes, room for 50 words of 16
// bits.
constexpr uint32_t kMembersOffset = 32;
constexpr uint16_t kNoPriority = 0xFFFF;
// The highest priority word that names a channel: 4000, channel position 3999.
constexpr uint16_t kLastPriorityWord = kMemoryChannelCount;

// Records start 512 bytes apart although each takes 132, and after 16 of them the next bank
// begins: i = 17 gives 0x1080000 + 0x40000 + 512 = 0x10C0200.
constexpr uint32_t ScanListAddress(uint32_t i) { return 0x1080000 + (i / 16) * 0x40000 + (i % 16) * 512; }

// Byte fields of the record.
struct ScanByte {
    uint8_t offset;
    uint8_t ScanListRecord::*field;
};
constexpr ScanByte kScanBytes[] = {
    {0, &ScanListRecord::Scan_Mode},   {1, &ScanListRecord::Priority_Mode}, {6, &ScanListRecord::Back_Scan_A},
    {8, &ScanListRecord::Back_Scan_B}, {10, &ScanListRecord::RX_Resume},    {12, &ScanListRecord::TX_Resume},
    {14, &ScanListRecord::Return_CH},
};

// Priority 0 is none, 1 the selected channel, n the channel at n - 2.
uint16_t PriorityWord(int16_t priority) { return priority > 0 ? static_cast<uint16_t>(priority - 1) : kNoPriority; }
// Undoes PriorityWord: priority 5 goes out as word 4 and comes back as 5, while 0xFFFF, like every
// word above 4000, comes back as 0.
int16_t PriorityFromWord(uint16_t w) { return w <= kLastPriorityWord ? static_cast<int16_t>(w + 1) : 0; }

}  // namespace

// A list not in use has its record neither filled nor marked. A record that cannot be marked ends
// the packing at once, before the bitmap is marked.
bool SetCommDataByScan(ImageJob& job) {
    for (uint32_t i = 0; i < kScanListCount; ++i) {
        const ScanListRecord& s = job.doc.ScanLists[i];
        OrUseBit(job.image, kScanBitmap, i, IsUsed(s.Valid));
        if (!IsUsed(s.Valid)) continue;
        const uint32_t a = ScanListAddress(i);
        for (const ScanByte& b : kScanBytes) job.image[a + b.offset] = s.*b.field;
        StoreLe16(job.image, a + 2, PriorityWord(s.Priority_CH1));
        StoreLe16(job.image, a + 4, PriorityWord(s.Priority_CH2));
        WriteImageTextPadded(job.image, a + 15, s.Name.Str(), kScanListNameRoom);
        // The name has bytes 15 to 30, so this zero closes it at 31; the read takes 17 bytes from
        // 15 to cover both.
        job.image[a + 31] = 0x00;
        StoreMemberWords(job.image, a + kMembersOffset, s.Member_Count, s.Members, kScanMemberCount, kScanMemberCount,
                         [](uint16_t, int16_t) {});
        if (!MarkWritten(KindScanLists, a, kScanRecordSize)) return false;
    }
    return MarkWritten(KindScanLists, kScanBitmap, kBitmapBytes);
}

bool GetScanFromCommData(ImageJob& job) {
    for (uint32_t i = 0; i < kScanListCount; ++i) {
        ScanListRecord& s = job.doc.ScanLists[i];
        s.Valid = UseBit(job.image, kScanBitmap, i);
        // A list not in use keeps whatever its other fields held before the read.
        if (s.Valid == 0) continue;
        const uint32_t a = ScanListAddress(i);
        for (const ScanByte& b : kScanBytes) s.*b.field = job.image[a + b.offset];
        s.Priority_CH1 = PriorityFromWord(ReadLe16(job.image, a + 2));
        s.Priority_CH2 = PriorityFromWord(ReadLe16(job.image, a + 4));
        const std::string name = ReadImageTextField(job.image, a + 15, 17);
        // The members are read before the name is stored, because their count decides whether a
        // cut name is reported.
        ReadMemberWords(job.image, a + kMembersOffset, s.Member_Count, s.Members, kScanMemberCount);
        // Only a list that stays in use has its cut name named.
        if (s.Member_Count == 0)
            s.Name.Set(name);
        else
            KeepReadText(job, s.Name, name, TextPlace{"Scan list", static_cast<int>(i + 1), "Name"});
        if (s.Name.Trimmed().empty()) s.Name.Set(MakeNewScanListName(static_cast<int32_t>(i), job.doc));
        // A list whose use bit is set but which has no members ends up unused, though its fields
        // stay filled in.
        if (s.Member_Count == 0) s.Valid = 0;
    }
    return true;
}

}  // namespace vq
