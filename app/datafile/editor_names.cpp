/*
 * Turns a value of a data file entry into the words a message shows for it: the kind of entry, the
 * column heading, and the value as text. Lookup goes by two strings, the entry's label and the
 * field's name, through constant tables that hold language keys, not texts, so the words are
 * fetched anew at each call. For numbers, NameAsTheEditors finds the row and the row's form
 * decides how Shown writes the value before and after; a channel's offset and direction go through
 * TxShown instead, as they mean something only together with the receive frequency. For texts and
 * codes, FieldAsTheEditors joins kind, number and heading, and CodeAsTheEditors adds the quoted
 * code and its length. A missing row or word falls back to the label, the field's name or the bare
 * number.
 */
#include "datafile/editor_names.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <span>
#include <utility>

#include "datamodel/conversions.h"
#include "datamodel/lang_text.h"
#include "datamodel/listed_choices.h"
#include "lists/value_formatters.h"

namespace vq {
namespace {

constexpr int32_t kNoListText = 20089;
// The key functions' texts lie in one unbroken run, so function n has the key 30370 - 1 + n: 1
// gives 30370 and 13 gives 30382. A text added to the run needs the count raised with it, or its
// function is shown as a number.
constexpr int32_t kFirstKeyFunctionText = 30370;
constexpr int kKeyFunctionCount = 13;
// The scan lists' texts.
constexpr int32_t kOffText = 2430;
// Only the stem: Priority appends the 1 or 2 directly, with no space of its own.
constexpr int32_t kPriorityText = 2403;
constexpr int32_t kSelectedText = 2432;
constexpr int32_t kSelectedChannelText = 10320;
constexpr int32_t kAddTalkbackText = 2433;
constexpr int32_t kLastCalledText = 2434;
constexpr int32_t kLastUsedText = 2435;

// With 15 significant digits a whole number of up to 15 digits prints without a point or an
// exponent, and 0.1 prints as 0.1, not as its nearest binary value. The longest result, with sign,
// point and a three-digit exponent, stays well under the 32 characters.
std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", v);
    return text;
}
// Guards the casts to an index or code in Shown: a fraction, a NaN or an infinity fails as well as
// a number out of range, and both ends are included.
bool Whole(double v, double low, double high) { return v == std::floor(v) && v >= low && v <= high; }

// The values named here are often ones no choice stands for, since that is why they were changed.
// Such a value must still be readable, so it comes back as its number: with kCallAlertChoices, 2
// gives the text 20557 and 7 gives "7".
std::string ChoiceOf(std::span<const ChoiceText> choices, double v) {
    for (const ChoiceText& c : choices)
        if (c.value == v) return GetLangText(c.key);
    return Number(v);
}

// How a stored number becomes the text of its cell. A new form needs its own case in Shown;
// without one its values would come out as bare numbers.
enum class Form {
    Number,
    CodeNumber,  // kept from 0, numbered from 1
    Frequency,
    Choice,
    BusyLock,  // the analog texts, else the digital ones
    Ctcss,
    Dcs,
    ScanList,   // 255 none, else kept from 0
    GroupList,  // 0 none, else numbered from 1
    ToneStandard,
    KeyFunction,
    PriorityMode,     // off, priority 1, 2, or both
    PriorityChannel,  // 0 none, 1 the selected channel, else channel n - 1
    ReturnChannel,
    RoamColourCode,  // 16: any
    TxDirection,     // a channel's offset direction, within its transmit frequency
    TxOffset,        // a channel's offset, likewise
};

// One row of kNames. Label and field together are the key, compared whole and with case; caption
// and section say where the heading is found. Only Form::Choice reads the choices, so the other
// forms leave them empty. Fields that share a column share its caption: Dec_Type, Dec_CTCSS and
// Dec_DCS all give 20023.
struct FieldName {
    const char* label;
    const char* field;
    int32_t caption;
    const char* section;
    Form form;
    std::span<const ChoiceText> choices = {};
};

// Whether an entry is in use: its list shows it as a row, or not.
constexpr ChoiceText kInUse[] = {{1, 97020}, {0, 97021}};

// A scan list's scan mode; a contact's call alert.
constexpr ChoiceText kScanModeChoices[] = {{1, 2431}, {0, kOffText}};
constexpr ChoiceText kCallAlertChoices[] = {{0, 20553}, {1, 20554}, {2, 20557}};

// The sections of the language file a heading is looked up in. A row needs the section that goes
// with its key: in both tables the keys from 60061 to 60306 are under OPTION and the others under
// OTHER.
constexpr const char* kOther = "OTHER";
constexpr const char* kOption = "OPTION";

// A null label: an entry of any kind.
const FieldName kNames[] = {
    {nullptr, "Valid", 97019, kOther, Form::Choice, kInUse},
    {"Channel", "RX_Fre", 20010, kOther, Form::Frequency},
    {"Channel", "Offset_Dir", 10002, kOther, Form::TxDirection},
    {"Channel", "Offset_Fre", 10002, kOther, Form::TxOffset},
    {"Channel", "CH_Type", 20020, kOther, Form::Choice, kChannelTypeChoices},
    {"Channel", "Power", 20021, kOther, Form::Choice, kChannelPowerChoices},
    {"Channel", "Band_Width", 20022, kOther, Form::Choice, kBandwidthChoices},
    {"Channel", "Dec_Type", 20023, kOther, Form::Number},
    {"Channel", "Enc_Type", 20024, kOther, Form::Number},
    {"Channel", "Dec_CTCSS", 20023, kOther, Form::Ctcss},
    {"Channel", "Enc_CTCSS", 20024, kOther, Form::Ctcss},
    {"Channel", "Dec_DCS", 20023, kOther, Form::Dcs},
    {"Channel", "Enc_DCS", 20024, kOther, Form::Dcs},
    {"Channel", "Call_ID_Index", 20025, kOther, Form::CodeNumber},
    {"Channel", "Own_ID", 20026, kOther, Form::CodeNumber},
    {"Channel", "RepLock", 20027, kOther, Form::BusyLock},
    {"Channel", "SQLCON", 20028, kOther, Form::Choice, kSquelchChoices},
    {"Channel", "RPGA", 20029, kOther, Form::Choice, kSignallingChoices},
    {"Channel", "DTMFCode", 20030, kOther, Form::CodeNumber},
    {"Channel", "RPGRCODE_2T", 20031, kOther, Form::CodeNumber},
    {"Channel", "RPGRCODE_5T", 20032, kOther, Form::CodeNumber},
    {"Channel", "Ptt_ID", 20033, kOther, Form::Choice, kPttIdChoices},
    {"Channel", "CC", 20034, kOther, Form::Number},
    {"Channel", "Slot", 20035, kOther, Form::CodeNumber},
    {"Channel", "ScanList", 20036, kOther, Form::ScanList},
    {"Channel", "GroupID", 20037, kOther, Form::GroupList},
    {"Channel", "Encrypt_Type", 20039, kOther, Form::Choice, kEncryptTypeChoices},
    {"Channel", "TX_Forbid", 20040, kOther, Form::Choice, kSwitchChoices},
    {"Channel", "Reverse", 20041, kOther, Form::Choice, kSwitchChoices},
    {"Channel", "TDMA", 20042, kOther, Form::Choice, kSwitchChoices},
    {"Channel", "TDMA_Adaptive", 20043, kOther, Form::Choice, kSwitchChoices},
    {"Channel", "Relay", 20044, kOther, Form::Choice, kSwitchChoices},
    {"Channel", "EMG_Key", 20045, kOther, Form::Number},
    {"Channel", "Call_Confirm", 20046, kOther, Form::Choice, kSwitchChoices},
    {"Channel", "Talk_Around", 20047, kOther, Form::Choice, kSwitchChoices},
    {"Channel", "Lone_Work", 20048, kOther, Form::Choice, kSwitchChoices},
    {"Channel", "Ranging", 20049, kOther, Form::Choice, kSwitchChoices},
    {"Channel", "Direct_Mode", 19900, kOther, Form::Choice, kSwitchChoices},
    {"Channel", "R2ToneDecGroup", 20099, kOther, Form::Number},
    {"Channel", "Define_CTCSS", 20002, kOther, Form::Number},
    {"Radio ID", "Radio_ID", 10101, kOther, Form::Number},
    {"Contact", "Radio_ID", 10501, kOther, Form::Number},
    {"Digital contact", "Radio_ID", 10501, kOther, Form::Number},
    {"Contact", "Call_Type", 10505, kOther, Form::Choice, kCallTypeChoices},
    {"Contact", "Ring_Flag", 10502, kOther, Form::Choice, kCallAlertChoices},
    {"Digital contact", "Call_Type", 10505, kOther, Form::Choice, kCallTypeChoices},
    {"Digital contact", "Ring_Flag", 10502, kOther, Form::Choice, kCallAlertChoices},
    {"Zone", "Cur_CH", 20221, kOther, Form::CodeNumber},
    {"Zone", "Cur_Sub_CH", 20222, kOther, Form::CodeNumber},
    {"Scan list", "Scan_Mode", 2402, kOther, Form::Choice, kScanModeChoices},
    {"Scan list", "Priority_Mode", 2403, kOther, Form::PriorityMode},
    {"Scan list", "Priority_CH1", 2404, kOther, Form::PriorityChannel},
    {"Scan list", "Priority_CH2", 2405, kOther, Form::PriorityChannel},
    {"Scan list", "Return_CH", 2406, kOther, Form::ReturnChannel},
    {"FM channel", "Scan", 11302, kOther, Form::Choice, kFmScanChoices},
    {"Roaming channel", "RX_Fre", 11901, kOther, Form::Frequency},
    {"Roaming channel", "TX_Fre", 11902, kOther, Form::Frequency},
    {"Roaming channel", "CC", 11903, kOther, Form::RoamColourCode},
    {"Roaming channel", "Slot", 11904, kOther, Form::Choice, kRoamSlotChoices},
    {"Repeater offset", "Offset_Fre", 21801, kOther, Form::Frequency},
    // The settings, as their windows name them.
    {"Options", "VFO_Scan_UHF_Start", 30104, kOther, Form::Frequency},
    {"Options", "VFO_Scan_UHF_End", 30105, kOther, Form::Frequency},
    {"Options", "VFO_Scan_VHF_Start", 30106, kOther, Form::Frequency},
    {"Options", "VFO_Scan_VHF_End", 30107, kOther, Form::Frequency},
    {"Repeater ranges", "VHF_Min", 30108, kOther, Form::Frequency},
    {"Repeater ranges", "VHF_Max", 30109, kOther, Form::Frequency},
    {"Repeater ranges", "UHF_Min", 30110, kOther, Form::Frequency},
    {"Repeater ranges", "UHF_Max", 30111, kOther, Form::Frequency},
    {"APRS", "TX_Fre", 29910, kOther, Form::Frequency},
    {"Alarm", "Number", 20510, kOther, Form::Number},
    {"Five-tone code", "Standard", 60061, kOption, Form::ToneStandard},
    {"Five-tone code", "Period", 60080, kOption, Form::Number},
    {"Quick call", "QC_Type", 30311, kOther, Form::Choice, kQuickCallTypeChoices},
    {"Quick call", "QC_Code", 30312, kOther, Form::Number},
    {"One-touch key", "Key_Setting1", 30331, kOther, Form::Choice, kKeyStateChoices},
    {"One-touch key", "Key_Setting2", 30332, kOther, Form::KeyFunction},
    {"One-touch key", "Key_Choice", 30333, kOther, Form::Choice, kKeyTargetChoices},
    {"One-touch key", "Contact_No", 30334, kOther, Form::Number},
    {"One-touch key", "Call_Kind", 30335, kOther, Form::Choice, kKeyCallModeChoices},
    {"One-touch key", "Msg_Ref", 30336, kOther, Form::Number},
};

std::string Priority(int n) { return GetLangText(kPriorityText) + std::to_string(n); }

// 3 stands for both channels and is written as the two names joined by a plus; a number beyond it,
// such as 4, is shown as it is.
std::string PriorityModeText(double v) {
    if (v == 0) return GetLangText(kOffText);
    if (v == 1 || v == 2) return Priority(static_cast<int>(v));
    return v == 3 ? Priority(1) + " + " + Priority(2) : Number(v);
}

// Values 2 and 3 are the priority channels 1 and 2, and 6 and 7 the same two with talkback, hence
// the different amounts taken off: 3 - 1 and 7 - 5 both name priority 2. The comparisons are
// exact, so a fraction such as 2.5 falls through to its number.
std::string ReturnChannelText(double v) {
    const std::string talkback = " + " + GetLangText(kAddTalkbackText);
    if (v == 0) return GetLangText(kSelectedText);
    if (v == 1) return GetLangText(kSelectedText) + talkback;
    if (v == 2 || v == 3) return Priority(static_cast<int>(v) - 1);
    if (v == 4) return GetLangText(kLastCalledText);
    if (v == 5) return GetLangText(kLastUsedText);
    if (v == 6 || v == 7) return Priority(static_cast<int>(v) - 5) + talkback;
    return Number(v);
}

// Gives one value as its cell shows it. It must cope with values no editor would offer, since the
// value before a change is usually such a one: each table lookup is checked for range first, and
// what has no text is shown as a number.
std::string Shown(const FieldName& f, double v) {
    switch (f.form) {
        case Form::Number: return Number(v);
        // A stored 24 is shown as 25 and a stored 0 as 1. There is no upper bound here, so a value
        // beyond the list still shows the number it would have.
        case Form::CodeNumber: return Number(v + 1);
        case Form::Frequency: return FormatFreqMHz(v) + " MHz";
        case Form::Choice: return ChoiceOf(f.choices, v);
        // The texts of the type that has the value; a lock beyond the three
        // of analog channels, which a digital one has, is taken only from an
        // analog channel.
        case Form::BusyLock: return ChoiceOf(kAnalogBusyLockChoices, v);
        // The value is an index into the tone texts. One past the end is shown without "Hz", so
        // that it does not read as a frequency.
        case Form::Ctcss:
            return Whole(v, 0, static_cast<double>(kCtcssToneTexts.size()) - 1)
                       ? std::string(kCtcssToneTexts[static_cast<size_t>(v)]) + " Hz"
                       : Number(v);
        // The low nine bits are the code, written in octal as DCS codes are, and 512 marks the
        // inverted form. 19 is 23 in octal and gives D023N; 531 is 512 + 19 and gives D023I.
        case Form::Dcs: {
            if (!Whole(v, kDcsCodes.low, kDcsCodes.high)) return Number(v);
            const int code = static_cast<int>(v);
            return "D" + OctalText(code & 511, 3) + (code >= 512 ? "I" : "N");
        }
        // 255 has to be tested before the 1 is added, or "no list" would be shown as list 256.
        case Form::ScanList: return v == 255 ? GetLangText(kNoListText) : Number(v + 1);
        // Unlike a scan list, nothing is added here: 0 is taken by "none", so the stored number
        // already counts from 1, and 3 is list 3.
        case Form::GroupList: return v == 0 ? GetLangText(kNoListText) : Number(v);
        // Index into the standards' names, which must hold at least kNamedToneStandards entries.
        // The user's own standard has no name there and takes its text from the language file.
        case Form::ToneStandard:
            if (Whole(v, 0, kNamedToneStandards - 1)) return std::string(kToneStandardNames[static_cast<size_t>(v)]);
            return v == kUserToneStandard ? GetLangText(kUserToneStandardText) : Number(v);
        case Form::KeyFunction:
            if (Whole(v, 1, kKeyFunctionCount)) return GetLangText(kFirstKeyFunctionText - 1 + static_cast<int32_t>(v));
            return v == 0 ? GetLangText(kNoneChoiceText) : Number(v);
        case Form::PriorityMode: return PriorityModeText(v);
        // The first two values are not channels, so channel numbers are shifted by one: 2 is
        // channel 1 and 11 is channel 10.
        case Form::PriorityChannel:
            if (v == 0) return GetLangText(kOffText);
            return v == 1 ? GetLangText(kSelectedChannelText) : Number(v - 1);
        case Form::ReturnChannel: return ReturnChannelText(v);
        case Form::RoamColourCode: return v == 16 ? FormatColourCode(16) : Number(v);
        case Form::TxDirection:
        case Form::TxOffset: break;  // named with the rest of the channel (TxShown)
    }
    // Reached by the two offset forms when the caller gave no TxParts: without the receive
    // frequency there is nothing to combine them with, so the stored number is shown.
    return Number(v);
}

constexpr int32_t kWithOffsetDirection = 97022;
constexpr int32_t kWithOffset = 97023;
constexpr int32_t kWithLength = 97024;

std::string Frequency(double mhz) { return FormatFreqMHz(mhz) + " MHz"; }

// The text of `key` with its values, or of `english` where the language
// file has none: a message without the file still shows both values.
std::string Filled(int32_t key, std::string english, std::initializer_list<std::string> values) {
    // The marks are filled by position, %1 from the first value and %2 from the second, so a
    // translation may place them in either order. The English text has to carry the same marks.
    std::string text = GetLangText(key);
    return WithMarksFilled(text.empty() ? std::move(english) : std::move(text), values);
}

// A channel's transmit frequency as its list shows it. The frequency alone
// hides a direction the list has no choice for (it shows the receive
// frequency then), and an offset where that direction or none leaves the
// frequency as it is: those are shown beside it, so that a change of them
// is seen.
std::string TxShown(const TxParts& tx, bool offsetSeen) {
    // The direction is tested before the offset: one outside 0 to 2 is named by its number,
    // whatever offsetSeen says.
    std::string shown = FormatTxFreq(tx.rx, tx.direction, tx.offset) + " MHz";
    if (tx.direction < 0 || tx.direction > 2)
        return Filled(kWithOffsetDirection, "%1 (offset direction %2)", {shown, std::to_string(tx.direction)});
    // With direction 0, an offset changed from 5 to 7 MHz leaves the frequency the same before and
    // after; the offset beside it is what tells the two texts apart.
    return offsetSeen ? shown : Filled(kWithOffset, "%1 (offset %2)", {shown, Frequency(tx.offset)});
}

// The texts, numbers and codes, by their column headings.
struct TextName {
    // One row of kTextNames. Here the label must not be null, as it is compared without a test; a
    // null one matches any kind only in kNames.
    const char* label;
    const char* field;
    int32_t caption;
    const char* section = kOther;
};
// Contacts and digital contacts have a row each for the same headings, because the label is
// compared whole. A heading changed for one kind has to be changed for the other too.
const TextName kTextNames[] = {
    {"Channel", "Name", 20001},
    {"Radio ID", "Name", 10103},
    {"Zone", "Name", 20211},
    {"Zone", "Members", 20202},
    {"Scan list", "Name", 20301},
    {"Scan list", "Members", 20303},
    {"Group list", "Name", 11501},
    {"Group list", "Members", 11503},
    {"Contact", "Name", 10503},
    {"Contact", "City", 10504},
    {"Contact", "Call_Sign", 10506},
    {"Contact", "State", 10507},
    {"Contact", "Country", 10508},
    {"Contact", "Remarks", 10509},
    {"Digital contact", "Name", 10503},
    {"Digital contact", "City", 10504},
    {"Digital contact", "Call_Sign", 10506},
    {"Digital contact", "State", 10507},
    {"Digital contact", "Country", 10508},
    {"Digital contact", "Remarks", 10509},
    {"APRS", "Path", 29913},
    {"APRS", "TX_Text", 29916},
    {"Address book entry", "Number", 10401},
    {"Address book entry", "Name", 10402},
    {"Roaming channel", "Name", 11905},
    {"Preset message", "Text", 11204},
    {"Status message", "Text", 30321},
    {"Options", "Power_On_Text1", 30101},
    {"Options", "Power_On_Text2", 30101},
    {"Options", "Power_On_Password", 30102},
    {"APRS", "Dest_Call", 29911},
    {"APRS", "Own_Call", 29912},
    {"GPS template", "text", 39028},
    {"Two-tone code", "Name", 60304, kOption},
    {"Two-tone decode entry", "Name", 60304, kOption},
    {"Five-tone code", "Text", 60305, kOption},
    {"Information code", "Name", 60306, kOption},
    {"DTMF", "Own_ID", 3002},
    {"Five-tone", "Own_ID", 60072, kOption},
    {"Five-tone code", "Code", 60079, kOption},
    {"Five-tone PTT-ID begin code", "Code", 60079, kOption},
    {"Five-tone PTT-ID end code", "Code", 60079, kOption},
    {"Information code", "Code", 60097, kOption},
    {"DTMF code", "Code", 1602},
    {"DTMF PTT-ID begin code", "Code", 1602},
    {"DTMF PTT-ID end code", "Code", 1602},
    {"DTMF remote kill code", "Code", 1602},
    {"DTMF remote stun code", "Code", 1602},
};

// The kinds of entry, by the words of each language: messages name an
// entry by its kind and number ("Channel 26").
struct EntryKind {
    const char* label;
    int32_t key;
};
// A kind left out of this table is still named, but by its English label in every language.
const EntryKind kEntryKinds[] = {
    {"Identity", 97060},
    {"Options", 97061},
    {"Channel", 97062},
    {"Zone", 97063},
    {"Scan list", 97064},
    {"Contact", 97065},
    {"Digital contact", 97066},
    {"Group list", 97067},
    {"Radio ID", 97068},
    {"FM channel", 97069},
    {"Roaming channel", 97070},
    {"Repeater offset", 97071},
    {"Repeater ranges", 97072},
    {"APRS", 97073},
    {"Alarm", 97074},
    {"Encryption code", 97075},
    {"Five-tone", 97076},
    {"Five-tone code", 97077},
    {"Five-tone PTT-ID begin code", 97078},
    {"Five-tone PTT-ID end code", 97079},
    {"Information code", 97080},
    {"Two-tone", 97081},
    {"Two-tone code", 97082},
    {"Two-tone decode entry", 97083},
    {"DTMF", 97084},
    {"DTMF code", 97085},
    {"DTMF PTT-ID begin code", 97086},
    {"DTMF PTT-ID end code", 97087},
    {"DTMF remote kill code", 97088},
    {"DTMF remote stun code", 97089},
    {"Address book entry", 97090},
    {"Quick call", 97091},
    {"One-touch key", 97092},
    {"Preset message", 97093},
    {"Status message", 97094},
    {"Friend marks", 97095},
    {"GPS template", 97096},
    {"Talk tone", 97097},
    {"Idle tone", 97098},
    {"Reset tone", 97099},
};

}  // namespace

