/*
 * Edits the APRS settings, with the fixed position offered in two forms: degrees and minutes on
 * page 0, decimal degrees on page 1. Form_Load shows the values of WorkingData, and the event
 * methods then change Shown and Text1 and mark lists as touched. SSTab1_Click carries the position
 * from the page being left to the other one through ConvertAprsPosition. There is no edit copy:
 * CommandOK_Click brings page 1 back into the form of page 0 and writes touched lists and changed
 * boxes straight into WorkingData.
 */
#include "settings/aprs_form.h"

#include <algorithm>
#include <cmath>

#include "datamodel/conversions.h"
#include "datamodel/extended_switches.h"
#include "datamodel/lang_text.h"
#include "lists/value_formatters.h"

namespace vq {

namespace {

// The position in this table is the stored value, so inserting or reordering tones would change
// the meaning of codes already saved.
constexpr double kCtcssTones[] = {62.5,  67.0,  69.3,  71.9,  74.4,  77.0,  79.7,  82.5,  85.4,  88.5,  91.5,
                                  94.8,  97.4,  100.0, 103.5, 107.2, 110.9, 114.8, 118.8, 123.0, 127.3, 131.8,
                                  136.5, 141.3, 146.2, 151.4, 156.7, 159.8, 162.2, 165.5, 167.9, 171.3, 173.8,
                                  177.3, 179.9, 183.5, 186.2, 189.9, 192.8, 196.6, 199.5, 203.5, 206.5, 210.7,
                                  218.1, 225.7, 229.1, 233.6, 241.8, 250.3, 254.1};

// Every entry stores its position.
struct Builder {
    ChoiceList l;
    Builder& Key(int32_t key) { return Text(GetLangText(key)); }
    Builder& Text(std::string t) {
        // The size is read before the entry goes in, so the first entry stores 0 and chained calls
        // continue the count.
        l.push_back({std::move(t), static_cast<int32_t>(l.size())});
        return *this;
    }
    // Entries first..last showing n x step.
    Builder& Numbers(int first, int last, int step) {
        // Only the text is scaled, not the stored value: with step 20, entry 3 shows 60 and stores
        // 3.
        for (int n = first; n <= last; ++n) Text(std::to_string(n * step));
        return *this;
    }
};

ChoiceList Keys(std::initializer_list<int32_t> keys) {
    Builder b;
    for (int32_t k : keys) b.Key(k);
    return b.l;
}

// The value of a number box; false for a text that is no number.
bool BoxValue(const std::string& text, double& v) { return ReadNumber(text, v); }

double Fix(double v) { return std::trunc(v); }

// The order must match the list numbers of FillAprsLists. Items 15 and 16 are stored as bytes and
// handled by the callers; 17 and 18 are the hemisphere lists of page 1 and have no field of their
// own.
int16_t* IntField(AprsSettings& a, int item) {
    int16_t* f[] = {&a.Work_Mode,   &a.TX_Delay, &a.TX_Tone_Type, &a.CTCSS,        &a.DCS,
                    &a.TX_Interval, &a.Timed_TX, &a.Side_Tone,    &a.Fixed_Beacon, &a.Lat_Deg,
                    &a.Lat_NS,      &a.Long_Deg, &a.Long_EW,      &a.Dest_SSID,    &a.Own_SSID};
    return item < 15 ? f[item] : nullptr;
}

// Accepts items 0 to 16. The cast lets IntField serve both reading and writing, and nothing is
// modified here.
int FieldValue(const AprsSettings& a, int item) {
    if (item == 15) return a.TX_Power;
    if (item == 16) return a.APRS_Pre_Carrier;
    return *IntField(const_cast<AprsSettings&>(a), item);
}

// Whole minutes and hundredths of a minutes text, halves to even.
void SplitMinutes(const std::string& text, int16_t& whole, int16_t& hundredths) {
    double m = 0;
    if (!ReadNumber(text, m)) m = 0;
    whole = static_cast<int16_t>(Fix(m));
    // Rounding is needed because the fraction is not exact in binary: 12.34 - 12 is slightly below
    // 0.34, and cutting it off would give 33 instead of 34.
    hundredths = static_cast<int16_t>(RoundHalfEven((m - Fix(m)) * 100));
}

}  // namespace

std::string FormatMinutes(double minutes) {
    std::string s = FormatFixed(minutes, 2);
    if (minutes >= 0 && minutes < 10) s.insert(0, "0");
    return s;
}

std::string FormatDegrees(double degrees) { return FormatFixed(degrees, 5); }

int AprsForm::MaxLength(int box) {
    static constexpr int kLengths[kAprsBoxCount] = {9, 6, 6, 20, 1, 1, 60, 5, 5, 12, 11};
    return kLengths[box];
}

bool AprsForm::IsNumberBox(int box) { return box == 0 || box >= kAprsLatMinutesBox; }

void AprsForm::ShowItem(int item, int value) {
    // A value without an entry shows the first one. The item is not marked as touched, so OK
    // leaves the stored value alone.
    const int at = FindChoice(Lists[static_cast<size_t>(item)], value);
    Shown[static_cast<size_t>(item)] = at < 0 ? 0 : at;
}

// A choice the window makes for the user (a page change): stored only when
// it differs from what is shown.
void AprsForm::ChooseBySystem(int item, int entry) {
    if (Shown[static_cast<size_t>(item)] == entry) return;
    Shown[static_cast<size_t>(item)] = entry;
    touched_[static_cast<size_t>(item)] = true;
}

void AprsForm::Form_Load() {
    // While this is set, Combo1_Click ignores calls, so filling the lists cannot mark anything as
    // chosen by the user.
    IsLoading = true;
    Page = 0;
    touched_.fill(false);
    FillAprsLists();
    ShowAprsData(WorkingData().Aprs);
    IsLoading = false;
}

void AprsForm::FillAprsLists() {
    auto& L = Lists;
    L[0] = Keys({29950, 29951, 29952});
    L[1] = Builder().Numbers(0, 255, 20).l;
    L[2] = Keys({29950, 29953, 29954});
    Builder tones;
    for (double t : kCtcssTones) tones.Text(FormatFixed(t, 1));
    L[3] = tones.l;
    Builder dcs;
    // The stored value is the plain number and the text its octal form: entry 83 shows D123.
    for (int i = 0; i < 512; ++i) dcs.Text("D" + OctalText(i, 3));
    L[4] = dcs.l;
    L[5] = Builder().Numbers(0, 255, 1).l;
    // The leading text takes code 0, so entry 1 shows 15 and entry 255 shows 3825.
    L[6] = Builder().Key(29950).Numbers(1, 255, 15).l;
    L[7] = Keys({29950, 29955});
    L[8] = Keys({29956, 29957});
    L[9] = Builder().Numbers(0, 90, 1).l;
    // Both pages get identical entries, which lets an entry number be copied between the mirrored
    // lists without conversion.
    L[10] = L[17] = Keys({29958, 29959});
    L[11] = Builder().Numbers(0, 180, 1).l;
    L[12] = L[18] = Keys({29960, 29961});
    L[13] = L[14] = Builder().Numbers(0, 15, 1).l;
    L[15] = Keys({20156, 20157, 20158, 20159});
    L[16] = Builder().Numbers(0, 255, 10).l;
}

void AprsForm::ShowAprsData(const AprsSettings& a) {
    // With this switch at 0 the beacon list shows entry 1 and is locked, whatever is stored;
    // CommandOK_Click stores the same 1.
    const bool gps = ExtendedSwitches[5] != 0;
    for (int i = 0; i <= 16; ++i) ShowItem(i, FieldValue(a, i));
    if (!gps) Shown[kAprsBeaconItem] = 1;
    TxFre = a.TX_Fre;
    // 48 degrees, 30 minutes and 50 hundredths give 30.5 / 60 + 48, shown as 48.50833.
    Latitude = (a.Lat_Min_Frac * 0.01 + a.Lat_Min) / 60 + a.Lat_Deg;
    Longitude = (a.Long_Min_Frac * 0.01 + a.Long_Min) / 60 + a.Long_Deg;
    Text1[0] = FormatFreqMHz(a.TX_Fre);
    Text1[1] = a.Dest_Call.Str();
    Text1[2] = a.Own_Call.Str();
    Text1[3] = a.Path.Str();
    // The symbols as they are: a blank stays a blank.
    auto symbol = [](const FixedText<1>& f) {
        return f.chars[0] == u'\0' ? std::string() : U16ToUtf8ForField(f.Raw());
    };
    Text1[4] = symbol(a.Symbol_Table);
    Text1[5] = symbol(a.Symbol);
    Text1[6] = a.TX_Text.Str();
    Text1[7] = FormatMinutes(a.Lat_Min_Frac * 0.01 + a.Lat_Min);
    Text1[8] = FormatMinutes(a.Long_Min_Frac * 0.01 + a.Long_Min);
    Shown[17] = Shown[10];
    Shown[18] = Shown[12];
    Text1[9] = FormatDegrees(Latitude);
    Text1[10] = FormatDegrees(Longitude);
    // The baseline for every later comparison of texts, so it must follow the filling of all
    // boxes.
    loadedText_ = Text1;
    PagesEnabled = Shown[kAprsBeaconItem] != 0;
    BeaconEnabled = gps;
}

void AprsForm::Combo1_Click(int item, int entry) {
    if (IsLoading || item < 0 || item >= kAprsListCount) return;
    if (entry < 0 || entry >= static_cast<int>(Lists[static_cast<size_t>(item)].size())) return;
    if (item == kAprsBeaconItem && !BeaconEnabled) return;
    Shown[static_cast<size_t>(item)] = entry;
    touched_[static_cast<size_t>(item)] = true;
    if (item == kAprsBeaconItem) PagesEnabled = entry != 0;
    // The hemisphere lists of the two pages mirror each other.
    const int mirror = item == 10 ? 17 : item == 12 ? 18 : item == 17 ? 10 : item == 18 ? 12 : -1;
    // Copies only from the visible page to the hidden one: 10 and 12 on page 0, 17 and 18 on page
    // 1. A call for the hidden page's list therefore cannot overwrite the visible choice.
    if (mirror < 0 || (Page == 0) != (item < mirror)) return;
    Shown[static_cast<size_t>(mirror)] = entry;
    // CommandOK_Click stores items up to 16 only, so a choice in list 17 or 18 is saved through
    // this mark on its mirror.
    touched_[static_cast<size_t>(mirror)] = true;
}

void AprsForm::Text1_LostFocus(int box) {
    // A box still holding what it was loaded with keeps it, checked or not:
    // leaving the first box untouched (it has the focus when the window
    // opens) must not put a stored frequency or position within the limits.
    if (Text1[static_cast<size_t>(box)] == loadedText_[static_cast<size_t>(box)]) return;
    std::string& t = Text1[static_cast<size_t>(box)];
    double v = 0;
    if (box == kAprsFrequencyBox) {
        t = FormatValidFreq(t, TxFre, 1);
        // Keeps the accepted frequency as the reference for the next check of this box.
        if (ReadNumber(t, v)) TxFre = v;
    } else if (box == kAprsLatMinutesBox || box == kAprsLongMinutesBox) {
        if (!BoxValue(t, v)) v = 0;
        // A pasted negative number is taken as 0.
        v = std::clamp(v, 0.0, 59.99);
        t = FormatMinutes(v);
    } else if (box == kAprsLatitudeBox || box == kAprsLongitudeBox) {
        if (!BoxValue(t, v)) v = 0;
        v = std::clamp(v, 0.0, box == kAprsLatitudeBox ? 90.0 : 180.0);
        t = FormatDegrees(v);
    }
}

void AprsForm::SSTab1_Click(int page) {
    if (page == Page) return;
    // The conversion needs the page being left, so it runs before Page changes. The test above
    // prevents a second conversion when the same page is chosen again.
    ConvertAprsPosition(Page);
    Page = page;
}

void AprsForm::ConvertAprsPosition(int pageLeft) {
    if (pageLeft == 0) {
        // Brings edited minutes within their limits before they are used; unedited ones pass
        // unchanged.
        Text1_LostFocus(kAprsLatMinutesBox);
        Text1_LostFocus(kAprsLongMinutesBox);
        double m = 0;
        ReadNumber(Text1[kAprsLatMinutesBox], m);
        // List 9 counts degrees from 0 in steps of 1, so the entry number is the number of
        // degrees; list 11 works the same way for the longitude.
        Latitude = m / 60 + Shown[9];
        ReadNumber(Text1[kAprsLongMinutesBox], m);
        Longitude = m / 60 + Shown[11];
        Text1[kAprsLatitudeBox] = FormatDegrees(Latitude);
        Text1[kAprsLongitudeBox] = FormatDegrees(Longitude);
        return;
    }
    Text1_LostFocus(kAprsLatitudeBox);
    Text1_LostFocus(kAprsLongitudeBox);
    ReadNumber(Text1[kAprsLatitudeBox], Latitude);
    ReadNumber(Text1[kAprsLongitudeBox], Longitude);
    // Minutes that round to 60.00 carry into the degrees.
    for (double* v : {&Latitude, &Longitude})
        if (FormatMinutes((*v - Fix(*v)) * 60) == "60.00") *v = Fix(*v) + 1;
    // A mere look at page 1 marks nothing, because ChooseBySystem skips an entry that is already
    // shown.
    ChooseBySystem(9, static_cast<int>(Fix(Latitude)));
    ChooseBySystem(11, static_cast<int>(Fix(Longitude)));
    // Five decimals of a degree are finer than a hundredth of a minute, so the way there and back
    // keeps the text: 48.50833 returns 30.4998 minutes, shown as 30.50 again.
    Text1[kAprsLatMinutesBox] = FormatMinutes((Latitude - Fix(Latitude)) * 60);
    Text1[kAprsLongMinutesBox] = FormatMinutes((Longitude - Fix(Longitude)) * 60);
}

void AprsForm::CommandOK_Click() {
    // Covers an edited box that has not been left yet, so its text is checked before it is stored.
    for (int box : {kAprsFrequencyBox, kAprsLatMinutesBox, kAprsLongMinutesBox})
        if (Text1[static_cast<size_t>(box)] != loadedText_[static_cast<size_t>(box)]) Text1_LostFocus(box);
    // Must precede the storing below, which takes the position from the lists and minute boxes of
    // page 0. It also checks the two decimal boxes.
    if (Page == 1) ConvertAprsPosition(1);
    AprsSettings& a = WorkingData().Aprs;
    for (int i = 0; i <= 16; ++i) {
        if (!touched_[static_cast<size_t>(i)]) continue;
        // Shown is a valid index here: FillAprsLists leaves none of these lists empty, and
        // ShowItem falls back to entry 0.
        const int32_t code = Lists[static_cast<size_t>(i)][static_cast<size_t>(Shown[static_cast<size_t>(i)])].code;
        if (i == 15)
            a.TX_Power = static_cast<uint8_t>(code);
        else if (i == 16)
            a.APRS_Pre_Carrier = static_cast<uint8_t>(code);
        else
            *IntField(a, i) = static_cast<int16_t>(code);
    }
    // Comes after the loop and does not depend on a touch, so the fixed beacon is set even if the
    // user changed nothing.
    if (ExtendedSwitches[5] == 0) a.Fixed_Beacon = 1;
    auto changed = [&](int box) { return Text1[static_cast<size_t>(box)] != loadedText_[static_cast<size_t>(box)]; };
    double f = 0;
    // An unchanged box keeps the stored frequency itself rather than the number read back from its
    // formatted text.
    if (changed(0) && ReadNumber(Text1[0], f)) a.TX_Fre = f;
    auto text = [&](int box, auto& field) {
        if (changed(box)) field.Set(TrimFixedString(Text1[static_cast<size_t>(box)]));
    };
    text(1, a.Dest_Call);
    text(2, a.Own_Call);
    text(3, a.Path);
    text(4, a.Symbol_Table);
    text(5, a.Symbol);
    text(6, a.TX_Text);
    // Whole minutes and hundredths come from the same text and are replaced together; an unchanged
    // box leaves both as stored.
    if (changed(kAprsLatMinutesBox)) SplitMinutes(Text1[kAprsLatMinutesBox], a.Lat_Min, a.Lat_Min_Frac);
    if (changed(kAprsLongMinutesBox)) SplitMinutes(Text1[kAprsLongMinutesBox], a.Long_Min, a.Long_Min_Frac);
}

}  // namespace vq
