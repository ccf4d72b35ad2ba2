// The list-edit operations of the main window's grids (Copy, Cut, Paste,
// Delete and, for channels, Insert) on one row of a list, and the clipboard
// they share. Rows are 1-based grid rows: record row - 1, and for the digital
// contact list ContactListPage x 20000 + row - 1. The operations keep the
// references of other lists in step; they repaint nothing themselves: the
// caller repaints the row (RepaintListRow) as each result says.
//
// A row outside the list changes nothing (false where a result is given).
#pragma once

#include <cstdint>

#include "datamodel/codeplug.h"

namespace vq {

// One record per list kind, kept for the whole run: a new document, a load
// or a radio read leaves it, so an entry copied from one document can be
// pasted into the next. A copied record is kept whole, number and used flag
// included. ListClipboardFlags (lists/list_state.h) tells which are filled.
struct ListClipboardRecords {
    ChannelRecord Channel;
    RadioIdRecord RadioId;
    ZoneRecord Zone;
    ScanListRecord ScanList;
    AddressBookRecord AddressBook;
    ContactRecord Contact;         // Contacts (list type 5)
    ContactRecord DigitalContact;  // DigitalContactList (17)
    MessageRecord Message;         // shared by list types 9 to 12
    FmChannel Fm;
    GroupListRecord GroupList;
};
inline ListClipboardRecords ListClipboard;

// Fills the clipboard record of the list type and sets its flag (list types
// 0-5, 9-13, 15 and 17; a message copy clears the other message flags).
void CopyListEntry(int listType, int32_t row, const Codeplug& cp = WorkingData());
// Copy, then takes the entry out of use with its upkeep. VFO rows and the FM
// VFO are only copied (false); the last group-call contact is kept. True when
// the row must be repainted.
bool CutListEntry(int listType, int32_t row, Codeplug& cp = WorkingData());
// Puts the clipboard record into the row (list types 0, 2, 3, 12, 13, 15)
// under the row's number and a name no other entry has; a VFO row keeps its
// name and takes only a used channel. True when a record was pasted.
bool PasteListEntry(int listType, int32_t row, Codeplug& cp = WorkingData());
// Takes the entry out of use with its upkeep (not the VFO rows, not the last
// group-call contact). The caller always repaints the row.
void DeleteListEntry(int listType, int32_t row, Codeplug& cp = WorkingData());
// Channels only, rows 1-3999: moves channels row to 3999 down one slot (each
// keeping its slot's number) with every reference to them, frees the row and
// pastes the clipboard channel into it. While channel 4000 is in use nothing
// moves and a message says why (false). True when the rows from `row` to the
// last must be repainted.
bool InsertListEntry(int listType, int32_t row, Codeplug& cp = WorkingData());

// Clears ListClipboardFlags 9 to 12.
void ClearMessageClipFlags();
// Whether the contact at `index` of Contacts is used, a group call, and the
// only used group-call contact: the list keeps it.
bool IsLastType1Contact(int32_t index, const Codeplug& cp = WorkingData());
// After a channel moved from index - 1 to `index` on an Insert: the alarm
// channels, zone current channels and members and scan-list members and
// priority channels naming index - 1 name `index`.
void ShiftChannelRefsAfterInsert(int32_t index, Codeplug& cp = WorkingData());
// Exchanges channels (list type 0) or zones (2) a and b (0-based), each slot
// keeping its number, and the references to them. Other list types: nothing.
void SwapListEntries(int32_t a, int32_t b, int listType, Codeplug& cp = WorkingData());

}  // namespace vq
