// What the radio's format cannot carry of the contacts, the digital contact
// list, group lists, one-touch keys and the address book: each case packs a
// small document and reads it back into one whose values differ.
#include <gtest/gtest.h>

#include "lists/reference_upkeep.h"
#include "lossy_cases.h"
#include "radioimage/one_key_image.h"

namespace vq {
namespace {

using test::LossyCase;

// Each accessor comes in two overloads because the set lambdas take a mutable document and the
// readBack lambdas a const one. They return references into entry 0, which Fill rewrites before
// each case.
ContactRecord& Contact(Codeplug& cp) { return cp.Contacts[0]; }
const ContactRecord& Contact(const Codeplug& cp) { return cp.Contacts[0]; }
ContactRecord& Digital(Codeplug& cp) { return cp.DigitalContactList[0]; }
const ContactRecord& Digital(const Codeplug& cp) { return cp.DigitalContactList[0]; }
OneKeyEntry& Key(Codeplug& cp) { return cp.RadioSettings.OneKey.One_Keys[0]; }
const OneKeyEntry& Key(const Codeplug& cp) { return cp.RadioSettings.OneKey.One_Keys[0]; }

// The lambdas capture nothing, so they convert to the plain function pointers of LossyCase. set
// changes only the document sent; readBack sees only the one read into. A result therefore comes
// either from the image, as Ring_Flag 0x13 does when its low four bits return as 3, or from what
// Fill put there beforehand, as Friend 7 does. A new case needs a before value that tells these
// two apart.
const LossyCase kLossy[] = {
    // Contacts and the digital contact list.
    {"the 10,000 contacts carry no friend flag", [](Codeplug& cp) { Contact(cp).Friend = 1; },
     [](const Codeplug& cp) { return Contact(cp).Friend == 7; }},
    {"Ring_Flag keeps its low four bits", [](Codeplug& cp) { Contact(cp).Ring_Flag = 0x13; },
     [](const Codeplug& cp) { return Contact(cp).Ring_Flag == 3; }},
    {"a digital contact's Ring_Flag and Friend keep four bits each",
     [](Codeplug& cp) { Digital(cp).Ring_Flag = 0x21, Digital(cp).Friend = 0x12; },
     [](const Codeplug& cp) { return Digital(cp).Ring_Flag == 1 && Digital(cp).Friend == 2; }},
    {"a text beyond its width in bytes of the image code page is cut at a character",
     [](Codeplug& cp) { Contact(cp).Name.Set("联系人联系人联系人1"), Digital(cp).City.Set("城市城市城市城市"); },
     [](const Codeplug& cp) {
         // The Chinese characters take two bytes each in the image. The name is 9 of them and a
         // digit, 19 bytes, and the 16 bytes kept hold 8 characters. The city is 8 characters, 16
         // bytes, against a width of 15: the eighth would be split, so 7 characters in 14 bytes
         // remain.
         return Contact(cp).Name.Str() == "联系人联系人联系" && Digital(cp).City.Str() == "城市城市城市城";
     }},
    {"a character the image code page lacks becomes ?", [](Codeplug& cp) { Digital(cp).Remarks.Set("ğ"); },
     [](const Codeplug& cp) { return Digital(cp).Remarks.Str() == "?"; }},
    {"ID does not travel: the read keeps the entry's own", [](Codeplug& cp) { Contact(cp).ID = 55; },
     [](const Codeplug& cp) { return Contact(cp).ID == 9 && Digital(cp).ID == 9; }},
    {"used contacts move to the front before a write, in their order",
     [](Codeplug& cp) { std::swap(cp.Contacts[1], cp.Contacts[3]); },
     [](const Codeplug& cp) { return cp.Contacts[1].Valid == 1 && cp.Contacts[3].Valid == 0; }},
    {"a free contact keeps its fields from before the read", [](Codeplug& cp) { cp.Contacts[1].Valid = 0; },
     [](const Codeplug& cp) { return cp.Contacts[1].Valid == 0 && cp.Contacts[1].Name.Str() == "Before"; }},
    {"a channel whose contact is not in the radio keeps its index, still waiting for the contact",
     [](Codeplug& cp) { cp.Channels[0].Call_ID_Index = 40; },
     [](const Codeplug& cp) { return cp.Channels[0].Call_ID_Index == 40 && cp.Channels[0].Contact_Ref == 40; }},
    // Group lists.
    {"a group list name beyond 16 bytes is cut",
     [](Codeplug& cp) { cp.GroupLists[0].Name.Set("A group list name of 35 characters"); },
     [](const Codeplug& cp) { return cp.GroupLists[0].Name.Str() == "A group list nam"; }},
    {"empty member places are closed up before a write", [](Codeplug& cp) { cp.GroupLists[0].Members[0] = -1; },
     [](const Codeplug& cp) { return cp.GroupLists[0].Member_Count == 1 && cp.GroupLists[0].Members[0] == 1; }},
    {"a group list without members is free", [](Codeplug& cp) { cp.GroupLists[0].Member_Count = 0; },
     [](const Codeplug& cp) { return cp.GroupLists[0].Valid == 0; }},
    {"a member that names no contact ends the members", [](Codeplug& cp) { cp.GroupLists[0].Members[0] = 10000; },
     [](const Codeplug& cp) { return cp.GroupLists[0].Valid == 1 && cp.GroupLists[0].Member_Count == 0; }},
    {"places after the last member keep their values", [](Codeplug&) {},
     [](const Codeplug& cp) { return cp.GroupLists[0].Members[2] == 99; }},
    // One-touch keys.
    {"a preset message reference to a message not in use is sent as none",
     [](Codeplug& cp) { Key(cp).Call_Kind = kPresetMessageCall, Key(cp).Msg_Ref = 4; },
     [](const Codeplug& cp) { return Key(cp).Msg_Ref == 0; }},
    {"a status message reference to a message not in use is sent as none",
     [](Codeplug& cp) { Key(cp).Call_Kind = 6, Key(cp).Msg_Ref = 4; },
     [](const Codeplug& cp) { return Key(cp).Msg_Ref == 0; }},
    {"a message reference of another call kind keeps its value from before the read",
     [](Codeplug& cp) { Key(cp).Call_Kind = 3, Key(cp).Msg_Ref = 4; },
     [](const Codeplug& cp) { return Key(cp).Msg_Ref == 8; }},
    {"a contact number outside 1-10000 reads back as none", [](Codeplug& cp) { Key(cp).Contact_No = 10001; },
     [](const Codeplug& cp) { return Key(cp).Contact_No == 0; }},
    {"Key_Choice above 2 and Call_Kind above 6 read back as none",
     [](Codeplug& cp) { Key(cp).Key_Choice = 3, Key(cp).Call_Kind = 7; },
     [](const Codeplug& cp) { return Key(cp).Key_Choice == 0 && Key(cp).Call_Kind == 0; }},
    {"a quick call code beyond its type's table reads back as none",
     [](Codeplug& cp) {
         cp.RadioSettings.OneKey.Quick_Calls[0] = {1, 17};
     },
     [](const Codeplug& cp) { return cp.RadioSettings.OneKey.Quick_Calls[0].QC_Code == 0; }},
    {"Option16 and Option18 do not travel", [](Codeplug& cp) { Key(cp).Option16 = 3, Key(cp).Option18 = 4; },
     [](const Codeplug& cp) { return Key(cp).Option16 == -1 && Key(cp).Option18 == -1; }},
    {"a status message's ID does not travel", [](Codeplug& cp) { cp.RadioSettings.OneKey.Status_Messages[0].ID = 30; },
     [](const Codeplug& cp) { return cp.RadioSettings.OneKey.Status_Messages[0].ID == 1; }},
    {"a status message of blanks is not in use",
     [](Codeplug& cp) { cp.RadioSettings.OneKey.Status_Messages[0].Text.Set("  "); },
     [](const Codeplug& cp) { return cp.RadioSettings.OneKey.Status_Messages[0].Valid == 0; }},
    // Address book.
    {"digits beyond Number_Len do not travel", [](Codeplug& cp) { cp.AddressBook[0].Number_Len = 2; },
     [](const Codeplug& cp) { return cp.AddressBook[0].Number.Str() == "55"; }},
    {"an address book name beyond 16 bytes is cut at a character",
     [](Codeplug& cp) { cp.AddressBook[0].Name.Set("地址地址地址地址地"); },
     [](const Codeplug& cp) { return cp.AddressBook[0].Name.Str() == "地址地址地址地址"; }},
    {"an address book entry's ID does not travel", [](Codeplug& cp) { cp.AddressBook[0].ID = 77; },
     [](const Codeplug& cp) { return cp.AddressBook[0].ID == 5; }},
};

// The entries the cases start from; `before` gives the document the read
// goes into its own values.
void Fill(Codeplug& cp, bool before) {
    // ExpectLossyCases uses the same two documents for all cases, so whatever a case or a read
    // changes has to be set again here, or it would leak into the next case.
    for (ContactRecord* c : {&cp.Contacts[0], &cp.Contacts[1], &cp.DigitalContactList[0]}) {
        *c = ContactRecord{};
        // Sending ID 55 and finding 9 afterwards shows that the read left the field alone; a read
        // that took the sent value or numbered the entries anew would not give 9.
        c->ID = before ? 9 : 1;
        c->Valid = 1;
        c->Radio_ID = 1234;
        // When the sent document has Contacts[1] free, the read clears Valid there, yet this
        // "Before" has to survive.
        c->Name.Set(before ? "Before" : "Contact");
        c->Friend = before ? 7 : 0;
    }
    // Entry 3 must be free so that swapping it with entry 1 makes a gap: entries 0 and 3 used, 1
    // free. Closing the gap brings the contact back to entry 1.
    cp.Contacts[3] = ContactRecord{};
    for (ChannelRecord& ch : cp.Channels) ch = ChannelRecord{};
    ChannelRecord& ch = cp.Channels[0];
    ch.Valid = 1;
    ch.RX_Fre = 438.5;
    // Both start at contact 0, which is in use. The waiting case sends index 40 and expects 40 in
    // both fields, so Contact_Ref can only have got it from the read.
    ch.Call_ID_Index = ch.Contact_Ref = 0;
    GroupListRecord& g = cp.GroupLists[0];
    g = GroupListRecord{};
    g.Valid = 1;
    g.Name.Set("G");
    g.Member_Count = 2;
    // Members are zero-based contact indexes, and both contacts named here are in use. Index 10000
    // is the first past the 10,000 contacts; put in the first place it ends the list there, so the
    // count reads back as 0 although the second member is good.
    g.Members[0] = 0;
    g.Members[1] = 1;
    // The place lies beyond Member_Count, so 99 shows whether a read writes past the last member.
    g.Members[2] = before ? 99 : -1;
    OneKeySettings& k = cp.RadioSettings.OneKey;
    k = OneKeySettings{};
    // Set in both documents, so a 3 or 4 that did travel would replace the -1 and fail the case.
    for (OneKeyEntry& e : k.One_Keys) e.Option16 = e.Option18 = -1;
    Key(cp).Key_Choice = kContactCallKey;
    Key(cp).Contact_No = 1;
    // The 8 separates two outcomes: a reference sent as none overwrites it with 0, while one of
    // another call kind is not read and leaves the 8.
    Key(cp).Msg_Ref = before ? 8 : 0;
    // This is the only status message filled in, so a Msg_Ref of 4 names one not in use.
    k.Status_Messages[0].Valid = 1;
    k.Status_Messages[0].ID = 1;
    k.Status_Messages[0].Text.Set("Status");
    AddressBookRecord& a = cp.AddressBook[0];
    a.ID = before ? 5 : 1;
    a.Valid = 1;
    a.Number.Set("5551234");
    // The length matches the seven digits. The case lowers it to 2 without touching the text, and
    // the "55" read back has replaced the full number the other document held.
    a.Number_Len = 7;
    a.Name.Set("Home");
}

// The helper leaves ModelReadOK on and the image filled; the base fixture's TearDown puts both
// back for the next test.
class LossyContacts : public test::ImageStateTest {};

// Both targets are needed: the default {0, 1} leaves out the digital contact list, which several
// cases check.
TEST_F(LossyContacts, FieldsTheRadioCannotCarry) { test::ExpectLossyCases(kLossy, Fill, {1, 1}); }

}  // namespace
}  // namespace vq
