// Group lists in the image: a use bitmap and 512-byte records of 64 member
// places (32-bit contact positions, FF FF FF FF when empty) and a name.
#include <string>

#include "datafile/group_lists.h"
#include "datamodel/conversions.h"
#include "radioimage/image_converter.h"
#include "radioimage/text_rooms.h"

namespace vq {
namespace {

constexpr uint32_t kGroupBitmap = 0x25C0B10;
constexpr uint32_t kGroupRecords = 0x2980000;
constexpr uint32_t kGroupRecordSize = 512;
constexpr uint32_t kNameOffset = 256;
constexpr int kNameWidth = kGroupListNameRoom;
constexpr uint32_t kWrittenBytes = 273;
constexpr uint32_t kBitmapBytes = 32;
constexpr uint32_t kNoContact = 10000;

}  // namespace

bool SetCommDataByGCall(ImageJob& job) {
    // Lists are sent with the members they have, in their order; a list left
    // without members is free (in the document too). A count beyond the
    // record's 64 places cannot be sent: every such list is named.
    bool fits = true;
    for (uint32_t i = 0; i < kGroupListCount; ++i) {
        GroupListRecord& g = job.doc.GroupLists[i];
        if (!IsUsed(g.Valid) || TrimGroupListMembers(g)) continue;
        job.refusals.Name(GroupListTooLong(i, g));
        fits = false;
    }
    if (!fits) return false;
    for (uint32_t i = 0; i < kGroupListCount; ++i) {
        const GroupListRecord& g = job.doc.GroupLists[i];
        OrUseBit(job.image, kGroupBitmap, i, IsUsed(g.Valid));
        if (!IsUsed(g.Valid)) continue;
        const uint32_t a = kGroupRecords + kGroupRecordSize * i;
        for (int j = 0; j < kGroupMemberCount; ++j)
            StoreLe32(job.image, a + 4 * j, j < g.Member_Count ? static_cast<uint32_t>(g.Members[j]) : 0xFFFFFFFFu);
        WriteImageTextPadded(job.image, a + kNameOffset, g.Name.Str(), kNameWidth);
        job.image[a + kNameOffset + kNameWidth] = 0x00;
        if (!MarkWritten(KindGroupLists, a, kWrittenBytes)) return false;
    }
    return MarkWritten(KindGroupLists, kGroupBitmap, kBitmapBytes);
}

bool GetGCallFromCommData(ImageJob& job) {
    for (uint32_t i = 0; i < kGroupListCount; ++i) {
        GroupListRecord& g = job.doc.GroupLists[i];
        g.Valid = UseBit(job.image, kGroupBitmap, i);
        if (g.Valid == 0) continue;
        const uint32_t a = kGroupRecords + kGroupRecordSize * i;
        // Members end at the first place that names no contact (an empty
        // place reads FF FF FF FF); places after them keep their values.
        g.Member_Count = 0;
        for (int j = 0; j < kGroupMemberCount; ++j) {
            const uint32_t v = ReadLe32(job.image, a + 4 * j);
            if (v >= kNoContact) break;
            g.Members[g.Member_Count++] = static_cast<int32_t>(v);
        }
        g.Name.Set(ReadImageTextField(job.image, a + kNameOffset, kNameWidth));
    }
    return true;
}

}  // namespace vq
