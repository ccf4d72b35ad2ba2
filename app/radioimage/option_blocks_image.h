// The smaller settings blocks that travel with the general options: alert
// tones and repeater ranges inside the options area, the GPS template text,
// the APRS settings and the roaming channels. Packers return false when a
// value cannot be sent, naming every such value in `refused`; the options
// converter pair calls them in its order.
#pragma once

#include <array>
#include <cstdint>

#include "datamodel/codeplug.h"
#include "radioimage/image_encodings.h"
#include "radioimage/pack_refusals.h"

namespace vq {

struct ImageJob;

inline constexpr uint32_t kAprsArea = 0x2501000;
inline constexpr uint32_t kAprsTextArea = 0x2501080;
inline constexpr uint32_t kAprsAreaMarked = 0x40;
inline constexpr uint32_t kGpsTextArea = 0x2501100;
inline constexpr uint32_t kGpsTextMarked = 0x30;
inline constexpr uint32_t kRoamBitmap = 0x1042000;
inline constexpr uint32_t kRoamBitmapBytes = 0x20;

// A limit held as a count of 10 Hz units, 4 bytes little-endian: a fourth
// byte above 3 (beyond 671 MHz, an erased field among them) reads as 0.
double ReadTenHzLimit(ConstImageBytes image, uint32_t address);

bool PackAlertTones(const AlertToneBlock& tones, ImageBytes image, PackRefusals& refused);
void UnpackAlertTones(AlertToneBlock& tones, ConstImageBytes image);

bool PackRepeaterRanges(const AutoRepeaterRangeBlock& ranges, ImageBytes image, PackRefusals& refused);
void UnpackRepeaterRanges(AutoRepeaterRangeBlock& ranges, ConstImageBytes image);

bool PackGpsTemplateText(const FixedText<32>& text, ImageBytes image, PackRefusals& refused);
void UnpackGpsTemplateText(FixedText<32>& text, ConstImageBytes image);

// Stores the APRS texts back trimmed, as they are sent.
bool PackAprs(AprsSettings& aprs, ImageBytes image, PackRefusals& refused);
// A text longer than its field is named (KeepReadText).
void UnpackAprs(AprsSettings& aprs, ImageJob& job);

// Marks each used channel's record when the options kind marks.
bool PackRoamChannels(const std::array<RoamChannel, kRoamChannelCount>& channels, ImageBytes image,
                      PackRefusals& refused);
void UnpackRoamChannels(std::array<RoamChannel, kRoamChannelCount>& channels, ConstImageBytes image);

}  // namespace vq
