// Fills a simulated radio as a write of a document would leave it, so reads
// have something the converters can take (an erased radio, all 0xFF, does not
// unpack).
#pragma once

#include <string>

#include "datamodel/codeplug.h"
#include "radioimage/image_converter.h"

namespace vq::test {

class RadioSim;

// Packs a copy of `doc` for `targets` and puts every block the packing marks
// into the radio's memory. CommData and the block plan are cleared before and
// after; `doc` is untouched. False when a packer failed.
bool LoadRadioWith(RadioSim& radio, const Codeplug& doc, const TransferTargetFlags& targets = {0, 1});

enum class FillFailure { None, Load, Pack };
// Fills the radio as a write of every list (the digital contact list and the
// other data) leaves it: of the factory data, or of the data file `rdt` when
// one is named. The factory data, then the file, become the working document.
// `rdt` is taken by value: the factory data reset DataFilePath.
FillFailure FillRadioAsWritten(RadioSim& radio, std::string rdt = {});

}  // namespace vq::test
