// Reading a list or list-set file: its bytes decoded, and where both
// readings of a file without a mark are likely and a person can be asked,
// the question which one the file takes.
#pragma once

#include <cstdint>
#include <string>

#include "platform/user_file.h"

namespace vq {

struct ListFileReadings;

// A list or list-set file's text. Where both readings of a file without a
// mark are likely and a person can be asked, the person chooses before
// anything of it is taken, and the end of the run tells nothing more of it;
// where no one can, the likelier reading is taken and the end of the run
// names it. The file is read once: the answer applies to the bytes read
// before the question, however the file changed since. `kind`: the list of
// a CSV file whose first line names its columns; -1 for another file.
// `bytes`, when given, receives the bytes as read where they have bytes that
// read as no character of the code page, for telling which of them stand in
// data; else it is left empty.
bool ReadListFile(const std::string& path, uint64_t limit, std::string& text, FileReadFault& fault,
                  ListFileReadings& readings, int kind, std::string* bytes = nullptr);

}  // namespace vq
