#include "platform/program_folder.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/file_io.h"

namespace vq {
namespace {

std::string& Folder() {
    static std::string folder;
    return folder;
}

std::string DetectFolder() {
    if (const char* home = std::getenv("VQ_RK8_HOME"); home && *home) return home;
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n > 0) {
        std::string exe(buf, static_cast<size_t>(n));
        size_t slash = exe.rfind('/');
        if (slash != std::string::npos) return slash == 0 ? "/" : exe.substr(0, slash);
    }
    return ".";
}

}  // namespace

const std::string& ProgramFolder() {
    std::string& f = Folder();
    if (f.empty()) SetProgramFolder(DetectFolder());
    return f;
}

void SetProgramFolder(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    Folder() = std::move(folder);
}

std::string ProgramPath(std::string_view relative) {
    while (!relative.empty() && (relative.front() == '/' || relative.front() == '\\')) relative.remove_prefix(1);
    std::string rel(relative);
    for (char& c : rel)
        if (c == '\\') c = '/';
    return JoinPath(ProgramFolder(), rel);
}

}  // namespace vq
