// The document's part of a read or a write from the radio, for the link
// engine. A write packs a scratch copy of WorkingData, since packing tidies
// what it packs (contact lists compacted, group lists cut at their first empty
// member); only a write that went through makes that copy the working data, so
// a failed or abandoned write leaves the document exactly as it was. A
// completed read is taken in by ApplyRadioRead.
#pragma once

#include <memory>

#include "datamodel/codeplug.h"
#include "radiolink/exchange_hooks.h"

namespace vq {

class DocumentExchangeHooks : public ExchangeHooks {
public:
    // WorkingData, copied, into CommData for TransferTargets. False when
    // nothing could be packed (a packer failed, or no room for the copy).
    bool PackImage() override;
    bool ApplyRead() override;
    // The packed copy becomes the working data; the grids are refilled when
    // the packing changed anything. The saved copy stays, so the document may
    // now count as changed.
    void ApplyWrite() override;

    // The copy the last packing packed, until a write takes it; null otherwise.
    const Codeplug* Packed() const { return packed_.get(); }
    Codeplug* Packed() { return packed_.get(); }

private:
    std::unique_ptr<Codeplug> packed_;
};

}  // namespace vq
