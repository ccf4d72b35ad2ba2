// One-touch settings in the image: four quick calls, 32 status messages with
// a use bitmap and 18 one-touch entries of 48 bytes (9 written).
#include "radioimage/one_key_image.h"

#include <string>

#include "datamodel/conversions.h"
#include "radioimage/image_converter.h"
#include "radioimage/text_rooms.h"

namespace vq {
namespace {

constexpr uint32_t kQuickCalls = 0x25C0000;
constexpr uint32_t kStatusTexts = 0x25C0100;
constexpr uint32_t kStatusTextSize = 32;
constexpr uint32_t kEntries = 0x25C0500;
// Eighteen entries of 48 bytes take 0x360 bytes, which ends them just before 0x25C0860.
constexpr uint32_t kEntrySize = 48;
constexpr uint32_t kStatusBitmap = 0x25C0B00;
// Quick calls, status texts and entries, up to 0x25C085F.
constexpr uint32_t kMarkedBytes = 2144;
// One bit for each of the 32 status messages.
constexpr uint32_t kBitmapBytes = 4;
constexpr int16_t kStatusMessageCall = 6;
// Document numbers run from 1 to 10000; the image counts the same contacts from 0 to 9999.
constexpr int32_t kMaxContactNo = 10000;

// Tested before a value is narrowed to a byte, since a cast alone would turn 256 into 0.
bool FitsByte(int v) { return v >= 0 && v <= 255; }

// The highest code number a quick call of each type may name.
int MaxQuickCallCode(int type) {
    // A type outside the three has no codes. Its limit of 0 makes the reader's comparison fail for
    // every byte, so the code comes back as 0.
    switch (type) {
        case 1: return 16;   // DTMF
        case 2: return 24;   // two-tone
        case 3: return 100;  // five-tone
        default: return 0;
    }
}

// A preset or status message reference that names no used message is sent
// as none.
int16_t SentMessageRef(const OneKeyEntry& e, const Codeplug& cp) {
    // References count from 1 and the message lists from 0. The bound on n is tested before the
    // list is indexed, so a reference past the end is sent as 0.
    const int n = e.Msg_Ref - 1;
    if (e.Msg_Ref < 1) return e.Msg_Ref;
    if (e.Call_Kind == kPresetMessageCall)
        return n < kMessageCount && IsUsed(cp.PresetMessages[n].Valid) ? e.Msg_Ref : int16_t{0};
    if (e.Call_Kind == kStatusMessageCall)
        return n < kStatusMessageCount && IsUsed(cp.RadioSettings.OneKey.Status_Messages[n].Valid) ? e.Msg_Ref
                                                                                                   : int16_t{0};
    // Other call kinds have no list to check against, so their reference passes unchanged.
    return e.Msg_Ref;
}

}  // namespace

bool SetCommDataByOneKey(ImageJob& job) {
    const OneKeySettings& k = job.doc.RadioSettings.OneKey;
    // Every entry is packed, so one packing names every value that cannot go.
    bool packed = true;
    // Names the value with its number counted from 1 and marks the packing as failed, but does not
    // stop it.
    auto refuse = [&](const char* entry, uint32_t i, const char* field, int value) {
        job.refusals.Name(std::string(entry) + " " + std::to_string(i + 1) + ": " + field + " " +
                          std::to_string(value));
        packed = false;
    };
    for (uint32_t q = 0; q < kQuickCallCount; ++q) {
        const QuickCall& c = k.Quick_Calls[q];
        // A refused type leaves both bytes of this quick call unwritten, so the code is never sent
        // with a type it does not belong to.
        if (!FitsByte(c.QC_Type)) {
            refuse("Quick call", q, "QC_Type", c.QC_Type);
            continue;
        }
        job.image[kQuickCalls + 2 * q] = static_cast<uint8_t>(c.QC_Type);
        job.image[kQuickCalls + 2 * q + 1] = IndexToByte(c.QC_Code, 255);
    }
    for (uint32_t m = 0; m < kStatusMessageCount; ++m) {
        const StatusMessage& s = k.Status_Messages[m];
        // A free message adds no bit but clears none either, so the bitmap must be zero before
        // packing.
        OrUseBit(job.image, kStatusBitmap, m, IsUsed(s.Valid));
        const uint32_t a = kStatusTexts + kStatusTextSize * m;
        // An unused message is written as an empty text, whatever the document still holds for it.
        WriteImageTextPadded(job.image, a, IsUsed(s.Valid) ? s.Text.Str() : std::string(), kStatusTextRoom);
        job.image[a + kStatusTextRoom] = 0x00;
    }
    for (uint32_t n = 0; n < kOneKeyCount; ++n) {
        const OneKeyEntry& e = k.One_Keys[n];
        // Both settings are tested before the entry is skipped, so both can be named in one
        // packing. Skipping comes before the first store, so no entry is half written.
        if (!FitsByte(e.Key_Setting1)) refuse("One-touch key", n, "Key_Setting1", e.Key_Setting1);
        if (!FitsByte(e.Key_Setting2)) refuse("One-touch key", n, "Key_Setting2", e.Key_Setting2);
        if (!FitsByte(e.Key_Setting1) || !FitsByte(e.Key_Setting2)) continue;
        const uint32_t a = kEntries + kEntrySize * n;
        job.image[a] = static_cast<uint8_t>(e.Key_Setting1);
        job.image[a + 1] = static_cast<uint8_t>(e.Key_Setting2);
        job.image[a + 2] = IndexToByte(e.Key_Choice, 255);
        job.image[a + 3] = IndexToByte(e.Call_Kind, 255);
        StoreCount32(job.image, a + 4, e.Contact_No, kMaxContactNo);
        job.image[a + 8] = IndexToByte(SentMessageRef(e, job.doc), 255);
    }
    // The marks stand before `packed` in the chain, so they are made even when a value was
    // refused. If the first mark fails, the second is not tried.
    return MarkWritten(KindOneKey, kQuickCalls, kMarkedBytes) && MarkWritten(KindOneKey, kStatusBitmap, kBitmapBytes) &&
           packed;
}

bool GetOneKeyFromCommData(ImageJob& job) {
    // Works on a copy of the document's settings, so a field not assigned below keeps its present
    // value when the copy is put back.
    OneKeySettings k = job.doc.RadioSettings.OneKey;
    for (uint32_t q = 0; q < kQuickCallCount; ++q) {
        QuickCall& c = k.Quick_Calls[q];
        c.QC_Type = job.image[kQuickCalls + 2 * q];
        const int code = job.image[kQuickCalls + 2 * q + 1];
        // The image counts codes from 0: for type 1, byte 15 becomes code 16, while byte 16 and
        // above, an erased 0xFF included, become 0.
        c.QC_Code = code < MaxQuickCallCode(c.QC_Type) ? static_cast<int16_t>(code + 1) : int16_t{0};
    }
    for (uint32_t m = 0; m < kStatusMessageCount; ++m) {
        StatusMessage& s = k.Status_Messages[m];
        s.Valid = UseBit(job.image, kStatusBitmap, m);
        if (s.Valid == 0) {
            s.Text.SetU16({});
            continue;
        }
        const std::string text = ReadImageTextField(job.image, kStatusTexts + kStatusTextSize * m, kStatusTextSize);
        // A message whose bit is set but whose text is blank comes back as unused.
        if (TrimFixedString(text).empty())
            s.Valid = 0;
        else
            s.Text.Set(text);
    }
    for (uint32_t n = 0; n < kOneKeyCount; ++n) {
        OneKeyEntry& e = k.One_Keys[n];
        const uint32_t a = kEntries + kEntrySize * n;
        e.Key_Setting1 = job.image[a];
        e.Key_Setting2 = job.image[a + 1];
        e.Key_Choice = ByteToIndex(job.image[a + 2], 1);
        e.Call_Kind = ByteToIndex(job.image[a + 3], 5);
        const uint32_t contact = ReadLe32(job.image, a + 4);
        // Stored 0 becomes contact 1 and 9999 becomes 10000. Anything higher, such as an erased
        // FFFFFFFF, becomes 0, no contact.
        e.Contact_No = contact < kMaxContactNo ? static_cast<int32_t>(contact + 1) : 0;
        // For a preset message this is still the radio's slot number, which RemapOneKeyMessageRefs
        // translates later. Call kinds other than these two leave Msg_Ref as the document had it.
        if (e.Call_Kind == kPresetMessageCall)
            e.Msg_Ref = ByteToIndex(job.image[a + 8], kMessageCount - 1);
        else if (e.Call_Kind == kStatusMessageCall)
            e.Msg_Ref = ByteToIndex(job.image[a + 8], kStatusMessageCount - 1);
    }
    job.doc.RadioSettings.OneKey = k;
    return true;
}

// Must run after the preset messages are unpacked, and once per read: a second run would take
// entry numbers for slots. With Msg_Ref 6 the slot sought is 5; if the message at index 2 came
// from it, Msg_Ref becomes 3.
void RemapOneKeyMessageRefs(Codeplug& cp) {
    for (OneKeyEntry& e : cp.RadioSettings.OneKey.One_Keys) {
        if (e.Call_Kind != kPresetMessageCall || e.Msg_Ref < 1) continue;
        int16_t landed = 0;
        // Entry numbers start at 1, so 0 serves both as "not found yet" and as the final "none".
        for (int i = 0; i < kMessageCount && landed == 0; ++i)
            if (IsUsed(cp.PresetMessages[i].Valid) && cp.PresetMessages[i].Text_Slot == e.Msg_Ref - 1)
                landed = static_cast<int16_t>(i + 1);
        e.Msg_Ref = landed;
    }
}

}  // namespace vq
