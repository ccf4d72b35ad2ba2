/*
 * Collects channel texts while the document is packed and writes them, with the block map and the
 * whole image, as a text file. The path runs from AppendChannelTestLine, which fills the shared
 * EpmChannelLines and EpmChannelCount, through WriteEpmContent, which formats everything into one
 * buffer, to the sink that WriteTestFile connects to the file. Packing has to be finished before
 * the content is written, and ExportTestFile runs the steps in that order.
 */
#include "radioimage/epm_file.h"

#include <array>
#include <cstring>
#include <memory>

#include "datamodel/lang_text.h"
#include "lists/list_text_cache.h"
#include "lists/value_formatters.h"
#include "platform/codepage.h"
#include "platform/file_io.h"
#include "platform/message_box.h"
#include "radioimage/block_use.h"
#include "radioimage/comm_data.h"
#include "radioimage/image_drivers.h"
#include "radioimage/image_flags.h"
#include "radiolink/link_state.h"

namespace vq {
namespace {

constexpr size_t kBufferSize = 16 << 20;

// Gathers the file in one large buffer and hands it on whole.
class EpmBuffer {
public:
    // Keeps a reference to the sink, not a copy, so the sink must outlive the buffer.
    explicit EpmBuffer(const std::function<bool(std::string_view)>& sink)
        : sink_(sink), buf_(std::make_unique<char[]>(kBufferSize)) {}

    // Room for `n` more bytes, flushing first when needed.
    char* Reserve(size_t n) {
        // A request larger than the whole buffer could not fit even after a flush, so it is
        // refused outright.
        if (n > kBufferSize || (used_ + n > kBufferSize && !Flush())) return nullptr;
        return buf_.get() + used_;
    }
    // Reserve does not move used_; only Commit does, and `n` must not exceed what was reserved.
    void Commit(size_t n) { used_ += n; }
    bool Append(std::string_view s) {
        char* p = Reserve(s.size());
        if (!p) return false;
        std::memcpy(p, s.data(), s.size());
        Commit(s.size());
        return true;
    }
    // A refusal by the sink sticks: ok_ stays false, later bytes never reach the sink, and the
    // last Flush of the content reports the failure.
    bool Flush() {
        if (!ok_) return false;
        if (used_ > 0) ok_ = sink_(std::string_view(buf_.get(), used_));
        used_ = 0;
        return ok_;
    }

private:
    const std::function<bool(std::string_view)>& sink_;
    std::unique_ptr<char[]> buf_;
    size_t used_ = 0;
    bool ok_ = true;
};

struct NumberLine {
    char text[5];
    uint8_t length;
};

// "0\r\n" to "255\r\n".
const std::array<NumberLine, 256>& NumberLines() {
    static const std::array<NumberLine, 256> lines = [] {
        std::array<NumberLine, 256> t{};
        for (int v = 0; v < 256; ++v) {
            std::string s = std::to_string(v) + "\r\n";
            // Three digits and the line end make five bytes, which fill text exactly, so no
            // terminator is kept and length has to be used.
            std::memcpy(t[v].text, s.data(), s.size());
            t[v].length = static_cast<uint8_t>(s.size());
        }
        return t;
    }();
    return lines;
}

// One number a line; runs of zero bytes, nearly all of the image, are copied
// eight lines at a time.
bool WriteNumberLines(EpmBuffer& out, const uint8_t* bytes, size_t count) {
    static constexpr char kZeros[] = "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
    const auto& lines = NumberLines();
    constexpr size_t kStep = 4096;
    for (size_t start = 0; start < count; start += kStep) {
        const size_t n = std::min(kStep, count - start);
        // Room for the worst case: 4096 bytes of 255 take 4096 * 5 = 20480 characters.
        char* p = out.Reserve(n * 5);
        if (!p) return false;
        char* q = p;
        size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            uint64_t word;
            std::memcpy(&word, bytes + start + i, 8);
            if (word == 0) {
                std::memcpy(q, kZeros, 24);
                q += 24;
                continue;
            }
            for (size_t k = 0; k < 8; ++k) {
                const NumberLine& l = lines[bytes[start + i + k]];
                // All five bytes are copied whatever the length, and q moves on by the real length
                // only. After "7\r\n" it moves 3, so the next line overwrites the two spare bytes.
                std::memcpy(q, l.text, 5);
                q += l.length;
            }
        }
        // Only the last step can leave a rest here, since 4096 is a multiple of 8.
        for (; i < n; ++i) {
            const NumberLine& l = lines[bytes[start + i]];
            std::memcpy(q, l.text, 5);
            q += l.length;
        }
        out.Commit(static_cast<size_t>(q - p));
    }
    return true;
}

std::string Text(const char* label, const std::string& value) { return std::string(label) + "|" + value; }

}  // namespace

