// The document's part of a read or a write from the radio, for the link
// engine. A write packs a copy of WorkingData in the scratch document, since
// packing tidies what it packs (contact lists compacted, group lists cut at
// their first empty member); only a write that went through makes that copy
// the working data, so a failed or abandoned write leaves the document
// exactly as it was. A completed read is taken in by ApplyRadioRead.
#pragma once

#include <cstdint>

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

    // The copy the last packing packed, until a write takes it (or another
    // use of the scratch document overwrites it); null otherwise.
    const Codeplug* Packed() const;
    Codeplug* Packed();

private:
    Codeplug* packed_ = nullptr;
    uint64_t packedUse_ = 0;
};

}  // namespace vq
