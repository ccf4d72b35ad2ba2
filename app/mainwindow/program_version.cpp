/*
 * Joins a language text and the version constants into one display string.
 */
#include "mainwindow/program_version.h"

#include "datamodel/lang_text.h"

namespace vq {

std::string AboutVersionText() {
    return GetLangText(2200) + " " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) +
           std::to_string(kVersionRevision);
}

}  // namespace vq
