// The folder the program runs from: language files, settings files and the
// default place for data sit beside the program. It is a parameter so tests and
// users can run the program on any folder.
#pragma once

#include <string>
#include <string_view>

namespace vq {

// The program folder, without a trailing separator. Unless set, it is the
// folder named by the environment variable VQ_RK8_HOME, else the folder that
// holds the running executable.
const std::string& ProgramFolder();
void SetProgramFolder(std::string folder);

// ProgramFolder() joined with a relative name such as "language/mysetup.ini".
std::string ProgramPath(std::string_view relative);

}  // namespace vq
