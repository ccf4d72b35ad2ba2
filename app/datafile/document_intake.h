// What a load or a radio read brings in that the data file cannot hold (code
// 127 in contact texts, a text longer than its field in the file, a number
// outside what its field in the file holds) is taken in a form the file
// holds, so the document can always be saved; the user is told which, as
// they were.
#pragma once

#include "datafile/field_io.h"
#include "datamodel/codeplug.h"

namespace vq {

// Gives every value of `doc` that a save would refuse, or hold only with a
// question about its characters, a form the file holds (see FieldIo::Mend),
// in one pass over the sections, and returns which, in file order.
// Characters the system code page lacks stay: the save asks about them.
// `longTexts`: the texts the read of `doc` found longer than their fields and
// cut to them, named among the rest at their fields, as the file held them.
UnstorableTexts TakeAsTheFileHoldsIt(Codeplug& doc, LongTexts* longTexts = nullptr);
// The same with the new document given (NewDocument), for callers that mend
// many documents.
UnstorableTexts TakeAsTheFileHoldsIt(Codeplug& doc, const Codeplug& newDocument);

// Tells the user, when `taken` names any, how many values were changed and
// the first few as they were: "Contact 1: Name "A<U+007F>B"", "Channel 1:
// RX_Fre = -8724.15232", "Contact 2: Call_Sign "VR2XYZ/PORTABLE"".
void TellWhatWasTaken(const UnstorableTexts& taken);

// The values `taken` names, one a line, each after a line break, and "and N
// more" when it names fewer than it counts.
std::string TakenValuesList(const UnstorableTexts& taken);

}  // namespace vq