// An empty result means no row, or a row whose text the language file lacks; FieldAsTheEditors
// treats both alike and uses the field's own name.
std::string TextCaptionAsTheEditors(std::string_view label, std::string_view field) {
    for (const TextName& t : kTextNames)
        if (label == t.label && field == t.field) return GetLangText(t.caption, t.section);
    return {};
}

// The first matching row wins, and `out` is written only when there is one, so after false it
// still holds what the caller had in it.
bool NameAsTheEditors(std::string_view label, std::string_view field, double before, double now, EditorsName& out,
                      const TxParts* tx) {
    for (const FieldName& f : kNames) {
        // The null test comes first because a string_view cannot be compared with a null pointer.
        // The row without a label stands at the head of the table and takes "Valid" for each kind,
        // so a "Valid" row for one kind would have to stand before it.
        if ((f.label && label != f.label) || field != f.field) continue;
        out.caption = GetLangText(f.caption, f.section);
        if (tx && (f.form == Form::TxDirection || f.form == Form::TxOffset)) {
            // Both start as the channel given, and only the field that changed is replaced in
            // each. The two frequencies then differ by this one change, even when direction and
            // offset were both changed and are named one after the other.
            TxParts was = *tx, is = *tx;
            if (f.form == Form::TxDirection) {
                was.direction = static_cast<int>(before);
                is.direction = static_cast<int>(now);
            } else {
                was.offset = before;
                is.offset = now;
            }
            // A change of direction is seen in the frequency; one of the
            // offset where the direction moves the frequency by it.
            const bool moves = f.form == Form::TxDirection || tx->direction == 1 || tx->direction == 2;
            // The same flag goes to both calls, so the offset is written beside both frequencies
            // or beside neither, and the two texts can be compared.
            out.before = TxShown(was, moves);
            out.now = TxShown(is, moves);
        } else {
            out.before = Shown(f, before);
            out.now = Shown(f, now);
        }
        // True says that a row was found, not that its heading has words: the caption can be empty
        // where the language file has none.
        return true;
    }
    return false;
}

