// The values of the lists that the grids do not show, and list files do not
// carry, as the document holds them, and that mean nothing to the radio: a
// choice beyond the choices of its field (a channel power of 7, a five-tone
// standard of 20), a reference to no entry in use (a channel's contact, a
// zone's member), an entry in use without what puts it in use (a five-tone
// code of no digits, a preset message without text, a zone without
// members) or without the name the other lists find it by. A load takes each
// as a new entry holds it, or as the list import takes a reference that names
// none, and names it; so every list, exported and imported again unchanged,
// comes back as it was and sends the radio what it did.
//
// Values the radio gives a meaning to (a two-tone tone of 5000 Hz, a channel
// outside the bands the editors offer) are no fault: the import takes them
// back where the entry a row fills holds them.
#pragma once

#include "datafile/field_io.h"
#include "datamodel/codeplug.h"

namespace vq {

// In a mending pass (FieldIo::Mend): takes every such value of `doc` and
// names it, list by list; first what each entry holds, then the references
// between the lists as the entries in use then are. Nothing otherwise.
void TakeListedValues(FieldIo& io, Codeplug& doc);

}  // namespace vq
