// The columns of channel list files.
#include <span>
#include <string>
#include <string_view>

#include "datamodel/codeplug.h"
#include "datamodel/conversions.h"
#include "listio/columns/column_cells.h"
#include "listio/columns/kind_tables.h"
#include "lists/record_lookups.h"
#include "lists/value_formatters.h"

namespace vq {
namespace {

enum ChannelColumnId : int16_t {
    kNumber = 0,
    kName = 1,
    kRx = 2,
    kTx = 3,
    kType = 4,
    kPower = 5,
    kBandwidth = 6,
    kRxTone = 7,
    kTxTone = 8,
    kContact = kChannelContactColumn,
    kRadioId = kChannelRadioIdColumn,
    kBusyLock = 11,
    kSquelch = 12,
    kSignalling = 13,
    kDtmf = kChannelDtmfColumn,
    kTwoTone = kChannelTwoToneColumn,
    kFiveTone = kChannelFiveToneColumn,
    kPttId = 17,
    kColourCode = 18,
    kSlot = 19,
    kScanList = kChannelScanListColumn,
    kGroupList = kChannelGroupListColumn,
    kTxProhibit = 22,
    kReverse = 23,
    kTdma = 24,
    kTdmaAdaptive = 25,
    kEncryptType = 26,
    kEncryptKey = 27,
    kCallConfirm = 28,
    kTalkAround = 29,
    kLoneWorker = 30,
    kUserTone = 31,
    kContactNumber = 32,
    kTwoToneDecode = 33,
    kContactCallType = 34,
    kRanging = 35,
    kDirectMode = 36,
    // Beyond the classic layout: files without it keep the cleared value.
    kRelay = 37,
};

constexpr int32_t kOff = 20050;
constexpr int32_t kOn = 20085;
constexpr int16_t kUserToneDefault = 2511;
constexpr int32_t kNoTone = 10050;
// What a channel names for no scan list or group list.

// The choices by value (listed_choices.h): 0 analog, 1 digital, 2 and 3
// mixed; a type of the digital family (bit 0 set) has the digital busy-lock
// texts.
constexpr auto& kTypes = kChannelTypeChoices;
constexpr auto& kPowers = kChannelPowerChoices;
constexpr auto& kBandwidths = kBandwidthChoices;
constexpr auto& kSquelchModes = kSquelchChoices;
constexpr auto& kSignallings = kSignallingChoices;
constexpr auto& kPttIds = kPttIdChoices;
constexpr auto& kSwitches = kSwitchChoices;
constexpr auto& kEncryptTypes = kEncryptTypeChoices;

// The busy lock texts of the digital family of channel types (bit 0 of the
// type set), or of the analog family.
std::span<const CodeText> BusyLocks(bool digital) {
    if (digital) return kDigitalBusyLockChoices;
    return kAnalogBusyLockChoices;
}

// The pair whose text the cell is, or null.
const CodeText* CodeOfText(std::span<const CodeText> codes, std::string_view cell) {
    for (const CodeText& c : codes)
        if (IsCellText(cell, c.key)) return &c;
    return nullptr;
}

const ChannelRecord& Working(int32_t i) { return WorkingData().Channels[static_cast<size_t>(i)]; }
ChannelRecord& Staged(ImportRowTarget& t) { return t.staging.Channels[static_cast<size_t>(t.index)]; }
ChannelRefCells& Refs(ImportRowTarget& t) { return t.staging.ChannelRefs[static_cast<size_t>(t.index)]; }

std::string Coded(int id, int value, int extra) {
    switch (id) {
        case kType: return CodedText(kTypes, value, 20054);
        case kPower: return CodedText(kPowers, value, 20156);
        case kBandwidth: return CodedText(kBandwidths, value, 20061);
        case kBusyLock: return CodedText(BusyLocks(extra & 1), value, (extra & 1) ? 20082 : kOff);
        case kSquelch: return CodedText(kSquelchModes, value, 20068);
        case kSignalling: return CodedText(kSignallings, value, kOff);
        case kPttId: return CodedText(kPttIds, value, kOff);
        case kSlot: return value == 1 ? "2" : "1";
        case kTxProhibit:
        case kReverse:
        case kTdma:
        case kTdmaAdaptive:
        case kCallConfirm:
        case kTalkAround:
        case kLoneWorker:
        case kRanging:
        case kDirectMode:
        case kRelay: return CodedText(kSwitches, value, kOff);
        case kEncryptType: return CodedText(kEncryptTypes, value, 20086);
        case kEncryptKey: return value != 0 ? std::to_string(value) : CellText(kOff);
        default: return {};
    }
}

// The user tone as its column writes it.
std::string UserToneText(int16_t tenths) { return FormatFixed(tenths / 10.0, 1); }

// Whether a tone of `hz` is the user tone of the channel at a row's place, in
// the tenths of a hertz the channel keeps; false when it is not in use.
bool HoldsUserTone(int32_t index, double hz) {
    const ChannelRecord& w = Working(index);
    return IsUsed(w.Valid) && RoundHalfEven(hz * 10) == w.Define_CTCSS;
}

// A user tone in Hz as the channel keeps it (tenths of Hz).
int16_t UserTone(std::string_view text) {
    double hz = 0;
    RangedNumber(text, kUserToneLowest, kUserToneHighest, hz);
    return static_cast<int16_t>(RoundHalfEven(hz * 10));
}

// A tone cell: a number is a CTCSS tone (a listed one, else the user tone);
// "D" and three octal digits a DCS code, inverted when it ends in "I";
// anything else no tone.
void StoreTone(ImportRowTarget& t, std::string_view cell, bool receive) {
    ChannelRecord& c = Staged(t);
    int16_t& type = receive ? c.Dec_Type : c.Enc_Type;
    int16_t& ctcss = receive ? c.Dec_CTCSS : c.Enc_CTCSS;
    int16_t& dcs = receive ? c.Dec_DCS : c.Enc_DCS;
    const std::string_view text = cell;
    double v = 0;
    if (CellNumber(text, v)) {
        type = 1;
        dcs = 0;
        const std::string shown = FormatFixed(v, 1);
        for (size_t k = 0; k < kCtcssToneTexts.size(); ++k)
            if (shown == kCtcssToneTexts[k]) {
                ctcss = static_cast<int16_t>(k);
                return;
            }
        // Any other tone is the user tone, within what the editor takes, or
        // as the channel at the row's place holds it.
        ctcss = static_cast<int16_t>(kCtcssToneTexts.size());
        TakeOrKeepHeld(
            text, [&] { c.Define_CTCSS = UserTone(text); }, [&](double hz) { return HoldsUserTone(t.index, hz); },
            [&] { c.Define_CTCSS = Working(t.index).Define_CTCSS; });
        return;
    }
    if (!text.empty() && text[0] == 'D') {
        type = 2;
        ctcss = 0;
        // "D", three octal digits, and "N" or "I" when anything follows.
        if (text.size() < 4 || !IsInAlphabet(std::string_view(text).substr(1, 3), "01234567"))
            throw ListCellError("D000N - D777I");
        dcs = static_cast<int16_t>((text[1] - '0') * 64 + (text[2] - '0') * 8 + (text[3] - '0'));
        if (text.back() == 'I') dcs = static_cast<int16_t>(dcs + 512);
        return;
    }
    // Empty or the export's text for no tone; any other text is no tone
    // the channel can hold.
    if (text.empty()) t.notes.EmptyCell(CellText(kNoTone));
    if (!text.empty() && !IsCellText(text, kNoTone))
        throw NumberCellError(
            text, RangeText(kUserToneLowest, kUserToneHighest) + ", D000N - D777I, " + CellText(kNoTone), false);
    type = 0;
    ctcss = 0;
    dcs = 0;
}

// A code number column: the file counts from 1, the channel from 0; an
// empty cell gives the first code.
int16_t CodeIndex(CellNotes& notes, std::string_view cell, WholeRange numbers) {
    int32_t n = 0;
    if (RangedWhole(notes, cell, numbers, n)) return static_cast<int16_t>(n - 1);
    notes.EmptyCell("1");
    return 0;
}

// A number column whose empty cell gives 0; the export writes its numbers
// as `textOf` does (null: their digits).
int16_t NumberOrZero(CellNotes& notes, std::string_view cell, WholeRange range, WholeNumberText textOf = nullptr) {
    int32_t n = 0;
    if (RangedWhole(notes, cell, range, n, textOf)) return static_cast<int16_t>(n);
    notes.EmptyCell(textOf ? textOf(0) : "0");
    return 0;
}

std::string EncryptKeyText(int32_t key) { return Coded(kEncryptKey, key, 0); }

int16_t SwitchValue(CellNotes& notes, std::string_view cell) { return CodedValue(notes, kSwitches, cell, 0); }

// What a channel keeps beside the values its file carries: the tone of the
// other tone type (the editor keeps it for a switch back), the user tone's
// place when a listed tone has its text, the offset of a channel whose
// transmit frequency is its receive frequency, and its code numbers where
// they name codes out of use (which the commit would move on). A row that
// brings back the channel at its place as the document holds it (its name
// and both frequencies) keeps them.
void KeepWhatTheFileCannotCarry(ImportRowTarget& t) {
    const ChannelRecord& w = Working(t.index);
    ChannelRecord& c = Staged(t);
    if (!IsUsed(w.Valid) || !IsUsed(c.Valid)) return;
    ChannelRefCells& r = Refs(t);
    r.heldCodes = (c.DTMFCode == w.DTMFCode ? kHeldDtmfCode : 0) |
                  (c.RPGRCODE_2T == w.RPGRCODE_2T ? kHeldTwoToneCode : 0) |
                  (c.RPGRCODE_5T == w.RPGRCODE_5T ? kHeldFiveToneCode : 0);
    // Texts are made only where the fields differ: most rows bring back
    // their channel as it is, or another one.
    if (c.Offset_Dir == w.Offset_Dir && c.Offset_Fre == w.Offset_Fre && c.Dec_Type == w.Dec_Type &&
        c.Dec_CTCSS == w.Dec_CTCSS && c.Dec_DCS == w.Dec_DCS && c.Enc_Type == w.Enc_Type &&
        c.Enc_CTCSS == w.Enc_CTCSS && c.Enc_DCS == w.Enc_DCS)
        return;
    if (c.RX_Fre != w.RX_Fre || !c.Name.SameText(w.Name)) return;
    if ((c.Offset_Dir != w.Offset_Dir || c.Offset_Fre != w.Offset_Fre) && FormatTxFreqVar(c) != FormatTxFreqVar(w))
        return;
    // Only what an open keeps: a direction of none of the three shows as no
    // offset, and goes back as such.
    if (kOffsetDirections.Holds(w.Offset_Dir)) {
        c.Offset_Dir = w.Offset_Dir;
        c.Offset_Fre = w.Offset_Fre;
    }
    const auto keepTone = [&](int16_t ChannelRecord::*type, int16_t ChannelRecord::*ctcss,
                              int16_t ChannelRecord::*dcs) {
        if (c.*type == w.*type && c.*ctcss == w.*ctcss && c.*dcs == w.*dcs) return;
        if (!IsListedTone(w.*type, w.*ctcss, w.*dcs)) return;
        if (FormatToneText(c.*type, c.*ctcss, c.*dcs, c.Define_CTCSS) !=
            FormatToneText(w.*type, w.*ctcss, w.*dcs, w.Define_CTCSS))
            return;
        c.*type = w.*type;
        c.*ctcss = w.*ctcss;
        c.*dcs = w.*dcs;
    };
    keepTone(&ChannelRecord::Dec_Type, &ChannelRecord::Dec_CTCSS, &ChannelRecord::Dec_DCS);
    keepTone(&ChannelRecord::Enc_Type, &ChannelRecord::Enc_CTCSS, &ChannelRecord::Enc_DCS);
}

// The transmit frequency becomes direction and offset against the row's
// receive frequency; equal frequencies give no offset at all.
void SetOffset(ImportRowTarget& t) {
    ChannelRecord& c = Staged(t);
    // In 10 Hz steps, the resolution of the file's frequencies.
    const double offset = RoundHalfEven((t.tx - c.RX_Fre) * 100000.0) / 100000.0;
    if (offset > 0) {
        c.Offset_Dir = 1;
        c.Offset_Fre = offset;
    } else if (offset < 0) {
        c.Offset_Dir = 2;
        c.Offset_Fre = -offset;
    } else {
        c.Offset_Dir = 0;
        c.Offset_Fre = 0;
    }
}

void FinishRow(ImportRowTarget& t) {
    if (t.hasTx) SetOffset(t);
    KeepWhatTheFileCannotCarry(t);
}

// A busy lock text stands for its value whatever the row's channel type,
// and a text of neither type for no lock (0); the row's type shows the value
// in its own words. A text of the other type, or of neither, is told with
// those words, once the row's type is stored wherever its column stands.
void CheckBusyLock(ImportRowTarget& t) {
    const std::string_view text = t.busyLock;
    const ChannelRecord& c = Staged(t);
    const bool digital = (c.CH_Type & 1) != 0;
    if (text.empty() || t.busyLockWords == int8_t{digital}) return;
    const std::string shown = Coded(kBusyLock, c.RepLock, c.CH_Type);
    if (t.busyLockWords < 0)
        t.notes.UnknownChoice(text, shown, kBusyLock);
    else if (!CodeOfText(BusyLocks(digital), text))
        t.notes.OtherTypeWords(kBusyLock, text, shown);
}

// A channel in use whose row left a cell empty gets what the channel editor
// gives a new channel, and the report says so: the template's name and
// receive frequency (in a row that repeats an earlier row's number, that
// row's, told as kept), and transmission on the receive frequency (told only
// for an empty cell: a file without the column means it). Where the band does
// not let the channel have that frequency, the cell is refused.
//
// A call type picks among contacts of the row's name: where the row names no
// contact (the first contact is taken whatever its type), or the cell names
// no call type, empty or not (the type of the contact named stands), it is
// not taken, and the report says so.
void CheckRow(ImportRowTarget& t) {
    const std::string callType = std::move(t.notes.decidedCell);
    t.notes.decidedCell.clear();
    CheckBusyLock(t);
    ChannelRecord& c = Staged(t);
    if (!IsUsed(c.Valid)) return;
    const bool named = !Refs(t).contactName.empty();
    if (callType.empty() ? named && t.Present(kContactCallType) : !named || Refs(t).contactCallType < 0)
        t.notes.UntakenCell(kContactCallType, callType, kContact);
    if (!t.Given(kName)) t.notes.KeptFilledCell(kName, FieldText(c.Name));
    if (!t.Given(kRx)) {
        if (!IsInBand(c.RX_Fre, true)) throw ListCellError(BandRangesText(true), kRx);
        t.notes.KeptFilledCell(kRx, FormatFreqMHz(c.RX_Fre));
    }
    if (t.hasTx) return;
    if (!IsInBand(c.RX_Fre, false)) throw ListCellError(BandRangesText(false), kTx);
    c.Offset_Dir = 0;
    c.Offset_Fre = 0;
    if (t.Present(kTx)) t.notes.FilledCell(kTx, FormatFreqMHz(c.RX_Fre));
}

using R = ImportRowTarget;
using V = std::string_view;

const ListColumn kColumns[] = {
    {kNumber, LangCaption(10000), {}, false, -1, [](int32_t i) { return std::to_string(i + 1); }},
    {kName,
     LangCaption(20001),
     {},
     false,
     -1,
     [](int32_t i) { return FieldText(Working(i).Name); },
     [](R& t, V cell) {
         // An empty name keeps the template's (CheckRow says so).
         const std::string_view name = cell;
         if (!name.empty()) StoreCellText(t.notes, Staged(t).Name, name, false, false);
         Staged(t).Valid = 1;
     }},
    {kRx,
     LangCaption(20010),
     {},
     false,
     -1,
     [](int32_t i) { return FormatFreqMHz(Working(i).RX_Fre); },
     [](R& t, V cell) {
         TakeOrKeepHeld(
             cell,
             [&] {
                 double v = 0;
                 if (BandFrequency(cell, true, v)) Staged(t).RX_Fre = v;
             },
             [&](double v) {
                 const ChannelRecord& w = Working(t.index);
                 return IsUsed(w.Valid) && SameAsWritten(v, w.RX_Fre, FormatFreqMHz);
             },
             [&] { Staged(t).RX_Fre = Working(t.index).RX_Fre; });
     }},
    {kTx,
     LangCaption(10002),
     {},
     false,
     -1,
     [](int32_t i) { return FormatTxFreqVar(Working(i)); },
     [](R& t, V cell) {
         TakeOrKeepHeld(
             cell,
             [&] {
                 double v = 0;
                 if (!BandFrequency(cell, false, v)) return;
                 t.hasTx = true;
                 t.tx = v;
             },
             [&](double v) {
                 const ChannelRecord& w = Working(t.index);
                 return IsUsed(w.Valid) && FormatFreqMHz(v) == FormatTxFreqVar(w);
             },
             [&] {
                 const ChannelRecord& w = Working(t.index);
                 t.hasTx = true;
                 t.tx = w.RX_Fre + (w.Offset_Dir == 1 ? w.Offset_Fre : w.Offset_Dir == 2 ? -w.Offset_Fre : 0);
             });
     }},
    {kType,
     LangCaption(20020),
     {},
     false,
     -1,
     [](int32_t i) { return Coded(kType, Working(i).CH_Type, 0); },
     [](R& t, V cell) { Staged(t).CH_Type = CodedValue(t.notes, kTypes, cell, 1); }},
    {kPower,
     LangCaption(20021),
     {},
     false,
     -1,
     [](int32_t i) { return Coded(kPower, Working(i).Power, 0); },
     [](R& t, V cell) { Staged(t).Power = CodedValue(t.notes, kPowers, cell, 0); }},
    {kBandwidth,
     LangCaption(20022),
     {},
     false,
     -1,
     [](int32_t i) { return Coded(kBandwidth, Working(i).Band_Width, 0); },
     [](R& t, V cell) { Staged(t).Band_Width = CodedValue(t.notes, kBandwidths, cell, 0); }},
    {kRxTone,
     LangCaption(20023),
     {},
     false,
     -1,
     [](int32_t i) {
         const ChannelRecord& c = Working(i);
         return FormatToneText(c.Dec_Type, c.Dec_CTCSS, c.Dec_DCS, c.Define_CTCSS);
     },
     [](R& t, V cell) { StoreTone(t, cell, true); }},
    {kTxTone,
     LangCaption(20024),
     {},
     false,
     -1,
     [](int32_t i) {
         const ChannelRecord& c = Working(i);
         return FormatToneText(c.Enc_Type, c.Enc_CTCSS, c.Enc_DCS, c.Define_CTCSS);
     },
     [](R& t, V cell) { StoreTone(t, cell, false); }},
    {kContact,
     LangCaption(20025),
     {},
     false,
     -1,
     [](int32_t i) { return GetContactName(Working(i).Call_ID_Index); },
     [](R& t, V cell) { Refs(t).contactName = cell; }},
    {kContactCallType,
     JoinedCaption(20025, " ", 20521),
     {},
     false,
     -1,
     [](int32_t i) { return GetContactCallTypeText(Working(i).Call_ID_Index); },
     [](R& t, V cell) {
         // Whether the row names a contact decides whether the cell is
         // taken: the row's check tells.
         std::string text(cell);
         Refs(t).contactCallType = CallTypeFromText(text, CellText);
         t.notes.decidedCell = std::move(text);
     }},
    {kContactNumber,
     JoinedCaption(20025, " ", 20510),
     {},
     true,
     -1,
     [](int32_t i) { return std::to_string(GetContactNumber(Working(i).Call_ID_Index)); },
     [](R& t, V cell) {
         int32_t n = 0;
         if (RangedWhole(t.notes, cell, kRadioIdsOrNone, n)) Refs(t).contactNumber = n;
     }},
    {kRadioId,
     LangCaption(20026),
     {},
     false,
     -1,
     [](int32_t i) { return GetRadioIdName(Working(i).Own_ID); },
     [](R& t, V cell) { Refs(t).radioIdName = cell; }},
    {kBusyLock,
     JoinedCaption(20027, "/", 20081),
     {},
     false,
     -1,
     [](int32_t i) { return Coded(kBusyLock, Working(i).RepLock, Working(i).CH_Type); },
     [](R& t, V cell) {
         const std::string_view text = cell;
         // The texts of no lock differ by the channel's type.
         if (text.empty()) t.notes.EmptyCell(Coded(kBusyLock, 0, Staged(t).CH_Type));
         // The type as the row has it so far (in an exported file, its own)
         // names the words to look among first.
         const bool digital = (Staged(t).CH_Type & 1) != 0;
         const CodeText* code = CodeOfText(BusyLocks(digital), text);
         t.busyLockWords = int8_t{digital};
         if (!code) {
             code = CodeOfText(BusyLocks(!digital), text);
             t.busyLockWords = code ? int8_t{!digital} : int8_t{-1};
         }
         Staged(t).RepLock = code ? code->value : int16_t{0};
         t.busyLock = text;
     }},
    {kSquelch,
     LangCaption(20028),
     {},
     false,
     -1,
     [](int32_t i) { return Coded(kSquelch, Working(i).SQLCON, 0); },
     [](R& t, V cell) { Staged(t).SQLCON = CodedValue(t.notes, kSquelchModes, cell, 0); }},
    {kSignalling,
     LangCaption(20029),
     {},
     false,
     -1,
     [](int32_t i) { return Coded(kSignalling, Working(i).RPGA, 0); },
     [](R& t, V cell) { Staged(t).RPGA = CodedValue(t.notes, kSignallings, cell, 0); }},
    {kDtmf,
     LangCaption(20030),
     {},
     false,
     -1,
     [](int32_t i) { return std::to_string(Working(i).DTMFCode + 1); },
     [](R& t, V cell) { Staged(t).DTMFCode = CodeIndex(t.notes, cell, kDtmfCodeNumbers); }},
    {kTwoTone,
     LangCaption(20031),
     {},
     false,
     -1,
     [](int32_t i) { return std::to_string(Working(i).RPGRCODE_2T + 1); },
     [](R& t, V cell) { Staged(t).RPGRCODE_2T = CodeIndex(t.notes, cell, kTwoToneCodeNumbers); }},
    {kFiveTone,
     LangCaption(20032),
     {},
     false,
     -1,
     [](int32_t i) { return std::to_string(Working(i).RPGRCODE_5T + 1); },
     [](R& t, V cell) { Staged(t).RPGRCODE_5T = CodeIndex(t.notes, cell, kFiveToneCodeNumbers); }},
    {kPttId,
     LangCaption(20033),
     {},
     false,
     -1,
     [](int32_t i) { return Coded(kPttId, Working(i).Ptt_ID, 0); },
     [](R& t, V cell) { Staged(t).Ptt_ID = CodedValue(t.notes, kPttIds, cell, 0); }},
    {kColourCode,
     LangCaption(20034),
     {},
     false,
     -1,
     [](int32_t i) { return std::to_string(Working(i).CC); },
     [](R& t, V cell) { Staged(t).CC = NumberOrZero(t.notes, cell, kColourCodes); }},
    {kSlot,
     LangCaption(20035),
     {},
     false,
     -1,
     [](int32_t i) { return Coded(kSlot, Working(i).Slot, 0); },
     [](R& t, V cell) {
         // The file numbers the slots 1 and 2, the channel 0 and 1.
         int32_t n = 0;
         Staged(t).Slot = RangedWhole(t.notes, cell, kTimeSlotNumbers, n) ? static_cast<int16_t>(n - 1) : 0;
         if (n == 0) t.notes.EmptyCell("1");
     }},
    {kScanList,
     LangCaption(20036),
     {},
     false,
     -1,
     [](int32_t i) { return GetScanListName(Working(i).ScanList); },
     [](R& t, V cell) {
         Refs(t).scanListName = ReferenceCell(cell, {kNoListText});
         if (Refs(t).scanListName.empty()) t.notes.EmptyCell(CellText(kNoListText));
     }},
    {kGroupList,
     LangCaption(20037),
     {},
     false,
     -1,
     [](int32_t i) { return GetGroupListName(Working(i).GroupID); },
     [](R& t, V cell) {
         Refs(t).groupListName = ReferenceCell(cell, {kNoListText});
         if (Refs(t).groupListName.empty()) t.notes.EmptyCell(CellText(kNoListText));
     }},
    {kTxProhibit,
     LangCaption(20040),
     {},
     false,
     -1,
     [](int32_t i) { return Coded(kTxProhibit, Working(i).TX_Forbid, 0); },
     [](R& t, V cell) { Staged(t).TX_Forbid = SwitchValue(t.notes, cell); }},
    {kReverse,
     LangCaption(20041),
     {},
     false,
     -1,
     [](int32_t i) { return Coded(kReverse, Working(i).Reverse, 0); },
     [](R& t, V cell) { Staged(t).Reverse = SwitchValue(t.notes, cell); }},
    {kTdma,
     LangCaption(20042),
     {},
     false,
     -1,
     [](int32_t i) { return Coded(kTdma, Working(i).TDMA, 0); },
     [](R& t, V cell) { Staged(t).TDMA = SwitchValue(t.notes, cell); }},
    {kTdmaAdaptive,
     LangCaption(20043),
     {},
     false,
     -1,
     [](int32_t i) { return Coded(kTdmaAdaptive, Working(i).TDMA_Adaptive, 0); },
     [](R& t, V cell) { Staged(t).TDMA_Adaptive = SwitchValue(t.notes, cell); }},
    {kEncryptType,
     LangCaption(20039),
     {},
     false,
     -1,
     [](int32_t i) { return Coded(kEncryptType, Working(i).Encrypt_Type, 0); },
     [](R& t, V cell) { Staged(t).Encrypt_Type = CodedValue(t.notes, kEncryptTypes, cell, 0); }},
    {kEncryptKey,
     LangCaption(20045),
     {},
     false,
     -1,
     [](int32_t i) { return Coded(kEncryptKey, Working(i).EMG_Key, 0); },
     [](R& t, V cell) {
         // The export writes "Off" for no key.
         const std::string_view text = cell;
         Staged(t).EMG_Key =
             IsCellText(text, kOff) ? 0 : NumberOrZero(t.notes, text, kEncryptionKeyNumbers, EncryptKeyText);
     }},
    {kCallConfirm,
     LangCaption(20046),
     {},
     false,
     -1,
     [](int32_t i) { return Coded(kCallConfirm, Working(i).Call_Confirm, 0); },
     [](R& t, V cell) { Staged(t).Call_Confirm = SwitchValue(t.notes, cell); }},
    {kTalkAround,
     LangCaption(20047),
     {},
     false,
     -1,
     [](int32_t i) { return Coded(kTalkAround, Working(i).Talk_Around, 0); },
     [](R& t, V cell) { Staged(t).Talk_Around = SwitchValue(t.notes, cell); }},
    {kLoneWorker,
     LangCaption(20048),
     {},
     false,
     -1,
     [](int32_t i) { return Coded(kLoneWorker, Working(i).Lone_Work, 0); },
     [](R& t, V cell) { Staged(t).Lone_Work = SwitchValue(t.notes, cell); }},
    {kUserTone,
     LangCaption(20002),
     {},
     false,
     -1,
     [](int32_t i) { return UserToneText(Working(i).Define_CTCSS); },
     [](R& t, V cell) {
         const std::string_view text = cell;
         // A channel read from a radio can hold no user tone at all; its
         // export writes 0, which must import back as it was.
         double hz = -1;
         if (CellNumber(text, hz) && hz == 0) {
             Staged(t).Define_CTCSS = 0;
             return;
         }
         if (text.empty()) t.notes.EmptyCell(UserToneText(kUserToneDefault));
         TakeOrKeepHeld(
             text, [&] { Staged(t).Define_CTCSS = text.empty() ? kUserToneDefault : UserTone(text); },
             [&](double hz) { return HoldsUserTone(t.index, hz); },
             [&] { Staged(t).Define_CTCSS = Working(t.index).Define_CTCSS; });
     }},
    {kTwoToneDecode,
     LangCaption(20099),
     {},
     false,
     -1,
     [](int32_t i) { return std::to_string(Working(i).R2ToneDecGroup); },
     [](R& t, V cell) {
         // An empty cell keeps the cleared value, as in every numeric column.
         int32_t n = 0;
         if (RangedWhole(t.notes, cell, kTwoToneDecodeNumbers, n))
             Staged(t).R2ToneDecGroup = static_cast<int16_t>(n);
         else
             t.notes.KeptCell(std::to_string(Staged(t).R2ToneDecGroup));
     }},
    {kRanging,
     LangCaption(20049),
     {},
     false,
     -1,
     [](int32_t i) { return Coded(kRanging, Working(i).Ranging, 0); },
     [](R& t, V cell) { Staged(t).Ranging = static_cast<uint8_t>(SwitchValue(t.notes, cell)); }},
    {kDirectMode,
     LangCaption(19900),
     {},
     false,
     -1,
     [](int32_t i) { return Coded(kDirectMode, Working(i).Direct_Mode, 0); },
     [](R& t, V cell) { Staged(t).Direct_Mode = static_cast<uint8_t>(SwitchValue(t.notes, cell)); }},
    // The relay switch has no column in the classic layout, so a round trip
    // through such a file would clear it; it follows that layout's columns.
    {kRelay,
     LangCaption(20044),
     {},
     false,
     -1,
     [](int32_t i) { return Coded(kRelay, Working(i).Relay, 0); },
     [](R& t, V cell) { Staged(t).Relay = SwitchValue(t.notes, cell); }},
};

}  // namespace

const ListKindColumns kChannelColumns{
    .columns = kColumns,
    .hasRow = [](int32_t i) { return IsUsed(Working(i).Valid); },
    .codedText = Coded,
    .finishRow = FinishRow,
    .checkRow = CheckRow,
};

}  // namespace vq
