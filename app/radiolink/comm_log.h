// The communication log: while it is on, the radio link notes its steps (a
// text, ":" and the time) and every frame ("PC Tx:" or "PC Rx:" and the bytes
// in hexadecimal), for finding out why an exchange with a radio failed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

// The log is on; off at start-up.
inline bool LogEnabled = false;

// Lines the log holds; further lines are dropped with the message "Out Log!".
inline constexpr size_t kLogCapacity = 200000;

void ClearLog();
// Appends the text, ":" and the current time.
void LogText(std::string_view text);
// Appends "PC Tx:" (direction 0) or "PC Rx:" (direction 1) and each byte as
// two upper-case hexadecimal digits followed by a blank.
void LogBytes(std::span<const uint8_t> bytes, int direction);
// Writes every line to "Log_Str.txt" in the program folder, replacing it;
// "Save_Log Error!" when that fails.
void Save_Log();

const std::vector<std::string>& LogLines();

}  // namespace vq
