// The APRS settings editor without its window: the 19 choice lists and the
// entry each shows, the eleven boxes as texts, the two pages of the fixed
// position (degrees and minutes, decimal degrees) and the steps of loading,
// choosing, leaving a box, changing the page and OK. There is no edit copy:
// OK writes the block of WorkingData from the controls.
//
// Loading shows every stored value but stores none: a value without an entry
// shows the first entry and is kept until the user chooses in that list, and
// a box the user leaves as loaded keeps its field (minutes included). With
// extended switch 5 clear the fixed beacon shows, and OK stores, entry 1.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "datamodel/codeplug.h"
#include "settings/option_lists.h"

namespace vq {

inline constexpr int kAprsListCount = 19;  // Combo1(0..18)
inline constexpr int kAprsBoxCount = 11;   // Text1(0..10)
inline constexpr int kAprsBeaconItem = 8;
inline constexpr int kAprsFrequencyBox = 0;
inline constexpr int kAprsLatMinutesBox = 7, kAprsLongMinutesBox = 8;
inline constexpr int kAprsLatitudeBox = 9, kAprsLongitudeBox = 10;

// "#00.00" and "#0.00000" in the C locale.
std::string FormatMinutes(double minutes);
std::string FormatDegrees(double degrees);

class AprsForm {
public:
    std::array<ChoiceList, kAprsListCount> Lists;
    std::array<int, kAprsListCount> Shown{};
    std::array<std::string, kAprsBoxCount> Text1;
    int Page = 0;  // 0 "ddd.mm.mm", 1 "ddd.ddddd"
    bool IsLoading = false;
    bool BeaconEnabled = true;  // Combo1(8)
    bool PagesEnabled = true;   // the tab control

    // The form's transmit frequency last accepted, latitude and longitude.
    double TxFre = 0, Latitude = 0, Longitude = 0;

    static int MaxLength(int box);
    // Boxes 0 and 7-10 take digits and "." only.
    static bool IsNumberBox(int box);

    void Form_Load();
    void Combo1_Click(int item, int entry);
    // Box 0 checked against the receive limits (message 2001 outside every
    // band); minutes kept within 0-59.99; degrees within 0-90 or 0-180. A
    // box that still holds its loaded text is left as it is.
    void Text1_LostFocus(int box);
    // The page shown becomes `page`; the position of the page left is
    // converted into the other.
    void SSTab1_Click(int page);
    void ConvertAprsPosition(int pageLeft);
    // Writes the block of WorkingData.
    void CommandOK_Click();

private:
    void FillAprsLists();
    // The settings into the items and boxes.
    void ShowAprsData(const AprsSettings& a);
    void ShowItem(int item, int value);
    void ChooseBySystem(int item, int entry);
    std::array<bool, kAprsListCount> touched_{};
    std::array<std::string, kAprsBoxCount> loadedText_;
};

}  // namespace vq
