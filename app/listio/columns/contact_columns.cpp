// The columns of radio ID, address book and contact list files (the contact
// list and the digital contact list share theirs).
#include <string>

#include "datamodel/codeplug.h"
#include "datamodel/conversions.h"
#include "datamodel/field_characters.h"
#include "listio/columns/column_cells.h"
#include "listio/columns/kind_tables.h"

namespace vq {
namespace {

using R = ImportRowTarget;
using V = std::string_view;

// A radio ID cell: a number the editor takes gives the ID and puts the entry
// in use, an empty cell leaves it free with ID 0; anything else fails.
bool StoreRadioId(CellNotes& notes, V cell, int32_t& id) {
    id = 0;
    return RangedWhole(notes, cell, kOwnRadioIds, id);
}

// A contact's radio ID: also 0, and the all-call ID.
bool StoreContactId(CellNotes& notes, V cell, int32_t& id) {
    id = 0;
    const std::string_view text = cell;
    if (text.empty()) return false;
    double v = 0;
    // Every contact of a large file passes here: the refusal's text is made
    // only for a refusal.
    const auto takes = [] { return RangeText(kContactIds.low, kContactIds.high) + ", " + std::to_string(kAllCallId); };
    if (!CellNumber(text, v)) throw NumberCellError(text, takes(), true);
    if (!IsContactId(RoundHalfEven(v))) throw ListCellError(takes());
    id = static_cast<int32_t>(NotedWhole(notes, text, v));
    return true;
}

// The radio ID cell of a radio ID or contact row: it puts the entry in use,
// and an ID beyond what the editors take comes back where the entry at the
// row's place (`working()`, looked up only then) holds it, however the
// number is written ("16777215.0"), rounded as every whole number is. Every
// row of a large contact file passes here.
template <class Entry, class Working>
void StoreIdOrHeld(R& t, V cell, Entry& staged, Working working, bool (*store)(CellNotes&, V, int32_t&)) {
    try {
        staged.Valid = store(t.notes, cell, staged.Radio_ID) ? 1 : 0;
    } catch (const ListCellError&) {
        const Entry& w = working();
        double v = 0;
        if (!IsUsed(w.Valid) || !CellNumber(cell, v) || RoundHalfEven(v) != w.Radio_ID) throw;
        staged.Radio_ID = static_cast<int32_t>(NotedWhole(t.notes, cell, v));
        staged.Valid = 1;
    }
}

// ---- Radio IDs ----

const RadioIdRecord& WorkingRadioId(int32_t i) { return WorkingData().RadioIds[static_cast<size_t>(i)]; }
RadioIdRecord& StagedRadioId(R& t) { return t.staging.RadioIds[static_cast<size_t>(t.index)]; }

const ListColumn kRadioIdTable[] = {
    {0, LangCaption(10100), {}, false, -1, [](int32_t i) { return std::to_string(i + 1); }},
    {1,
     LangCaption(10101),
     {},
     false,
     -1,
     [](int32_t i) { return std::to_string(WorkingRadioId(i).Radio_ID); },
     [](R& t, V cell) {
         StoreIdOrHeld(
             t, cell, StagedRadioId(t), [&]() -> const RadioIdRecord& { return WorkingRadioId(t.index); },
             StoreRadioId);
     }},
    {2,
     LangCaption(10103),
     {},
     false,
     -1,
     [](int32_t i) { return FieldText(WorkingRadioId(i).Name); },
     [](R& t, V cell) { StoreCellText(t.notes, StagedRadioId(t).Name, cell, false, false); }},
};

// ---- Address book ----

const AddressBookRecord& WorkingEntry(int32_t i) { return WorkingData().AddressBook[static_cast<size_t>(i)]; }
AddressBookRecord& StagedEntry(R& t) { return t.staging.AddressBook[static_cast<size_t>(t.index)]; }

const ListColumn kAddressBookTable[] = {
    {0, LangCaption(10400), {}, false, -1, [](int32_t i) { return std::to_string(i + 1); }},
    {1,
     LangCaption(10401),
     {},
     false,
     -1,
     [](int32_t i) { return FieldText(WorkingEntry(i).Number); },
     [](R& t, V cell) {
         AddressBookRecord& a = StagedEntry(t);
         const std::string_view number = cell;
         if (number.empty()) {
             a.Number.SetU16(std::u16string(1, u'\0'));
             a.Number_Len = 0;
             a.Valid = 0;
             return;
         }
         // A call number is up to 14 digits; anything else is not one.
         if (number.size() > decltype(a.Number)::kLength ||
             !IsInAlphabet(number, CharactersOf(CodeField::AddressBookNumber).allowed))
             throw ListCellError(DigitsText(decltype(a.Number)::kLength));
         StoreCellText(t.notes, a.Number, number, false, true);
         a.Number_Len = static_cast<int16_t>(number.size());
         a.Valid = 1;
     }},
    {2,
     LangCaption(10402),
     {},
     false,
     -1,
     [](int32_t i) { return FieldText(WorkingEntry(i).Name); },
     [](R& t, V cell) { StoreCellText(t.notes, StagedEntry(t).Name, cell, false, true); }},
};

// ---- Contacts ----

constexpr auto& kCallTypes = kCallTypeChoices;
constexpr int32_t kNoticeNone = 20553;
constexpr int32_t kNoticeRing = 20554;
constexpr int32_t kNoticeOnline = 20557;
constexpr int32_t kNoticeFriend = 20558;
constexpr CodeText kNoticeNoneText[] = {{0, kNoticeNone}};

const ContactRecord& WorkingContact(int kind, int32_t i) {
    const Codeplug& d = WorkingData();
    return kind == kPortDigitalContacts ? d.DigitalContactList[static_cast<size_t>(i)]
                                        : d.Contacts[static_cast<size_t>(i)];
}
ContactRecord& StagedContact(R& t) {
    return t.kind == kPortDigitalContacts ? t.staging.DigitalContacts[static_cast<size_t>(t.index)]
                                          : t.staging.Contacts[static_cast<size_t>(t.index)];
}

std::string ContactCoded(int id, int value, int extra) {
    if (id == 8) return CodedText(kCallTypes, value, 20550);
    if (id == 9) {
        if (value == 1) return CellText(kNoticeRing);
        if (value == 2) return CellText(extra != 0 ? kNoticeFriend : kNoticeOnline);
        return CellText(kNoticeNone);
    }
    return {};
}

// Contact texts travel to the radio as 7-bit text.
template <std::size_t N>
void StoreContactText(CellNotes& notes, FixedText<N>& field, V cell) {
    StoreCellText(notes, field, cell, true, true);
}

// The width of a contact text field, as its column tells it.
template <std::size_t N>
constexpr uint8_t AsciiBytes(FixedText<N> ContactRecord::*) {
    return static_cast<uint8_t>(N);
}

template <int Kind>
struct ContactTable {
    static const ContactRecord& W(int32_t i) { return WorkingContact(Kind, i); }
    static constexpr ListColumn kColumns[] = {
        {0, LangCaption(10500), {}, false, -1, [](int32_t i) { return std::to_string(i + 1); }},
        {1, FixedCaption("Radio ID"), LangCaption(10501), false, -1,
         [](int32_t i) { return std::to_string(W(i).Radio_ID); },
         [](R& t, V cell) {
             StoreIdOrHeld(
                 t, cell, StagedContact(t), [&]() -> const ContactRecord& { return W(t.index); }, StoreContactId);
         }},
        {2, FixedCaption("Callsign"), LangCaption(10506), false, 1, [](int32_t i) { return FieldText(W(i).Call_Sign); },
         [](R& t, V cell) { StoreContactText(t.notes, StagedContact(t).Call_Sign, cell); },
         AsciiBytes(&ContactRecord::Call_Sign)},
        {3, FixedCaption("Name"), LangCaption(10503), false, -1, [](int32_t i) { return FieldText(W(i).Name); },
         [](R& t, V cell) { StoreContactText(t.notes, StagedContact(t).Name, cell); },
         AsciiBytes(&ContactRecord::Name)},
        {4, FixedCaption("City"), LangCaption(10504), false, 0, [](int32_t i) { return FieldText(W(i).City); },
         [](R& t, V cell) { StoreContactText(t.notes, StagedContact(t).City, cell); },
         AsciiBytes(&ContactRecord::City)},
        {5, FixedCaption("State"), LangCaption(10507), false, 2, [](int32_t i) { return FieldText(W(i).State); },
         [](R& t, V cell) { StoreContactText(t.notes, StagedContact(t).State, cell); },
         AsciiBytes(&ContactRecord::State)},
        {6, FixedCaption("Country"), LangCaption(10508), false, 3, [](int32_t i) { return FieldText(W(i).Country); },
         [](R& t, V cell) { StoreContactText(t.notes, StagedContact(t).Country, cell); },
         AsciiBytes(&ContactRecord::Country)},
        {7, FixedCaption("Remarks"), LangCaption(10509), false, 4, [](int32_t i) { return FieldText(W(i).Remarks); },
         [](R& t, V cell) { StoreContactText(t.notes, StagedContact(t).Remarks, cell); },
         AsciiBytes(&ContactRecord::Remarks)},
        {8,
         LangCaption(10505),
         {},
         false,
         -1,
         [](int32_t i) { return ContactCoded(8, W(i).Call_Type, 0); },
         [](R& t, V cell) { StagedContact(t).Call_Type = CodedValue(t.notes, kCallTypes, cell, 0); }},
        {9,
         LangCaption(10502),
         {},
         false,
         -1,
         [](int32_t i) { return ContactCoded(9, W(i).Ring_Flag, W(i).Friend); },
         [](R& t, V cell) {
             // The friend text marks a friend of the digital list; the other
             // list keeps no friends.
             ContactRecord& c = StagedContact(t);
             const std::string_view text = cell;
             const bool friendText = IsCellText(text, kNoticeFriend);
             if (IsCellText(text, kNoticeRing))
                 c.Ring_Flag = 1;
             else if (friendText || IsCellText(text, kNoticeOnline) || text == "Online Tips")
                 c.Ring_Flag = 2;
             else
                 c.Ring_Flag = static_cast<int16_t>(CodedValue(t.notes, kNoticeNoneText, text, 0));
             if (t.kind != kPortDigitalContacts) return;
             c.Friend = friendText && c.Ring_Flag == 2 ? 1 : 0;
             // The friend text stands for an online alert only: the file
             // cannot tell a friend of another ring style, which a row that
             // brings back the contact at its place (its radio ID and call
             // type, in the columns before this one) keeps.
             // Only a private call is a friend.
             if (c.Ring_Flag == 2 || c.Call_Type != 0 || !IsUsed(c.Valid)) return;
             const ContactRecord& w = WorkingContact(t.kind, t.index);
             if (w.Friend != 0 && IsUsed(w.Valid) && c.Radio_ID == w.Radio_ID && c.Call_Type == w.Call_Type)
                 c.Friend = w.Friend;
         }},
    };
    static bool HasRow(int32_t i) { return IsUsed(W(i).Valid); }
};

}  // namespace

const ListKindColumns kRadioIdColumns{
    kRadioIdTable,
    [](int32_t i) { return IsUsed(WorkingRadioId(i).Valid); },
};

const ListKindColumns kAddressBookColumns{
    kAddressBookTable,
    [](int32_t i) { return IsUsed(WorkingEntry(i).Valid); },
};

const ListKindColumns kContactColumns{
    ContactTable<kPortContacts>::kColumns,
    ContactTable<kPortContacts>::HasRow,
    ContactCoded,
    nullptr,
    nullptr,
    nullptr,
    true,
};

const ListKindColumns kDigitalContactColumns{
    ContactTable<kPortDigitalContacts>::kColumns,
    ContactTable<kPortDigitalContacts>::HasRow,
    ContactCoded,
};

}  // namespace vq
