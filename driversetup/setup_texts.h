// The installer's fixed texts (UTF-8).
#pragma once

namespace ypsetup::text {

// The command line (--help, --version).
inline constexpr char kProgramName[] = "YP_ComDriverSetup";
// The same number is written out again in kDialogCaption and kAboutVersion, so a new version means
// changing all three.
inline constexpr char kVersion[] = "1.0.1.2118";
// The rules path in this text is a literal. It has to be kept equal to kSystemRulesFolder and
// kRulesFileName, from which the real path is built.
inline constexpr char kUsage[] =
    "Usage: YP_ComDriverSetup [OPTIONS]\n"
    "Installs or removes the device rules of the programming cable's USB serial port\n"
    "(/etc/udev/rules.d/70-yp32-virtual-com-port.rules); run it as root.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the program's version and exit\n";

inline constexpr char kDialogCaption[] = "YP32_VirtualComDriver 1.0.1.2118";
inline constexpr char kInstruction[] =
    "Click the \"Install\" will install YP32 virtual com driver on your computer.Click the \"Uninstall\" to "
    "uninstall this driver.Click the \"Cancel\" to exit.";
inline constexpr char kStepBox[] = "STEP";
inline constexpr char kInstallButton[] = "Install";
inline constexpr char kUninstallButton[] = "Uninstall";
inline constexpr char kCancelButton[] = "Cancel";
// First text of both the status line and the line that stays hidden. InitDialog hides the two
// labels and then replaces this text in the status line with the model's.
inline constexpr char kStaticPlaceholder[] = "Static";

// "&A" makes A the entry's mnemonic key in the menu; the caption below has the same words without
// it. The texts hold non-ASCII characters and are read with QString::fromUtf8, so this file must
// stay UTF-8.
inline constexpr char kAboutEntry[] = "关于 YP_ComDriverSetup(&A)...";
inline constexpr char kAboutCaption[] = "关于 YP_ComDriverSetup";
inline constexpr char kAboutVersion[] = "YP_ComDriverSetup，1.0.1.2118 版";
inline constexpr char kAboutSecondLine[] = "USB 虚拟串口驱动安装程序";
inline constexpr char kAboutOk[] = "确定";

// The spaces at both ends of this text and the next three are part of what they hold.
inline constexpr char kWin7Box[] = " win7 64-bit ";
inline constexpr char kWin8Box[] = " win8 64-bit ";
inline constexpr char kWin10Box[] = " win10 64-bit ";
inline constexpr char kOtherSystem[] = " 其他系统 ";

inline constexpr char kExtractFailed[] = "Failed to extract the driver file";
inline constexpr char kDllError[] = ".dll file error!";
inline constexpr char kFunctionMissing[] = "Retrieve the address of an exported function error!";
inline constexpr char kDeleteTempFailed[] = "Failed to delete temp directory";
inline constexpr char kDeleteTemporaryFailed[] = "Failed to delete temporary directory";
inline constexpr char kCreateFolderFailed[] = "Create a directory YP_Virtual_Com_Driver failure";
inline constexpr char kTempFolderMissing[] = "Unable to find the temp directory";
inline constexpr char kDeleteArchiveFailed[] = "Delete the compressed file failed";

// The result-5 message: changing the rules needs root on Linux.
inline constexpr char kRunAsRoot[] = "Please run the software as root!";

inline constexpr char kPleaseWait[] = "This may take several minutes. Please wait...";
inline constexpr char kInstallSucceeded[] = "The installation is successful";
inline constexpr char kAlreadyInstalled[] = "This driver has been installed.";
inline constexpr char kInstallFailed[] = "The installation of this driver failed.";
// These are printf conversions, unlike the %1 and %2 further down: Fill in the udev package would
// leave them untouched.
inline constexpr char kInstallErrorCode[] = "Error Code:%d and %d;";
inline constexpr char kUnknownError[] = " unknown";
inline constexpr char kInstalledStatus[] = "YP32 virtual com driver has been successfully installed.";
inline constexpr char kInstallFailedStatus[] = "The installation of YP32 virtual com driver failed.";

// Plain words shown beside the codes of a failed Install or Uninstall on
// Linux; %1 and %2 are filled in order.
inline constexpr char kInfUnreadable[] = "The driver information file %1 cannot be read: %2.";
// Used when the INF could be read but none of its model lines gave a USB ID. It has no %2, so Fill
// is called with one value.
inline constexpr char kInfNamesNoDevice[] = "The driver information file %1 names no USB device.";
// Replaces the next text when writing fails with ENOENT and the rules folder turns out not to be a
// directory.
inline constexpr char kRulesFolderMissing[] = "The rules folder %1 does not exist.";
inline constexpr char kRulesNotWritten[] = "The rules file %1 cannot be written: %2.";
// A rules file that is already absent does not lead here, as Uninstall counts that as removed.
inline constexpr char kRulesNotRemoved[] = "The rules file %1 cannot be removed: %2.";
// %1 is the argument list joined by spaces, %2 the system's text for the error number.
inline constexpr char kCommandNotStarted[] = "The command \"%1\" could not be started: %2.";
// Followed by ": " and what the command wrote to its error output, or by ".".
inline constexpr char kCommandExitStatus[] = "The command \"%1\" ended with exit status %2";
// %2 is the signal's number, for example 9 for SIGKILL.
inline constexpr char kCommandSignal[] = "The command \"%1\" was ended by signal %2.";
// Added after a reload failure during Install, to tell the user that the new file exists although
// udev has not confirmed it. The next text does the same for Uninstall, where the file is already
// gone.
inline constexpr char kRulesLeftInPlace[] = "The rules file %1 was left in place.";
inline constexpr char kRulesRemoved[] = "The rules file %1 was removed.";

// Uninstall has two pairs of result texts, this short one and a longer one that names the driver,
// so a change of wording concerns both.
inline constexpr char kUninstallSucceeded[] = "The uninstallation is successful";
inline constexpr char kUninstallFailed[] = "The uninstallation of this driver failed";
inline constexpr char kUninstalledStatus[] = "YP32 virtual com driver has been successfully uninstalled.";
inline constexpr char kUninstallFailedStatus[] = "The uninstallation of YP32 virtual com driver fail.";

}  // namespace ypsetup::text
