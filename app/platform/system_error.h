// The system's words for an error number. The C library gives them in the
// language of the user's locale (or of LANGUAGE), which need not be the
// program's: a German locale would put German words into an English window.
// These are always the C locale's; the texts of the program's own language
// come from the layers above (SystemErrorText).
#pragma once

#include <string>

namespace vq {

// strerror(err) as the C locale words it.
std::string SystemErrorWords(int err);

}  // namespace vq
