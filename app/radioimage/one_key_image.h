// The one-touch settings in the image: quick calls, status messages and the
// 18 one-touch entries.
#pragma once

#include "datamodel/codeplug.h"

namespace vq {

// The one-touch call kind whose Msg_Ref names a preset message.
inline constexpr int16_t kPresetMessageCall = 4;

// After a read, one-touch entries name preset messages by the radio's slot
// (Msg_Ref - 1), but the messages come back packed from entry 0 in the order
// of the radio's chain. The preset-message unpacker leaves in each message it
// places the slot it came from (Text_Slot); each entry sending a preset
// message then names the entry its message landed in, or none when that
// message did not arrive.
void RemapOneKeyMessageRefs(Codeplug& cp);

}  // namespace vq
