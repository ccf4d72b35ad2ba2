#include "datafile/legacy_reader.h"

#include "datamodel/lang_text.h"
#include "platform/message_box.h"

namespace vq {

// The record-format reader is not built yet: such a file is refused as one
// that cannot be read, and nothing changes.
bool LoadLegacyDataFile(std::string_view, Codeplug&) {
    MsgBox(GetLangText(99113, "OTHER"));
    return false;
}

}  // namespace vq
