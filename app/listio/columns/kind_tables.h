// The column tables of the list kinds, each defined beside its columns and
// plugged into the table of list_columns.cpp.
#pragma once

#include "listio/columns/list_columns.h"

namespace vq {

extern const ListKindColumns kChannelColumns;
extern const ListKindColumns kRadioIdColumns;
extern const ListKindColumns kAddressBookColumns;
extern const ListKindColumns kContactColumns;
extern const ListKindColumns kDigitalContactColumns;
extern const ListKindColumns kPresetMessageColumns;
extern const ListKindColumns kFmChannelColumns;
extern const ListKindColumns kRepeaterOffsetColumns;
extern const ListKindColumns kRoamChannelColumns;
extern const ListKindColumns kFiveToneCodeColumns;
extern const ListKindColumns kTwoToneCodeColumns;
extern const ListKindColumns kDtmfCodeColumns;
extern const ListKindColumns kQuickCallColumns;
extern const ListKindColumns kStatusMessageColumns;
extern const ListKindColumns kOneKeyColumns;
extern const ListKindColumns kZoneColumns;
extern const ListKindColumns kScanListColumns;
extern const ListKindColumns kGroupListColumns;

}  // namespace vq
