/*
 * Opens, sets up and closes the link's one serial port, with PortHandle showing whether it is
 * held. BeginExchange refuses to overlap a running exchange, records the kind and goes through
 * StartCommSession to OpenAndSetUp, which ReopenPort shares for a retry. OpenAndSetUp and
 * ClosePort mirror the handle into the settings file as they change it. LoadPortSettings belongs
 * before any exchange, since it resets the mirrored handle without closing anything.
 */
#include "radiolink/comm_port.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

#include "datamodel/lang_text.h"
#include "platform/message_box.h"
#include "platform/profile_file.h"
#include "platform/program_folder.h"
#include "platform/serial_port.h"
#include "platform/serial_port_list.h"
#include "radiolink/comm_log.h"
#include "radiolink/link_state.h"

namespace vq {
namespace {

// A function-local static is built at the first call, so a watcher can be set however early in
// start-up.
std::function<void()>& CloseWatcher() {
    static std::function<void()> watcher;
    return watcher;
}

void WriteCommHandle(int32_t handle) {
    WriteProfileString("language", "CommHandle", std::to_string(handle), SetupFilePath());
}

// Language text 98270 with the menu path of the port dialog in place of %1.
void ShowNoPortChosen() {
    std::string text = GetLangText(98270);
    const std::string path = GetLangText(1030) + " > " + GetLangText(1031);
    if (const size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, path);
    MsgBox(text);
}

// Opens comPort into PortHandle and sets its line; on failure the port is
// closed again and `reason` holds the system's explanation.
bool OpenAndSetUp(std::string* reason) {
    PortHandle = OpenPort(comPort, reason);
    // Mirrored before the handle is checked, so a failed open leaves "0" in the settings file
    // instead of an older number.
    WriteCommHandle(PortHandle);
    if (LogEnabled) LogText("打开串口完毕");
    if (PortHandle == 0) return false;
    if (LogEnabled) LogText("设置串口");
    if (SetPortState(PortHandle, kLinkBaudRate, 8, 0, 0, kLinkEofChar, reason)) {
        if (LogEnabled) LogText("设置串口完毕");
        return true;
    }
    if (LogEnabled) LogText("关闭串口");
    ClosePort();
    return false;
}

void ShowOpenFailure(const std::string& reason) { MsgBox(OpenFailureText(reason)); }

}  // namespace

// With comPort "/dev/ttyUSB0" and reason "busy" the second line reads "/dev/ttyUSB0: busy"; with
// an empty comPort it is the reason alone.
std::string OpenFailureText(const std::string& reason) {
    std::string text = GetLangText(2002);
    if (!reason.empty()) text += "\n" + (comPort.empty() ? std::string() : comPort + ": ") + reason;
    return text;
}

std::string SetupFilePath() { return SettingsWritePath("language/mysetup.ini"); }

int32_t OpenPort(const std::string& path, std::string* reason) {
    if (path.empty()) {
        if (reason) *reason = std::strerror(ENOENT);
        return 0;
    }
    return OpenSerialPort(path, reason);
}

void SetPortCloseWatcher(std::function<void()> watcher) { CloseWatcher() = std::move(watcher); }

void ClosePort() {
    if (CloseWatcher()) {
        // Taken out before the call, so a watcher runs once per registration and may itself call
        // ClosePort or SetPortCloseWatcher without being run again or destroyed while executing.
        // The handle is still open at this point. After ReopenPort a reader has to register its
        // watcher anew.
        auto watcher = std::move(CloseWatcher());
        CloseWatcher() = nullptr;
        watcher();
    }
    if (PortHandle != 0) CloseSerialPort(PortHandle);
    PortHandle = 0;
    PollArmed = false;
    WriteCommHandle(0);
}

bool StartCommSession() {
    // SessionKind has to be set before the call, as BeginExchange does.
    if (SessionKind < SessionReadRadio || SessionKind > SessionWritePicture) return false;
    if (PortHandle != 0) {
        // Opening again would lose the handle of the exchange that holds it.
        ShowOpenFailure(std::strerror(EBUSY));
        return false;
    }
    if (comPort.empty()) {
        // Nothing to open: say where a port is chosen rather than failing on
        // a device without a name.
        ShowNoPortChosen();
        return false;
    }
    LinkState = StateIdle;
    if (LogEnabled) {
        // A new session starts with an empty log; ReopenPort does not clear it, so the lines of a
        // failed attempt stay ahead of those of its retry.
        ClearLog();
        LogText("数字联系人：" + std::to_string(TransferTargets[0]));
        LogText("其他数据：" + std::to_string(TransferTargets[1]));
        LogText("打开串口");
    }
    std::string reason;
    const bool ok = OpenAndSetUp(&reason);
    if (!ok) ShowOpenFailure(reason);
    SetPortTimeouts(PortHandle, kLinkTimeoutMs, kLinkTimeoutMs);
    PollArmed = ok;
    return ok;
}

bool ReopenPort(const PortTimeouts& timeouts, std::string* reason) {
    if (PortHandle != 0) {
        if (LogEnabled) LogText("关闭串口");
        ClosePort();
    }
    if (comPort.empty()) {
        if (reason) *reason = std::strerror(ENOENT);
        return false;
    }
    if (LogEnabled) LogText("打开串口");
    // Kept locally because `reason` may be null, and because the caller's text is emptied on
    // success.
    std::string why;
    const bool ok = OpenAndSetUp(&why);
    if (ok) SetPortTimeouts(PortHandle, timeouts.readMs, timeouts.writeMs);
    if (reason) *reason = ok ? std::string() : why;
    PollArmed = ok;
    return ok;
}

// Either sign is enough: with the port closed but LinkState not yet idle, a new start would reset
// the state under the exchange that is still ending.
bool ExchangeRunning() { return PortHandle != 0 || LinkState != StateIdle; }

bool BeginExchange(int32_t kind) {
    if (ExchangeRunning()) {
        ShowOpenFailure(std::strerror(EBUSY));
        return false;
    }
    SessionKind = kind;
    if (StartCommSession()) return true;
    SessionKind = SessionIdle;
    return false;
}

bool PortExists(const std::string& path) {
    auto ports = ListSerialPorts();
    return !path.empty() && std::find(ports.begin(), ports.end(), path) != ports.end();
}

std::string FirstPort() {
    auto ports = ListSerialPorts();
    return ports.empty() ? std::string() : ports.front();
}

void LoadPortSettings() {
    const std::string file = SetupFilePath();
    comPort = GetProfileString("language", "comPort", "", file);
    std::string handle = GetProfileString("language", "CommHandle", "0", file);
    // Stays 0 when the stored text does not begin with a number, as from_chars leaves its target
    // alone on failure; the key is then not rewritten.
    long value = 0;
    std::from_chars(handle.data(), handle.data() + handle.size(), value);
    // A handle number of an earlier process names nothing here (or, worse,
    // one of this process's own files): reset the key, close nothing.
    if (value != 0) WriteCommHandle(0);
    // An empty setting fails PortExists too, so a first start also picks the first listed port.
    if (!PortExists(comPort)) comPort = FirstPort();
    WriteProfileString("language", "comPort", comPort, file);
}

}  // namespace vq
