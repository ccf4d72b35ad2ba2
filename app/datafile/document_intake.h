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

// Tells the user, when `taken` names any, how many values were changed, the
// kinds of change among them, and the values as they were and as they are
// now, named as the editors name them ("Contact 1: Name "A<U+007F>B" ->
// "A?B"", "Channel 1: Rx Freq[MHz] = 0.00000 MHz -> 440.00000 MHz"): the
// same change in many entries of a kind given once with the first entries
// ("Channel 26, Channel 27, Channel 28 and 143 more: 2Tone ID = 25 -> 1"),
// the first changes in the text and every value in the message's details
// when the text leaves any out; then what to check when a number or code the
// radio could not take was among them, and the values kept that no write can
// send.
void TellWhatWasTaken(const UnstorableTexts& taken);

// How the message of an open begins: how many values were changed, each
// kind of change among `kinds` (UnstorableTexts::Kind), then the line before
// the values.
std::string TakenValuesHeading(int count, unsigned kinds);
// The values `taken` names, one a line, each after a line break, and "and N
// more" when it names fewer than it counts.
std::string TakenValuesList(const UnstorableTexts& taken);
// Every value `taken` names, one a line, for a message's details.
std::string TakenValuesDetails(const UnstorableTexts& taken);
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
