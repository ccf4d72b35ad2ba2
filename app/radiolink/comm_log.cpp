/*
 * Collects the link's log lines in one in-memory list, which Append alone extends and which stops
 * growing at a fixed capacity. LogText and LogBytes each format one line and hand it to Append.
 * Nothing goes to disk until Save_Log, which leaves the list as it is.
 */
#include "radiolink/comm_log.h"

#include <ctime>

#include "datamodel/conversions.h"
#include "platform/file_io.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"

namespace vq {
namespace {

std::vector<std::string> g_lines;
bool g_fullReported = false;

void Append(std::string line) {
    if (g_lines.size() >= kLogCapacity) {
        // Once per filling: a full log during a long transfer would otherwise
        // ask for a click per frame.
        if (!g_fullReported) MsgBox("Out Log!");
        g_fullReported = true;
        return;
    }
    g_lines.push_back(std::move(line));
}

}  // namespace

void ClearLog() {
    g_lines.clear();
    // Re-arms the message, so that the next filling is reported once again.
    g_fullReported = false;
}

void LogText(std::string_view text) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char clock[16];
    std::strftime(clock, sizeof clock, "%H:%M:%S", &local);
    std::string line(text);
    line += ':';
    line += clock;
    Append(std::move(line));
}

// Bytes 0x41 0x0A with direction 0 give "PC Tx:41 0A ", last blank included; any direction other
// than 0 is labelled as received.
void LogBytes(std::span<const uint8_t> bytes, int direction) {
    std::string line = direction == 0 ? "PC Tx:" : "PC Rx:";
    line.reserve(line.size() + bytes.size() * 3);
    for (uint8_t b : bytes) {
        line += HexByte(b);
        line += ' ';
    }
    Append(std::move(line));
}

void Save_Log() {
    std::string text;
    for (const std::string& line : g_lines) {
        text += line;
        text += "\r\n";
    }
    if (!WriteWholeFileAtomic(SettingsWritePath("Log_Str.txt"), text)) MsgBox("Save_Log Error!");
}

// The live list, not a copy: a later Append or ClearLog can invalidate references to its lines.
const std::vector<std::string>& LogLines() { return g_lines; }

}  // namespace vq
