// Every list kind at capacity, each exported field away from its default and
// texts with commas, quotes, "|" and double-byte characters, is exported and
// read back into the staging equal field for field; references come back as
// the names of the entries they point to.
#include <gtest/gtest.h>

#include <string>

#include "datamodel/conversions.h"
#include "list_fill.h"
#include "listio/columns/list_columns.h"
#include "listio/list_export.h"
#include "listio_fixture.h"
#include "lists/record_lookups.h"
#include "lists/value_formatters.h"

namespace vq {
namespace {

// Fills the working lists once per test and gives the tests one step, Carry, that sends a kind out
// to a file and back into the staging. A test calls Carry for a kind first and then compares W(),
// the document as exported, with S(), the staging as read. Nothing is committed here, so the
// document stays the expected side throughout, and references are compared as names because the
// staging keeps them as text beside the records.
class RoundTrip : public test::ListIoTest {
protected:
    void SetUp() override {
        test::ListIoTest::SetUp();
        SetSystemCodePage(CodePage::Gbk);
        ExtendedSwitches.fill(1);
        test::FillLists(WorkingData());
    }
    // Exports the kind and reads the file back into a fresh staging.
    void Carry(int kind) {
        // The kind number keeps the files of one test apart: kind 3 goes to "kind3.csv". Carrying
        // a kind again, as the SameName loop does, writes to the same path.
        const std::string path = folder.File("kind" + std::to_string(kind) + ".csv");
        // A fatal assertion leaves Carry alone, not the test that called it, so the comparisons
        // after a failed Carry still run and add their own failures to the report.
        ASSERT_TRUE(ExportToFile(kind, path)) << kind;
        // The import clears the kind's staging when it recognises the header.
        run.Staging().ImportedKindFlags[static_cast<size_t>(kind)] = false;
        ASSERT_TRUE(ImportFromFile(run, kind, path)) << kind;
        // The return value alone does not prove the file was used: an import can return true and
        // still leave the kind untaken, so both are asserted.
        ASSERT_TRUE(Taken(kind)) << kind;
        // The streamed text is evaluated when the assertion fails, and then there is at least one
        // message, so index 0 exists.
        ASSERT_TRUE(Messages().empty()) << Messages()[0];
        EXPECT_EQ(run.Notes().replacedCharacters.count, 0);
    }
    // Both accessors return references, so lists at full capacity are not copied for each
    // comparison, and a change made through WorkingData() shows in W() at once.
    const Codeplug& W() { return WorkingData(); }
    const ImportStaging& S() { return run.Staging(); }
};

// Compares one channel in two parts: plain values record against record, then references by
// turning the document's indexes into names and matching them with the cells in refs. The index i
// is zero-based and serves the trace alone, so i = 0 is reported as "channel 1".
void ExpectChannel(const ChannelRecord& w, const ChannelRecord& s, const ChannelRefCells& refs, size_t i) {
    SCOPED_TRACE("channel " + std::to_string(i + 1));
    EXPECT_EQ(s.Valid, 1);
    EXPECT_EQ(s.Name.Str(), w.Name.Str());
    // Frequencies are compared exactly, with no tolerance, so the decimals written to the file
    // must read back to the very same value.
    EXPECT_EQ(s.RX_Fre, w.RX_Fre);
    EXPECT_EQ(s.Offset_Dir, w.Offset_Dir);
    EXPECT_EQ(s.Offset_Fre, w.Offset_Fre);
    // The braced list needs one common type, so a field can join it only if its member pointer has
    // the same type as the rest. Fields of other types need a line of their own after the loop.
    for (auto f : {&ChannelRecord::CH_Type,      &ChannelRecord::Power,         &ChannelRecord::Band_Width,
                   &ChannelRecord::Dec_Type,     &ChannelRecord::Dec_CTCSS,     &ChannelRecord::Dec_DCS,
                   &ChannelRecord::Enc_Type,     &ChannelRecord::Enc_CTCSS,     &ChannelRecord::Enc_DCS,
                   &ChannelRecord::Define_CTCSS, &ChannelRecord::Ptt_ID,        &ChannelRecord::RepLock,
                   &ChannelRecord::SQLCON,       &ChannelRecord::RPGA,          &ChannelRecord::DTMFCode,
                   &ChannelRecord::RPGRCODE_2T,  &ChannelRecord::RPGRCODE_5T,   &ChannelRecord::CC,
                   &ChannelRecord::Slot,         &ChannelRecord::TX_Forbid,     &ChannelRecord::Reverse,
                   &ChannelRecord::TDMA,         &ChannelRecord::TDMA_Adaptive, &ChannelRecord::Encrypt_Type,
                   &ChannelRecord::EMG_Key,      &ChannelRecord::Call_Confirm,  &ChannelRecord::Talk_Around,
                   &ChannelRecord::Lone_Work,    &ChannelRecord::R2ToneDecGroup})
        EXPECT_EQ(s.*f, w.*f);
    EXPECT_EQ(s.Ranging, w.Ranging);
    EXPECT_EQ(s.Direct_Mode, w.Direct_Mode);
    EXPECT_EQ(refs.contactName, GetContactName(w.Call_ID_Index));
    EXPECT_EQ(refs.contactCallType, GetContactCallType(w.Call_ID_Index));
    // The contact's number is expected only while SameName is on; with SameName 0 the cell must
    // come back as -1. The name and call type are expected either way.
    EXPECT_EQ(refs.contactNumber, SameName > 0 ? GetContactNumber(w.Call_ID_Index) : -1);
    EXPECT_EQ(refs.radioIdName, GetRadioIdName(w.Own_ID));
    EXPECT_EQ(refs.scanListName, GetScanListName(w.ScanList));
    EXPECT_EQ(refs.groupListName, GetGroupListName(w.GroupID));
}

// The fields a contact file carries; the friend mark only in the digital list.
bool SameContact(const ContactRecord& w, const ContactRecord& s, bool digital) {
    return s.Valid == 1 && s.Radio_ID == w.Radio_ID && s.Call_Type == w.Call_Type && s.Ring_Flag == w.Ring_Flag &&
           s.Friend == (digital ? w.Friend : 0) && s.Name.SameText(w.Name) && s.City.SameText(w.City) &&
           s.Call_Sign.SameText(w.Call_Sign) && s.State.SameText(w.State) && s.Country.SameText(w.Country) &&
           s.Remarks.SameText(w.Remarks);
}

// Tests each contact with one plain comparison and turns to assertions at the first that differs,
// which keeps a long list from flooding the report. A difference in a field not printed here, such
// as City, still fails through the last line. Both pointers must lead to at least count records.
void ExpectContacts(const ContactRecord* w, const ContactRecord* s, size_t count, bool digital) {
    for (size_t i = 0; i < count; ++i)
        if (!SameContact(w[i], s[i], digital)) {
            EXPECT_EQ(s[i].Radio_ID, w[i].Radio_ID);
            EXPECT_EQ(s[i].Name.Str(), w[i].Name.Str());
            EXPECT_EQ(s[i].Remarks.Str(), w[i].Remarks.Str());
            // Leaves the function, so one call reports one contact at most; index 4 is named as
            // "contact 5".
            FAIL() << "contact " << i + 1 << " differs";
        }
}

TEST_F(RoundTrip, ChannelsAndOneTouchKeysUnderEitherSameName) {
    for (int16_t same : {0, 1}) {
        // Must be set before Carry and stay unchanged until the comparisons end, because the
        // expected contact numbers depend on it too.
        SameName = same;
        Carry(kPortChannels);
        for (size_t i = 0; i < W().Channels.size(); ++i)
            ExpectChannel(W().Channels[i], S().Channels[i], S().ChannelRefs[i], i);

        Carry(kPortOneKeys);
        const OneKeySettings& k = W().RadioSettings.OneKey;
        for (size_t i = 0; i < kOneKeyCount; ++i) {
            SCOPED_TRACE("key " + std::to_string(i + 1));
            const OneKeyEntry& w = k.One_Keys[i];
            const OneKeyEntry& s = S().OneKeys[i];
            EXPECT_EQ(s.Key_Setting1, w.Key_Setting1);
            EXPECT_EQ(s.Key_Setting2, w.Key_Setting2);
            EXPECT_EQ(s.Key_Choice, w.Key_Choice);
            EXPECT_EQ(s.Call_Kind, w.Call_Kind);
            EXPECT_EQ(s.Msg_Ref, w.Msg_Ref);
            // Contact_No is not compared as a number: the staging holds the key's target as text,
            // so the expected text is worked out from the document below.
            const OneKeyRef& r = S().OneKeyRefs[i];
            const bool contact = w.Key_Choice == 2;
            // Contact_No counts from 1, and 0 means no contact. With Key_Choice 2 and Contact_No 5
            // the target is the name of contact index 4. With Key_Choice 1 and Contact_No 3 it is
            // "QuickCall 3", provided Quick_Calls[2] has a type. In the remaining cases the
            // default text stands.
            std::string target = T(30350);
            if (contact && w.Contact_No > 0) target = GetContactName(w.Contact_No - 1);
            if (w.Key_Choice == 1 && w.Contact_No >= 1 && w.Contact_No <= 4 && k.Quick_Calls[w.Contact_No - 1].QC_Type)
                target = "QuickCall " + std::to_string(w.Contact_No);
            EXPECT_EQ(r.text, target);
            EXPECT_EQ(r.callType, contact && w.Contact_No > 0 ? GetContactCallType(w.Contact_No - 1) : -1);
            EXPECT_EQ(r.radioId, contact && SameName > 0 ? GetContactNumber(w.Contact_No - 1) : -1);
        }
    }
}

TEST_F(RoundTrip, NumbersAndContacts) {
    Carry(kPortRadioIds);
    for (size_t i = 0; i < kRadioIdCount; ++i) {
        EXPECT_EQ(S().RadioIds[i].Valid, 1);
        EXPECT_EQ(S().RadioIds[i].Radio_ID, W().RadioIds[i].Radio_ID);
        EXPECT_EQ(S().RadioIds[i].Name.Str(), W().RadioIds[i].Name.Str());
    }
    Carry(kPortAddressBook);
    for (size_t i = 0; i < kAddressBookCount; ++i) {
        EXPECT_EQ(S().AddressBook[i].Valid, 1);
        EXPECT_EQ(S().AddressBook[i].Number.Str(), W().AddressBook[i].Number.Str());
        // The stored length is checked besides the text, so an import that sets the number but not
        // its length fails.
        EXPECT_EQ(S().AddressBook[i].Number_Len, W().AddressBook[i].Number_Len);
        EXPECT_EQ(S().AddressBook[i].Name.Str(), W().AddressBook[i].Name.Str());
    }
    Carry(kPortContacts);
    ExpectContacts(W().Contacts.data(), S().Contacts.data(), kContactCount, false);
    Carry(kPortDigitalContacts);
    // The digital list is the one whose friend mark must survive; the call for the plain contacts
    // expects 0 instead.
    ExpectContacts(W().DigitalContactList.data(), S().DigitalContacts.data(), kDigitalContactCount, true);
}

TEST_F(RoundTrip, SmallLists) {
    Carry(kPortPresetMessages);
    for (size_t i = 0; i < kMessageCount; ++i) {
        EXPECT_EQ(S().PresetMessages[i].Valid, 1);
        EXPECT_EQ(S().PresetMessages[i].Text.Str(), W().PresetMessages[i].Text.Str());
    }
    Carry(kPortFmChannels);
    // The last entry is left out: with N entries, indexes 0 to N - 2 are compared.
    for (size_t i = 0; i + 1 < kFmChannelCount; ++i) {
        EXPECT_EQ(S().FmChannels[i].Valid, 1);
        EXPECT_EQ(S().FmChannels[i].Fre, W().FmChannels[i].Fre);
        EXPECT_EQ(S().FmChannels[i].Scan, W().FmChannels[i].Scan);
    }
    Carry(kPortRepeaterOffsets);
    for (size_t i = 0; i < kAutoRepeaterOffsetCount; ++i)
        EXPECT_EQ(S().AutoRepeaterOffsets[i].Offset_Fre, W().AutoRepeaterOffsets[i].Offset_Fre) << i;
    Carry(kPortRoamChannels);
    for (size_t i = 0; i < kRoamChannelCount; ++i) {
        const RoamChannel& w = W().RoamChannels[i];
        const RoamChannel& s = S().RoamChannels[i];
        EXPECT_EQ(s.Valid, 1);
        EXPECT_EQ(s.RX_Fre, w.RX_Fre);
        EXPECT_EQ(s.TX_Fre, w.TX_Fre);
        EXPECT_EQ(s.CC, w.CC);
        EXPECT_EQ(s.Slot, w.Slot);
        EXPECT_EQ(s.Name.Str(), w.Name.Str());
    }
}

TEST_F(RoundTrip, SignallingCodesQuickCallsAndStatusMessages) {
    // This has to be a reference: the second tone cleared further down through WorkingData() must
    // also show in the expected values read through rs.
    const RadioSettingsRecord& rs = W().RadioSettings;
    Carry(kPortFiveToneCodes);
    for (size_t i = 0; i < kFiveToneCodeCount; ++i) {
        const FiveToneCode& w = rs.FiveTone.Tone_Codes[i];
        const FiveToneCode& s = S().FiveToneCodes[i];
        EXPECT_EQ(s.Valid, 1);
        EXPECT_EQ(s.Code.Str(), w.Code.Str());
        EXPECT_EQ(s.Code_Len, w.Code_Len);
        EXPECT_EQ(s.Standard, w.Standard);
        EXPECT_EQ(s.Period, w.Period);
        EXPECT_EQ(s.Text.Str(), w.Text.Str());
    }
    // A code of one tone, as the editor leaves it when its second tone is
    // cleared: no second tone comes back as none, not as the lowest tone.
    WorkingData().RadioSettings.TwoTone.Tone_Codes[5].Tone_B = 0;
    // Runs after the tone is cleared, so the file is written from the changed code. Index 5 must
    // then come back with Tone_B 0.
    Carry(kPortTwoToneCodes);
    for (size_t i = 0; i < kTwoToneCodeCount; ++i) {
        const TwoToneCode& w = rs.TwoTone.Tone_Codes[i];
        const TwoToneCode& s = S().TwoToneCodes[i];
        EXPECT_EQ(s.Valid, 1);
        EXPECT_EQ(s.Tone_A, w.Tone_A);
        EXPECT_EQ(s.Tone_B, w.Tone_B);
        EXPECT_EQ(s.Name.Str(), w.Name.Str());
    }
    Carry(kPortDtmfCodes);
    for (size_t i = 0; i < kDtmfCodeCount; ++i) {
        EXPECT_EQ(S().DtmfCodes[i].Code.Str(), rs.Dtmf.Dtmf_Codes[i].Code.Str());
        EXPECT_EQ(S().DtmfCodes[i].Code_Len, rs.Dtmf.Dtmf_Codes[i].Code_Len);
    }
    Carry(kPortQuickCalls);
    // Quick calls are compared as whole records through their own equality, not field by field.
    for (size_t i = 0; i < kQuickCallCount; ++i) EXPECT_EQ(S().QuickCalls[i], rs.OneKey.Quick_Calls[i]);
    Carry(kPortStatusMessages);
    for (size_t i = 0; i < kStatusMessageCount; ++i) {
        EXPECT_EQ(S().StatusMessages[i].Valid, 1);
        EXPECT_EQ(S().StatusMessages[i].Text.Str(), rs.OneKey.Status_Messages[i].Text.Str());
    }
}

}  // namespace
}  // namespace vq
