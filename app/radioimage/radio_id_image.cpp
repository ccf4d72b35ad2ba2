// The radio's own digital IDs in the image: a use bitmap and 32-byte records.
#include <string>

#include "datamodel/conversions.h"
#include "radioimage/image_converter.h"
#include "radioimage/read_texts.h"
#include "radioimage/text_rooms.h"

namespace vq {
namespace {

constexpr uint32_t kRadioIdBitmap = 0x24C1320;
constexpr uint32_t kRadioIdRecords = 0x2580000;
constexpr uint32_t kRadioIdRecordSize = 32;
constexpr uint32_t kBitmapBytes = 32;

}  // namespace

// Writes a bitmap bit for each entry and a record for each used one. A refused entry is skipped
// and the loop goes on, so one packing names the bad values of the whole list; only a failed
// marking ends it at once.
bool SetCommDataByPerson(ImageJob& job) {
    bool packed = true;
    for (uint32_t i = 0; i < kRadioIdCount; ++i) {
        const RadioIdRecord& r = job.doc.RadioIds[i];
        OrUseBit(job.image, kRadioIdBitmap, i, IsUsed(r.Valid));
        if (!IsUsed(r.Valid)) continue;
        const uint32_t a = kRadioIdRecords + kRadioIdRecordSize * i;
        const std::string where = "Radio ID " + std::to_string(i + 1) + ": ";
        const bool flag = r.Radio_ID_Flag >= 0 && r.Radio_ID_Flag <= 255;
        // Stored before the flag is judged, so that an entry with both values bad has both of them
        // named.
        const bool id = StoreBcd(job.image, a, r.Radio_ID, 4);
        if (!flag) job.refusals.Name(where + "Radio_ID_Flag " + std::to_string(r.Radio_ID_Flag));
        if (!id) job.refusals.Name(where + "Radio_ID " + std::to_string(r.Radio_ID));
        if (!flag || !id) {
            packed = false;
            continue;
        }
        job.image[a + 4] = static_cast<uint8_t>(r.Radio_ID_Flag);
        WriteImageTextPadded(job.image, a + 5, r.Name.Str(), kRadioIdNameRoom);
        // The name starts at byte 5, so this zero at byte 21 is the last of the 17 bytes the
        // reader takes for it.
        job.image[a + 21] = 0x00;
        if (!MarkWritten(KindRadioIds, a, kRadioIdRecordSize)) return false;
    }
    // The bitmap is marked even after a refusal; `packed` comes last and decides only the result.
    return MarkWritten(KindRadioIds, kRadioIdBitmap, kBitmapBytes) && packed;
}

bool GetPersonFromCommData(ImageJob& job) {
    for (uint32_t i = 0; i < kRadioIdCount; ++i) {
        RadioIdRecord& r = job.doc.RadioIds[i];
        r.Valid = UseBit(job.image, kRadioIdBitmap, i);
        // An unused entry only has Valid cleared, and its other fields keep what they held.
        if (r.Valid == 0) continue;
        const uint32_t a = kRadioIdRecords + kRadioIdRecordSize * i;
        int64_t id = 0;
        if (!ReadBcd(job.image, a, 4, id)) {
            // An ID that is not valid BCD ends the read. The entry number in this text counts from
            // 0, unlike the names of refusals.
            job.failure =
                std::to_string(i) + "---" + HexAddress(a) + "\r\n" + HexDump(job.image, a, kRadioIdRecordSize);
            return false;
        }
        r.Radio_ID = static_cast<int32_t>(id);
        r.Radio_ID_Flag = job.image[a + 4];
        KeepReadText(job, r.Name, ReadImageTextField(job.image, a + 5, 17),
                     TextPlace{"Radio ID", static_cast<int>(i + 1), "Name"});
    }
    return true;
}

}  // namespace vq
