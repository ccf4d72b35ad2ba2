// The folders the program runs from. Shipped files (language files, the
// edition file, a shipped channel template) are read from the data folder;
// the files the program writes (its settings files, the channel template, the
// communication log) live in the settings folder. Run from a build tree, or on
// a folder named by --folder or VQ_RK8_HOME, both are that one folder: the
// program folder. Installed, the data folder is <prefix>/share/vq-rk8 and the
// settings folder $XDG_CONFIG_HOME/VQ_RK8 (~/.config/VQ_RK8). The folders are
// parameters so tests and users can run the program on any folder.
#pragma once

#include <string>
#include <string_view>

namespace vq {

// The data folder and the settings folder, without trailing separators.
struct ProgramFolders {
    std::string data;
    std::string settings;
    bool operator==(const ProgramFolders&) const = default;
};

// Where the program's files are, given the folder of its executable and the
// values of VQ_RK8_HOME, XDG_CONFIG_HOME and HOME (empty when unset):
// VQ_RK8_HOME names the one program folder; an executable that has the data
// folder at `installedData` beside it (relative to its folder, such as
// "../share/vq-rk8") is installed; any other runs on its own folder.
ProgramFolders FindProgramFolders(const std::string& exeFolder, const std::string& installedData,
                                  const std::string& vqHome, const std::string& xdgConfigHome, const std::string& home);

// The data folder. Unless set, found by FindProgramFolders for the running
// executable and the environment.
const std::string& ProgramFolder();
// One program folder for both: the data folder and the settings folder.
void SetProgramFolder(std::string folder);
// The installed layout: separate data and settings folders.
void SetProgramFolders(ProgramFolders folders);
const ProgramFolders& CurrentProgramFolders();

// ProgramFolder() joined with a relative name such as "language/english.ini".
std::string ProgramPath(std::string_view relative);
// A shipped file: the same as ProgramPath.
std::string DataPath(std::string_view relative);
// A settings file to read: the user's copy in the settings folder when it
// exists, else the shipped copy in the data folder.
std::string SettingsReadPath(std::string_view relative);
// A settings file to write (or to read and write back): the user's copy in the
// settings folder. Where the user has no copy yet, the settings folder is
// made and the shipped copy, when there is one, is copied there first, so a
// change of one key keeps the shipped file's others.
std::string SettingsWritePath(std::string_view relative);

}  // namespace vq
