/*
 * Creates throwaway folders and can point the program at one of them for the life of an object.
 * TempProgramFolder builds on TempDir: the base makes the folder, the derived class fills it and
 * switches to it, and destruction undoes this in reverse.
 */
#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/profile_file.h"
#include "platform/program_folder.h"

namespace fs = std::filesystem;

namespace vq::test {

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "vq_rk8_test_XXXXXX").string();
    // mkdtemp replaces the X's in place, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // The error_code overloads report failures here instead of throwing out of the destructor.
    std::error_code ec;
    // Make read-only folders made by a test removable again.
    for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    // The iterator visits only what lies inside the folder, so the folder itself needs its own
    // call.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

TempProgramFolder::TempProgramFolder() : previous_(ProgramFolder()) {
    const fs::path built = VQ_BUILT_PROGRAM_FOLDER;
    fs::copy(built / "language", fs::path(path()) / "language", fs::copy_options::recursive);
    // This file is optional, while a missing "language" folder makes the copy above throw.
    if (fs::exists(built / "CountryData.ini"))
        fs::copy_file(built / "CountryData.ini", fs::path(path()) / "CountryData.ini");
    SetProgramFolder(path());
    ClearProfileCache();
}

// This body runs before ~TempDir, so the program has left the folder before it is deleted.
TempProgramFolder::~TempProgramFolder() {
    SetProgramFolder(previous_);
    ClearProfileCache();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

}  // namespace vq::test
