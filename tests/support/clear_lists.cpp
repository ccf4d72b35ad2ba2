/*
 * Overwrites each listed array element by element from one empty record through a fold expression,
 * then resets the settings record, so no array-sized temporary is built.
 */
#include "support/clear_lists.h"

namespace vq::test {

void ClearLists(Codeplug& cp) {
    auto clear = [](auto&... lists) { (lists.fill({}), ...); };
    clear(cp.Channels, cp.RadioIds, cp.Zones, cp.ScanLists, cp.AddressBook, cp.Contacts, cp.DigitalContactList,
          cp.CallLog1, cp.CallLog2, cp.CallLog3, cp.Messages1, cp.Messages2, cp.Messages3, cp.PresetMessages,
          cp.FmChannels, cp.Recordings, cp.GroupLists, cp.EncryptionCodes, cp.AutoRepeaterOffsets, cp.TwoToneDecodes,
          cp.RoamChannels);
    cp.RadioSettings = {};
}

}  // namespace vq::test
