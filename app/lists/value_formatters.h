// Texts the record lists show for record fields (frequencies, tones, optional
// signalling), also used by the factory production file.
#pragma once

#include <cstdint>
#include <string>

#include "datamodel/records.h"

namespace vq {

// "#0.00000": 439.125 gives "439.12500".
std::string FormatFreqMHz(double mhz);
// A channel's transmit frequency: RX_Fre, plus Offset_Fre for direction 1,
// minus it for 2, as FormatFreqMHz.
std::string FormatTxFreqVar(const ChannelRecord& channel);
// Tone type 0 language text 10050; 1 the CTCSS tone at the position (0-50),
// else the user tone in tenths of a hertz as "#0.0"; 2 the DCS code text
// ("D023N", "D023I"); any other type "".
std::string FormatToneText(int toneType, int ctcssIndex, int dcsCode, int userTone);
// Language text 10063 + signalling kind; DTMF (1) adds " " and the code + 1,
// two-tone (2) and five-tone (3) " " and their code.
std::string FormatSignalText(int signalType, int dtmfCode, int twoToneCode, int fiveToneCode);

}  // namespace vq
