// What a load or a radio read brings in that the data file cannot hold (code
// 127 in contact texts, a text longer than its field in the file, a number
// outside what its field in the file holds) is taken in a form the file
// holds, so the document can always be saved; and what the write or list
// import would refuse (a length beyond the digits held, a number or code
// holding a character the radio does not take) in a form they take. The
// user is told which, as they were, and of the address-book entries without
// digits and a five-tone own ID too short for its length, which stay as they
// are.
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
// The same for a data file that opens, or a document read from the radio,
// with what the lists cannot show or carry back in their files
// (list_values.h) taken and named in the same pass, so that every list of
// the document comes back through its own export.
UnstorableTexts TakeAsAFileOpens(Codeplug& doc, LongTexts* longTexts = nullptr);
// The same as TakeAsTheFileHoldsIt with the new document given (NewDocument),
// for callers that mend many documents.
UnstorableTexts TakeAsTheFileHoldsIt(Codeplug& doc, const Codeplug& newDocument);

// Tells the user, when `taken` names any, how many values were changed and
// the first few as they were and as they are now ("Contact 1: Name
// "A<U+007F>B" -> "A?B"", "Channel 1: RX_Fre = -8724.15232 -> 440",
// "Address book entry 1: Number "48FFFF", Number_Len = 6 -> "48",
// Number_Len = 2"), what to check when a number or code the radio could not
// take was among them, then the values kept that no write can send.
void TellWhatWasTaken(const UnstorableTexts& taken);

// The values `taken` names, one a line, each after a line break, and "and N
// more" when it names fewer than it counts.
std::string TakenValuesList(const UnstorableTexts& taken);
// When `taken` changed a number or code the radio could not take as it was:
// after a blank line, that the next write sends them as they are now and
// what the user should check. Empty otherwise.
std::string RadioValuesCheckText(const UnstorableTexts& taken);
// What the user is told of the values `taken` kept as they are though no
// write can send them: the address-book entries without digits, then a
// five-tone own ID too short for its length; for each kind, that the radio
// cannot take it and what to do, then the values as TakenValuesList names
// them; after a blank line when `after` (another text comes before it).
// Empty when it names none.
std::string KeptValuesText(const UnstorableTexts& taken, bool after);

}  // namespace vq
