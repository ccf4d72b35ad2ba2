// Pick lists of the editors: combo boxes filled with the texts of the record
// lookups (no item data: the caller turns a chosen text back into an entry
// with the matching find), and the channel member pickers of the zone and
// scan-list editors (list views, see datamodel/gui/list_helpers.h).
#pragma once

#include <QString>

#include "datamodel/records.h"

class QComboBox;
class QTreeWidget;

namespace vq {

// Each clears the box first.
void FillRadioIdCombo(QComboBox* box);
void FillZoneCombo(QComboBox* box);
void FillScanListCombo(QComboBox* box);
void FillGroupListCombo(QComboBox* box);
void FillFmCombo(QComboBox* box);
void FillDtmfCombo(QComboBox* box);
void Fill2ToneCombo(QComboBox* box);
void Fill5ToneCombo(QComboBox* box);
// Append after what the box holds.
void AddDtmfNumbers(QComboBox* box);
void Add2ToneNumbers(QComboBox* box);
void Add5ToneNumbers(QComboBox* box);

// Clears the box; a non-empty `firstEntry` stays entry 0. Then the used memory
// channels of the family `typeFilter` (ChannelChoices), each with its ID as
// item data.
void FillChannelCombo(QComboBox* box, int typeFilter, const QString& firstEntry);

// Every used memory channel 1-4000.
void FillAllChannelsListView(QTreeWidget* view);
// The zone's members (as stored) and the used channels that are not members.
void FillZoneMemberListViews(QTreeWidget* available, QTreeWidget* members, const ZoneRecord& zone);
// The scan list's members, each channel once, then the channels neither view
// shows.
void FillScanMemberListViews(QTreeWidget* available, QTreeWidget* members, const ScanListRecord& scanList);
// Clears `target`, then adds every used channel that neither view shows.
void FillChannelListView(QTreeWidget* target, QTreeWidget* other);
// True when no row has both the item text and the sub-item 1 text.
bool IsNotInListView(const QTreeWidget* view, const QString& nameText, const QString& numberText);

}  // namespace vq
