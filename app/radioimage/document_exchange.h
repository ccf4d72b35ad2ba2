// The document's part of a read or a write from the radio, for the link
// engine. A write packs a copy of WorkingData in the scratch document, since
// packing tidies what it packs (contact lists compacted, group lists cut at
// their first empty member); only a write that went through makes that copy
// the working data, so a failed or abandoned write leaves the document
// exactly as it was. A write whose check packed the document before the
// port opened sends that packing (WritePacking) instead of packing again. A
// completed read is taken in by ApplyRadioRead.
#pragma once

#include <cstdint>

#include "datamodel/codeplug.h"
#include "radiolink/exchange_hooks.h"

namespace vq {

class WritePacking;

class DocumentExchangeHooks : public ExchangeHooks {
public:
    // The write sends `packing`, made before the port opened, when its record
    // pass begins; null (the start): it packs then.
    void SendPacking(WritePacking* packing) { packing_ = packing; }

    // WorkingData, copied, into CommData for TransferTargets, or the packing
    // given to send. False when nothing could be packed (a packer failed, or
    // no room for the copy).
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
    WritePacking* packing_ = nullptr;
    Codeplug* packed_ = nullptr;
    uint64_t packedUse_ = 0;
};

}  // namespace vq
