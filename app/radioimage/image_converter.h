// One converter pair per record kind: a packer that writes its lists or
// settings block of the document into the image before a write, and an
// unpacker that rebuilds them from the image after a read. PackImage and
// UnpackImage run them in the radio's fixed order from the table of kinds
// (converter_table.cpp): adding a kind is its own source file, defining the
// functions declared below, and one line of that table.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "datamodel/codeplug.h"
#include "radioimage/image_encodings.h"
#include "radioimage/image_flags.h"
#include "radioimage/pack_refusals.h"

namespace vq {

class ExchangeHooks;
class LongTexts;

// [0] "Digital Contact List", [1] "Other Data"; chosen when at least 1.
using TransferTargetFlags = std::array<int16_t, 2>;

// A refusal of the caller's own about a kind (a list the radio needs that
// holds no entry), told as a packer's refusal is, just before the refusals
// of that kind's packer: one message then names everything in the order the
// kinds are packed.
struct KindNote {
    ImageKind kind;
    std::string text;
};

// What a converter works on. A packer reads (and, where its kind says so,
// tidies) `doc` and writes `image`; an unpacker reads `image` and rebuilds
// `doc`, which is a scratch copy of the working data that becomes the
// document only when every unpacker succeeded. Converters use these, never
// WorkingData() or CommData() directly.
struct ImageJob {
    Codeplug& doc;
    ImageBytes image;
    TransferTargetFlags targets{0, 1};
    // An unpacker that fails puts its details here; the user sees its name,
    // "_Error:" and these details.
    std::string failure;
    // The transfer window of a write, told of long packing phases; none for
    // packing without a window.
    ExchangeHooks* hooks = nullptr;
    // A read's texts that were longer than the fields that keep them, each
    // at its field, for the message after the read; none are noted without.
    LongTexts* longTexts = nullptr;
    // The values the packer running now cannot send; the driver shows them
    // under the packer's name when it returns false.
    PackRefusals refusals;
    // The check before the port opens: what the packers would show is kept
    // here instead.
    std::vector<std::string>* keptMessages = nullptr;
    // The caller's own refusals, each told before its kind's packer runs.
    std::span<const KindNote> notes;
    // The document as the user sees it, when `doc` is a copy that packing
    // compacts: refusals number the entries as they stand here.
    const Codeplug* shown = nullptr;

    bool OtherData() const { return targets[1] >= 1; }
    bool DigitalContactList() const { return targets[0] >= 1; }
};

// A packer returns false when a value did not fit its field, having named it
// in job.refusals (the driver then shows "<packer name>Error" with the values
// named and clears PackOK); an unpacker returns false with job.failure set.
using ImageStep = bool (*)(ImageJob&);

struct ImageConverter {
    std::string_view packerName;
    std::string_view unpackerName;
    ImageStep pack = nullptr;
    ImageStep unpack = nullptr;
    // Runs once before any packer, whatever the targets (the contacts kind
    // compacts the lists being written).
    ImageStep prepare = nullptr;
};

// The converters by ImageKind; kinds without one have empty entries.
const std::array<ImageConverter, kImageKindCount>& ImageConverters();

// ---- The converter functions, by kind ----
// 0 channels
bool SetCommDataByChannel(ImageJob& job);
bool GetFreFromCommData(ImageJob& job);
// 1 radio IDs
bool SetCommDataByPerson(ImageJob& job);
bool GetPersonFromCommData(ImageJob& job);
// 2 zones
bool SetCommDataByZone(ImageJob& job);
bool GetZoneFromCommData(ImageJob& job);
// 3 scan lists
bool SetCommDataByScan(ImageJob& job);
bool GetScanFromCommData(ImageJob& job);
// 4 general options, alert tones, GPS text, APRS, roaming channels, repeater ranges
bool SetCommDataByOption(ImageJob& job);
bool GetOptionFromCommData(ImageJob& job);
// 5 contacts and the digital contact list; the compaction runs first
bool CompactContacts(ImageJob& job);
bool SetCommDataByContact(ImageJob& job);
bool GetContactFromCommData(ImageJob& job);
// 6 DTMF
bool SetCommDataByDTMF(ImageJob& job);
bool GetDTMFFromCommData(ImageJob& job);
// 7 two-tone
bool SetCommDataBy2Tone(ImageJob& job);
bool Get2ToneFromCommData(ImageJob& job);
// 8 five-tone
bool SetCommDataBy5Tone(ImageJob& job);
bool Get5ToneFromCommData(ImageJob& job);
// 9 alarm
bool SetCommDataByAlarm(ImageJob& job);
bool GetAlarmFromCommData(ImageJob& job);
// 10 address book
bool SetCommDataByCB(ImageJob& job);
bool GetCBFromCommData(ImageJob& job);
// 12 preset messages
bool SetCommDataByPreSMS(ImageJob& job);
bool GetPreSMSFromCommData(ImageJob& job);
// 13 FM channels
bool SetCommDataByFM(ImageJob& job);
bool GetFMFromCommData(ImageJob& job);
// 15 one-touch settings
bool SetCommDataByOneKey(ImageJob& job);
bool GetOneKeyFromCommData(ImageJob& job);
// 16 group lists
bool SetCommDataByGCall(ImageJob& job);
bool GetGCallFromCommData(ImageJob& job);
// 17 encryption codes
bool SetCommDataByEMG_Code(ImageJob& job);
bool GetEMG_CodeFromCommData(ImageJob& job);
// 18 automatic repeater offsets
bool SetCommDataByAutoRepFreqs(ImageJob& job);
bool GetAutoRepFreqsFromCommData(ImageJob& job);

// Marks an area a packer wrote when its kind marks (ShouldMark); false when
// the area lies outside the image, which fails the packer.
bool MarkWritten(ImageKind kind, uint32_t address, uint32_t length);

}  // namespace vq
