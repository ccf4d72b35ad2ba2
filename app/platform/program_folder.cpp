/*
 * Decides where the shipped data and the user's settings live and turns relative names into full
 * paths there. The two folders are kept in one static record, filled by a setter or worked out at
 * first use from the environment and the executable's place. Settings are read from the user's
 * folder with the shipped copy as fallback; asking for a path to write copies the shipped file
 * over first, so later reads and writes meet in the user's folder.
 */
#include "platform/program_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/file_io.h"

// The data folder of an installed program, relative to the folder of its
// executable; the build sets it from the install folders it was configured for.
#ifndef VQ_INSTALLED_DATA_FOLDER
#define VQ_INSTALLED_DATA_FOLDER "../share/vq-rk8"
#endif

namespace vq {
namespace {

namespace fs = std::filesystem;

std::string WithoutTrailingSlash(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

ProgramFolders& Folders() {
    static ProgramFolders folders;
    return folders;
}

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string ExecutableFolder() {
    char buf[4096];
    // readlink adds no terminating zero, so one byte is spared and the string is built from the
    // returned length. A program directly under the root gives "/", and a failed read gives the
    // current folder.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n > 0) {
        std::string exe(buf, static_cast<size_t>(n));
        size_t slash = exe.rfind('/');
        if (slash != std::string::npos) return slash == 0 ? "/" : exe.substr(0, slash);
    }
    return ".";
}

std::string HomeFolder() {
    std::string home = Env("HOME");
    if (home.empty())
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) home = pw->pw_dir;
    return home;
}

// Leading separators are dropped so that the name counts as relative when joined to a folder:
// \Lang\a.ini becomes Lang/a.ini.
std::string Clean(std::string_view relative) {
    while (!relative.empty() && (relative.front() == '/' || relative.front() == '\\')) relative.remove_prefix(1);
    std::string rel(relative);
    for (char& c : rel)
        if (c == '\\') c = '/';
    return rel;
}

}  // namespace

ProgramFolders FindProgramFolders(const std::string& exeFolder, const std::string& installedData,
                                  const std::string& vqHome, const std::string& xdgConfigHome,
                                  const std::string& home) {
    // An explicit home folder wins and holds both data and settings, as does the executable's
    // folder when no installed data folder is found.
    if (!vqHome.empty()) return {WithoutTrailingSlash(vqHome), WithoutTrailingSlash(vqHome)};
    std::error_code ec;
    // The dots are resolved by text alone: /usr/bin with ../share/vq-rk8 gives /usr/share/vq-rk8.
    const fs::path data = (fs::path(exeFolder) / installedData).lexically_normal();
    if (installedData.empty() || !fs::is_directory(data, ec))
        return {WithoutTrailingSlash(exeFolder), WithoutTrailingSlash(exeFolder)};
    // A relative XDG_CONFIG_HOME is not valid and is ignored, as the base
    // directory rules ask.
    std::string config = xdgConfigHome;
    if (config.empty() || config.front() != '/') config = JoinPath(home.empty() ? "/" : home, ".config");
    return {WithoutTrailingSlash(data.string()), JoinPath(WithoutTrailingSlash(config), "VQ_RK8")};
}

const std::string& ProgramFolder() { return CurrentProgramFolders().data; }

const ProgramFolders& CurrentProgramFolders() {
    ProgramFolders& f = Folders();
    // An empty data folder means not decided yet. The reference is to the static record itself, so
    // it shows the new values once the setter has run.
    if (f.data.empty())
        SetProgramFolders(FindProgramFolders(ExecutableFolder(), VQ_INSTALLED_DATA_FOLDER, Env("VQ_RK8_HOME"),
                                             Env("XDG_CONFIG_HOME"), HomeFolder()));
    return f;
}

void SetProgramFolder(std::string folder) {
    folder = WithoutTrailingSlash(std::move(folder));
    Folders() = {folder, folder};
}

void SetProgramFolders(ProgramFolders folders) {
    Folders() = {WithoutTrailingSlash(std::move(folders.data)), WithoutTrailingSlash(std::move(folders.settings))};
}

std::string ProgramPath(std::string_view relative) { return JoinPath(ProgramFolder(), Clean(relative)); }

std::string DataPath(std::string_view relative) { return ProgramPath(relative); }

std::string SettingsReadPath(std::string_view relative) {
    const ProgramFolders& f = CurrentProgramFolders();
    const std::string own = JoinPath(f.settings, Clean(relative));
    if (f.settings == f.data || FileExists(own)) return own;
    return JoinPath(f.data, Clean(relative));
}

std::string SettingsWritePath(std::string_view relative) {
    const ProgramFolders& f = CurrentProgramFolders();
    const std::string own = JoinPath(f.settings, Clean(relative));
    if (f.settings == f.data || FileExists(own)) return own;
    std::error_code ec;
    fs::create_directories(fs::path(own).parent_path(), ec);
    // Starting from the shipped copy keeps its other settings when the caller changes one value.
    // The path is returned even if the copy fails.
    std::string shipped;
    const std::string shippedPath = JoinPath(f.data, Clean(relative));
    if (FileExists(shippedPath) && ReadWholeFile(shippedPath, shipped)) WriteWholeFileAtomic(own, shipped);
    return own;
}

}  // namespace vq
