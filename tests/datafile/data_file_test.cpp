/*
 * Exercises saving, loading and change detection of a data file through the program's global
 * state: a working copy, a saved copy, the file name, the untitled flag and the band settings. A
 * save writes the working copy and makes the saved copy equal to it; a load fills both, so a
 * difference between the two is what counts as a change. The checks work on raw bytes: a
 * five-character version, a four-byte length, the body, then the version again. Failure tests
 * first put the two copies into a known, differing state and then require that nothing moved and
 * exactly one message appeared.
 */
#include "datafile/data_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "datafile/body_sections.h"
#include "datafile/data_changed.h"
#include "datafile/fixture.h"
#include "datamodel/defaults.h"
#include "support/file_faults.h"

namespace vq {
namespace {

using test::Body;
using test::FillSettings;
using test::ReadFile;
using test::SectionStart;
using test::WriteFile;

// Reads four bytes with the lowest first, walking from the top byte down: 2C 01 00 00 gives
// 0x012C, which is 300. The cast to uint8_t matters because a plain char above 127 may be negative
// and would spread its sign bits over the higher bytes. The caller must make sure that s holds at
// + 4 bytes.
int32_t LongAt(const std::string& s, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(s[at + static_cast<size_t>(i)]);
    return static_cast<int32_t>(v);
}

// Counterpart of LongAt. It overwrites four bytes that must already exist and does not change the
// string's length. Going through uint32_t keeps the shifts well defined for negative values: -5 is
// written as FB FF FF FF.
void PutLong(std::string& s, size_t at, int32_t value) {
    for (int i = 0; i < 4; ++i)
        s[at + static_cast<size_t>(i)] = static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 255);
}

class DataFileTest : public test::DataFileFixture {};

TEST_F(DataFileTest, SaveWritesTheContainerAndTakesTheSnapshot) {
    FillSettings(WorkingData(), 3);
    ASSERT_TRUE(StoreDataFile());
    std::string file = ReadFile(DataFilePath);
    // 23 is 9 bytes of version and length plus the 14 bytes of identity, the least that the reads
    // below need. An assertion is used so that a shorter file ends the test before LongAt indexes
    // past its end.
    ASSERT_GE(file.size(), 23u);
    int32_t n = LongAt(file, 5);
    // The 14 bytes around the body are 5 of version, 4 of length and 5 of trailer, so the body
    // starts at 9 and the trailer at 9 + n.
    EXPECT_EQ(file.size(), static_cast<size_t>(n) + 14);
    EXPECT_EQ(file.substr(0, 5), "V1238");
    EXPECT_EQ(file.substr(9 + static_cast<size_t>(n)), "V1238");
    // The identity takes 8 bytes for the model, padded with NULs, 2 for the band variant (0 here)
    // and 4 for the data version. The explicit length is needed because the literal contains NULs.
    EXPECT_EQ(file.substr(9, 14), std::string("VQ-RK8\0\0\0\0V100", 14));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Save File OK"});
    EXPECT_FALSE(IsUntitled);
    EXPECT_EQ(captions, 1);
    EXPECT_TRUE(SavedData() == WorkingData());
    EXPECT_FALSE(IsDataChanged());

    // Saving over the file replaces it whole, here with a shorter one.
    WorkingData().RadioSettings.FiveTone.Tone_Codes[6].Valid = 0;
    EXPECT_TRUE(IsDataChanged());
    ASSERT_TRUE(StoreDataFile());
    std::string again = ReadFile(DataFilePath);
    // Only valid codes are listed in the body, so clearing one entry shortens it. Had the old file
    // been overwritten in place, its tail would remain and the size would not match the new
    // length.
    EXPECT_LT(again.size(), file.size());
    EXPECT_EQ(again.size(), static_cast<size_t>(LongAt(again, 5)) + 14);
    EXPECT_FALSE(IsDataChanged());
}

TEST_F(DataFileTest, LoadBringsBackWhatWasStoredAndKeepsTheRestOfTheSavedCopy) {
    // Two documents with different fill values, so that each field checked later shows whether it
    // came from the file or from the copy that was there before. The two codes set by hand cover
    // fields the file leaves out because their length is 0.
    auto stored = NewCodeplug(), before = NewCodeplug();
    FillSettings(*stored, 3);
    FillSettings(*before, 8);
    before->RadioSettings.FiveTone.PTT_ID_End.Code.Set("777");
    before->RadioSettings.Dtmf.Stun_Code.Code.Set("88");
    CopyCodeplug(*stored, WorkingData());
    // The band is set through the global and not in the record: the save has to carry it into the
    // file, and the load has to bring it back after it is changed to 0 below.
    BandVariant = 3;
    ASSERT_TRUE(StoreDataFile());
    const std::string path = DataFilePath;
    const std::string first = ReadFile(path);

    // Another document in both copies, with the band it came with.
    CopyCodeplug(*before, WorkingData());
    BandVariant = 0;
    // Makes the saved copy equal to the other document too, so both copies hold its values before
    // the load.
    ASSERT_TRUE(TakeDataSnapshot());
    DataFilePath = "elsewhere.rdt";
    IsUntitled = true;
    messages.Clear();
    // With false as the second argument a successful load reports itself, which the message check
    // below relies on. The loads that pass true expect no such message.
    ASSERT_TRUE(LoadDataFile(path, false));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Load File OK"});
    EXPECT_EQ(refills, 1);
    EXPECT_EQ(DataFilePath, path);
    EXPECT_FALSE(IsUntitled);
    EXPECT_TRUE(SavedData() == WorkingData());
    EXPECT_FALSE(IsDataChanged());
    EXPECT_EQ(BandVariant, 3);
    EXPECT_EQ(BandText, GetBandRangeText(3));
    EXPECT_EQ(BandRanges.BandRxLow[0], 430);

    const RadioSettingsRecord &w = WorkingData().RadioSettings, &s3 = stored->RadioSettings,
                              &s8 = before->RadioSettings;
    // Stored fields, one or two of every section.
    EXPECT_EQ(w.FiveTone.Pause_First_Delay, s3.FiveTone.Pause_First_Delay);
    EXPECT_EQ(w.FiveTone.Info_Codes[10].Name.Str(), s3.FiveTone.Info_Codes[10].Name.Str());
    EXPECT_EQ(w.FiveTone.PTT_ID_Begin.Code.Str(), s3.FiveTone.PTT_ID_Begin.Code.Str());
    EXPECT_EQ(w.FiveTone.Tone_Codes[99].Code.Str(), s3.FiveTone.Tone_Codes[99].Code.Str());
    EXPECT_EQ(w.Dtmf.Dtmf_Codes[15].Code.Str(), s3.Dtmf.Dtmf_Codes[15].Code.Str());
    EXPECT_EQ(w.Dtmf.D_Pause, s3.Dtmf.D_Pause);
    EXPECT_EQ(w.TwoTone.Tone_Codes[23].Tone_B, s3.TwoTone.Tone_Codes[23].Tone_B);
    EXPECT_EQ(w.Options.Key_Func[9], s3.Options.Key_Func[9]);
    EXPECT_EQ(w.Options.Power_On_Text2.Str(), s3.Options.Power_On_Text2.Str());
    EXPECT_EQ(w.Options.VFO_Scan_VHF_Start, s3.Options.VFO_Scan_VHF_Start);
    EXPECT_EQ(w.Options.Misc_Bits, s3.Options.Misc_Bits);
    EXPECT_EQ(w.Alarm.D_Alarm_CH, s3.Alarm.D_Alarm_CH);
    EXPECT_EQ(w.Alarm.Call_Type, s3.Alarm.Call_Type);
    EXPECT_EQ(w.Alarm.Number, s3.Alarm.Number);
    EXPECT_EQ(w.OneKey.Quick_Calls[3].QC_Code, s3.OneKey.Quick_Calls[3].QC_Code);
    EXPECT_EQ(w.OneKey.Status_Messages[30].Text.Str(), s3.OneKey.Status_Messages[30].Text.Str());
    EXPECT_EQ(w.OneKey.One_Keys[2].Contact_No, s3.OneKey.One_Keys[2].Contact_No);
    // What the file does not carry keeps the saved copy's value.
    EXPECT_EQ(w.FiveTone.Option0, s8.FiveTone.Option0);
    EXPECT_EQ(w.FiveTone.User_Tones[15], s8.FiveTone.User_Tones[15]);
    EXPECT_EQ(w.TwoTone.Tone_1, s8.TwoTone.Tone_1);
    EXPECT_EQ(w.TwoTone.Dec_Response, s8.TwoTone.Dec_Response);
    EXPECT_EQ(w.Options.APRS_Report, s8.Options.APRS_Report);
    EXPECT_EQ(w.Options.APRS_Fre, s8.Options.APRS_Fre);
    EXPECT_EQ(w.Alarm.Wake_SMS.Str(), s8.Alarm.Wake_SMS.Str());
    EXPECT_EQ(w.Alarm.Name.Str(), s8.Alarm.Name.Str());
    EXPECT_EQ(w.OneKey.One_Keys[0].Option16, s8.OneKey.One_Keys[0].Option16);
    // Codes of length 0 keep their text.
    EXPECT_EQ(w.FiveTone.PTT_ID_End.Code.Str(), "777");
    EXPECT_EQ(w.Dtmf.Stun_Code.Code.Str(), "88");

    // Every stored field came back: saving the loaded copy gives the same bytes.
    DataFilePath = dir.File("again.rdt");
    // This catches stored fields that the samples above do not name. Fields that are not stored
    // still differ from the first document, but they cannot affect the bytes.
    ASSERT_TRUE(StoreDataFile());
    EXPECT_EQ(ReadFile(DataFilePath), first);
}

// A document with factory contents must also survive the round trip byte for byte and must not
// look changed directly after loading. The load passes true, so the two saves account for all the
// messages.
TEST_F(DataFileTest, TheFactoryDocumentSavesAndLoads) {
    InitAllData();
    DataFilePath = dir.File("factory.rdt");
    ASSERT_TRUE(StoreDataFile());
    const std::string first = ReadFile(DataFilePath);
    ASSERT_TRUE(LoadDataFile(DataFilePath, true));
    EXPECT_FALSE(IsDataChanged());
    ASSERT_TRUE(StoreDataFile());
    EXPECT_EQ(ReadFile(DataFilePath), first);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Save File OK", "Save File OK"}));
}

TEST_F(DataFileTest, LayoutOfTheSignallingSections) {
    Codeplug& d = WorkingData();
    FiveToneData& f = d.RadioSettings.FiveTone;
    f.Option0 = 9;  // not stored
    f.Dec_Response = 1;
    f.Standard = 2;
    f.Own_ID_Len = 3;
    f.Dec_Tone_Len = 70;
    f.Own_ID.Set("123");
    f.Pre_Carrier_Time = 20;
    f.Post_Send_Delay = 21;
    f.PTT_ID_Pause = 10;
    f.Auto_Reset_Time = 4;
    f.First_Digit_Delay = 22;
    f.Option26 = 13;
    f.Pause_Time = 23;
    f.Dec_Time = 2;
    // The name is the only thing set on this entry, and that is enough for it to be written. Its
    // index 3 appears in the file as number 4, as lists number their entries from one.
    f.Info_Codes[3].Name.Set("N");
    f.PTT_ID_Begin.Code.Set("99");  // length 0: not stored
    f.PTT_ID_End.Code_Len = 2;
    f.PTT_ID_End.Code.Set("12");
    f.PTT_ID_End.Standard = 4;
    f.PTT_ID_End.Period = 70;
    FiveToneCode& c = f.Tone_Codes[1];
    c.Valid = 1;
    c.Standard = 1;
    c.Code_Len = 3;
    c.Period = 71;
    c.Code.Set("123");
    c.Text.Set("X");
    d.RadioSettings.Identity.BandVariant = 2;
    std::string body = Body(d);
    // The literals are cut into pieces on purpose. A hex escape takes every hex digit that
    // follows, so "\x46" directly before "123" would be read as one escape, and "\2" before "12"
    // would become the octal escape \212. Explicit lengths keep the NULs. Values can be matched by
    // their hex form: 70 is 46, 20 is 14, 23 is 17, 71 is 47. A code of length 0 is just its
    // length byte, while "12" is stored as 2, the text with its NUL, then standard 4 and period
    // 70.
    const std::string expected = std::string("VQ-RK8\0\0\2\0V100", 14) +  // identity
                                 std::string(
                                     "\1\2\3\x46"
                                     "123\0"
                                     "\x14\x15\x0A\4"
                                     "\x16\0\x0D\0\x17\2\0",
                                     19) +
                                 std::string("\1\4\0\0\0\0N\0", 8) +  // one information code: number 4
                                 std::string(
                                     "\0"
                                     "\2"
                                     "12\0"
                                     "\4\x46",
                                     7) +  // PTT-ID begin, end
                                 std::string(
                                     "\1\2"
                                     "\0\1\3\x47"
                                     "123\0"
                                     "X\0",
                                     12);  // five-tone code 2
    // Only the front of the body is compared; the sections after the five-tone codes are outside
    // this test.
    EXPECT_EQ(body.substr(0, expected.size()), expected);
}

// Three outcomes are told apart: 0 for a version that can be read, 1 for text that is not a
// version at all, and 3 for a well-formed version outside the supported range. Only the last shows
// a message itself.
TEST_F(DataFileTest, VersionGate) {
    for (const char* v : {"V1231", "V1232", "V1235", "V1238"}) EXPECT_EQ(ClassifyFileVersion(v), 0) << v;
    // Several of these, such as "V 123" and "V+123", would get through a lenient number parser
    // that skips blanks or takes a sign, so the four characters after the capital V must each be
    // checked as digits.
    for (const char* v : {"v1238", "V12a8", "V 123", "V1.23", "V+123", "V-123", "X1238", "VQ-RK", "V123\xD9"})
        EXPECT_EQ(ClassifyFileVersion(v), 1) << v;
    EXPECT_TRUE(messages.Texts().empty());
    for (const char* v : {"V1239", "V1230", "V1220", "V0000", "V9999"}) {
        messages.Clear();
        EXPECT_EQ(ClassifyFileVersion(v), 3) << v;
        EXPECT_EQ(messages.Texts(),
                  std::vector<std::string>{std::string("IsFileData_Ver_Error!\nSoft FileVersion:V1238\n"
                                                       "Open FileVersion:") +
                                           v});
    }
}

// Writes one file per version from 1231 to 1238 and checks which option fields come back. A field
// the version does not have must take its default, neither the document's value nor that of the
// saved copy. This differs from fields that no version stores, which keep the saved copy's value.
TEST_F(DataFileTest, OlderVersionsLeaveOutTheNewerOptions) {
    for (int version = 1231; version <= 1238; ++version) {
        SCOPED_TRACE(version);
        auto doc = NewCodeplug();
        FillSettings(*doc, 4);
        OptionRecord& o = doc->RadioSettings.Options;
        o.Bluetooth = o.BT_Local_Mic = o.BT_Local_Speaker = o.Ext_Record_Tone = 7;
        o.Ranging_Interval = 77;
        o.BT_Mic_Gain = o.BT_Volume_Gain = o.CH_Number_Display = o.Show_Contact = o.Roam_Timer = 8;
        o.Lock_Bits = o.Misc_Bits = 9;
        const std::string path = dir.File("v" + std::to_string(version) + ".rdt");
        const std::string name = "V" + std::to_string(version);
        // The body is built in the layout of the same version that the container names; if the two
        // disagreed, the reader would look for fields that are not there.
        WriteFile(path, MakeDataFileImage(name, Body(*doc, version)));
        // The copy the file loads into holds other values in those fields.
        FillSettings(SavedData(), 6);
        SavedData().RadioSettings.Options.Ranging_Interval = 66;
        ASSERT_TRUE(LoadDataFile(path, true));
        const OptionRecord& r = WorkingData().RadioSettings.Options;
        // Sums check a group at once: four fields of 7 give 28, five of 8 give 40 and two of 9
        // give 18. For version 1234 the results are 28, then the default interval 5, then 0 and 0.
        EXPECT_EQ(r.Bluetooth + r.BT_Local_Mic + r.BT_Local_Speaker + r.Ext_Record_Tone, version >= 1232 ? 28 : 0);
        // Three distinct values show the source of the interval: 77 is from the file, 66 from the
        // saved copy and 5 is the default.
        EXPECT_EQ(r.Ranging_Interval, version >= 1235 ? 77 : 5);
        EXPECT_EQ(r.BT_Mic_Gain + r.BT_Volume_Gain + r.CH_Number_Display + r.Show_Contact + r.Roam_Timer,
                  version >= 1236 ? 40 : 0);
        EXPECT_EQ(r.Lock_Bits + r.Misc_Bits, version >= 1237 ? 18 : 0);
        // The fields before them were read from their own places.
        EXPECT_EQ(r.Call_Screen_Mode, o.Call_Screen_Mode);
        EXPECT_EQ(WorkingData().RadioSettings.OneKey.One_Keys[17].Msg_Ref,
                  doc->RadioSettings.OneKey.One_Keys[17].Msg_Ref);
        // The saved copy held other values before the load, so this holds only if the defaults
        // reached both copies.
        EXPECT_FALSE(IsDataChanged());
    }
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(DataFileTest, LoadedFilesCountAsUnchanged) {
    // The message alert keeps its lowest bit and the call alert follows it, in
    // both copies; repeated zone members are dropped in both copies too.
    OptionRecord& o = WorkingData().RadioSettings.Options;
    // 3 keeps only its lowest bit and becomes 1, and the call alert changes from 0 to 1 to follow
    // it.
    o.SMS_Alert = 3;
    o.Call_Alert = 0;
    // Members that are channels in use (a load leaves out one that is not).
    for (int n : {7, 8}) {
        ChannelRecord& c = WorkingData().Channels[static_cast<size_t>(n)];
        c.Valid = 1;
        c.Name.Set("Channel " + std::to_string(n + 1));
        c.ScanList = 255;
    }
    ZoneRecord& z = WorkingData().Zones[4];
    z.Valid = 1;
    z.Name.Set("Zone 5");
    // The members 7, 7, 8 lose the repeat and leave a count of 2. If only the working copy were
    // tidied, the document would count as changed as soon as it was opened.
    z.Member_Count = 3;
    z.Members[0] = z.Members[1] = 7;
    z.Members[2] = 8;
    z.Cur_CH = z.Cur_Sub_CH = 7;
    ASSERT_TRUE(StoreDataFile());
    ASSERT_TRUE(LoadDataFile(DataFilePath, true));
    for (Codeplug* cp : {&WorkingData(), &SavedData()}) {
        EXPECT_EQ(cp->RadioSettings.Options.SMS_Alert, 1);
        EXPECT_EQ(cp->RadioSettings.Options.Call_Alert, 1);
        EXPECT_EQ(cp->Zones[4].Member_Count, 2);
    }
    EXPECT_FALSE(IsDataChanged());
}

TEST_F(DataFileTest, AcceptedIdentities) {
    ASSERT_TRUE(StoreDataFile());
    // Both edits keep the file's size, so the stored length and the trailer still fit. Offset 9 is
    // the model at the start of the body, and 19 is the data version ten bytes further on.
    std::string file = ReadFile(DataFilePath);
    // Data version "V101", and a model with anything after a NUL.
    file.replace(19, 4, "V101");
    file.replace(9, 8, std::string("VQ-RK8\0x", 8));
    WriteFile(DataFilePath, file);
    ASSERT_TRUE(LoadDataFile(DataFilePath, true));
    EXPECT_EQ(ProductName, "VQ-RK8");
    EXPECT_EQ(SavedData().RadioSettings.Identity.DataVersion.Str(), "V101");
    // A save stamps the identity again.
    ASSERT_TRUE(StoreDataFile());
    EXPECT_EQ(ReadFile(DataFilePath).substr(9, 14), std::string("VQ-RK8\0\0\0\0V100", 14));
}

// Every way a load can fail leaves the working and saved copies, the file
// name, the untitled state and the change state exactly as they were, and
// shows one message.
TEST_F(DataFileTest, FailedLoadsChangeNothing) {
    auto good = NewCodeplug();
    FillSettings(*good, 3);
    const std::string body = Body(*good);
    const std::string file = MakeDataFileImage("V1238", body);
    // Offset within the body of the five-tone code list, which begins with a count byte followed
    // by the first code's number. Adding 9 turns it into a file offset.
    const size_t fiveToneCodes = SectionStart(*good, 5);

    struct Case {
        const char* what;
        std::string bytes;  // none: the file does not exist
        std::string message;
        bool exists = true;
    };
    // Works on a copy and replaces as many bytes as it inserts, so the size stays the same and
    // just the patched field is wrong.
    auto patched = [&](size_t at, std::string with) {
        std::string f = file;
        f.replace(at, with.size(), with);
        return f;
    };
    // The length field here agrees with the longer body, so the container is sound and the failure
    // has to come from the body having a byte left over.
    std::string extra = MakeDataFileImage("V1238", body + std::string(1, '\0'));
    std::string zeroLength = file;
    PutLong(zeroLength, 5, 0);
    std::string negative = file;
    PutLong(negative, 5, -5);
    std::string badIndex = file, longCount = file;
    // Numbers in the list start at one, so 101 would mean index 100, one past the last of the 100
    // codes.
    badIndex[9 + fiveToneCodes + 1] = 101;  // the first code's number
    longCount[9 + fiveToneCodes] = static_cast<char>(255);
    const std::string versionMessage = "IsFileData_Ver_Error!\nSoft FileVersion:V1238\nOpen FileVersion:";
    const std::string path = dir.File("damaged.rdt");
    const std::string notOurs = FileError(path, DataFileFault::NotOfThisRadio);
    const std::string damaged = FileError(path, DataFileFault::Damaged);
    // The expected messages also fix which reason wins. An unsupported version is reported as such
    // whatever the body holds. A file without a version at its start, or with another model or
    // data version, is not of this radio, even when it is also cut short. Anything else that does
    // not fit, including a band variant of 13, is damage.
    const Case cases[] = {
        {"missing file", "", FileError(path, SystemErrorText(ENOENT)), false},
        {"empty file", "", notOurs},
        {"a text file", "Name,Number\r\nBase,100\r\n", notOurs},
        {"only a version", "V1238", damaged},
        {"newer version", MakeDataFileImage("V1239", body), versionMessage + "V1239"},
        {"older version", MakeDataFileImage("V1230", body), versionMessage + "V1230"},
        {"cut by one byte", file.substr(0, file.size() - 1), damaged},
        {"cut inside the body", file.substr(0, 40), damaged},
        {"different trailer", patched(file.size() - 1, "7"), damaged},
        {"wrong model", patched(9, "VQ-RK9"), notOurs},
        {"model in lower case", patched(9, "vq-rk8"), notOurs},
        {"wrong data version", patched(19, "V102"), notOurs},
        {"wrong model, cut short", patched(9, "VQ-RK9").substr(0, 40), notOurs},
        {"body length 0", zeroLength, damaged},
        {"negative body length", negative, damaged},
        {"one extra body byte", extra, damaged},
        {"unknown band variant", patched(17, std::string("\x0D\0", 2)), damaged},
        {"index outside its list", badIndex, damaged},
        {"count beyond the entries", longCount, damaged},
    };

    // Different contents in the two copies make the change state true beforehand, so a failed load
    // that copied one over the other would be noticed by the comparisons and by IsDataChanged.
    FillSettings(WorkingData(), 1);
    FillSettings(SavedData(), 2);
    auto working = NewCodeplug(), saved = NewCodeplug();
    CopyCodeplug(WorkingData(), *working);
    CopyCodeplug(SavedData(), *saved);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The path is shared by all cases, so the previous file is removed first; a case with
        // exists set to false would otherwise open it.
        std::filesystem::remove(path);
        if (c.exists) WriteFile(path, c.bytes);
        DataFilePath = "previous.rdt";
        IsUntitled = false;
        messages.Clear();
        EXPECT_FALSE(LoadDataFile(path, false));
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.message});
        EXPECT_TRUE(WorkingData() == *working);
        EXPECT_TRUE(SavedData() == *saved);
        EXPECT_EQ(DataFilePath, "previous.rdt");
        EXPECT_FALSE(IsUntitled);
        EXPECT_TRUE(IsDataChanged());
        EXPECT_EQ(refills, 0);
    }
}

