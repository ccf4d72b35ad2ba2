// Temporary folders for tests, and program folders made from the build's
// language and edition files so a test never touches the real ones.
#pragma once

#include <string>

namespace vq::test {

// A fresh empty folder, removed with everything in it at destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// A temporary program folder holding a copy of the built language files and
// "CountryData.ini"; it is the program folder while the object lives.
class TempProgramFolder : public TempDir {
public:
    TempProgramFolder();
    ~TempProgramFolder();

private:
    std::string previous_;
};

// Writes `bytes` to `path`, creating folders as needed.
void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);

}  // namespace vq::test
