// What the radio's format cannot carry: each case packs one entry and reads
// it back into the document it came from.
#include <gtest/gtest.h>

#include "lossy_cases.h"

namespace vq {
namespace {

using test::LossyCase;

ChannelRecord& Ch(Codeplug& cp) { return cp.Channels[20]; }
const ChannelRecord& Ch(const Codeplug& cp) { return cp.Channels[20]; }

const LossyCase kLossy[] = {
    // Channels.
    {"R2ToneDecGroup 0 (none) is written as group 1", [](Codeplug& cp) { Ch(cp).R2ToneDecGroup = 0; },
     [](const Codeplug& cp) { return Ch(cp).R2ToneDecGroup == 1; }},
    {"R2ToneDecGroup above 16 reads back as none", [](Codeplug& cp) { Ch(cp).R2ToneDecGroup = 17; },
     [](const Codeplug& cp) { return Ch(cp).R2ToneDecGroup == 0; }},
    {"Slot 2 and 3: the radio keeps only bit 0", [](Codeplug& cp) { Ch(cp).Slot = 3; },
     [](const Codeplug& cp) { return Ch(cp).Slot == 1; }},
    {"GroupID above 250 reads back as none", [](Codeplug& cp) { Ch(cp).GroupID = 251; },
     [](const Codeplug& cp) { return Ch(cp).GroupID == 0; }},
    {"a negative Call_ID_Index is no contact", [](Codeplug& cp) { Ch(cp).Call_ID_Index = -5; },
     [](const Codeplug& cp) { return Ch(cp).Call_ID_Index == 0 && Ch(cp).Contact_Ref == -1; }},
    {"Contact_Ref holds the contact slot until the contacts are read",
     [](Codeplug& cp) { Ch(cp).Contact_Ref = -1; }, [](const Codeplug& cp) { return Ch(cp).Contact_Ref == 77; }},
    {"bit fields keep only their bits", [](Codeplug& cp) { Ch(cp).Power = 6; },
     [](const Codeplug& cp) { return Ch(cp).Power == 2 && Ch(cp).Band_Width == 1; }},
    {"frequencies are kept to 10 Hz", [](Codeplug& cp) { Ch(cp).RX_Fre = 438.123456; },
     [](const Codeplug& cp) { return Ch(cp).RX_Fre == 438.12346; }},
    {"a name beyond 16 bytes of the image code page is cut at a character",
     [](Codeplug& cp) { Ch(cp).Name.Set("信道信道信道信道1"); },
     [](const Codeplug& cp) { return Ch(cp).Name.Str() == "信道信道信道信道"; }},
    {"a character the image code page lacks becomes ?", [](Codeplug& cp) { Ch(cp).Name.Set("Ch ğ"); },
     [](const Codeplug& cp) { return Ch(cp).Name.Str() == "Ch ?"; }},
    {"a memory channel without a name gets a default name", [](Codeplug& cp) { Ch(cp).Name.Set(""); },
     [](const Codeplug& cp) { return Ch(cp).Name.Str() == "Channel 1"; }},
    {"VFO names never travel", [](Codeplug& cp) { cp.Channels[4000].Name.Set("Mine"); },
     [](const Codeplug& cp) { return cp.Channels[4000].Name.Str() == "Before"; }},
    {"the VFOs are always used", [](Codeplug& cp) { cp.Channels[4001].Valid = 0; },
     [](const Codeplug& cp) { return cp.Channels[4001].Valid == 1; }},
    // Zones.
    {"a current channel that is no member becomes the first member",
     [](Codeplug& cp) { cp.Zones[4].Cur_CH = 3999; }, [](const Codeplug& cp) { return cp.Zones[4].Cur_CH == 100; }},
    {"a free zone's current channel reads back as the position of the used zone before it",
     [](Codeplug& cp) { cp.Zones[4].Cur_CH = 101; cp.Zones[5].Cur_CH = 9; },
     [](const Codeplug& cp) { return cp.Zones[5].Cur_CH == 1; }},
    {"a used zone without members is free", [](Codeplug& cp) { cp.Zones[6] = cp.Zones[4]; cp.Zones[6].Member_Count = 0; },
     [](const Codeplug& cp) { return cp.Zones[6].Valid == 0; }},
    {"a member that names no memory channel ends the list",
     [](Codeplug& cp) { cp.Zones[4].Members[1] = 4000; }, [](const Codeplug& cp) { return cp.Zones[4].Member_Count == 1; }},
    {"empty places in a member list are closed up", [](Codeplug& cp) { cp.Zones[4].Members[0] = -1; },
     [](const Codeplug& cp) { return cp.Zones[4].Member_Count == 1 && cp.Zones[4].Members[0] == 101; }},
    {"repeated members are removed", [](Codeplug& cp) { cp.Zones[4].Members[1] = 100; },
     [](const Codeplug& cp) { return cp.Zones[4].Member_Count == 1; }},
    {"a zone without a name gets a default name", [](Codeplug& cp) { cp.Zones[4].Name.Set(""); },
     [](const Codeplug& cp) { return cp.Zones[4].Name.Str() == "Zone 1"; }},
    // Scan lists.
    {"Member_Flags do not travel", [](Codeplug& cp) { cp.ScanLists[2].Member_Flags[0] = 1; },
     [](const Codeplug& cp) { return cp.ScanLists[2].Member_Flags[0] == 7; }},
    {"a priority beyond channel 4000 reads back as none", [](Codeplug& cp) { cp.ScanLists[2].Priority_CH1 = 4002; },
     [](const Codeplug& cp) { return cp.ScanLists[2].Priority_CH1 == 0; }},
    {"a scan list without a name gets a default name", [](Codeplug& cp) { cp.ScanLists[2].Name.Set(""); },
     [](const Codeplug& cp) { return cp.ScanLists[2].Name.Str() == "Scan List 1"; }},
    // Free entries keep everything but their used flag.
    {"a free radio ID keeps its fields from before the read", [](Codeplug& cp) { cp.RadioIds[9].Radio_ID = 5; },
     [](const Codeplug& cp) { return cp.RadioIds[9].Radio_ID == 123; }},
};

// The entries the cases start from, in a document read into one whose free
// entries and VFO names differ.
void Fill(Codeplug& cp, bool before) {
    cp.Channels.fill({});
    cp.RadioIds.fill({});
    cp.Zones.fill({});
    cp.ScanLists.fill({});
    ChannelRecord& c = Ch(cp);
    c.Valid = 1;
    c.RX_Fre = 438.5;
    c.Band_Width = 1;
    c.R2ToneDecGroup = 2;
    c.Call_ID_Index = 77;
    c.Contact_Ref = 77;
    c.Name.Set("Ch");
    cp.Channels[4000].Valid = 1;
    cp.Channels[4001].Valid = 1;
    cp.Channels[4000].Name.Set(before ? "Before" : "VFO A");
    ZoneRecord& z = cp.Zones[4];
    z.Valid = 1;
    z.Name.Set("Z");
    z.Member_Count = 2;
    z.Members[0] = 100;
    z.Members[1] = 101;
    z.Cur_CH = 100;
    z.Cur_Sub_CH = 101;
    ScanListRecord& s = cp.ScanLists[2];
    s.Valid = 1;
    s.Name.Set("S");
    s.Member_Count = 1;
    s.Members[0] = 3;
    s.Member_Flags[0] = before ? 7 : 0;
    cp.RadioIds[9].Radio_ID = before ? 123 : 0;
}

class LossyRoundTrip : public test::ImageStateTest {};

TEST_F(LossyRoundTrip, FieldsTheRadioCannotCarry) { test::ExpectLossyCases(kLossy, Fill); }

}  // namespace
}  // namespace vq
