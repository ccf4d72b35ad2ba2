// Texts a load or a radio read brings in with what the data file cannot hold
// (code 127 in contact texts, a text longer than its field in the file) are
// taken in the form the file holds, so the document can always be saved; the
// user is told which, as they were.
#pragma once

#include "datafile/field_io.h"
#include "datamodel/codeplug.h"

namespace vq {

// Gives every text of `doc` that the file cannot hold as it is the form the
// file holds (see FieldIo::MendTexts) and returns which, in file order.
// Characters the system code page lacks stay: the save asks about them.
UnstorableTexts TakeTextsAsTheFileHoldsThem(Codeplug& doc);

// Tells the user, when `taken` names any, how many texts were changed and
// the first few as they were: "Contact 1: Name "A<U+007F>B"".
void TellTextsTaken(const UnstorableTexts& taken);

}  // namespace vq
