// The installer dialog without its widgets: the start-up road that unpacks
// the package into a working folder, Install, Uninstall and Cancel. The
// dialog binds its buttons and status line to it; messages go to a sink.
#pragma once

#include <functional>
#include <string>

#include "carried_package.h"
#include "driver_package_functions.h"
#include "windows_version.h"

namespace ypsetup {

// One OK box per message, owned by the dialog.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void Show(const std::string& text) = 0;
};

struct SetupEnvironment {
    std::string temporaryFolder;  // the working folder is made in it
    DriverPackageFunctions* driver = nullptr;
    VersionProbe* probe = nullptr;
    MessageSink* messages = nullptr;
    const CarriedPackage* package = nullptr;
};

// The version box shown at start-up for a version code.
std::string VersionBoxText(int code, const std::string& systemLabel);

class DriverSetup {
public:
    explicit DriverSetup(const SetupEnvironment& environment);

    // Unpacks the package, chooses the system's archive and loads the driver
    // functions. False when it failed and cleaned up; the dialog stays usable.
    bool OnInitDialog();
    void InstallDriverPackage();
    void UninstallDriverPackage();
    // Releases the functions and removes the working folder; the dialog ends.
    void CloseInstaller();
    // Unpacks one carried archive into the working folder (a new one when
    // `fresh`). False after a failure; its own failures are reported here,
    // a failed unpacking is reported by the caller.
    bool ExtractEmbeddedZip(const CarriedArchive& archive, bool fresh);

    const std::string& StatusText() const { return statusText_; }
    bool StatusShown() const { return statusShown_; }
    bool InstallEnabled() const { return installEnabled_; }
    bool UninstallEnabled() const { return uninstallEnabled_; }
    bool LibraryLoaded() const { return libraryLoaded_; }
    const std::string& TempFolder() const { return tempFolder_; }
    const std::string& InfPath() const { return infPath_; }

    // Called wherever the dialog must show the state above.
    std::function<void()> onTransfer;

private:
    bool CleanUpStartup();
    void Transfer();
    void Message(const std::string& text);

    SetupEnvironment env_;
    std::string tempFolder_, infPath_, usbSerPath_;
    bool libraryLoaded_ = false;
    std::string statusText_;
    bool statusShown_ = false;
    bool installEnabled_ = true;
    bool uninstallEnabled_ = true;
};

}  // namespace ypsetup
