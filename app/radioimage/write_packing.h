// The packing a write sends, made once before the port opens. The check that
// finds every value the packers refuse is the write's own packing: a copy of
// the document packed into the image, its blocks kept apart from the transfer
// plan, until the write's record pass marks them and sends what was packed.
// Packing before the port opens gives the bytes the record pass would pack:
// the packers read only the document, the targets, the system code page and
// the extended switches, none of which the link changes, and nothing of what
// it learns from the radio first (identity, band variant, password; the
// password block it reads into the image is one no packer writes or marks).
// What no write takes (a refusal, No to the question that follows, a write
// that fails) is given back, so the check leaves no memory behind.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "datamodel/codeplug.h"
#include "radioimage/block_use.h"
#include "radioimage/image_converter.h"

namespace vq {

class WritePacking {
public:
    WritePacking() = default;
    // Gives back what no write took.
    ~WritePacking();
    WritePacking(const WritePacking&) = delete;
    WritePacking& operator=(const WritePacking&) = delete;

    // Packs a copy of `doc`, in the scratch document, for `targets` into
    // CommData, cleared first, with the packers a write runs; entries are
    // named as `doc` numbers them. `doc`, the transfer plan, the production
    // map and PackOK stay as they were. Returns every message the packing
    // would show ("<packer name>Error" and the values it cannot send, a blank
    // line between two packers), with each of `notes` before its kind's
    // packer's, "" when everything can go; only then is the packing kept for
    // the write. Without room for the copy nothing is kept and only the
    // notes are returned: the write's own packing then fails.
    std::string Pack(const Codeplug& doc, const TransferTargetFlags& targets, std::span<const KindNote> notes = {});

    // A write's record pass begins: when the packing kept is for `targets`
    // and its copy is still the scratch document's, marks its blocks for the
    // record pass, sets PackOK and returns the packed copy (the image holds
    // it). Otherwise clears the image for a packing afresh and returns null.
    // A write that starts again sends the same packing again.
    Codeplug* Send(const TransferTargetFlags& targets);

    // The write went through with it: the memory stays for the next exchange,
    // as after any write.
    void Written() { written_ = true; }

    // Gives back the memory of a packing no write took: the scratch copy, the
    // image's pages (it reads all 0x00 after) and the contact packer's
    // working state.
    void Release();

private:
    Codeplug* copy_ = nullptr;
    uint64_t use_ = 0;
    TransferTargetFlags targets_{0, 0};
    KeptBlockMarks marks_;
    // The image and the scratch document hold a packing of ours.
    bool packed_ = false;
    bool written_ = false;
};

// The check alone: what a write's packing of `doc` for `targets` refuses, as
// WritePacking::Pack says it, keeping nothing.
std::string PackRefusal(const Codeplug& doc, const TransferTargetFlags& targets);

}  // namespace vq
