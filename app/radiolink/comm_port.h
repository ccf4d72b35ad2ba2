// The one serial port of the radio link: opened for one exchange and closed
// at its end, with its handle mirrored under "CommHandle" in
// "language/mysetup.ini" and the chosen device under "comPort".
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/serial_port.h"

namespace vq {

// Handle of the open port; 0 when none is open.
inline int32_t PortHandle = 0;
// Device path of the port to open, such as "/dev/ttyUSB0"; "" for none.
inline std::string comPort;
// Set when a session has been set up and cleared when the port closes.
inline bool PollArmed = false;

inline constexpr uint32_t kLinkBaudRate = 921600;
inline constexpr uint8_t kLinkEofChar = 26;
inline constexpr int kLinkTimeoutMs = 300;

// The settings file of the port keys (section "language").
std::string SetupFilePath();

// Opens `path` exclusively; 0 on failure with the system's reason.
int32_t OpenPort(const std::string& path, std::string* reason = nullptr);
// Closes PortHandle when open, clears it and PollArmed, writes "CommHandle" =
// "0". Whoever watches the port is told first.
void ClosePort();

// Opens and sets up comPort for an exchange of kind SessionKind (1 to 8): raw
// 8N1 at 921600 baud, time-outs of 300 ms. On failure the port is closed and
// language text 2002 is shown with the system's reason; false. With no port
// chosen nothing is opened: text 98270 names the menu where one is chosen;
// false. Any other kind gives false without a message.
bool StartCommSession();

// Language text 2002, then the device and `reason` on a line of their own
// (the text alone when there is no reason).
std::string OpenFailureText(const std::string& reason);

// For a Retry: closes the port when open and opens comPort again by its
// path, with the line set as StartCommSession sets it and the given time-outs
// (those the exchange ran with), so an adapter unplugged and plugged back (a
// new device behind the same path) carries on. False, with the port closed
// and the system's reason, when the path cannot be opened or set up; nothing
// is shown.
bool ReopenPort(const PortTimeouts& timeouts, std::string* reason = nullptr);

// True while an exchange holds the port.
bool ExchangeRunning();
// Starts an exchange of `kind`: refused (text 2002, "busy") while another
// runs, so the running one keeps its SessionKind; otherwise SessionKind :=
// kind and StartCommSession, with SessionKind back at 0 when that fails.
bool BeginExchange(int32_t kind);

// Start-up: reads "comPort" and "CommHandle". A handle left by an earlier run
// means nothing in this process, so it is only reset to "0". A configured port
// that the machine no longer lists becomes the first listed one ("" when
// none), and "comPort" is written back.
void LoadPortSettings();

// Whether the port list holds `path`; the first listed port ("" when none).
bool PortExists(const std::string& path);
std::string FirstPort();

// Told when ClosePort is about to close the port (one watcher at a time), so
// an event-driven reader stops watching the handle before it goes away.
void SetPortCloseWatcher(std::function<void()> watcher);

}  // namespace vq
