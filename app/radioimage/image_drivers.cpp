/*
 * Runs the converters of all kinds in fixed orders, to fill the image from the document or to
 * rebuild the document from the image. Packing carries on after a refusal so that everything wrong
 * is told in one go, while unpacking stops at the first failure. PackOK and ModelReadOK carry the
 * outcome between the steps. A read works on a scratch document and replaces the working data once
 * all has succeeded; a failed read puts the band settings back.
 */
#include "radioimage/image_drivers.h"

#include <vector>

#include "datafile/document_intake.h"
#include "datamodel/band.h"
#include "datamodel/document_state.h"
#include "datamodel/main_window_hooks.h"
#include "lists/list_checks.h"
#include "platform/message_box.h"
#include "radioimage/block_use.h"
#include "radioimage/comm_data.h"
#include "radioimage/one_key_image.h"
#include "radioimage/read_texts.h"
#include "radiolink/link_state.h"

namespace vq {
namespace {

// The radio's orders. Packing: these with "Other Data", then the contacts.
constexpr ImageKind kPackOrder[] = {
    KindChannels,       KindRadioIds,   KindZones,           KindAddressBook,
    KindPresetMessages, KindFm,         KindOptions,         KindFiveTone,
    KindTwoTone,        KindDtmf,       KindScanLists,       KindAlarm,
    KindOneKey,         KindGroupLists, KindEncryptionCodes, KindAutoRepeaterOffsets,
};
// Unpacking: these with "Other Data", the contacts always, then the rest.
constexpr ImageKind kUnpackBeforeContacts[] = {
    KindChannels, KindRadioIds, KindZones, KindAddressBook, KindOneKey, KindGroupLists,
};
constexpr ImageKind kUnpackAfterContacts[] = {
    KindPresetMessages, KindFm,        KindOptions, KindFiveTone,        KindTwoTone,
    KindDtmf,           KindScanLists, KindAlarm,   KindEncryptionCodes, KindAutoRepeaterOffsets,
};

// Shown at once, as a refusal, or kept when the packing is the check before
// the port opens.
void Tell(ImageJob& job, std::string text) {
    if (job.keptMessages)
        job.keptMessages->push_back(std::move(text));
    else
        MsgBox(text, MsgButtons::Ok, MsgIcon::Exclamation);
}

// The caller's notes are told even for a kind without a packer, and they do not keep the packer
// from running. A failure clears PackOK but lets the following kinds run.
void RunPacker(ImageJob& job, ImageKind kind) {
    for (const KindNote& note : job.notes)
        if (note.kind == kind) {
            PackOK = false;
            Tell(job, note.text);
        }
    const ImageConverter& c = ImageConverters()[kind];
    if (!c.pack) return;
    // One job serves all kinds, so names left by an earlier packer would otherwise appear under
    // this one.
    job.refusals.Clear();
    if (c.pack(job)) return;
    PackOK = false;
    Tell(job, job.refusals.Message(c.packerName));
}

// True when the kind's unpacker ran and succeeded.
bool RunUnpacker(ImageJob& job, ImageKind kind) {
    const ImageConverter& c = ImageConverters()[kind];
    // After one failure the remaining unpackers are skipped here, before job.failure is cleared,
    // so the first failure's text survives to be shown.
    if (!ModelReadOK || !c.unpack) return false;
    job.failure.clear();
    if (c.unpack(job)) return true;
    ModelReadOK = false;
    job.failure = std::string(c.unpackerName) + "_Error:" + job.failure;
    return false;
}

// Copies the band globals when constructed, so it must be created before they are changed;
// Restore() writes the copies back.
struct BandState {
    int16_t variant = BandVariant;
    std::string text = BandText;
    BandLimits ranges = BandRanges;
    void Restore() const {
        BandVariant = variant;
        BandText = text;
        BandRanges = ranges;
    }
};

}  // namespace

// A kind that does not mark counts as success, and its address is not checked here.
bool MarkWritten(ImageKind kind, uint32_t address, uint32_t length) {
    return !ShouldMarkKind(kind) || MarkBlocksUsed(address, length);
}

bool PackImage(ImageJob& job) {
    PackOK = true;
    // These steps run before any packer and for every kind that has one, because packers may rely
    // on lists already compacted.
    for (const ImageConverter& c : ImageConverters())
        if (c.prepare && !c.prepare(job)) {
            PackOK = false;
            Tell(job, std::string(c.packerName) + "Error");
        }
    if (job.OtherData())
        for (ImageKind kind : kPackOrder) RunPacker(job, kind);
    RunPacker(job, KindContacts);
    return PackOK;
}

// Works on the working data itself, not on a copy, so whatever packing tidies stays changed in the
// document.
bool PackImage() {
    ImageJob job{WorkingData(), CommData().Bytes(), TransferTargets, {}};
    return PackImage(job);
}

bool PackImage(ExchangeHooks& hooks) {
    ImageJob job{WorkingData(), CommData().Bytes(), TransferTargets, {}, &hooks};
    return PackImage(job);
}

bool UnpackImage(ImageJob& job) {
    // The caller must have set ModelReadOK to true; a flag left false by an earlier read would
    // block this one.
    if (!ModelReadOK) return false;
    if (job.OtherData())
        for (ImageKind kind : kUnpackBeforeContacts) RunUnpacker(job, kind);
    RunUnpacker(job, KindContacts);
    if (job.OtherData()) {
        for (ImageKind kind : kUnpackAfterContacts)
            // The preset messages land packed from entry 0: one-touch keys
            // follow them from their radio slots.
            if (RunUnpacker(job, kind) && kind == KindPresetMessages) RemapOneKeyMessageRefs(job.doc);
        // Waits until every unpacker has succeeded, since it works across the rebuilt lists.
        if (ModelReadOK) RemoveDuplicateMembers(job.doc);
    }
    return ModelReadOK;
}

bool GetModel(int16_t bandCode, const std::string& bandText) {
    const BandState before;
    // ParseBandString() takes no arguments, so the globals are set first and put back if the code
    // is out of range, the text is empty or parsing fails.
    BandText = bandText;
    BandVariant = bandCode;
    if (bandCode < 0 || bandCode >= kBandVariantCount || bandText.empty() || !ParseBandString()) {
        before.Restore();
        ModelReadOK = false;
        MsgBox("GetModel_Error");
        return false;
    }
    return true;
}

bool GetModel() { return GetModel(RadioBandCode, RadioBandText); }

bool ApplyRadioRead() { return ApplyRadioRead(TransferTargets, RadioBandCode, RadioBandText); }

bool ApplyRadioRead(const TransferTargetFlags& targets, int16_t bandCode, const std::string& bandText) {
    const BandState before;
    ModelReadOK = true;
    if (!GetModel(bandCode, bandText)) return false;
    Codeplug* scratch = ScratchDocument();
    if (!scratch) {
        before.Restore();
        ModelReadOK = false;
        MsgBox("UnpackImage_Error");
        return false;
    }
    // The scratch starts as a copy because unpackers of unchosen targets do not run: with targets
    // {1, 0} just the contacts are rebuilt, and the other lists must come back unchanged.
    CopyCodeplugLists(WorkingData(), *scratch);
    LongTexts longTexts;
    ImageJob job{*scratch, CommData().Bytes(), targets, {}};
    job.longTexts = &longTexts;
    if (!UnpackImage(job)) {
        // The working data has not been touched yet, so the band settings are all that needs
        // undoing.
        before.Restore();
        MsgBox(job.failure);
        return false;
    }
    // What the radio held is taken in as an open of its saved file would take
    // it, so a list exported and imported again sends the radio what it did.
    const UnstorableTexts taken = TakeAsAFileOpens(*scratch, &longTexts);
    // From here the read is final. The snapshot has to follow this copy in order to hold the new
    // data, and the message about altered texts comes after the lists are shown.
    CopyCodeplugLists(*scratch, WorkingData());
    IsUntitled = true;
    DataFilePath = "new.rdt";
    TakeDataSnapshot();
    ShowListByData();
    TellWhatTheReadTook(taken);
    return true;
}

}  // namespace vq
