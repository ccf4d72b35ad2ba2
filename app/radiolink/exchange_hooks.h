// What the windows and the document do at the turning points of an exchange.
// The link engine calls these; every member has a default that does nothing
// (or gives the safe answer), so tools and tests override only what they use.
#pragma once

namespace vq {

class ExchangeHooks {
public:
    virtual ~ExchangeHooks() = default;

    // A write's record pass begins: pack the document into the image and mark
    // the blocks to send in the plan. False (nothing could be packed) ends the
    // write with the end frame before any block goes out.
    virtual bool PackImage() { return true; }
    // A read completed: take the image into the document (unpack, snapshot,
    // repaint). False when the read cannot be applied; the engine then reports
    // the read as failed.
    virtual bool ApplyRead() { return true; }
    // A write completed: the document takes what was packed into the image
    // (the lists the packing tidied). A write that fails never gets here, so
    // the document stays as it was before packing.
    virtual void ApplyWrite() {}
    // An embedded-information read completed and RadioInfo holds it: show it
    // (modally); the exchange is over when this returns.
    virtual void ShowEmbeddedInfo() {}
    // The radio's password differs from the one typed: ask for it (modally),
    // leaving TypedPassword set on OK or unchanged on Cancel.
    virtual void AskPassword() {}
    // The transfer window's bar and percentage (0 to 100).
    virtual void SetProgressValue(int percent) {}
    // The exchange has ended, whichever way, and the port is closed: the
    // transfer window closes.
    virtual void CloseTransferWindow() {}
};

}  // namespace vq
