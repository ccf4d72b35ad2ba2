// The words of a failure on a file the user named: a heading of the
// operation's own ("The picture cannot be saved."), then the file and why.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/user_file.h"

namespace vq {

// "<language text of key>\n<path>: <reason>"; without a reason the line ends
// after the path.
std::string FileFailureText(int32_t key, std::string_view path, std::string_view reason);

// The system's reason for error number `err` in the program's language: a
// text of its own for the errors a file commonly meets (no such file,
// permission, a folder, a full disk ...), else the system's words in the C
// locale, never in the locale's language, which need not be the program's.
std::string SystemErrorText(int err);

// Why a file was not read, in the user's language: the system's reason
// (SystemErrorText), or that it is no ordinary file, or its length against
// the largest its kind takes, or that the memory could not hold it.
std::string FileReadFaultReason(const FileReadFault& fault);

}  // namespace vq
