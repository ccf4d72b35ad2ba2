/*
 * Builds the choice list of every option item from language texts, fixed number series and the
 * entries in use in the codeplug. Each entry carries the code its item stores: the builder numbers
 * entries by position, the fillers for key functions, zones, FM channels and offsets set codes of
 * their own, and ApplyCodings then rewrites the codes of two codings. FindChoice goes the other
 * way, from a stored code to the entry to show. Language, switches and edition are read while the
 * lists are built, so a change in them shows only after FillOptLists runs again.
 */
#include "settings/option_lists.h"

#include <algorithm>

#include "datamodel/conversions.h"
#include "datamodel/edition.h"
#include "datamodel/extended_switches.h"
#include "datamodel/lang_text.h"
#include "datamodel/records.h"
#include "lists/value_formatters.h"

namespace vq {
namespace {

constexpr int kNoneKey = 39006;
constexpr int kOnKey = 39007;
constexpr int kSecondsKey = 39005;
constexpr int kMillisecondsKey = 39022;
constexpr int kMinutesKey = 39054;

// The step list of item 26: fixed texts no language key replaces.
constexpr const char* kStepTexts[] = {"2.5K", "5K", "6.25K", "10K", "12.5K", "20K", "25K", "30K", "50K"};

// The codes a key-function list leaves out: list A (short press of PF1-PF3),
// B (short press of P1, P2), C (every long press).
struct KeyList {
    std::vector<int> excluded;
};
const KeyList kKeyListA{{}};
const KeyList kKeyListB{{6, 9}};
const KeyList kKeyListC{{9, 12, 18}};
// Indexed by item - kFirstKeyItem: items 14-16 use list A, 17 and 18 list B, 19-23 list C. The
// table needs one pointer for each item of that range.
const KeyList* const kKeyLists[] = {&kKeyListA, &kKeyListA, &kKeyListA, &kKeyListB, &kKeyListB,
                                    &kKeyListC, &kKeyListC, &kKeyListC, &kKeyListC, &kKeyListC};

// Appends entries to a list it only refers to, so the list must outlive the builder. Numbering
// goes on from the entries already there, which lets chained calls form one series.
class ListBuilder {
public:
    explicit ListBuilder(ChoiceList& list) : list_(list) {}
    ListBuilder& Key(int key) { return Text(GetLangText(key)); }
    ListBuilder& Keys(std::initializer_list<int> keys) {
        for (int k : keys) Key(k);
        return *this;
    }
    ListBuilder& Text(std::string text) {
        // The size before the entry is added is its 0-based position, and that becomes its code.
        list_.push_back({std::move(text), static_cast<int32_t>(list_.size())});
        return *this;
    }
    // Whole numbers from..to in steps, each followed by the suffix.
    ListBuilder& Numbers(int from, int to, int step = 1, const std::string& prefix = {},
                         const std::string& suffix = {}) {
        // The upper limit is included only when the steps land on it: 30 to 240 by 30 gives eight
        // entries and ends with 240.
        for (int n = from; n <= to; n += step) Text(prefix + std::to_string(n) + suffix);
        return *this;
    }
    // fromSteps x step to toSteps x step, each written "#0.0" with the suffix.
    ListBuilder& Tenths(int fromSteps, int toSteps, double step, const std::string& suffix) {
        // Multiplies a whole step count instead of adding up fractions, so rounding errors do not
        // pile up along the list. Steps 5 to 30 of 0.1 run from 0.5 to 3.0.
        for (int n = fromSteps; n <= toSteps; ++n) Text(FormatFixed(n * step, 1) + suffix);
        return *this;
    }

private:
    ChoiceList& list_;
};

void FillKeyFunctionItems(OptionLists& lists) {
    ChoiceList& all = lists.keyFunctions;
    all.clear();
    all.push_back({GetLangText(kNoneKey), 0});
    // This list takes every code, whatever the switches or exclusions say. Position and code
    // therefore stay equal, which OptionForm relies on for KeyFunctionShown.
    for (int32_t code = 1; code < kKeyFunctionCount; ++code) all.push_back({GetLangText(GetKeyFunTextKey(code)), code});
    for (int item = kFirstKeyItem; item <= kLastKeyItem; ++item) {
        ChoiceList& list = lists.items[static_cast<size_t>(item)];
        list.clear();
        list.push_back(all[0]);
        const std::vector<int>& excluded = kKeyLists[item - kFirstKeyItem]->excluded;
        // Left-out codes close the gap, so position and code part ways: without code 6 in list B,
        // code 7 stands at position 6. AddKeyFunctionChoice applies the switch on top of the
        // exclusions.
        for (int32_t code = 1; code < kKeyFunctionCount; ++code)
            if (std::ranges::find(excluded, code) == excluded.end()) AddKeyFunctionChoice(list, code);
    }
}

void FillZoneNames(ChoiceList& list, const Codeplug& cp) {
    // The code is the index in Zones, not the position in the list. With only zones 0 and 2 in
    // use, the two entries carry 0 and 2. With no zone in use the list stays empty.
    for (size_t i = 0; i < cp.Zones.size(); ++i)
        if (IsUsed(cp.Zones[i].Valid)) list.push_back({cp.Zones[i].Name.Str(), static_cast<int32_t>(i)});
}

void FillZoneNumbers(ChoiceList& list, const Codeplug& cp) {
    // Code 0 is taken by "none", so zones count from 1 here: the zone at index 4 is shown as "5"
    // and carries 5.
    list.push_back({GetLangText(kNoneKey), 0});
    for (size_t i = 0; i < cp.Zones.size(); ++i)
        if (IsUsed(cp.Zones[i].Valid)) list.push_back({std::to_string(i + 1), static_cast<int32_t>(i + 1)});
}

void FillFmNumbers(ChoiceList& list, const Codeplug& cp) {
    // The last entry of the FM list is the FM VFO, never offered.
    for (int i = 0; i < kFmChannelCount - 1; ++i)
        if (IsUsed(cp.FmChannels[static_cast<size_t>(i)].Valid)) list.push_back({std::to_string(i + 1), i});
}

void FillOffsets(ChoiceList& list, const Codeplug& cp) {
    list.push_back({GetLangText(kNoneKey), 0});
    for (size_t i = 0; i < cp.AutoRepeaterOffsets.size(); ++i) {
        std::string text = FormatFreqUnit(cp.AutoRepeaterOffsets[i].Offset_Fre);
        // An offset without a text is left out, but the others keep their slot number. If slot 0
        // has none, slot 1 follows "none" directly and still carries 2.
        if (!text.empty()) list.push_back({std::move(text), static_cast<int32_t>(i + 1)});
    }
}

void FillLanguages(ChoiceList& list) {
    ListBuilder b(list);
    if (CountryVariant)
        b.Key(39019);
    else if (CountryDataText == "Soft_TChina")
        b.Keys({39018, 39019});
    else
        b.Key(39018);
}

// Position codings other than the plain position: the code follows from the
// entry's text or position.
void ApplyCodings(OptionLists& lists) {
    // NumberMinus1 needs no case of its own where a list counts up from 1 by ones, since the entry
    // "1" already carries position 0.
    for (int item = 0; item < kOptionItemCount; ++item) {
        ChoiceList& list = lists.items[static_cast<size_t>(item)];
        switch (ItemCoding(item)) {
            case Coding::PositionPlus1:
                for (OptionChoice& c : list) c.code += 1;
                break;
            case Coding::Number:
                // Reads the number at the start of the text and ignores a suffix. A text that does
                // not start with a number makes std::stoi throw, so such a list must not hold a
                // word like "none".
                for (OptionChoice& c : list) c.code = std::stoi(c.text);
                break;
            default: break;
        }
    }
}

}  // namespace

// The texts lie in two key ranges: code 30 gives 30079, and code 31 goes on at 39200.
int32_t GetKeyFunTextKey(int32_t code) { return code <= 30 ? code + 30049 : code + 39169; }

void AddKeyFunctionChoice(ChoiceList& list, int32_t code) {
    // With switch 5 off, codes 17 and 35 are not offered. A key that has one of them stored then
    // finds no entry in its list.
    if (ExtendedSwitches[5] == 0 && (code == 17 || code == 35)) return;
    list.push_back({GetLangText(GetKeyFunTextKey(code)), code});
}

OptionLists FillOptLists(const Codeplug& cp) {
    OptionLists lists;
    // Every item is filled once on a fresh, empty list; a second fill would append to the first.
    auto item = [&](int k) { return ListBuilder(lists.items[static_cast<size_t>(k)]); };
    const std::string s = GetLangText(kSecondsKey);
    const std::string ms = GetLangText(kMillisecondsKey);
    const std::string minutes = GetLangText(kMinutesKey);
    const std::string utc = GetLangText(39032);
    const std::string maxVolumeOff = GetLangText(39057);
    const std::string none = GetLangText(kNoneKey);
    const std::string on = GetLangText(kOnKey);
    // Plain off/on items: "none" carries 0 and "on" carries 1.
    for (int k : {7,  12, 32, 33, 37, 40, 42, 45, 54, 57, 58, 60,  61,  62,  64,  65,  66,  67,
                  68, 70, 76, 79, 83, 86, 89, 92, 93, 94, 95, 100, 102, 103, 104, 105, 108, 112})
        item(k).Text(none).Text(on);

    item(0).Keys({39000, 39002});
    for (int k : {1, 8, 47}) item(k).Keys({39003, 39004});
    FillZoneNames(lists.items[2], cp);
    FillZoneNames(lists.items[48], cp);
    item(3).Text(none).Numbers(1, 3);
    item(4).Tenths(5, 30, 0.1, s);
    item(5).Text(none).Keys({39008, 39009, 39010, 39011});
    item(6).Text(none).Keys({39012, 39013});
    FillFmNumbers(lists.items[9], cp);
    item(10).Text(none).Keys({39014, 39015, 39016, 39017});
    item(11).Text(none).Keys({39029, 39030});
    item(13).Keys({39025, 39026});
    FillKeyFunctionItems(lists);
    item(24).Text(none).Numbers(30, 240, 30, {}, s);
    FillLanguages(lists.items[25]);
    for (const char* t : kStepTexts) item(26).Text(t);
    item(27).Text(none).Numbers(1, 5);
    item(46).Text(none).Numbers(1, 5);
    item(28).Keys({39020, 39021, 39041});
    for (int k : {29, 36, 69, 97, 98}) item(k).Numbers(1, 5);
    // The thirty times take positions 0-29 and the closing text position 30.
    for (int k : {30, 49}) item(k).Numbers(1, 30, 1, {}, s).Key(39015);
    // Position times 20 gives the milliseconds: entry 3 reads 60, and the last of the 61 entries
    // reads 1200.
    item(31).Numbers(0, 1200, 20, {}, ms);
    item(34).Keys({39023, 39024});
    item(35).Numbers(0, 1000, 20, {}, ms);
    for (int k : {38, 51}) item(k).Keys({30081, 30082});
    item(39).Keys({30085, 30086});
    item(41).Keys({30087, 30088});
    item(43).Keys({30089, 30090, 30091, 30092});
    item(44).Keys({39027, 39028, 39049});
    // One series over three calls: the first text is at 0, 5 to 30 seconds at 1-6, and 1 to 5
    // minutes at 7-11.
    item(50).Key(39044).Numbers(5, 30, 5, {}, s).Numbers(1, 5, 1, {}, minutes);
    // The text is the prefix and the number, with no plus sign. Position 0 is -12, so an offset of
    // 0 stands at position 12.
    item(52).Numbers(-12, 13, 1, utc);
    item(53).Text(none).Keys({39038, 39039, 39040});
    item(55).Keys({39033, 39034, 39035});
    // Item 56 (encryption type) has no entries.
    item(59).Numbers(5, 60, 5);
    for (int k : {63, 88}) item(k).Text(maxVolumeOff).Numbers(1, 8);
    for (int k : {71, 110}) item(k).Text(none).Keys({39050, 39051});
    item(72).Text(none).Keys({39045, 39046});
    item(73).Text(none).Keys({39042, 39043});
    item(74).Numbers(0, 255);
    item(75).Numbers(0, 30);
    FillOffsets(lists.items[77], cp);
    FillOffsets(lists.items[78], cp);
    FillZoneNumbers(lists.items[80], cp);
    FillZoneNumbers(lists.items[81], cp);
    item(82).Keys({39073, 39074, 39075, 39076});
    for (int k : {84, 85}) item(k).Keys({39052, 39053});
    item(87).Text(none).Keys({39055, 39056, 39058});
    // Runs from 0.0 to 5.0 in steps of 0.2, 26 entries in all.
    item(90).Tenths(0, 25, 0.2, s);
    item(91).Keys({39059, 39060});
    item(96).Numbers(5, 255);
    item(99).Keys({39061, 39062});
    item(101).Text(none).Numbers(1, 255);
    item(106).Key(39072).Numbers(1, 15);
    item(107).Keys({39063, 39064});
    item(109).Keys({39065, 39066});
    item(111).Keys({39070, 39071});
    // Has to come last and run once: it changes codes in place, so entries added later would keep
    // their position, and a second run would add 1 again.
    ApplyCodings(lists);
    return lists;
}

// The first entry with the code wins. -1 means that no entry carries it, as with an empty list,
// and leaves the caller to choose what to show.
int FindChoice(const ChoiceList& list, int32_t code) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].code == code) return static_cast<int>(i);
    return -1;
}

}  // namespace vq
