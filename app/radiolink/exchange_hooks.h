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
    // Packing a digital contact list of more than 3000 entries for a write:
    // the window names the phase while it runs (over false) and goes back to
    // its transfer text when it ends (over true), its bar starting again from
    // 0 either way. The packer reports each phase's percentage through
    // SetProgressValue; the window lets its message loop run in these calls,
    // so it repaints while the packer works.
    virtual void ReadDataToWrite(bool over) {}
    virtual void OrderDataToWrite(bool over) {}
    // The exchange has ended, whichever way, and the port is closed: the
    // transfer window closes; a service window takes its commands back.
    virtual void CloseTransferWindow() {}

    // The radio services' results, each shown by the window that asked:
    // a recording list read completed and RadioRecordings holds it;
    virtual void ShowRecordListByComm() {}
    // a recording's download completed and RecordViewContent holds its data;
    virtual void ShowRecordByComm() {}
    // a picture read completed and the picture of the run holds it;
    virtual void ReShowBin_Pic() {}
    // a play-mode change ended (the port is closed already): `error` when the
    // radio did not answer it.
    virtual void NotifyRecordPlayModeOver(bool error) {}
};

}  // namespace vq
