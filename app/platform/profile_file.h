// INI ("profile") files with the semantics the program's settings and language
// files were written for: sections and keys match without regard to case, the
// value loses the blanks around it and one pair of enclosing quotes, and comes
// back cut to 1023 bytes. Values are raw bytes; callers decode them with the
// code page the file is kept in.
#pragma once

#include <string>
#include <string_view>

namespace vq {

inline constexpr size_t kProfileValueMax = 1023;

// The value of `key` in `section` of the file at `path`, or `fallback` when the
// file, the section or the key is missing.
std::string GetProfileString(std::string_view section, std::string_view key, std::string_view fallback,
                             const std::string& path);

// Writes `key`=`value` into `section`, creating the file and the section when
// needed; every other line of the file stays as it was. False when the file
// cannot be written.
bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value,
                        const std::string& path);

// Forgets what was read from files; lookups read the files again.
void ClearProfileCache();

}  // namespace vq
