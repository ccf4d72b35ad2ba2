#include "radioimage/document_exchange.h"

#include <new>

#include "datamodel/main_window_hooks.h"
#include "radioimage/comm_data.h"
#include "radioimage/image_drivers.h"
#include "radiolink/link_state.h"

namespace vq {

bool DocumentExchangeHooks::PackImage() {
    packed_.reset();
    std::unique_ptr<Codeplug> copy;
    try {
        copy = NewCodeplug();
    } catch (const std::bad_alloc&) {
        PackOK = false;
        return false;
    }
    static_cast<CodeplugLists&>(*copy) = WorkingData();
    ImageJob job{*copy, CommData().Bytes(), TransferTargets, {}, this};
    const bool packed = vq::PackImage(job);
    packed_ = std::move(copy);
    return packed;
}

bool DocumentExchangeHooks::ApplyRead() { return ApplyRadioRead(); }

void DocumentExchangeHooks::ApplyWrite() {
    if (!packed_) return;
    const std::unique_ptr<Codeplug> packed = std::move(packed_);
    CodeplugLists& working = WorkingData();
    if (static_cast<const CodeplugLists&>(*packed) == working) return;
    working = *packed;
    ShowListByData();
}

}  // namespace vq
