// Data files of the older record format: every file whose first five bytes
// are not "V" followed by four digits.
//
// Such a file is the settings record followed by the lists, each record in
// its packed form: its fields in order at their natural widths (Integer 2
// bytes, Long 4, Single 4, Double 8, Byte 1, a text of n characters n bytes),
// without padding. The records were larger than the fields this program
// keeps: each record's fields are read from its start, in the order of the
// record types, past the places of the fields the format names without this
// program keeping them, and the rest of its packed size is passed over (the
// layouts are in legacy_reader.cpp). The option record ends with five format
// bytes that say how the lists follow: in full (every entry of every list) or
// counted (a table of counts, then only the stored entries, the contact lists
// possibly packed), and in which form the scan-list priorities and the group
// lists are.
#pragma once

#include <cstddef>
#include <string_view>

#include "datafile/field_io.h"
#include "datamodel/codeplug.h"

namespace vq {

// A file of exactly this size begins with the older settings head, which has
// 400 more bytes after the identity.
inline constexpr size_t kOlderHeadFileSize = 33032348;

// Packed sizes of the records in these files.
inline constexpr size_t kLegacySettingsBytes = 12642;
inline constexpr size_t kLegacyOlderHeadBytes = 13042;
inline constexpr size_t kLegacyOptionBytes = 240;

// Checks the identity of `file` and reads the whole of it into `doc`, a
// scratch copy of the saved data. When the file is refused it shows why,
// naming `path` (DataFileErrorText), and returns false, `doc` partly filled:
// no data file of this radio when it is too short for the identity or the
// identity is another's, damaged when a value the lists cannot take follows
// this radio's identity or the file ends early. The caller commits `doc` on
// success.
// The counted lists are placed by the numbers their entries carry, into lists
// whose other entries are free: a used entry numbered outside its list, or
// two with the same number, refuse the file. A packed contact's text longer
// than its field is cut to it and, with `longTexts`, noted there by the field
// of `doc` that keeps it.
bool LoadLegacyDataFile(std::string_view file, Codeplug& doc, std::string_view path = {},
                        LongTexts* longTexts = nullptr);

}  // namespace vq
