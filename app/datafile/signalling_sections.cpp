// Sections 1-7: the document's identity and the five-tone, DTMF and two-tone
// signalling settings.
#include "datafile/body_sections.h"
#include "datafile/saved_lists.h"
#include "datamodel/band.h"
#include "datamodel/defaults.h"

namespace vq {
namespace {

// The PTT-ID codes and the special DTMF codes keep their text when their
// length is 0: only a length above 0 brings the rest along.
void PttIdCode(FieldIo& io, FiveToneCode& c) {
    io.B("Code_Len", c.Code_Len);
    if (c.Code_Len > 0) {
        io.MendCode("Code", c.Code, CodeField::FiveToneCode, "Code_Len", c.Code_Len);
        io.Z("Code", c.Code, 40);
        io.B("Standard", c.Standard);
        io.B("Period", c.Period);
    }
}

// The write sends a DTMF code's first Code_Len characters (16 at most), tone
// digits as list files carry them, and fails when the code holds fewer; the
// radio keeps no length of its own.
void DtmfCodeText(FieldIo& io, DtmfCode& c) {
    io.MendCode("Code", c.Code, CodeField::DtmfCode, "Code_Len", c.Code_Len);
    io.Z("Code", c.Code, 16);
}

void SpecialDtmfCode(FieldIo& io, DtmfCode& c) {
    io.B("Code_Len", c.Code_Len);
    if (c.Code_Len > 0) DtmfCodeText(io, c);
}

}  // namespace

void IdentitySection(FieldIo& io, Codeplug& doc) {
    FieldIo::Scope scope(io, "Identity");
    IdentityHeader& id = doc.RadioSettings.Identity;
    io.F("Model", id.Model, 8);
    io.I2("BandVariant", id.BandVariant);
    io.F("DataVersion", id.DataVersion, 4);
    // A band variant without a band would leave the frequency limits undefined.
    if (io.Reading() && (id.BandVariant < 0 || id.BandVariant >= kBandVariantCount)) io.Fail("an unknown band variant");
}

void FiveToneSettingsSection(FieldIo& io, Codeplug& doc) {
    FieldIo::Scope scope(io, "Five-tone");
    FiveToneData& f = doc.RadioSettings.FiveTone;
    io.B("Dec_Response", f.Dec_Response);
    io.B("Standard", f.Standard);
    io.B("Own_ID_Len", f.Own_ID_Len);
    io.B("Dec_Tone_Len", f.Dec_Tone_Len);
    io.MendCode("Own_ID", f.Own_ID, CodeField::FiveToneOwnId, "Own_ID_Len", f.Own_ID_Len);
    io.Z("Own_ID", f.Own_ID, 6);
    io.B("Pre_Carrier_Time", f.Pre_Carrier_Time);
    io.B("Post_Send_Delay", f.Post_Send_Delay);
    io.B("PTT_ID_Pause", f.PTT_ID_Pause);
    io.B("Auto_Reset_Time", f.Auto_Reset_Time);
    io.B("First_Digit_Delay", f.First_Digit_Delay);
    io.B("Side_Tone", f.Side_Tone);
    io.B("Option26", f.Option26);
    io.B("Pause_Code_Range", f.Pause_Code_Range);
    io.B("Pause_Time", f.Pause_Time);
    io.B("Dec_Time", f.Dec_Time);
    io.B("Pause_First_Delay", f.Pause_First_Delay);
}

void InfoCodesSection(FieldIo& io, Codeplug& doc) {
    ListSection(io, std::span(doc.RadioSettings.FiveTone.Info_Codes), ListForm{"Information code", 1, 1, 1},
                CollectInfoCodes, IsInfoCodeStored, ResetInfoCodes, kNoMark, [&io](InfoCode& c) {
                    io.B("Function", c.Function);
                    io.B("Answer", c.Answer);
                    io.B("Code_Len", c.Code_Len);
                    io.MendCode("Code", c.Code, CodeField::InfoCode, "Code_Len", c.Code_Len);
                    io.Z("Code", c.Code, 13);
                    io.Z("Name", c.Name, 16);
                });
}

void PttIdCodesSection(FieldIo& io, Codeplug& doc) {
    FiveToneData& f = doc.RadioSettings.FiveTone;
    {
        FieldIo::Scope scope(io, "Five-tone PTT-ID begin code");
        PttIdCode(io, f.PTT_ID_Begin);
    }
    FieldIo::Scope scope(io, "Five-tone PTT-ID end code");
    PttIdCode(io, f.PTT_ID_End);
}

void FiveToneCodesSection(FieldIo& io, Codeplug& doc) {
    // A read leaves the codes' texts as they were.
    ListSection(
        io, std::span(doc.RadioSettings.FiveTone.Tone_Codes), ListForm{"Five-tone code", 1, 1, 1},
        CountSavedFiveToneCodes, kUsedEntry, EachEntry(ResetFiveToneCode), [](FiveToneCode& c) { c.Valid = 1; },
        [&io](FiveToneCode& c) {
            io.B("Carried", c.Carried);
            io.B("Standard", c.Standard);
            io.B("Code_Len", c.Code_Len);
            io.B("Period", c.Period);
            io.MendCode("Code", c.Code, CodeField::FiveToneCode, "Code_Len", c.Code_Len);
            io.Z("Code", c.Code, 40);
            io.Z("Text", c.Text, 8);
        });
}

void DtmfSection(FieldIo& io, Codeplug& doc) {
    DtmfRecord& d = doc.RadioSettings.Dtmf;
    // A code is in use when its length is above 0; the length comes from the file.
    ListSection(io, std::span(d.Dtmf_Codes), ListForm{"DTMF code", 1, 1, 0}, CountSavedDtmfCodes, IsDtmfCodeStored,
                EachEntry([](DtmfCode& c, int) { c.Code_Len = 0; }), kNoMark, [&io](DtmfCode& c) {
                    io.B("Code_Len", c.Code_Len);
                    DtmfCodeText(io, c);
                });
    struct Special {
        const char* label;
        DtmfCode& code;
    };
    for (const Special& s :
         {Special{"DTMF PTT-ID begin code", d.PTT_ID_Begin}, Special{"DTMF PTT-ID end code", d.PTT_ID_End},
          Special{"DTMF remote kill code", d.Kill_Code}, Special{"DTMF remote stun code", d.Stun_Code}}) {
        FieldIo::Scope scope(io, s.label);
        SpecialDtmfCode(io, s.code);
    }
    FieldIo::Scope scope(io, "DTMF");
    io.B("Separator", d.Separator);
    io.B("Group_Code", d.Group_Code);
    io.B("Dec_Response", d.Dec_Response);
    io.B("Pre_Delay", d.Pre_Delay);
    io.B("First_Delay", d.First_Delay);
    io.B("Reset_Time", d.Reset_Time);
    io.MendCode("Own_ID", d.Own_ID, CodeField::DtmfOwnId);
    io.F("Own_ID", d.Own_ID, 3);
    io.B("Side_Tone", d.Side_Tone);
    io.B("Post_Delay", d.Post_Delay);
    io.B("Pause_Time", d.Pause_Time);
    io.B("Send_Time", d.Send_Time);
    io.B("PTT_ID_On", d.PTT_ID_On);
    io.B("D_Pause", d.D_Pause);
}

void TwoToneSection(FieldIo& io, Codeplug& doc) {
    TwoToneRecord& t = doc.RadioSettings.TwoTone;
    {
        // The two tones, the decode response and Option23 are not stored.
        FieldIo::Scope scope(io, "Two-tone");
        io.B("First_Tone_Time", t.First_Tone_Time);
        io.B("Second_Tone_Time", t.Second_Tone_Time);
        io.B("Long_Tone_Time", t.Long_Tone_Time);
        io.B("Tone_Interval", t.Tone_Interval);
        io.B("Auto_Reset_Time", t.Auto_Reset_Time);
        io.B("Option22", t.Option22);
    }
    ListSection(
        io, std::span(t.Tone_Codes), ListForm{"Two-tone code", 1, 1, 1}, CountSavedTwoToneCodes, kUsedEntry,
        EachEntry(ResetTwoToneCode), [](TwoToneCode& c) { c.Valid = 1; },
        [&io](TwoToneCode& c) {
            io.S("Tone_A", c.Tone_A, 1, 2);
            io.S("Tone_B", c.Tone_B, 1, 2);
            io.Z("Name", c.Name, 8);
        });
}

}  // namespace vq
