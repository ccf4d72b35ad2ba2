// The recording protocol's frames and replies, the grid texts and the export
// file, taken apart byte by byte.
#include "radiolink/recording_service.h"

#include <gtest/gtest.h>

#include "datamodel/lang_text.h"
#include "datamodel/radio_recordings.h"
#include "support/temp_folder.h"

using namespace vq;

namespace {

// The count goes out high byte first: 50000 is 0xC350, so the reply is 'X', 00, 00, C3, 50, 06.
Bytes CountReply(uint32_t count) {
    return {'X', uint8_t(count >> 24), uint8_t(count >> 16), uint8_t(count >> 8), uint8_t(count), 0x06};
}

// An information reply with every field set apart.
Bytes InfoReply() {
    // Bytes not set below stay 0, among them the upper bytes of the number at 1 and the length at
    // 9. Most fields are little-endian but Call_ID is big-endian, and values such as 65535 and
    // 0x9234 would turn negative if read as signed 16-bit numbers.
    Bytes r(34, 0);
    r[0] = 'V';
    r[1] = 0x39, r[2] = 0x30;    // Record_No 12345, little-endian
    r[9] = 0x10, r[10] = 0x27;   // Data_Len 10000
    r[13] = 0xFF, r[14] = 0xFF;  // Duration 65535: unsigned
    r[15] = 0xE8, r[16] = 0x07;  // Year 2024
    r[17] = 3, r[18] = 5, r[19] = 14, r[20] = 7;
    r[21] = 2, r[22] = 1;                                    // Direction, Call_Type
    r[23] = 0x34, r[24] = 0x92;                              // Aux_Value 0x9234
    r[25] = 0x00, r[26] = 0x01, r[27] = 0xE2, r[28] = 0x40;  // Call_ID 123456, big-endian
    r[33] = 0x06;
    return r;
}

TEST(RecordingFrames, BytesOfEveryRequest) {
    EXPECT_EQ(RecordCountRequest(), (Bytes{0x58, 0, 0, 0, 0, 0x06}));
    EXPECT_EQ(RecordInfoRequest(0), (Bytes{0x56, 0, 0, 0, 0, 0x06}));
    // 49999 is 0xC34F, the index of the last entry when the count is the largest one taken, 50000.
    EXPECT_EQ(RecordInfoRequest(49999), (Bytes{0x56, 0, 0, 0xC3, 0x4F, 0x06}));
    // Index 2 and offset 32 (0x20) each take four bytes, high byte first; the closing 0x10 is the
    // piece length of 16.
    EXPECT_EQ(RecordDataRequest(2, 32), (Bytes{0x4D, 0, 0, 0, 2, 0, 0, 0, 0x20, 0x10}));
    // The sum before the closing 0x06 includes the command byte: 0x5A + 1 + 1 = 0x5C. The sum of a
    // data piece starts at byte 1 instead.
    EXPECT_EQ(PlayCommand(1, 1), (Bytes{0x5A, 0, 0, 0, 1, 1, 0x5C, 0x06}));
    EXPECT_EQ(PlayCommand(0, 0), (Bytes{0x5A, 0, 0, 0, 0, 0, 0x5A, 0x06}));
    EXPECT_EQ(PlayModeFrame(), (Bytes{'r', 'e', 'c', 'o', 'r', 'd', 'i', 'n', 'g'}));
}

TEST(RecordingReplies, CountsUpTo50000AreTaken) {
    struct Case {
        Bytes reply;
        bool accepted;
        int32_t count;
    } cases[] = {
        {CountReply(50000), true, 50000},
        {CountReply(50001), false, 0},
        {CountReply(0), true, 0},
        {CountReply(0x80000001), true, int32_t(0x80000001)},  // negative: nothing to ask for
        {Bytes{'X', 0, 0, 0, 1, 0x15}, false, 0},
        {Bytes{'V', 0, 0, 0, 1, 0x06}, false, 0},
        {Bytes{'X', 0, 0, 0, 1}, false, 0},
    };
    for (const Case& c : cases) {
        // Starts at 0 so that a refused reply, whose expected count is 0, is also shown to store
        // nothing. The last three cases differ in one thing each: the closing byte, the first
        // letter, the length.
        int32_t count = 0;
        EXPECT_EQ(DecodeRecordCount(c.reply, count), c.accepted) << c.count;
        EXPECT_EQ(count, c.count);
    }
}

TEST(RecordingReplies, InformationFieldsByTheirLayout) {
    // The reply carries no ID, so the 7 must come through the decoding unchanged.
    RecordingEntry e{.ID = 7};
    ASSERT_TRUE(DecodeRecordInfo(InfoReply(), e));
    RecordingEntry want{.ID = 7,
                        .Valid = 1,
                        .Record_No = 12345,
                        .Data_Len = 10000,
                        .Duration = 65535,
                        .Year = 2024,
                        .Month = 3,
                        .Day = 5,
                        .Hour = 14,
                        .Minute = 7,
                        .Direction = 2,
                        .Call_Type = 1,
                        .Aux_Value = 0x9234,
                        .Call_ID = 123456};
    EXPECT_EQ(e, want);

    // Top bits: a number or length that is none, a negative call ID, a year
    // that the 16-bit field cannot hold.
    Bytes r = InfoReply();
    // Record_No becomes 0x80003039 and Data_Len 0x80002710, both negative as 32-bit numbers and
    // therefore read as 0. The year becomes 0x80E8, also read as 0. The call ID FF FF FF FE is
    // kept as -2 and only its grid text, column 8, is blank.
    r[4] = 0x80, r[12] = 0x80, r[16] = 0x80, r[25] = 0xFF, r[26] = 0xFF, r[27] = 0xFF, r[28] = 0xFE;
    ASSERT_TRUE(DecodeRecordInfo(r, e));
    EXPECT_EQ(e.Record_No, 0);
    EXPECT_EQ(e.Data_Len, 0);
    EXPECT_EQ(e.Year, 0);
    EXPECT_EQ(e.Call_ID, -2);
    EXPECT_EQ(RecordingTimeText(e), "");
    EXPECT_EQ(RecordingCellText(e, {}, 8), "");

    Bytes bad = InfoReply();
    bad[33] = 0x15;
    EXPECT_FALSE(DecodeRecordInfo(bad, e));
}

TEST(RecordingReplies, DataPiecesKeepOnlyTheRecordingsBytes) {
    test::TempProgramFolder folder;
    // A 20-byte recording: the second piece carries 4 of its bytes.
    SelectedRow = 3;
    RecordView = {.Valid = 1, .Data_Len = 20};
    ASSERT_TRUE(PrepareRecordDownload());
    EXPECT_EQ(RecordIndex, 2);
    DataOffset = 16;
    Bytes reply{'M', 0, 0, 0, 2, 0, 0, 0, 16, 0x10};
    for (int i = 0; i < 16; ++i) reply.push_back(uint8_t(0xA0 + i));
    // The sum covers bytes 1 to 25, which is the header without its letter and the 16 data bytes.
    // It lands at index 26, the byte spoilt further down.
    reply.push_back(SumBytes(reply, 1, 25));
    reply.push_back(0x06);
    ASSERT_TRUE(ParseRecordBlockReply(reply));
    Bytes want(20, 0);
    // Bytes 16 to 19 are the last of the 20; the other 12 of the piece are dropped. The first 16
    // stay 0 because their piece was not delivered here.
    for (int i = 0; i < 4; ++i) want[16 + i] = uint8_t(0xA0 + i);
    EXPECT_EQ(TransferContents()[2].Data, want);

    reply[26] ^= 1;  // a wrong checksum changes nothing
    DataOffset = 0;
    EXPECT_FALSE(ParseRecordBlockReply(reply));
    EXPECT_EQ(TransferContents()[2].Data, want);

    // Carries the bytes from the transfer list to the window's copy and marks that copy loaded.
    AssembleRecordData();
    EXPECT_EQ(RecordViewContent.Data, want);
    EXPECT_EQ(RecordViewContent.Loaded, 1);

    // Nothing to download: not valid, or no length.
    for (RecordingEntry e : {RecordingEntry{.Valid = 0, .Data_Len = 20}, RecordingEntry{.Valid = 1, .Data_Len = 0},
                             RecordingEntry{.Valid = 1, .Data_Len = -5}}) {
        // PrepareRecordDownload takes no argument and judges RecordView, so each entry has to be
        // placed there first.
        RecordView = e;
        EXPECT_FALSE(RecordingHasData(e));
        EXPECT_FALSE(PrepareRecordDownload());
    }
    // These are globals shared with the other tests of the process.
    TransferContents()[2] = {};
    RecordViewContent = {};
}

TEST(RecordingView, GridTextsByColumn) {
    test::TempProgramFolder folder;
    RecordingEntry e{.Valid = 1,
                     .Record_No = 9,
                     .Data_Len = 100,
                     .Duration = 61,
                     .Year = 2024,
                     .Month = 3,
                     .Day = 5,
                     .Hour = 14,
                     .Minute = 7,
                     .Direction = 2,
                     .Call_Type = 0,
                     .Call_ID = 42};
    RecordingContent loaded{.Loaded = 1, .Data = Bytes(100)};
    // Columns 5 to 7 are looked up: Direction 2 gives 11452, Loaded 1 gives 91001 and Call_Type 0
    // gives 11460. Columns 0 and 9 have no text.
    const std::vector<std::string> want = {
        "",   "9", "100", "2024-03-05 14:07:00", "61", GetLangText(11452), GetLangText(91001), GetLangText(11460),
        "42", ""};
    for (int col = 0; col < 10; ++col) EXPECT_EQ(RecordingCellText(e, loaded, col), want[size_t(col)]) << col;
    // If the language texts were missing, both sides of the comparisons above could be empty and
    // still agree.
    EXPECT_FALSE(GetLangText(11452).empty());
    EXPECT_EQ(RecordingCellText(e, {}, 6), GetLangText(91000));
    // Choices outside their texts are blank; an invalid entry's row is blank.
    e.Direction = 3;
    e.Call_Type = -1;
    EXPECT_EQ(RecordingCellText(e, {.Loaded = 2}, 5), "");
    EXPECT_EQ(RecordingCellText(e, {.Loaded = 2}, 6), "");
    EXPECT_EQ(RecordingCellText(e, {}, 7), "");
    e.Valid = 0;
    // Column 1 showed "9" for this entry while it was valid.
    EXPECT_EQ(RecordingCellText(e, loaded, 1), "");
}

TEST(RecordingExport, InformationThenTheDataArray) {
    // The four bytes of the ID differ, so their order in the file shows: 04 03 02 01, low byte
    // first.
    const RecordingEntry e{.ID = 0x01020304,
                           .Valid = 1,
                           .Record_No = 5,
                           .Data_Len = 10,
                           .Duration = 6,
                           .Year = 2024,
                           .Month = 3,
                           .Day = 5,
                           .Hour = 14,
                           .Minute = 7,
                           .Direction = 2,
                           .Call_Type = 1,
                           .Aux_Value = 0x1234,
                           .Call_ID = -1};
    const RecordingContent c{.Loaded = 1, .Data = Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
    const std::string bytes = RecordingExportBytes(e, c);
    // 68 is 46 bytes of information, 12 bytes from Loaded up to the data, and the 10 data bytes.
    ASSERT_EQ(bytes.size(), 68u);
    // ID takes 4 bytes, Valid 2, then Record_No, Data_Len and Duration 4 each. Year to Call_Type
    // are seven fields of 2 bytes, followed by Aux_Value and Call_ID with 4 each and six zero
    // bytes: 46 in all. The length is given because the text holds zero bytes.
    const std::string head(
        "\x04\x03\x02\x01\x01\x00\x05\x00\x00\x00\x0A\x00\x00\x00\x06\x00\x00\x00"
        "\xE8\x07\x03\x00\x05\x00\x0E\x00\x07\x00\x02\x00\x01\x00"
        "\x34\x12\x00\x00\xFF\xFF\xFF\xFF\x00\x00\x00\x00\x00\x00",
        46);
    EXPECT_EQ(bytes.substr(0, 46), head);
    EXPECT_EQ(bytes.substr(46), std::string("\x01\x00\x01\x00\x0A\x00\x00\x00\x00\x00\x00\x00"
                                            "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A",
                                            22));
    // Never downloaded: Loaded 0 and no array.
    const std::string bare = RecordingExportBytes(e, {});
    EXPECT_EQ(bare.size(), 50u);
    EXPECT_EQ(bare.substr(0, 46), head);
    EXPECT_EQ(bare.substr(46), std::string(4, '\0'));

    // Over a longer file nothing of it stays.
    test::TempDir dir;
    const std::string path = dir.File("rec.bin");
    test::WriteFile(path, std::string(500, 'x'));
    ASSERT_TRUE(ExportRecording(path, e, {}));
    EXPECT_EQ(test::ReadFile(path), bare);
    // The folder "missing" does not exist: the export reports the failure and does not create it.
    EXPECT_FALSE(ExportRecording(dir.File("missing/rec.bin"), e, c));
}

TEST(RecordingLists, ACountClearsTheTransferListAndASuccessReplacesTheView) {
    // Entry 4 lies beyond the count of 1 parsed next, so its clearing shows that the whole
    // transfer list is emptied, not just the part about to be filled.
    TransferEntries()[4] = {.Valid = 1, .Record_No = 77};
    TransferContents()[4] = {.Loaded = 1, .Data = Bytes(8, 1)};
    ASSERT_TRUE(ParseRecordCountReply(CountReply(1)));
    EXPECT_EQ(RecordIndex, -1);
    EXPECT_EQ(RecordCount, 1);
    EXPECT_EQ(TransferEntries()[4].Valid, 0);
    EXPECT_EQ(TransferContents()[4].Loaded, 0);
    // The information reply is stored at RecordIndex, which the count has set to -1, so an entry
    // must be chosen before it is parsed.
    RecordIndex = 0;
    ASSERT_TRUE(ParseRecordInfoReply(InfoReply()));
    CopyRecordListToView();
    EXPECT_EQ(RadioRecordings()[0].Record_No, 12345);
    EXPECT_EQ(RadioRecordings()[4].Valid, 0);
    EXPECT_EQ(RadioRecordingContents()[4].Loaded, 0);
    for (RecordingEntry& r : RadioRecordings()) r = {};
    for (RecordingEntry& r : TransferEntries()) r = {};
}

}  // namespace
