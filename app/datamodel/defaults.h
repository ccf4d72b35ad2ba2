// Factory defaults: the state of a new document and of the radio information.
#pragma once

namespace vq {

// Puts the whole document into its factory state: the list-edit clipboard is
// emptied, the document becomes an untitled "new.rdt", every settings block
// and list gets its reset values (a reset sets only the fields it names; every
// other field keeps its value), channels 1, 2, 4001 and 4002 are made from the
// channel template at the middles of the two receive ranges, contact 1, FM
// channel 1 and the FM VFO are used, and SavedData is made equal.
void InitAllData();
// InitAllData, then the main window refills its grids.
void NewData();

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
};
CalendarDate Today();

// The start-up values of RadioInfo, dated today.
void InitRadioInfo();
void InitRadioInfo(const CalendarDate& today);

}  // namespace vq