// A file cut short is damaged wherever the cut falls, inside the identity
// that opens its body too: bytes past the cut (the trailer that follows a
// body cut short, or nothing) are no part of an identity. Only a model of
// another radio, where the file holds the whole of it, makes it no data file
// of this radio.
TEST_F(DataFileTest, AFileCutInsideItsIdentityIsDamagedUnlessItsModelIsAnothers) {
    auto good = NewCodeplug();
    FillSettings(*good, 3);
    const std::string body = Body(*good);
    std::string other = body;
    other.replace(0, 6, "VQ-RK9");
    const std::string path = dir.File("cut.rdt");
    const std::string notOurs = FileError(path, DataFileFault::NotOfThisRadio);
    const std::string damaged = FileError(path, DataFileFault::Damaged);
    const std::string file = MakeDataFileImage("V1238", body);
    // Returns the messages of one quiet load that must fail, so each check below compares the
    // complete list and a second message would fail it too.
    const auto told = [&](const std::string& bytes) {
        WriteFile(path, bytes);
        messages.Clear();
        EXPECT_FALSE(LoadDataFile(path, true));
        return messages.Texts();
    };
    using Texts = std::vector<std::string>;
    // Up to two bytes past the identity.
    for (size_t n = 0; n <= 16; ++n) {
        SCOPED_TRACE("a body of " + std::to_string(n) + " bytes");
        // A body cut there, its length saying so, and the whole body's length
        // with the file cut after as many of its bytes.
        EXPECT_EQ(told(MakeDataFileImage("V1238", body.substr(0, n))), Texts{damaged});
        EXPECT_EQ(told(file.substr(0, 9 + n) + "V1238"), Texts{damaged});
        EXPECT_EQ(told(file.substr(0, 9 + n)), Texts{damaged});
        // The differing character is the model's sixth, but the model field is 8 bytes. With 6 or
        // 7 bytes present the field is incomplete and the file counts as damaged; from 8 on the
        // other model decides.
        const Texts ofOther{n >= 8 ? notOurs : damaged};
        EXPECT_EQ(told(MakeDataFileImage("V1238", other.substr(0, n))), ofOther);
        // Here the trailer directly follows the cut. With n = 5 its bytes lie where the model
        // would continue, and they must not be taken as part of it.
        EXPECT_EQ(told(MakeDataFileImage("V1238", other).substr(0, 9 + n) + "V1238"), ofOther);
    }
    EXPECT_TRUE(SavedData() == WorkingData());
}

