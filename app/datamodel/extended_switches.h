// The extended switch block "Init.EXT": 100 one-byte switches that show or
// hide optional parts of the program. A switch is on when its byte is not 0.
//
// Bytes 0-4: the City, Call Sign, State, Country and Remarks columns of the
// contact list; 5: GPS options; 6: Bluetooth options; 7: the long-recording
// option; 8: the APRS node of the navigation tree; 9-99 unused, carried.
#pragma once

#include <array>
#include <cstdint>

namespace vq {

inline constexpr int kExtendedSwitchCount = 100;
inline std::array<uint8_t, kExtendedSwitchCount> ExtendedSwitches{};
// Set by the annex switch dialog's OK once the block is saved; the command
// that opened it then rebuilds the navigation tree.
inline bool AnnexSaved = false;

// Reads "Init.EXT" from the program folder. Bytes 6 and 7 are always cleared:
// the Bluetooth and recording options are off in every run. A missing or
// unreadable file leaves every switch off; a short file fills what it holds.
void LoadExtendedSwitches();
// Writes the 100 bytes to "Init.EXT" (created when missing); a failure is
// silent and the block in memory keeps its values.
void SaveExtendedSwitches();

}  // namespace vq
