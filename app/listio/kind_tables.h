// The column tables of the list kinds, each defined beside its columns. Zones,
// scan lists and group lists plug theirs into the table in list_columns.cpp
// the same way.
#pragma once

#include "listio/list_columns.h"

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

}  // namespace vq
