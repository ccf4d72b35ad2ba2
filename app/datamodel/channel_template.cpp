/*
 * Keeps the default channel settings in a small binary file and builds new channels from them.
 * ForEachField fixes the order of the fields once, and Writer and Reader are both run over it, so
 * encoding and decoding share one order. Loading falls back to the factory values when the file
 * gives no full record; saving encodes first and touches the file only if that worked. Both work
 * on the shared ChannelTemplate, which ChannelFromTemplate copies.
 */
#include "datamodel/channel_template.h"

#include <bit>
#include <string>
#include <string_view>
#include <type_traits>

#include "datamodel/band.h"
#include "datamodel/codeplug.h"
#include "datamodel/edition.h"
#include "datamodel/visible_text.h"
#include "platform/codepage.h"
#include "platform/file_io.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"

namespace vq {
namespace {

constexpr int kNameBytes = 16;

const char* const kTemplateFile = "Default.ini";

// Every field of the record in its declared order; `f` is called with each.
template <typename Record, typename Fn>
void ForEachField(Record& c, Fn&& f) {
    // The order is the file layout. Moving, adding or retyping a field makes existing files read
    // wrongly, and a changed total must be matched in kChannelTemplateRecordSize.
    f(c.ID), f(c.Valid), f(c.RX_Fre), f(c.Offset_Dir), f(c.Offset_Fre);
    f(c.CH_Type), f(c.Power), f(c.Band_Width), f(c.Reverse), f(c.TX_Forbid), f(c.Call_Confirm);
    f(c.Talk_Around), f(c.Dec_Type), f(c.Dec_CTCSS), f(c.Dec_DCS), f(c.Enc_Type), f(c.Enc_CTCSS);
    f(c.Enc_DCS), f(c.Define_CTCSS), f(c.Call_ID_Index), f(c.Own_ID), f(c.Ptt_ID), f(c.RepLock);
    f(c.SQLCON), f(c.ScanList), f(c.GroupID), f(c.RPGA), f(c.RPGRCODE_2T), f(c.RPGRCODE_5T);
    f(c.DTMFCode), f(c.CC), f(c.Slot), f(c.TDMA), f(c.TDMA_Adaptive), f(c.Relay), f(c.EMG_Key);
    f(c.Lone_Work), f(c.Encrypt_Type), f(c.Name), f(c.Contact_Ref), f(c.R2ToneDecGroup);
    f(c.Ranging), f(c.Direct_Mode);
}

template <typename T>
void PutLE(std::string& out, T v) {
    // The shifts work on the unsigned bit pattern, so negative values keep their bits: an int16_t
    // of -2 goes out as FE FF.
    auto u = std::bit_cast<std::make_unsigned_t<T>>(v);
    for (size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

template <typename T>
T GetLE(std::string_view in, size_t& pos) {
    std::make_unsigned_t<T> u = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        u |= static_cast<std::make_unsigned_t<T>>(static_cast<uint8_t>(in[pos + i])) << (8 * i);
    pos += sizeof(T);
    return std::bit_cast<T>(u);
}

// Picks the byte form by the field's C++ type, so the type decides the width in the file. A bad
// name clears ok, but writing goes on.
struct Writer {
    std::string& out;
    bool ok = true;
    void operator()(int16_t v) { PutLE(out, v); }
    void operator()(int32_t v) { PutLE(out, v); }
    void operator()(uint8_t v) { out.push_back(static_cast<char>(v)); }
    void operator()(double v) { PutLE(out, std::bit_cast<uint64_t>(v)); }
    void operator()(const FixedText<kNameBytes>& t) {
        // The stored characters without their blank padding, so that a name
        // of double-byte characters fits as long as its bytes do.
        std::u16string_view raw = t.Raw();
        while (!raw.empty() && raw.back() == u' ') raw.remove_suffix(1);
        const std::string text = Utf16ToUtf8(raw);
        std::string bytes = EncodeText(text, SystemCodePage());
        // There are two ways to fail: too many bytes, or characters the code page cannot express.
        // Eight double-byte characters make 16 bytes and still fit.
        if (bytes.size() > kNameBytes || !CanEncode(text, SystemCodePage())) ok = false;
        // Pads a short name with blanks and cuts a long one, so the record keeps its length even
        // when ok is false.
        bytes.resize(kNameBytes, ' ');
        out += bytes;
    }
};

// Mirror of Writer; pos moves on by the width of each field read. Nothing here checks the length
// of in, so the caller must.
struct Reader {
    std::string_view in;
    size_t pos = 0;
    void operator()(int16_t& v) { v = GetLE<int16_t>(in, pos); }
    void operator()(int32_t& v) { v = GetLE<int32_t>(in, pos); }
    void operator()(uint8_t& v) { v = static_cast<uint8_t>(in[pos++]); }
    void operator()(double& v) { v = std::bit_cast<double>(GetLE<uint64_t>(in, pos)); }
    void operator()(FixedText<kNameBytes>& t) {
        t.Set(DecodeBytes(in.substr(pos, kNameBytes), SystemCodePage()));
        pos += kNameBytes;
    }
};

}  // namespace

bool EncodeChannelTemplateRecord(const ChannelRecord& c, std::string& bytes) {
    bytes.clear();
    Writer w{bytes};
    ForEachField(c, w);
    return w.ok;
}

bool DecodeChannelTemplateRecord(std::string_view bytes, ChannelRecord& c) {
    // The one guard for Reader's unchecked indexing. Bytes beyond the record are accepted and
    // ignored.
    if (bytes.size() < kChannelTemplateRecordSize) return false;
    ChannelRecord r = c;
    Reader rd{bytes};
    ForEachField(r, rd);
    c = r;
    return true;
}

void LoadChannelTemplate() {
    std::string data;
    const std::string path = SettingsReadPath(kTemplateFile);
    if (!FileExists(path) || !ReadWholeFile(path, data) || !DecodeChannelTemplateRecord(data, ChannelTemplate))
        ResetChannelTemplate();
}

bool SaveChannelTemplate() {
    std::string record;
    if (!EncodeChannelTemplateRecord(ChannelTemplate, record)) {
        MsgBox("SaveChannelTemplate_Error: the channel name \"" + VisibleText(ChannelTemplate.Name.Str()) +
                   "\" cannot be stored in \"Default.ini\"",
               MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    std::string data;
    const std::string path = SettingsWritePath(kTemplateFile);
    // A file of 120 bytes keeps its last 6 behind the 114 of the new record.
    if (FileExists(path) && ReadWholeFile(path, data) && data.size() > record.size())
        record += data.substr(record.size());
    std::string error;
    if (!WriteWholeFileAtomic(path, record, &error)) {
        MsgBox("SaveChannelTemplate_Error: " + path + ": " + error, MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    return true;
}

void ResetChannelTemplate() {
    ChannelRecord& t = ChannelTemplate;
    // Depends on the band limits at the time of the call: 400 to 480 gives 440.
    t.RX_Fre = ReceiveRangeMiddle(0);
    t.Offset_Dir = 0;
    t.Offset_Fre = 0;
    t.Name.Set("Channel 1");
    t.CH_Type = 1;  // digital
    t.Power = 2;
    t.Band_Width = t.Reverse = t.TX_Forbid = t.Call_Confirm = t.Talk_Around = t.Dec_Type = t.Dec_CTCSS = 0;
    t.Dec_DCS = t.Enc_DCS = 17;
    t.Enc_Type = t.Enc_CTCSS = 0;
    t.Define_CTCSS = 2511;
    t.Call_ID_Index = 0;
    t.Own_ID = t.Ptt_ID = t.RepLock = t.SQLCON = 0;
    t.ScanList = 255;  // none
    t.GroupID = t.RPGA = t.RPGRCODE_2T = t.RPGRCODE_5T = t.DTMFCode = 0;
    t.CC = 1;
    t.Slot = t.TDMA = t.TDMA_Adaptive = t.Relay = t.EMG_Key = t.Lone_Work = t.Encrypt_Type = 0;
    t.Ranging = t.Direct_Mode = 0;
    t.Valid = 1;
}

bool CreateChannelFromTemplate(int number, double rxMhz, int16_t offsetDir, double offsetMhz) {
    if (number < 1 || number > kChannelCount) return false;
    // Channels are numbered from 1 but stored from 0, so channel 1 goes to index 0.
    WorkingData().Channels[static_cast<size_t>(number - 1)] = ChannelFromTemplate(number, rxMhz, offsetDir, offsetMhz);
    return true;
}

ChannelRecord ChannelFromTemplate(int number, double rxMhz, int16_t offsetDir, double offsetMhz) {
    // Takes over the template whole, then replaces what belongs to the single channel. The number
    // is not checked here.
    ChannelRecord c = ChannelTemplate;
    c.ID = static_cast<int16_t>(number);
    c.RX_Fre = rxMhz;
    c.Offset_Dir = offsetDir;
    c.Offset_Fre = offsetMhz;
    c.Name.Set("Channel " + GetChannelNumberText(0, number, 0));
    c.Valid = 1;
    return c;
}

}  // namespace vq
