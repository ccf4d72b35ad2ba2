/*
 * Packs the document into the radio image for a write, and makes the packed copy the working data
 * once that write has gone through. PackImage leaves its result in packed_ with the scratch
 * document's use count, and ApplyWrite takes it through Packed(), which gives nothing once that
 * count has moved on.
 */
#include "radioimage/document_exchange.h"

#include "datamodel/main_window_hooks.h"
#include "radioimage/comm_data.h"
#include "radioimage/image_drivers.h"
#include "radioimage/write_packing.h"
#include "radiolink/link_state.h"

namespace vq {

bool DocumentExchangeHooks::PackImage() {
    packed_ = nullptr;
    if (packing_) {
        if (Codeplug* sent = packing_->Send(TransferTargets)) {
            packed_ = sent;
            packedUse_ = ScratchDocumentUse();
            return true;
        }
    }
    Codeplug* copy = ScratchDocument();
    if (!copy) {
        PackOK = false;
        return false;
    }
    CopyCodeplugLists(WorkingData(), *copy);
    packedUse_ = ScratchDocumentUse();
    ImageJob job{*copy, CommData().Bytes(), TransferTargets, {}, this};
    job.shown = &WorkingData();
    // Qualified, because inside the class the member PackImage hides the free function.
    const bool packed = vq::PackImage(job);
    packed_ = copy;
    return packed;
}

bool DocumentExchangeHooks::ApplyRead() { return ApplyRadioRead(); }

const Codeplug* DocumentExchangeHooks::Packed() const {
    return packed_ && packedUse_ == ScratchDocumentUse() ? packed_ : nullptr;
}

Codeplug* DocumentExchangeHooks::Packed() { return packed_ && packedUse_ == ScratchDocumentUse() ? packed_ : nullptr; }

void DocumentExchangeHooks::ApplyWrite() {
    Codeplug* packed = Packed();
    // Cleared before any return, so one packing is taken at most once.
    packed_ = nullptr;
    if (!packed) return;
    if (packing_) packing_->Written();
    Codeplug& working = WorkingData();
    // Byte for byte first: the copy is a byte copy, so that is the quick answer.
    if (SameListBytes(*packed, working) || static_cast<const CodeplugLists&>(*packed) == working) return;
    CopyCodeplugLists(*packed, working);
    ShowListByData();
}

}  // namespace vq
