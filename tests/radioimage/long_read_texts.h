// Texts a radio can hold longer than the document's fields that take them:
// every such field, where its text lies in the radio, and a document with one
// entry of each list that has one, for the read tests.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "datamodel/codeplug.h"
#include "radioimage/contact_image.h"
#include "radioimage/image_encodings.h"
#include "radioimage/option_blocks_image.h"

namespace vq::test {

// One field: how messages name it, the characters the document keeps, and
// where the radio holds it with how many bytes of room. A digital contact's
// texts lie one after another in its packed record: `digital` is the text's
// place there (0 Name .. 5 Remarks), -1 for the others.
struct LongReadField {
    const char* where;
    size_t room;
    uint32_t address;
    size_t radioRoom;
    int digital = -1;
};

// In the order a read names them, as the contact lists name the contacts' texts (the order of the data file's sections;
// the alarm's texts, which the file does not hold, last).
inline const std::vector<LongReadField>& LongReadFields() {
    static const std::vector<LongReadField> fields = {
        {"Radio ID 1: Name", 16, 0x2580005, 17},
        {"Zone 1: Zone Name", 16, 0x2540000, 17},
        {"Scan list 1: Scan List Name", 16, 0x108000F, 17},
        {"Address book entry 1: Name", 15, 0x2940008, 16},
        {"Contact 1: Name", 16, ContactAddress(0) + 1, 18},
        {"Contact 1: City", 15, ContactAddress(0) + 19, 16},
        {"Contact 1: Call Sign", 8, ContactAddress(0) + 40, 9},
        {"Contact 1: State/Prov", 16, ContactAddress(0) + 49, 17},
        {"Contact 1: Country", 16, ContactAddress(0) + 66, 17},
        {"Contact 1: Remarks", 16, ContactAddress(0) + 83, 17},
        {"Digital contact 1: Name", 16, 0, 18, 0},
        {"Digital contact 1: City", 15, 0, 16, 1},
        {"Digital contact 1: Call Sign", 8, 0, 9, 2},
        {"Digital contact 1: State/Prov", 16, 0, 17, 3},
        {"Digital contact 1: Country", 16, 0, 17, 4},
        {"Digital contact 1: Remarks", 16, 0, 17, 5},
        {"Two-tone decode entry 1: Name", 16, 0x24C2405, 17},
        {"APRS: Path", 20, kAprsArea + 0x24, 21},
        {"APRS: Comment", 60, kAprsTextArea, 61},
        {"Alarm: Name", 16, 0x24C1441, 18},
        {"Alarm: City", 15, 0x24C1453, 16},
    };
    return fields;
}

// A text of `length` plain letters that tells fields apart by its first.
inline std::string LettersFor(size_t field, size_t length) {
    std::string text(1, static_cast<char>('A' + field));
    for (size_t i = 1; i < length; ++i) text += static_cast<char>('a' + i % 26);
    return text;
}

// One used entry in each list that holds such a field: radio ID 1, zone 1
// and scan list 1 (with channel 1), address-book entry 1, contact 1, digital
// contact 1, two-tone decode entry 1.
inline void UseOneEntryOfEach(Codeplug& doc) {
    doc.Channels[0].Valid = 1;
    RadioIdRecord& r = doc.RadioIds[0];
    r.Valid = 1;
    r.Radio_ID = 1234567;
    r.Name.Set("Mine");
    ZoneRecord& z = doc.Zones[0];
    z.Valid = 1;
    z.Member_Count = 1;
    z.Members[0] = 0;
    z.Cur_CH = z.Cur_Sub_CH = 0;  // its member, as the zone editor leaves them
    z.Name.Set("Zone");
    ScanListRecord& s = doc.ScanLists[0];
    s.Valid = 1;
    s.Member_Count = 1;
    s.Members[0] = 0;
    s.Name.Set("Scan");
    AddressBookRecord& a = doc.AddressBook[0];
    a.Valid = 1;
    a.Number.Set("123");
    a.Number_Len = 3;
    a.Name.Set("Office");
    for (ContactRecord* c : {&doc.Contacts[0], &doc.DigitalContactList[0]}) {
        c->Valid = 1;
        c->ID = 1;
        c->Radio_ID = 1001;
        c->Name.Set("Someone");
    }
    TwoToneDecodeEntry& t = doc.TwoToneDecodes[0];
    t.Valid = 1;
    t.Tone_A = 1000;
    t.Tone_B = 1500;
    t.Name.Set("Decode");
}

using PutBytes = std::function<void(uint32_t address, std::span<const uint8_t> bytes)>;

// Puts `texts` (one a field of LongReadFields, or empty to leave it) where
// the radio holds them, ended by a 0x00 where room is left; digital contact
// 1 is written anew as the only record of its stream, as the document of
// UseOneEntryOfEach sends it but for the texts given.
inline void PutTexts(const PutBytes& put, const std::vector<std::string>& texts) {
    const auto& fields = LongReadFields();
    std::vector<std::string> digital = {"Someone", "", "", "", "", ""};
    std::vector<size_t> digitalRoom(6);
    bool anyDigital = false;
    for (size_t k = 0; k < fields.size(); ++k) {
        if (texts[k].empty()) continue;
        const LongReadField& f = fields[k];
        if (f.digital >= 0) {
            digital[static_cast<size_t>(f.digital)] = texts[k];
            digitalRoom[static_cast<size_t>(f.digital)] = f.radioRoom;
            anyDigital = true;
            continue;
        }
        std::vector<uint8_t> bytes(texts[k].begin(), texts[k].end());
        if (bytes.size() < f.radioRoom) bytes.push_back(0x00);
        put(f.address, bytes);
    }
    if (!anyDigital) return;
    // Private call, radio ID 00001001, ring style 0; each text ends with 0x00
    // unless it fills all the bytes a read takes for it.
    std::vector<uint8_t> record = {0x00, 0x00, 0x00, 0x10, 0x01, 0x00};
    for (size_t j = 0; j < digital.size(); ++j) {
        record.insert(record.end(), digital[j].begin(), digital[j].end());
        if (digitalRoom[j] == 0 || digital[j].size() < digitalRoom[j]) record.push_back(0x00);
    }
    put(kDigitalStream, record);
    std::vector<uint8_t> head(8);
    StoreLe32(head, 0, 1);
    StoreLe32(head, 4, kDigitalStream + static_cast<uint32_t>(record.size()));
    put(kDigitalHead, head);
}

}  // namespace vq::test
