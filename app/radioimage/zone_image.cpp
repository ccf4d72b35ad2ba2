// Zones in the image: a use bitmap, names, member lists of 256 words and the
// positions of the current channel and sub-channel in each member list.
#include <algorithm>

#include "datamodel/conversions.h"
#include "lists/default_names.h"
#include "radioimage/image_converter.h"
#include "radioimage/member_words.h"
#include "radioimage/read_texts.h"
#include "radioimage/text_rooms.h"

namespace vq {
namespace {

constexpr uint32_t kZoneBitmap = 0x24C1300;
constexpr uint32_t kZoneNames = 0x2540000;
constexpr uint32_t kZoneNameSize = 32;
constexpr uint32_t kZoneMembers = 0x1000000;
constexpr uint32_t kZoneMemberBytes = 512;
constexpr uint32_t kZoneCurrent = 0x2500100;
constexpr uint32_t kZoneCurrentSub = 0x2500300;
constexpr uint32_t kPositionBytes = 512;
constexpr uint32_t kBitmapBytes = 32;

// A stored position inside the member list names that member; beyond it the
// position is taken as a channel itself.
int16_t ChannelAtPosition(const ZoneRecord& z, uint16_t position) {
    const int count = std::clamp<int>(z.Member_Count, 0, kZoneMemberCount);
    const int c = position < count ? z.Members[position] : position;
    return static_cast<int16_t>(c >= 0 && c < kMemoryChannelCount ? c : 0);
}

}  // namespace

bool SetCommDataByZone(ImageJob& job) {
    // A free zone repeats the positions of the last used zone before it.
    uint16_t current = 0;
    uint16_t sub = 0;
    for (uint32_t i = 0; i < kZoneCount; ++i) {
        const ZoneRecord& z = job.doc.Zones[i];
        OrUseBit(job.image, kZoneBitmap, i, IsUsed(z.Valid));
        if (IsUsed(z.Valid)) {
            const uint32_t name = kZoneNames + kZoneNameSize * i;
            WriteImageTextPadded(job.image, name, z.Name.Str(), kZoneNameRoom);
            job.image[name + 16] = 0x00;
            const uint32_t members = kZoneMembers + kZoneMemberBytes * i;
            current = 0;
            sub = 0;
            StoreMemberWords(job.image, members, z.Member_Count, z.Members, kZoneMemberCount, kZoneMemberBytes / 2,
                             [&](uint16_t place, int16_t member) {
                                 if (member == z.Cur_CH) current = place;
                                 if (member == z.Cur_Sub_CH) sub = place;
                             });
            if (!MarkWritten(KindZones, name, kZoneNameSize) || !MarkWritten(KindZones, members, kZoneMemberBytes))
                return false;
        }
        StoreLe16(job.image, kZoneCurrent + 2 * i, current);
        StoreLe16(job.image, kZoneCurrentSub + 2 * i, sub);
    }
    return MarkWritten(KindZones, kZoneBitmap, kBitmapBytes) && MarkWritten(KindZones, kZoneCurrent, kPositionBytes) &&
           MarkWritten(KindZones, kZoneCurrentSub, kPositionBytes);
}

bool GetZoneFromCommData(ImageJob& job) {
    for (uint32_t i = 0; i < kZoneCount; ++i) {
        ZoneRecord& z = job.doc.Zones[i];
        z.Valid = UseBit(job.image, kZoneBitmap, i);
        if (z.Valid == 1) {
            const std::string name = ReadImageTextField(job.image, kZoneNames + kZoneNameSize * i, 17);
            ReadMemberWords(job.image, kZoneMembers + kZoneMemberBytes * i, z.Member_Count, z.Members,
                            kZoneMemberCount);
            // Only a zone that stays in use has its cut name named.
            if (z.Member_Count == 0)
                z.Name.Set(name);
            else
                KeepReadText(job, z.Name, name, TextPlace{"Zone", static_cast<int>(i + 1), "Name"});
            if (z.Member_Count == 0)
                z.Valid = 0;
            else if (z.Name.Trimmed().empty())
                z.Name.Set(MakeNewZoneName(static_cast<int32_t>(i), job.doc));
        }
        z.Cur_CH = ChannelAtPosition(z, ReadLe16(job.image, kZoneCurrent + 2 * i));
        z.Cur_Sub_CH = ChannelAtPosition(z, ReadLe16(job.image, kZoneCurrentSub + 2 * i));
    }
    return true;
}

}  // namespace vq
