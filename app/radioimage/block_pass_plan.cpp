/*
 * Decides which 16-byte blocks of the radio's memory image move in each pass of a transfer and
 * hands out their addresses in ascending order. StartPlan clears BlockPass and marks the head
 * pass; NextPass then steps down to the index and record passes. On a read, later marks depend on
 * bytes that earlier passes brought into CommData, so the passes can't be reordered. NextBlock
 * searches BlockPass for the number of the current pass, and the BlockPassPlan methods add the
 * shared TransferTargets, the cursor and the progress reports.
 */
#include "radioimage/block_pass_plan.h"

#include <algorithm>
#include <cstring>

#include "radioimage/contact_image.h"
#include "radiolink/link_state.h"

namespace vq {
namespace {

// Banks of the memory map: channels, scan lists, preset texts and contacts.
constexpr uint32_t kBankSize = kContactBankSize;
// One bit for each of 10000 contacts: 10000 / 8 = 1250.
constexpr uint32_t kContactBitmapBytes = 1250;
constexpr uint32_t kEmbeddedInfo = 0x2FA0000;
constexpr uint32_t kEmbeddedInfoBytes = 0x100;

ConstImageBytes Image() { return CommData().Bytes(); }

bool BitSet(uint32_t base, uint32_t n) { return UseBit(Image(), base, n) != 0; }

// Areas whose contents say which records are in use, read before them.
struct Area {
    uint32_t address;
    uint32_t length;
};
// Covers the bitmap of every row in kBitmapRecords. A new row there needs its bitmap here too, or
// the record pass would choose records from bytes that the read had not fetched.
constexpr Area kIndexAreas[] = {
    {0xFC0800, 64},    {0xFC0840, 64},   {0x2900000, 128},  {0x2900100, 128}, {0x1640000, 1600}, {0x1640800, 100},
    {0x1640880, 1},    {0x2480200, 4},   {0x2480210, 16},   {0x2480220, 16},  {0x24C0C80, 16},   {0x24C0D00, 512},
    {0x24C1000, 128},  {0x24C1080, 16},  {0x24C1090, 64},   {0x24C1280, 16},  {0x24C1290, 16},   {0x24C2600, 16},
    {0x24C1300, 32},   {0x24C1320, 32},  {0x24C1340, 32},   {0x24C1400, 32},  {0x24C1440, 48},   {0x24C1700, 64},
    {0x24C1800, 1280}, {0x24C1500, 512}, {0x24C2000, 1000}, {0x2500000, 224}, {0x2500600, 48},   {0x2501100, 48},
    {0x2501000, 64},   {0x2501080, 64},  {0x1042000, 32},   {0x2500100, 512}, {0x2500300, 512},  {0x2500500, 256},
    {0x25C0000, 2144}, {0x25C0B00, 4},   {0x25C0B10, 32},
};

// Records found through a use bitmap (a set bit marks a record in use).
struct BitmapRecords {
    uint32_t bitmap;
    uint32_t count;
    // Gives the image address of record n. Banked rows split n: with 128 records of 64 bytes to a
    // bank, record 130 lies at 0x800000 + kBankSize + 2 * 64.
    uint32_t (*address)(uint32_t n);
    uint32_t length;
};
template <uint32_t Base, uint32_t Stride>
uint32_t Linear(uint32_t n) {
    return Base + Stride * n;
}
// In the read order; zones have a second area, their names.
constexpr BitmapRecords kBitmapRecords[] = {
    {0x2480210, 100, Linear<0x2480000, 4>, 4},
    {0x24C0C80, 100, Linear<0x24C0000, 32>, 32},
    {0x24C1280, 24, Linear<0x24C1100, 16>, 16},
    {0x24C2600, 16, Linear<0x24C2400, 32>, 32},
    {0x24C1300, 250, Linear<0x1000000, 512>, 512},
    {0x24C1300, 250, Linear<0x2540000, 32>, 32},
    {0x24C1320, 250, Linear<0x2580000, 32>, 32},
    {0x24C1340, 250, [](uint32_t d) { return 0x1080000 + (d / 16) * kBankSize + (d % 16) * 512; }, 132},
    {0x24C1500, 4000, [](uint32_t d) { return 0x800000 + (d / 128) * kBankSize + (d % 128) * 64; }, 64},
    {0x25C0B10, 250, Linear<0x2980000, 512>, 273},
    {0x1042000, 250, Linear<0x1040000, 32>, 32},
};

void MarkDigitalContactList() {
    uint32_t end = ReadLe32(Image(), kDigitalHead + 4);
    if (end >= 0x80000000u) end = 0;
    for (uint64_t b = kDigitalStream; b <= end && b < kImageSize; b += kBankSize) {
        // The end address is inclusive, hence the + 1 for the last bank; the banks before it are
        // marked for their used part only.
        const uint64_t length = b + kContactBankUsed >= end ? end - b + 1 : kContactBankUsed;
        MarkBlocks(static_cast<uint32_t>(b), static_cast<uint32_t>(length), RecordPass);
    }
}

void MarkOtherRecords() {
    const auto image = Image();
    for (uint32_t i = 0; i < 128; ++i)
        if (image[0x2900100 + i] == 0x00) MarkBlocks(0x2940000 + 24 * image[0x2900000 + i], 24, RecordPass);
    // Contacts up to the first free one; a used slot's record lies at the
    // slot's own address, where this program writes it and reads it back.
    for (uint32_t j = 0; j < 10000 && !BitSet(kContactBitmap, j); ++j)
        if (image[kContactSlotTable + 4 * j + 3] <= 0x7F) MarkBlocks(ContactAddress(j), kContactRecordSize, RecordPass);
    for (uint32_t k = 0; k < 100; ++k) {
        if (image[0x1640800 + k] != 0x00) continue;
        // Byte 3 of the 16-byte entry picks the record, eight to a bank: 10 means the second bank,
        // 512 bytes in.
        const uint32_t c = image[0x1640000 + 16 * k + 3];
        MarkBlocks(0x2140000 + (c / 8) * kBankSize + (c % 8) * 256, 256, RecordPass);
    }
    for (const BitmapRecords& r : kBitmapRecords)
        for (uint32_t n = 0; n < r.count; ++n)
            if (BitSet(r.bitmap, n)) MarkBlocks(r.address(n), r.length, RecordPass);
}

// n x 100 / total rounded to the nearest, halves to even.
int16_t Percent(int64_t n, int64_t total) {
    if (total <= 0) return 100;
    const int64_t num = n * 100;
    int64_t q = num / total;
    const int64_t twice = 2 * (num % total);
    // 3 of 8 is 37.5: q is 37 and odd, so it becomes 38. 1 of 8 is 12.5, and the even 12 stays.
    if (twice > total || (twice == total && q % 2 == 1)) ++q;
    return static_cast<int16_t>(std::min<int64_t>(q, 100));
}

}  // namespace

void StartPlan(int kind, const TransferTargetFlags& targets) {
    BlockPass.fill(NoPass);
    MarkFirstPass(kind, targets);
    CurrentPass = HeadPass;
    // NextBlock adds 16 before it searches, so the first search starts at address 0.
    BlockCursor = -16;
}

void MarkBlocks(uint32_t address, uint32_t length, uint8_t pass) {
    if (length == 0 || address >= kImageSize) return;
    // The sum is made in 64 bits so that it can't wrap, and the end is cut to the image. Address
    // 0x18 with length 24 ends at byte 0x2F, so blocks 1 and 2 are marked. A block holds one pass
    // number, and a later mark replaces an earlier one.
    const uint64_t last = std::min<uint64_t>((uint64_t{address} + length - 1) / kImageBlockSize, kImageBlockCount - 1);
    std::memset(BlockPass.data() + address / kImageBlockSize, pass, last - address / kImageBlockSize + 1);
}

void MarkFirstPass(int kind, const TransferTargetFlags& targets) {
    BlockPass[kPasswordBlock / kImageBlockSize] = HeadPass;
    if (kind != kPlanRead) return;
    // Needed this early because MarkIndexAreas tests these bits to choose the slot table entries.
    if (targets[1] >= 1) MarkBlocks(kContactBitmap, kContactBitmapBytes, HeadPass);
    if (targets[0] >= 1) MarkBlocks(kDigitalHead, 8, HeadPass);
}

void MarkIndexAreas(int kind, const TransferTargetFlags& targets) {
    // Runs as the index pass begins but marks for the record pass, so the index pass of this kind
    // has no blocks and NextPass marks nothing more for it.
    if (kind == kPlanEmbeddedInfo) {
        MarkBlocks(kEmbeddedInfo, kEmbeddedInfoBytes, RecordPass);
        return;
    }
    if (kind != kPlanRead || targets[1] < 1) return;
    for (const Area& a : kIndexAreas) MarkBlocks(a.address, a.length, IndexPass);
    // A clear bit marks a contact in use.
    for (uint32_t j = 0; j < 10000; ++j)
        if (!BitSet(kContactBitmap, j)) MarkBlocks(kContactSlotTable + 4 * j, 4, IndexPass);
}

void MarkRecords(const TransferTargetFlags& targets) {
    if (targets[0] >= 1) MarkDigitalContactList();
    if (targets[1] >= 1) MarkOtherRecords();
}

bool NextPass(int kind, const TransferTargetFlags& targets) {
    // BlockCursor is not reset here. It is back at -16 because the pass before ran until NextBlock
    // found nothing; leaving a pass halfway would make the next one start behind the cursor.
    --CurrentPass;
    if (CurrentPass < RecordPass) return false;
    if (CurrentPass == IndexPass) {
        MarkIndexAreas(kind, targets);
    } else if (kind == kPlanRead && CurrentPass == RecordPass) {
        MarkRecords(targets);
    }
    // Must follow the marking, since the total is counted from BlockPass.
    if (PassCounts(kind)) CountPassBlocks();
    return true;
}

int64_t NextBlock(int64_t address) {
    if (address < 0) address = 0;
    const uint64_t from = static_cast<uint64_t>(address) / kImageBlockSize;
    // After the last pass CurrentPass is 0, the value of unmarked blocks, so without this test the
    // search would return those.
    if (from >= kImageBlockCount || CurrentPass < RecordPass) return -16;
    const uint8_t* begin = BlockPass.data() + from;
    const void* hit = std::memchr(begin, static_cast<int>(CurrentPass), kImageBlockCount - from);
    if (!hit) return -16;
    return static_cast<int64_t>(static_cast<const uint8_t*>(hit) - BlockPass.data()) * kImageBlockSize;
}

bool PassCounts(int kind) {
    return (CurrentPass == RecordPass && (kind == kPlanRead || kind == kPlanWrite)) ||
           (CurrentPass == IndexPass && kind == kPlanRead);
}

void CountPassBlocks() {
    PassBlockTotal = static_cast<int32_t>(std::count(BlockPass.begin(), BlockPass.end(), CurrentPass));
    PassBlocksDone = 0;
    // Each pass starts its bar from nothing, so its first step always shows.
    LastPercent = 0;
}

std::optional<int> StepProgress() {
    ++PassBlocksDone;
    const int16_t p = Percent(PassBlocksDone, PassBlockTotal);
    // With 400 blocks, blocks 6 to 10 all round to 2 percent, and only the sixth is reported.
    if (p == LastPercent) return std::nullopt;
    LastPercent = p;
    return p;
}

void BlockPassPlan::StartPlan(int kind) { vq::StartPlan(kind, TransferTargets); }

bool BlockPassPlan::NextPass(int kind) {
    if (!vq::NextPass(kind, TransferTargets)) return false;
    if (PassCounts(kind)) ReportProgress(0);
    return true;
}

std::optional<uint32_t> BlockPassPlan::NextBlock(int kind) {
    vq::BlockCursor = vq::NextBlock(vq::BlockCursor + 16);
    if (vq::BlockCursor < 0) return std::nullopt;
    // Progress moves when a block is handed out, before the caller has transferred it.
    if (PassCounts(kind))
        if (auto p = StepProgress()) ReportProgress(*p);
    return static_cast<uint32_t>(vq::BlockCursor);
}

void BlockPassPlan::MarkBlocks(uint32_t address, uint32_t length, int pass) {
    vq::MarkBlocks(address, length, static_cast<uint8_t>(pass));
}

}  // namespace vq