std::string EntryKindAsTheEditors(std::string_view label) {
    for (const EntryKind& k : kEntryKinds)
        if (label == k.label) {
            std::string words = GetLangText(k.key, kOther);
            return words.empty() ? std::string(label) : words;
        }
    return std::string(label);
}

// The length is the caller's and is not counted from the quoted text, because the two may differ:
// a code "12" can come with a length of 5.
std::string CodeWithLength(const std::string& quoted, int64_t length) {
    return Filled(kWithLength, "%1 (length %2)", {quoted, std::to_string(length)});
}

// With the label "Five-tone", number -1, field "Own_ID", the quoted code "12" and length 5, the
// first call gives "Five-tone: Own ID" in an English language file and the second adds "12" in its
// quotes and (length 5).
std::string CodeAsTheEditors(std::string_view label, int number, std::string_view field, const std::string& quoted,
                             int64_t length) {
    return FieldAsTheEditors(label, number, field) + " " + CodeWithLength(quoted, length);
}

// Only the text table is asked for the heading. A field that is listed in kNames alone, such as a
// channel's Power, comes out under its data file name.
std::string FieldAsTheEditors(std::string_view label, int number, std::string_view field) {
    std::string named = EntryKindAsTheEditors(label);
    // 0 counts as a number and is written; only a negative one means that the entry has none, as
    // for the settings.
    if (number >= 0) named += " " + std::to_string(number);
    const std::string caption = TextCaptionAsTheEditors(label, field);
    return named + ": " + (caption.empty() ? std::string(field) : caption);
}

}  // namespace vq
