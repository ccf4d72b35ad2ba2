#include "mainwindow/radio_commands.h"

#include "datamodel/lang_text.h"
#include "lists/list_checks.h"
#include "radiolink/link_state.h"

namespace vq {

bool AnyTransferTarget() { return TransferTargets[0] >= 1 || TransferTargets[1] >= 1; }

std::string WriteRefusal(const Codeplug& cp) {
    if (TransferTargets[1] < 1) return {};
    int listName = 0;
    if (IsRadioIdListEmpty(cp))
        listName = 12001;
    else if (IsContactListEmpty(cp))
        listName = 12005;
    else if (IsZoneListEmpty(cp))
        listName = 12002;
    if (listName == 0) return {};
    return GetLangText(listName) + " " + GetLangText(99125);
}

}  // namespace vq
