/*
 * Copies the switch block to and from its file, one byte per switch at the same index. Loading
 * clears the block before overlaying the file's bytes; saving overlays the block on the bytes
 * already there.
 */
#include "datamodel/extended_switches.h"

#include <string>

#include "platform/file_io.h"
#include "platform/program_folder.h"

namespace vq {
namespace {

const char* const kFileName = "Init.EXT";

}  // namespace

void LoadExtendedSwitches() {
    ExtendedSwitches.fill(0);
    const std::string path = SettingsReadPath(kFileName);
    std::string bytes;
    if (!FileExists(path) || !ReadWholeFile(path, bytes)) return;
    for (size_t i = 0; i < bytes.size() && i < ExtendedSwitches.size(); ++i)
        ExtendedSwitches[i] = static_cast<uint8_t>(bytes[i]);
    // Cleared after the copy, so whatever the file holds for these two has no effect.
    ExtendedSwitches[6] = 0;
    ExtendedSwitches[7] = 0;
}

void SaveExtendedSwitches() {
    const std::string path = SettingsWritePath(kFileName);
    // The block is record 1 of the file: whatever follows it stays.
    std::string bytes;
    ReadWholeFile(path, bytes);
    // Only grows: 40 bytes become 100 before the copy.
    if (bytes.size() < ExtendedSwitches.size()) bytes.resize(ExtendedSwitches.size());
    for (size_t i = 0; i < ExtendedSwitches.size(); ++i) bytes[i] = static_cast<char>(ExtendedSwitches[i]);
    WriteWholeFileAtomic(path, bytes);
}

}  // namespace vq
