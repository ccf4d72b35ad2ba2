// What start-up and shut-down need of the serial port and of the radio memory
// image, in one place; each function names the service it stands for.
#pragma once

namespace vq {

// Start-up, after the settings of "language/mysetup.ini" are read: a port
// handle left open by an earlier run is closed, a configured port that the
// machine no longer lists is replaced by the first listed one, and "comPort"
// is written back (the port list's LoadPortSettings).
void CheckSerialPortAtStartup();
// Shut-down: closes the serial port when it is open (ClosePort).
void CloseSerialPort();
// Start-up: both transfer targets as at the start of a run ("Other Data"
// only), no typed password, the communication log off.
void ResetLinkStateAtStartup();
// Start-up: the per-kind flags of the factory production file
// (ResetListKindFlags of the memory image).
void ResetImageFlagsAtStartup();
// The main window's load: packing marks the blocks a write sends, not the
// production file's (AutoTestMode off, MarkWrittenBlocks on), and no poll is
// armed (PollArmed off).
void PrepareImageFlagsAtLoad();

}  // namespace vq
