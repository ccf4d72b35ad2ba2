/*
 * Drives the production-test export from single channel texts up to the finished file. Packing a
 * codeplug fills shared globals: the image bytes, a map with one entry per 16-byte block, and ten
 * texts for each channel collected. The content writer then streams these as lines: a count line,
 * the quoted channel texts, the block map, and one decimal number per image byte. Because the
 * globals outlive a call, the tests clear the image before packing it. A small line counter stands
 * in for the file, so line numbers can be worked out from addresses.
 */
#include "radioimage/epm_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>

#include "datamodel/lang_text.h"
#include "image_state.h"
#include "platform/codepage.h"
#include "platform/file_io.h"
#include "platform/message_box.h"
#include "radioimage/channel_image.h"
#include "radioimage/image_drivers.h"
#include "support/temp_folder.h"

namespace vq {
namespace {

constexpr uint64_t kMapLines = kImageBlockCount;
constexpr uint64_t kImageLines = kImageSize;

// Reads the file as it streams by: counts its lines and keeps those asked for.
class LineProbe {
public:
    // Indexing the map creates an empty entry for each wanted line, so the scan has somewhere to
    // collect it. Line() throws for a number that was not asked for here.
    explicit LineProbe(std::vector<uint64_t> wanted) {
        for (uint64_t n : wanted) lines_[n];
    }
    // A piece may end in the middle of a line. The part is then appended to the entry for count_,
    // which moves on only at a newline, so the next piece continues the same line. A last line
    // without a newline would not be counted.
    bool operator()(std::string_view piece) {
        bytes_ += piece.size();
        while (!piece.empty()) {
            const char* nl = static_cast<const char*>(std::memchr(piece.data(), '\n', piece.size()));
            const size_t take = nl ? static_cast<size_t>(nl - piece.data()) + 1 : piece.size();
            auto it = lines_.find(count_);
            if (it != lines_.end()) it->second.append(piece.substr(0, take));
            if (nl) ++count_;
            piece.remove_prefix(take);
        }
        return true;
    }
    uint64_t count() const { return count_; }
    uint64_t bytes() const { return bytes_; }
    const std::string& Line(uint64_t n) const { return lines_.at(n); }

private:
    std::map<uint64_t, std::string> lines_;
    uint64_t count_ = 0;
    uint64_t bytes_ = 0;
};

// The values give texts that can be worked out: 439.125 with an offset of 5 upwards transmits on
// 444.125, and DCS 531 is 512 + 19, where 19 is octal 023 and the upper range shows as inverted,
// hence D023I.
ChannelRecord ChannelWith(int16_t id) {
    ChannelRecord c;
    c.ID = id;
    c.Valid = 1;
    c.RX_Fre = 439.125;
    c.Offset_Dir = 1;
    c.Offset_Fre = 5;
    c.Dec_Type = 1;
    c.Dec_CTCSS = 12;
    c.Enc_Type = 2;
    c.Enc_DCS = 531;
    c.Power = 0;
    c.Band_Width = 1;
    c.RPGA = 1;
    c.DTMFCode = 0;
    c.CH_Type = 1;
    return c;
}

class EpmFile : public test::ImageStateTest {
protected:
    void SetUp() override {
        ImageStateTest::SetUp();
        // The channel labels are Chinese and go into the file in the system code page, so it is
        // fixed here to make the expected bytes the same on any machine.
        SetSystemCodePage(CodePage::Gbk);
        production_ = std::make_unique<test::ScopedProductionMarking>();
    }
    void TearDown() override {
        production_.reset();
        ResetSystemCodePage();
        // The fault hook is global; left set, it would make writes in later tests fail.
        SetWriteFaultHook(nullptr);
        ImageStateTest::TearDown();
    }
    test::TempProgramFolder folder_;
    std::unique_ptr<test::ScopedProductionMarking> production_;
};

TEST_F(EpmFile, TenTextsAChannel) {
    AppendChannelTestLine(ChannelWith(1), 0, -1);
    ASSERT_EQ(EpmChannelCount, 1);
    const std::vector<std::string> want = {
        "显示信道ID|1",
        "通信信道ID|0",
        "接收频率|439.12500",
        "发射频率|444.12500",
        "解码|97.4",
        "编码|D023I",
        "功率|" + GetLangText(10156),
        "宽窄带|" + GetLangText(10062),
        "可选信令|" + GetLangText(10064) + " 1",
        "信道类型|" + GetLangText(10054),
    };
    EXPECT_EQ(EpmChannelLines, want);
    EXPECT_EQ(GetLangText(10064), "DTMF");

    // Values beyond their texts show as numbers.
    ChannelRecord odd = ChannelWith(2);
    odd.Power = 4;
    odd.Band_Width = -1;
    odd.CH_Type = 9;
    odd.RPGA = 4;
    AppendChannelTestLine(odd, 0, -1);
    const std::vector<std::string> oddTexts(EpmChannelLines.end() - 4, EpmChannelLines.end());
    EXPECT_EQ(oddTexts, (std::vector<std::string>{"功率|4", "宽窄带|-1", "可选信令|4", "信道类型|9"}));

    MarkWrittenBlocks = true;  // a write to the radio collects nothing
    AppendChannelTestLine(ChannelWith(2), 0, -1);
    EXPECT_EQ(EpmChannelCount, 2);
}

TEST_F(EpmFile, ChannelTextsHoldEveryChannel) {
    auto cp = NewCodeplug();
    for (int n = 0; n < kChannelCount; ++n) cp->Channels[n] = ChannelWith(static_cast<int16_t>(n + 1));
    ImageJob job{*cp, CommData().Bytes()};
    ASSERT_TRUE(SetCommDataByChannel(job));
    EXPECT_EQ(EpmChannelCount, kChannelCount);
    ASSERT_EQ(EpmChannelLines.size(), size_t(kChannelCount) * 10);
    // Ten texts a channel put channel 3277 at places 32760 to 32769, which run across 32767, the
    // largest signed 16-bit number. An index kept in 16 bits would go wrong here.
    EXPECT_EQ(EpmChannelLines[3276 * 10], "显示信道ID|3277");
    EXPECT_EQ(EpmChannelLines.back(), "信道类型|" + GetLangText(10054));
}

TEST_F(EpmFile, ExportOfTwoChannels) {
    auto cp = NewCodeplug();
    cp->Channels[0] = ChannelWith(1);
    cp->Channels[4] = ChannelWith(5);
    // Places 4000 and 4001 are switched off so that exactly two channels are collected and the
    // header has a known length.
    cp->Channels[4000].Valid = 0;
    cp->Channels[4001].Valid = 0;
    cp->RadioIds[0].Valid = 1;  // packed, but unticked: not in the map
    cp->RadioIds[0].Name.Set("Base");
    // The loop starts at 1, so kind 0, the channels, keeps its tick.
    for (int k = 1; k < kImageKindCount; ++k) EpmKindFlags[k] = 0;
    ClearImage();
    ImageJob job{*cp, CommData().Bytes()};
    ASSERT_TRUE(PackImage(job));

    const uint64_t head = 1 + 20;
    // Block numbers are addresses divided by 16. A channel record takes 64 bytes, so channel 1 has
    // blocks 0x80000 to 0x80003, channel 5 starts at 0x80010, and 0x80004 belongs to the unused
    // channel 2. 0x24C150 to 0x24C16F hold the channel bitmap.
    const uint32_t blocks[] = {0x24C150, 0x24C16F, 0x24C170, 0x80000, 0x80003, 0x80004, 0x80010, 0x80013, 0x258000};
    std::vector<uint64_t> wanted = {0, 1, 2, 10, 11, 20, head + kMapLines - 1};
    for (uint32_t b : blocks) wanted.push_back(head + b);
    const uint64_t image = head + kMapLines;
    for (uint32_t a : {0x800000u, 0x800008u, 0x2580005u, 0x24C1500u}) wanted.push_back(image + a);
    wanted.push_back(image + kImageLines - 1);
    LineProbe probe(wanted);
    // std::ref matters: a copy of the probe would do the counting and leave this one empty.
    ASSERT_TRUE(WriteEpmContent(std::ref(probe)));

    EXPECT_EQ(probe.count(), head + kMapLines + kImageLines);
    EXPECT_EQ(probe.Line(0), "2,10\r\n");
    EXPECT_EQ(probe.Line(1), "\"" + EncodeText("显示信道ID|1", CodePage::Gbk) + "\"\r\n");
    EXPECT_EQ(probe.Line(2), "\"" + EncodeText("通信信道ID|0", CodePage::Gbk) + "\"\r\n");
    EXPECT_EQ(probe.Line(11), "\"" + EncodeText("显示信道ID|5", CodePage::Gbk) + "\"\r\n");
    std::map<uint32_t, std::string> mapLines = {
        {0x24C150, "1"}, {0x24C16F, "1"}, {0x24C170, "0"}, {0x80000, "1"},  {0x80003, "1"},
        {0x80004, "0"},  {0x80010, "1"},  {0x80013, "1"},  {0x258000, "0"},
    };
    for (auto [b, v] : mapLines) EXPECT_EQ(probe.Line(head + b), v + "\r\n") << std::hex << b;
    EXPECT_EQ(probe.Line(image + 0x800000), "67\r\n");  // 0x43
    EXPECT_EQ(probe.Line(image + 0x800008), "81\r\n");
    EXPECT_EQ(probe.Line(image + 0x2580005), "66\r\n");  // 'B' of the radio ID
    // Bits 0 and 4 give 0x11, which is 17 in decimal.
    EXPECT_EQ(probe.Line(image + 0x24C1500), "17\r\n");  // channels 1 and 5
    EXPECT_EQ(probe.Line(image + kImageLines - 1), "0\r\n");
}

TEST_F(EpmFile, NothingTickedStillWritesTheWholeImage) {
    for (int16_t& f : EpmKindFlags) f = 0;
    auto cp = NewCodeplug();
    cp->Channels[0] = ChannelWith(1);
    ClearImage();
    ImageJob job{*cp, CommData().Bytes()};
    ASSERT_TRUE(PackImage(job));
    LineProbe probe({0, 1 + 0x80000, 1 + kMapLines + 0x800000});
    ASSERT_TRUE(WriteEpmContent(std::ref(probe)));
    EXPECT_EQ(probe.Line(0), "0,10\r\n");
    EXPECT_EQ(probe.count(), 1 + kMapLines + kImageLines);
    EXPECT_EQ(probe.Line(1 + 0x80000), "0\r\n");
    EXPECT_EQ(probe.Line(1 + kMapLines + 0x800000), "67\r\n");
    // Only what the contacts mark whatever is ticked: the slot-table entries
    // and bitmap of the free contacts (all of them here).
    for (uint32_t b = 0; b < kImageBlockCount; ++b) {
        const uint32_t a = 16 * b;
        // There are 10000 contacts: four bytes each make the 40000 of the table, one bit each the
        // 1250 of the bitmap. The bitmap's last block starts at offset 1248 and is only partly
        // used, yet it is marked too.
        const bool contactIndex = (a >= 0x2600000 && a < 0x2600000 + 40000) || (a >= 0x2640000 && a < 0x2640000 + 1250);
        ASSERT_EQ(EpmBlockMap[b], contactIndex ? 1 : 0) << std::hex << a;
    }
}

TEST_F(EpmFile, AFileThatCannotBeWrittenIsReportedAndLeavesNothing) {
    test::TempDir dir;
    ScopedRecordingMessages messages;
    EXPECT_FALSE(WriteTestFile(""));
    EXPECT_FALSE(WriteTestFile(dir.File("missing/folder/x.EPM")));
    const std::string path = dir.File("x.EPM");
    test::WriteFile(path, "old");
    // The write breaks off once 32 MB have gone out, well into the image. The old file must still
    // be intact then, and the single directory entry shows that no partial file stays behind.
    SetWriteFaultHook([](size_t written) { return written < (32u << 20); });
    EXPECT_FALSE(WriteTestFile(path));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>(3, "错误！文件无法操作！"));
    EXPECT_EQ(test::ReadFile(path), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

}  // namespace
}  // namespace vq
