// The two drivers that run every converter in the radio's fixed order, and
// what turns a completed read into the document.
#pragma once

#include <cstdint>
#include <string>

#include "radioimage/image_converter.h"

namespace vq {

// Packs job.doc into job.image: the contacts kind's preparation, then with
// "Other Data" the packers of the other kinds, always the contact packer
// last. A failing packer shows "<name>Error" with the values it names
// (job.refusals) and clears PackOK; the later ones still run. Each of
// job.notes is shown, and clears PackOK, just before its kind's packer runs.
// Returns PackOK.
bool PackImage(ImageJob& job);
// WorkingData into CommData for TransferTargets: a write's record pass.
bool PackImage();
// The same, showing the long packing phases in the transfer window.
bool PackImage(ExchangeHooks& hooks);

// Rebuilds job.doc from job.image: with "Other Data" channels, radio IDs,
// zones, address book, one-touch and group lists; always the contacts (which
// resolve the references those leave pending); with "Other Data" the rest
// (one-touch keys following the preset messages to the entries they land in)
// and last the removal of repeated zone and scan-list members. Does nothing while
// ModelReadOK is false; the first failing unpacker clears it, the later ones
// do nothing, and job.failure then holds the whole message text
// ("<name>_Error:" and the details).
bool UnpackImage(ImageJob& job);

// Makes the radio's band variant and band text the document's and parses the
// band limits. A code outside the variants, an empty text or one that does
// not parse leaves the band as it was, shows "GetModel_Error", clears
// ModelReadOK and returns false.
bool GetModel(int16_t bandCode, const std::string& bandText);
// The band of the radio's identity reply (RadioBandCode, RadioBandText).
bool GetModel();

// Takes a completed read of CommData into the document: GetModel, then
// UnpackImage into a scratch copy of WorkingData, which replaces the working
// lists only when every unpacker succeeded; the document becomes an untitled
// "new.rdt" whose saved copy equals what was read, and the grids are refilled.
// Values the data file cannot hold (code 127 in contact texts, a name longer
// than the file's field, a number beyond its field such as a contact's call
// type) are taken as it holds them, and so are the values the lists can
// neither show nor carry in their files (a five-tone standard of 20, a
// reference to no entry in use), in the one step an open of a data file
// takes (TakeAsAFileOpens); the user is told which, so what was read can be
// saved and its lists exported and imported again as they are. Texts the
// radio held longer than the document's fields (which keep their first
// characters) are named among them, as the radio held them.
// On any failure the document, its band and its saved copy stay exactly as
// they were, the user sees the failure text, and false is returned.
bool ApplyRadioRead(const TransferTargetFlags& targets, int16_t bandCode, const std::string& bandText);
// The read that just ended: TransferTargets and the radio's band.
bool ApplyRadioRead();

}  // namespace vq
