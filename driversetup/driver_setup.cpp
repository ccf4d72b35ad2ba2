/*
 * Carries out the installer's work and holds the state the dialog shows. OnInitDialog unpacks the
 * common archive into a new working folder, adds the archive for the detected system and loads the
 * driver functions; installing and uninstalling then depend on the libraryLoaded_ and infPath_ it
 * leaves. Both show a waiting status through Transfer before the driver call and the outcome after
 * it. CloseInstaller releases what start-up acquired. The driver, probe and package pointers are
 * used unchecked and must be set, while the message sink may be null.
 */
#include "driver_setup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "folder_tree.h"
#include "install_error_names.h"
#include "setup_texts.h"
#include "zip_archive.h"

namespace ypsetup {

// The system's own label is used only for a known version and only when it is not empty; an
// unknown code gives the "other system" text whatever the label says.
std::string VersionBoxText(int code, const std::string& systemLabel) {
    const bool known = code == VersionWin7 || code == VersionWin8 || code == VersionWin10;
    if (known && !systemLabel.empty()) return " " + systemLabel + " ";
    switch (code) {
        case VersionWin7: return text::kWin7Box;
        case VersionWin8: return text::kWin8Box;
        case VersionWin10: return text::kWin10Box;
        default: return text::kOtherSystem;
    }
}

DriverSetup::DriverSetup(const SetupEnvironment& environment) : env_(environment) {}

void DriverSetup::Transfer() {
    if (onTransfer) onTransfer();
}

void DriverSetup::Message(const std::string& text) {
    if (env_.messages) env_.messages->Show(text);
}

namespace {

bool WriteArchiveFile(const std::string& path, const CarriedArchive& archive) {
    // O_NOFOLLOW makes the opening fail if a link stands at this name, so the archive is not
    // written through it to another place.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = true;
    // A write may take less than it was offered: if 600 of 1000 bytes go, the next round offers
    // the remaining 400. A result of 0 or below ends the loop as a failure.
    for (uint32_t done = 0; ok && done < archive.length;) {
        const ssize_t n = ::write(fd, archive.bytes + done, archive.length - done);
        ok = n > 0;
        if (ok) done += uint32_t(n);
    }
    // The calls stand before "&& ok" so that they run even after a failed write. In the other
    // order a failure would skip the close and leak the descriptor.
    ok = ::fsync(fd) == 0 && ok;
    return ::close(fd) == 0 && ok;
}

}  // namespace

// A fresh call replaces the working folder and sets infPath_; any other call needs the folder of
// an earlier one, so that both archives unpack side by side. The old folder has to go first,
// because its path is about to be overwritten.
bool DriverSetup::ExtractEmbeddedZip(const CarriedArchive& archive, bool fresh) {
    if (fresh) {
        if (!tempFolder_.empty() && IsFolder(tempFolder_) && !DeleteFolderTree(tempFolder_)) {
            Message(text::kDeleteTempFailed);
            return false;
        }
        // A folder of our own under the temporary folder; its leading dot
        // hides it.
        tempFolder_ = CreateWorkingFolder(env_.temporaryFolder);
        if (tempFolder_.empty()) {
            Message(text::kCreateFolderFailed);
            return false;
        }
        infPath_ = tempFolder_ + "/YPUSB2Ser.inf";
    } else if (tempFolder_.empty() || !IsFolder(tempFolder_)) {
        Message(text::kTempFolderMissing);
        return false;
    }

    const std::string archivePath = tempFolder_ + "/" + archive.name;
    bool unpacked = WriteArchiveFile(archivePath, archive);
    if (unpacked) {
        ZipHandle* zip = OpenZipArchive(archivePath.c_str(), nullptr, tempFolder_);
        ZipEntry entry;
        // Index -1 asks about the archive as a whole, and entry.index then holds the number of
        // entries.
        unpacked = zip && GetZipEntry(zip, -1, entry) == ZipOk;
        const int count = unpacked ? entry.index : 0;
        // Stops at the first entry that fails. Files already unpacked stay in the folder until the
        // caller cleans up.
        for (int i = 0; unpacked && i < count; ++i)
            unpacked = GetZipEntry(zip, i, entry) == ZipOk && UnzipEntryToFile(zip, i, entry.name.c_str()) == ZipOk;
        if (IsZipWriterHandle(zip))
            CloseZipWriter(zip);
        else if (zip)
            CloseZipArchive(zip);
    }
    // The archive is removed whether or not unpacking worked. ENOENT is accepted because the file
    // may never have been created; any other error fails the call even if all entries came out.
    if (::unlink(archivePath.c_str()) != 0 && errno != ENOENT) {
        Message(text::kDeleteArchiveFailed);
        return false;
    }
    return unpacked;
}

// Returns false in every case, so OnInitDialog can end with it directly. The paths stay set: if
// the folder could not be deleted, CloseInstaller tries again.
bool DriverSetup::CleanUpStartup() {
    if (libraryLoaded_) env_.driver->FreeLibrary();
    libraryLoaded_ = false;
    if (!tempFolder_.empty() && IsFolder(tempFolder_) && !DeleteFolderTree(tempFolder_))
        Message(text::kDeleteTempFailed);
    return false;
}

bool DriverSetup::OnInitDialog() {
    libraryLoaded_ = false;
    statusShown_ = false;
    tempFolder_.clear();
    infPath_.clear();
    usbSerPath_.clear();

    if (!ExtractEmbeddedZip(env_.package->common, true)) {
        Message(text::kExtractFailed);
        return CleanUpStartup();
    }
    const int version = DetectWindowsVersion(*env_.probe);
    Message(VersionBoxText(version, env_.probe->SystemLabel()));
    const CarriedArchive* system = version == VersionWin7    ? &env_.package->win7
                                   : version == VersionWin8  ? &env_.package->win8
                                   : version == VersionWin10 ? &env_.package->win10
                                                             : nullptr;
    // No message is needed here, as the version box has already named an unsupported system.
    if (!system) return CleanUpStartup();
    if (!ExtractEmbeddedZip(*system, false)) {
        Message(text::kExtractFailed);
        return CleanUpStartup();
    }
    // The unpacked usbser.sys is never placed anywhere: the system keeps its
    // own drivers.
    usbSerPath_ = tempFolder_ + "/usbser.sys";

    if (!env_.driver->LoadLibrary()) {
        Message(text::kDllError);
        return CleanUpStartup();
    }
    // Set before the function is looked up, so that CleanUpStartup also frees the library when the
    // lookup fails.
    libraryLoaded_ = true;
    if (!env_.driver->HasFunction(kGetPathFunction)) {
        Message(text::kFunctionMissing);
        return CleanUpStartup();
    }
    Transfer();
    return true;
}

void DriverSetup::InstallDriverPackage() {
    installEnabled_ = false;
    statusText_ = text::kPleaseWait;
    statusShown_ = true;
    Transfer();

    // Tells a call that was never made from one that succeeded: a default DriverCallResult has
    // result 0, which equals DriverResultSuccess. Without the flag, a library that is not loaded
    // would be reported as an installed driver.
    bool called = false;
    DriverCallResult call;
    if (libraryLoaded_) {
        if (!env_.driver->HasFunction(kInstallFunction)) {
            Message(text::kFunctionMissing);
        } else {
            call = env_.driver->Install(infPath_, DRIVER_PACKAGE_FORCE | DRIVER_PACKAGE_LEGACY_MODE);
            called = true;
        }
    }
    bool success = false;
    if (called) {
        if (call.result == DriverResultAccessDenied) {
            Message(text::kRunAsRoot);
        } else if (call.result == DriverResultSuccess) {
            Message(text::kInstallSucceeded);
            success = true;
        } else {
            DriverPathResult path;
            // If the function is missing, count keeps its default 0 and the outcome is a failure.
            if (env_.driver->HasFunction(kGetPathFunction)) path = env_.driver->GetPath(infPath_);
            // A call that says why it failed has failed, even with the
            // package in place (a rules file that udev did not take).
            if (path.count > 0 && call.failure.empty()) {
                Message(text::kAlreadyInstalled);
                success = true;
            } else {
                Message(text::kInstallFailed);
                char codes[64];
                // Only the two numbers go through the fixed buffer, which snprintf limits to 63
                // characters and a terminator. The error name and the failure text can be longer
                // and are joined as strings.
                std::snprintf(codes, sizeof codes, text::kInstallErrorCode, int32_t(call.lastError),
                              int32_t(path.lastError));
                const char* name = InstallErrorName(call.result);
                std::string codesText = std::string(codes) + (name ? name : text::kUnknownError);
                if (!call.failure.empty()) codesText += "\n" + call.failure;
                Message(codesText);
            }
            Transfer();
        }
    }
    statusText_ = success ? text::kInstalledStatus : text::kInstallFailedStatus;
    installEnabled_ = true;
    Transfer();
}

void DriverSetup::UninstallDriverPackage() {
    uninstallEnabled_ = false;
    statusText_ = text::kPleaseWait;
    statusShown_ = true;
    Transfer();

    bool success = false;
    // A library that is not loaded or a missing function opens no message box here; only the
    // status line shows the failure.
    if (libraryLoaded_ && env_.driver->HasFunction(kUninstallFunction)) {
        const DriverCallResult call = env_.driver->Uninstall(infPath_, DRIVER_PACKAGE_FORCE);
        if (call.result == DriverResultSuccess) {
            Message(text::kUninstallSucceeded);
            success = true;
        } else if (call.result == DriverResultAccessDenied) {
            Message(text::kRunAsRoot);
        } else {
            Message(call.failure.empty() ? std::string(text::kUninstallFailed)
                                         : std::string(text::kUninstallFailed) + "\n" + call.failure);
        }
    }
    statusText_ = success ? text::kUninstalledStatus : text::kUninstallFailedStatus;
    uninstallEnabled_ = true;
    Transfer();
}

// May follow a failed start-up or an earlier close: the flag and the folder check skip whatever is
// already released.
void DriverSetup::CloseInstaller() {
    if (libraryLoaded_) env_.driver->FreeLibrary();
    libraryLoaded_ = false;
    if (!tempFolder_.empty() && IsFolder(tempFolder_) && !DeleteFolderTree(tempFolder_))
        Message(text::kDeleteTemporaryFailed);
}

}  // namespace ypsetup