void AppendChannelTestLine(const ChannelRecord& c, int16_t displayOffset, int16_t commOffset) {
    if (MarkWrittenBlocks) return;
    const std::string texts[kEpmTextsPerChannel] = {
        Text("显示信道ID", std::to_string(c.ID + displayOffset)),
        Text("通信信道ID", std::to_string(c.ID + commOffset)),
        Text("接收频率", FormatFreqMHz(c.RX_Fre)),
        Text("发射频率", FormatTxFreqVar(c)),
        Text("解码", FormatToneText(c.Dec_Type, c.Dec_CTCSS, c.Dec_DCS, c.Define_CTCSS)),
        Text("编码", FormatToneText(c.Enc_Type, c.Enc_CTCSS, c.Enc_DCS, c.Define_CTCSS)),
        Text("功率", TableText(kPowerTexts, c.Power)),
        Text("宽窄带", TableText(kBandwidthTexts, c.Band_Width)),
        Text("可选信令", FormatSignalText(c.RPGA, c.DTMFCode, c.RPGRCODE_2T, c.RPGRCODE_5T)),
        Text("信道类型", TableText(kChannelTypeTexts, c.CH_Type)),
    };
    // Lines and count grow together, ten lines to a channel; the first line of the file announces
    // its texts by that count.
    EpmChannelLines.insert(EpmChannelLines.end(), std::begin(texts), std::end(texts));
    ++EpmChannelCount;
}

bool WriteEpmContent(const std::function<bool(std::string_view)>& sink) {
    EpmBuffer out(sink);
    // Two channels give "2,10", then 20 quoted lines.
    if (!out.Append(std::to_string(EpmChannelCount) + "," + std::to_string(kEpmTextsPerChannel) + "\r\n")) return false;
    const CodePage cp = SystemCodePage();
    const size_t texts = std::min(EpmChannelLines.size(), size_t(EpmChannelCount) * kEpmTextsPerChannel);
    for (size_t i = 0; i < texts; ++i)
        if (!out.Append("\"" + EncodeText(EpmChannelLines[i], cp) + "\"\r\n")) return false;
    // The final Flush hands on what is still in the buffer; without it the end of the image would
    // be missing.
    return WriteNumberLines(out, EpmBlockMap.data(), EpmBlockMap.size()) &&
           WriteNumberLines(out, CommData().data(), CommData().size()) && out.Flush();
}

bool WriteTestFile(const std::string& path) {
    AtomicFileWriter file(path);
    bool ok = !path.empty() && file.Open() &&
              WriteEpmContent([&](std::string_view piece) { return file.Write(piece); }) && file.Commit();
    if (!ok) MsgBox("错误！文件无法操作！");
    return ok;
}

bool ExportTestFile(const std::string& path) {
    TransferTargets = {0, 1};
    // Must come before packing: texts are appended, so a second export would otherwise repeat the
    // channels of the first.
    ClearImage();
    PackImage();
    return WriteTestFile(path);
}

}  // namespace vq
