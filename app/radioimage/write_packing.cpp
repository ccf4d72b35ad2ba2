/*
 * Packs a copy of the document into the shared image ahead of a write and holds the result until
 * the write collects it. Pack first releases any earlier packing, then keeps the copy, targets and
 * block marks if no message came up; Send hands the copy over while targets and scratch document
 * still match, and Release gives the memory back.
 */
#include "radioimage/write_packing.h"

#include <malloc.h>

#include <vector>

#include "radioimage/comm_data.h"
#include "radioimage/contact_image.h"
#include "radioimage/image_drivers.h"
#include "radioimage/image_flags.h"

namespace vq {

WritePacking::~WritePacking() {
    if (!written_) Release();
}

namespace {

// Messages as one: a blank line between two.
std::string Joined(const std::vector<std::string>& messages) {
    std::string text;
    for (const std::string& m : messages) text += (text.empty() ? "" : "\n\n") + m;
    return text;
}

}  // namespace

std::string WritePacking::Pack(const Codeplug& doc, const TransferTargetFlags& targets,
                               std::span<const KindNote> notes) {
    Release();
    written_ = false;
    if (targets[0] < 1 && targets[1] < 1) return {};
    std::vector<std::string> messages;
    Codeplug* copy = ScratchDocument();
    if (!copy) {
        for (const KindNote& note : notes) messages.push_back(note.text);
        return Joined(messages);
    }
    // Set before packing, so that the Release after a refusal frees the scratch copy and the image
    // too.
    packed_ = true;
    // Remembers which use of the scratch document is ours: once the number differs, Send rejects
    // the copy and Release leaves that document alone.
    use_ = ScratchDocumentUse();
    CopyCodeplugLists(doc, *copy);
    CommData().Clear();
    const bool packOK = PackOK;
    {
        const ScopedKeptBlockMarks keep(marks_);
        ImageJob job{*copy, CommData().Bytes(), targets, {}};
        job.keptMessages = &messages;
        job.notes = notes;
        job.shown = &doc;
        PackImage(job);
    }
    PackOK = packOK;
    const std::string refusal = Joined(messages);
    if (!refusal.empty()) {
        Release();
        return refusal;
    }
    copy_ = copy;
    targets_ = targets;
    return {};
}

Codeplug* WritePacking::Send(const TransferTargetFlags& targets) {
    if (!copy_ || targets != targets_ || use_ != ScratchDocumentUse()) {
        // What the image holds is not this write's: it packs afresh.
        CommData().Clear();
        return nullptr;
    }
    marks_.MarkRecordPass();
    PackOK = true;
    return copy_;
}

void WritePacking::Release() {
    marks_.Clear();
    copy_ = nullptr;
    if (!packed_) return;
    packed_ = false;
    if (use_ == ScratchDocumentUse()) ReleaseScratchDocument();
    CommData().Release();
    // Swapping with an empty vector gives up the storage itself, which clear() would keep.
    std::vector<uint64_t>().swap(ContactSortKeys);
    std::vector<int32_t>().swap(ContactSortIndex);
    std::vector<uint32_t>().swap(DigitalContactOffsets);
    // The packers' passing allocations of a megabyte or so were freed into
    // the heap, which keeps their pages: give those back as well.
    malloc_trim(0);
}

// Written is not called on the trial, so its destructor releases the packing once the message is
// made.
std::string PackRefusal(const Codeplug& doc, const TransferTargetFlags& targets) {
    WritePacking trial;
    return trial.Pack(doc, targets);
}

}  // namespace vq
