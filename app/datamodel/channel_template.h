// The channel template: the settings new channels start from, kept in
// "Default.ini" beside the program as one fixed-layout record.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "datamodel/records.h"

namespace vq {

// The defaults of a new channel; its Name is the stem of new channel names.
inline ChannelRecord ChannelTemplate;
// -1 while the channel editor edits ChannelTemplate instead of a channel.
inline int16_t DefaultChannelMode = 0;

// Bytes of the template record in "Default.ini": the fields in their declared
// order, integers little-endian, doubles as 8-byte IEEE values, the name as 16
// bytes of the system code page, no gaps.
inline constexpr size_t kChannelTemplateRecordSize = 114;

// Reads the template from "Default.ini"; a missing file, or one that cannot be
// read or is shorter than one record, gives the factory template. Silent.
void LoadChannelTemplate();
// Writes the template over the first bytes of "Default.ini" (a longer file
// keeps the rest), through a temporary file. A failure, or a name the file
// cannot hold (more than 16 bytes, or characters outside the system code
// page), is reported with a message and leaves the file as it was.
bool SaveChannelTemplate();
// The factory template: a digital channel at the middle of band 0's receive
// range; ID, Contact_Ref and R2ToneDecGroup keep their values.
void ResetChannelTemplate();

// Makes channel `number` (1-4002) a used copy of the template at the given
// frequency and offset, named "Channel " and its number label ("Channel VFO A"
// for 4001). False for any other number.
bool CreateChannelFromTemplate(int number, double rxMhz, int16_t offsetDir, double offsetMhz);
// That channel itself, for a document of the caller's; `number` is 1-4002.
ChannelRecord ChannelFromTemplate(int number, double rxMhz, int16_t offsetDir, double offsetMhz);

// The record as "Default.ini" holds it, and back. The encoding fails on a
// name the record cannot hold; the decoding on fewer bytes than one record.
bool EncodeChannelTemplateRecord(const ChannelRecord& c, std::string& bytes);
bool DecodeChannelTemplateRecord(std::string_view bytes, ChannelRecord& c);

}  // namespace vq
