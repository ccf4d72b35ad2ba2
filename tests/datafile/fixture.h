// Shared set-up of the data-file tests: documents whose stored settings all
// hold values of their own, and a fixture that gives every test fresh copies,
// a program folder with the language files and recorded messages.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "datafile/body_sections.h"
#include "datafile/data_file.h"
#include "datamodel/band.h"
#include "datamodel/codeplug.h"
#include "datamodel/defaults.h"
#include "datamodel/document_state.h"
#include "datamodel/file_fault_text.h"
#include "datamodel/identity.h"
#include "datamodel/lang_text.h"
#include "datamodel/main_window_hooks.h"
#include "platform/file_io.h"
#include "platform/message_box.h"
#include "support/temp_folder.h"

namespace vq::test {

// Writes n consecutive fields of type T of `record`, the first at `offset`,
// each the next value of `v` modulo 200.
template <class T, class R>
void FillRun(R& record, size_t offset, int n, int& v) {
    auto* first = reinterpret_cast<unsigned char*>(&record) + offset;
    for (int i = 0; i < n; ++i) {
        T x = static_cast<T>(v++ % 200);
        std::memcpy(first + static_cast<size_t>(i) * sizeof(T), &x, sizeof(T));
    }
}

// The runs FillSettings writes are consecutive fields of one type.
#define VQ_RUN(Record, First, Last, Type, N) \
    static_assert(offsetof(Record, Last) - offsetof(Record, First) == sizeof(Type) * ((N)-1))
VQ_RUN(FiveToneData, Option0, Dec_Tone_Len, uint8_t, 5);
VQ_RUN(FiveToneData, Pre_Carrier_Time, Auto_Reset_Time, uint8_t, 4);
VQ_RUN(FiveToneData, First_Digit_Delay, Pause_First_Delay, int16_t, 7);
VQ_RUN(InfoCode, Function, Code_Len, uint8_t, 3);
VQ_RUN(FiveToneCode, Carried, Period, uint8_t, 4);
VQ_RUN(DtmfRecord, Separator, Reset_Time, int16_t, 6);
VQ_RUN(DtmfRecord, Side_Tone, D_Pause, int16_t, 6);
VQ_RUN(TwoToneRecord, Dec_Response, Option23, uint8_t, 8);
VQ_RUN(OptionRecord, Key_Beep, VOX_Headset, int16_t, 56);
VQ_RUN(OptionRecord, Voice_Prompt, Max_Volume, int16_t, 7);
VQ_RUN(OptionRecord, Remote_Stun_Kill, Call_Contact_Select, uint8_t, 5);
VQ_RUN(OptionRecord, Long_Press_Time, APRS_Report, uint8_t, 5);
VQ_RUN(OptionRecord, Man_Down_Delay, Time_Display, uint8_t, 3);
VQ_RUN(OptionRecord, Auto_Rep_Offset_UHF, Misc_Bits, uint8_t, 27);
VQ_RUN(AlarmSettings, Alarm_Type, Call_Type, int16_t, 21);
#undef VQ_RUN

// Every field the signalling, option, alarm and one-touch sections store gets a
// value derived from `seed`; a few list entries are put in use.
inline void FillSettings(Codeplug& cp, int seed) {
    int v = seed;
    RadioSettingsRecord& rs = cp.RadioSettings;

    FiveToneData& f = rs.FiveTone;
    FillRun<uint8_t>(f, offsetof(FiveToneData, Option0), 5, v);
    // Five digits, as many as the write sends: any Own_ID_Len writes, and a
    // load leaves it as it is.
    f.Own_ID.Set(std::to_string(10000 + seed % 90000));
    FillRun<uint8_t>(f, offsetof(FiveToneData, Pre_Carrier_Time), 4, v);
    FillRun<int16_t>(f, offsetof(FiveToneData, First_Digit_Delay), 7, v);
    for (int i = 0; i < 3; ++i) {
        InfoCode& c = f.Info_Codes[i * 5];
        FillRun<uint8_t>(c, offsetof(InfoCode, Function), 3, v);
        // The write fills a code out to its length, up to the 13 digits its
        // record holds; a load cuts a length beyond them.
        c.Code.Set("12" + std::to_string(i + seed));
        c.Code_Len = std::min<uint8_t>(c.Code_Len, 13);
        c.Name.Set("Info " + std::to_string(i + seed));
    }
    f.Info_Codes[15].Name.Set("only a name");
    f.PTT_ID_Begin.Code_Len = 5;
    f.PTT_ID_Begin.Code.Set("1234" + std::to_string(seed % 10));
    f.PTT_ID_Begin.Standard = static_cast<uint8_t>(seed % 15);
    f.PTT_ID_Begin.Period = static_cast<uint8_t>(30 + seed % 70);
    for (int i : {0, 6, 99}) {
        FiveToneCode& c = f.Tone_Codes[i];
        c.ID = static_cast<int16_t>(i + 1);
        c.Valid = 1;
        FillRun<uint8_t>(c, offsetof(FiveToneCode, Carried), 4, v);
        c.Code.Set(std::to_string(seed) + "ABC" + std::to_string(i));
        c.Code_Len = std::min<uint8_t>(c.Code_Len, 40);
        // A standard and a period the code list shows (a load takes any
        // other as a new code holds it).
        c.Standard %= 16;
        c.Period = static_cast<uint8_t>(30 + c.Period % 71);
        c.Text.Set("T" + std::to_string(i + seed));
    }
    for (int i = 0; i < kUserToneCount; ++i) f.User_Tones[i] = static_cast<int16_t>(1000 + seed + i);

    DtmfRecord& d = rs.Dtmf;
    for (int i : {1, 15}) {
        d.Dtmf_Codes[i].Code.Set(std::to_string(seed * 7 + i));
        d.Dtmf_Codes[i].Code_Len = static_cast<int16_t>(d.Dtmf_Codes[i].Code.Str().size());
    }
    d.Kill_Code.Code.Set("AB" + std::to_string(seed));
    d.Kill_Code.Code_Len = static_cast<int16_t>(d.Kill_Code.Code.Str().size());
    FillRun<int16_t>(d, offsetof(DtmfRecord, Separator), 6, v);
    d.Own_ID.Set(std::to_string(100 + seed % 900));
    FillRun<int16_t>(d, offsetof(DtmfRecord, Side_Tone), 6, v);

    TwoToneRecord& t = rs.TwoTone;
    t.Tone_1 = 300.5 + seed;
    t.Tone_2 = 900.5 + seed;
    FillRun<uint8_t>(t, offsetof(TwoToneRecord, Dec_Response), 8, v);
    for (int i : {0, 23}) {
        TwoToneCode& c = t.Tone_Codes[i];
        c.ID = static_cast<int16_t>(i + 1);
        c.Valid = 1;
        c.Tone_A = 300 + seed + i / 10.0;
        c.Tone_B = 2500.5 - seed;
        c.Name.Set("2T " + std::to_string(i + seed));
    }

    OptionRecord& o = rs.Options;
    FillRun<int16_t>(o, offsetof(OptionRecord, Key_Beep), 56, v);
    o.Power_On_Text1.Set("Hello " + std::to_string(seed));
    o.Power_On_Password.Set(std::to_string(seed * 1111 % 100000));
    FillRun<int16_t>(o, offsetof(OptionRecord, Voice_Prompt), 7, v);
    FillRun<uint8_t>(o, offsetof(OptionRecord, Remote_Stun_Kill), 5, v);
    o.Power_On_Text2.Set("World " + std::to_string(seed));
    FillRun<uint8_t>(o, offsetof(OptionRecord, Long_Press_Time), 5, v);
    o.APRS_Fre = 144.39 + seed;
    FillRun<uint8_t>(o, offsetof(OptionRecord, Man_Down_Delay), 3, v);
    o.VFO_Scan_UHF_Start = 400.5f + static_cast<float>(seed);
    o.VFO_Scan_UHF_End = 470.25f;
    o.VFO_Scan_VHF_Start = 136.125f;
    o.VFO_Scan_VHF_End = 174.0f - static_cast<float>(seed);
    FillRun<uint8_t>(o, offsetof(OptionRecord, Auto_Rep_Offset_UHF), 27, v);
    // As a load leaves them, so a loaded copy saves to the same bytes.
    o.SMS_Alert = static_cast<int16_t>(seed & 1);
    o.Call_Alert = o.SMS_Alert;

    AlarmSettings& a = rs.Alarm;
    FillRun<int16_t>(a, offsetof(AlarmSettings, Alarm_Type), 21, v);
    a.Name.Set("Alarm " + std::to_string(seed));
    a.City.Set("City " + std::to_string(seed));
    a.Number = 1000000 + seed;
    a.Ring_Flag = static_cast<int16_t>(seed % 4);
    a.Alarm_SMS.Set("Help " + std::to_string(seed));
    a.Wake_SMS.Set("Wake " + std::to_string(seed));

    OneKeySettings& k = rs.OneKey;
    // Each calls a code in use of its type (a load takes a call of a code
    // out of use as calling none): DTMF codes 2 and 16, two-tone codes 1
    // and 24, five-tone codes 1, 7 and 100.
    for (int i = 0; i < kQuickCallCount; ++i) {
        static constexpr int16_t kCodesInUse[4][3] = {{0, 0, 0}, {2, 16, 2}, {1, 24, 1}, {1, 7, 100}};
        const int type = (i + seed) % 4;
        k.Quick_Calls[i].QC_Type = static_cast<int16_t>(type);
        k.Quick_Calls[i].QC_Code = type ? kCodesInUse[type][(i + seed) % 3] : static_cast<int16_t>(i + seed);
    }
    for (int i = 0; i < kStatusMessageCount; ++i) {
        StatusMessage& m = k.Status_Messages[i];
        m.ID = static_cast<int16_t>(i + 1);
        m.Valid = static_cast<int16_t>((i + seed) % 3 == 0);
        m.Text.Set("Status " + std::to_string(i + seed));
    }
    for (int i = 0; i < kOneKeyCount; ++i) {
        OneKeyEntry& e = k.One_Keys[i];
        ResetOneKeyEntry(e, i);  // not stored unless it differs
        e.Option16 = e.Option18 = static_cast<int16_t>(-1 - seed);
    }
    // A contact in use.
    k.One_Keys[2].Key_Choice = 2;
    k.One_Keys[2].Contact_No = 9000 + seed;
    ContactRecord& called = cp.Contacts[static_cast<size_t>(8999 + seed)];
    called.ID = 9000 + seed;
    called.Valid = 1;
    called.Radio_ID = 5000000 + seed;
    called.Name.Set("Called " + std::to_string(seed));
    k.One_Keys[17].Call_Kind = 4;
    k.One_Keys[17].Msg_Ref = static_cast<int16_t>(seed % 100);
}

// The body of `doc` with the identity a save gives it.
inline std::string Body(Codeplug& doc, int version = kCurrentFileVersion) {
    doc.RadioSettings.Identity.Model.Set(kProductName);
    doc.RadioSettings.Identity.DataVersion.Set(kDataVersion);
    std::string body, error;
    EXPECT_TRUE(SerializeData(doc, body, error, version)) << error;
    return body;
}

// Where section `n` begins in the body of `doc`.
inline size_t SectionStart(Codeplug& doc, int n) {
    BodyWriter w;
    FieldIo io(w, kCurrentFileVersion);
    for (const BodySection& s : BodySections()) {
        if (s.number == n) break;
        s.io(io, doc);
    }
    return w.FileImage.size();
}

class DataFileFixture : public ::testing::Test {
protected:
    void SetUp() override {
        CopyCodeplug(Fresh(), WorkingData());
        CopyCodeplug(Fresh(), SavedData());
        BandVariant = 0;
        BandText = GetBandRangeText(0);
        ParseBandString();
        ProductName = kProductName;
        DataFilePath = dir.File("data.rdt");
        IsUntitled = true;
        MainWindow().ShowListByData = [this] { ++refills; };
        MainWindow().UpdateCaption = [this] { ++captions; };
    }
    void TearDown() override {
        SetWriteFaultHook(nullptr);
        MainWindow() = MainWindowHooks{};
        BandVariant = 0;
        BandText = GetBandRangeText(0);
        ParseBandString();
        ProductName = kProductName;
        DataFilePath = "new.rdt";
        IsUntitled = true;
    }

    // An empty document, made once: every fresh 36 MB block costs its page faults.
    static const Codeplug& Fresh() {
        static const std::unique_ptr<Codeplug> fresh = NewCodeplug();
        return *fresh;
    }

    // Language text `key` (section "OTHER") with its "%1" filled in.
    static std::string Filled(int key, const std::string& value) {
        std::string t = GetLangText(key, "OTHER");
        t.replace(t.find("%1"), 2, value);
        return t;
    }

    // The text of a load that failed, naming the file and the reason.
    static std::string FileError(const std::string& path, const std::string& reason) {
        return DataFileErrorText(path, reason);
    }
    static std::string FileError(const std::string& path, DataFileFault fault) {
        return DataFileErrorText(path, fault);
    }
    // The text of a save that failed at the disk or the file with system
    // error `err`, its reason in the program's language.
    static std::string SaveError(const std::string& path, int err) {
        return DataFileSaveErrorText(path, SystemErrorText(err));
    }

    TempProgramFolder program;
    TempDir dir;
    ScopedRecordingMessages messages;
    int refills = 0;
    int captions = 0;
};

}  // namespace vq::test