// A save that cannot be completed leaves the previous file byte for byte,
// the saved copy and the change state as they were.
TEST_F(DataFileTest, FailedSavesKeepTheFileAndTheChangeState) {
    struct Case {
        const char* what;
        std::string folder;
        // A plain function pointer, so the lambdas in the table cannot capture anything; they
        // reach the document and the hooks through globals. It runs after a good save has created
        // the file that must survive.
        void (*prepare)(const std::string& folder);
        std::string message;  // none: the save's message with the reason of `error`
        int error = 0;
    };
    const Case cases[] = {
        {"read-only folder", "readonly", [](const std::string& f) { chmod(f.c_str(), 0555); }, "", EACCES},
        {"disk full half-way", "full",
         [](const std::string&) {
             // The counter is captured by value and kept in the mutable lambda. The first write
             // succeeds and later ones fail, so the save breaks off after it has begun to write.
             int calls = 0;
             SetWriteFaultHook([calls](size_t) mutable { return ++calls < 2; });
         },
         "", ENOSPC},
        {"a value the file cannot hold", "value",
         [](const std::string&) { WorkingData().RadioSettings.Options.SMS_Alert = 300; },
         "SerializeData_Error: Options: SMS_Alert = 300 does not fit the data file (0 to 255)"},
        {"a text too long for its field", "text",
         [](const std::string&) { WorkingData().RadioSettings.Options.Power_On_Text1.Set("一二三四五六七八"); },
         "SerializeData_Error: Options: Power_On_Text1 \"一二三四五六七八\" is 16 bytes long; the data file holds 14"},
    };
    // The length limit applies to encoded bytes: the eight characters take 2 bytes each in GBK,
    // which gives the 16 in the expected message against a field of 14.
    SetSystemCodePage(CodePage::Gbk);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = dir.File(c.folder);
        std::filesystem::create_directories(folder);
        DataFilePath = folder + "/data.rdt";
        FillSettings(WorkingData(), 2);
        ASSERT_TRUE(StoreDataFile());
        const std::string before = ReadFile(DataFilePath);
        auto saved = NewCodeplug();
        CopyCodeplug(SavedData(), *saved);
        FillSettings(WorkingData(), 5);
        // Set after the good save, which clears the flag and counts a caption update. The checks
        // at the end can then tell whether the failed save touched either.
        IsUntitled = true;
        captions = 0;
        c.prepare(folder);
        messages.Clear();
        {
            test::WithoutPermissionOverride asAnyUser;  // root too is held to the folder's permissions
            EXPECT_FALSE(StoreDataFile());
        }
        // The hook is removed before the next case, whose first save has to succeed.
        SetWriteFaultHook(nullptr);
        const std::string message = c.error ? SaveError(DataFilePath, c.error) : c.message;
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{message});
        EXPECT_EQ(ReadFile(DataFilePath), before);
        // Counting the folder's entries finds a leftover under whatever name; the one entry is
        // data.rdt itself.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);  // no temporary left
        EXPECT_TRUE(SavedData() == *saved);
        EXPECT_TRUE(IsDataChanged());
        EXPECT_TRUE(IsUntitled);
        EXPECT_EQ(captions, 0);
    }
    // A folder that does not exist, and one that is a file (these fail for
    // root too, which the read-only folder does not stop).
    FillSettings(WorkingData(), 5);
    WriteFile(dir.File("plain"), "x");
    // Both targets fail because of the path, with different system errors: a missing folder gives
    // ENOENT, and a file used as a folder gives ENOTDIR.
    for (auto [target, error] : {std::pair{"nowhere/data.rdt", ENOENT}, std::pair{"plain/data.rdt", ENOTDIR}}) {
        DataFilePath = dir.File(target);
        messages.Clear();
        EXPECT_FALSE(StoreDataFile()) << target;
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{SaveError(DataFilePath, error)}) << target;
        EXPECT_TRUE(IsDataChanged());
    }
    EXPECT_EQ(ReadFile(dir.File("plain")), "x");
    ResetSystemCodePage();
}

TEST_F(DataFileTest, EveryCutOfABodyFailsAndTheWholeOneReads) {
    auto doc = NewCodeplug();
    FillSettings(*doc, 3);
    const std::string body = Body(*doc);
    auto scratch = NewCodeplug();
    // Starts at 0, so the empty body is included. Every proper prefix has to fail, which means
    // that no trailing part of a current body is optional.
    for (size_t k = 0; k < body.size(); ++k) {
        messages.Clear();
        // Assertions end the loop at the first wrong length, since one fault could otherwise
        // repeat for thousands of cuts. Called directly, the reader gives its own message without
        // a file name.
        ASSERT_FALSE(DeserializeData(body.substr(0, k), kCurrentFileVersion, *scratch)) << k;
        ASSERT_EQ(messages.Texts(), std::vector<std::string>{"Get_FileData_Ver_Error"});
    }
    EXPECT_TRUE(DeserializeData(body, kCurrentFileVersion, *scratch));
}

}  // namespace
}  // namespace vq
