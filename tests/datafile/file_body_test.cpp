/*
 * Checks the lowest layer of the data-file body: how numbers, texts and packed contacts become
 * bytes and come back. A writer appends to FileImage and moves FileCursor along with it, while a
 * reader walks a byte string with a cursor of its own, so the order of the reads has to follow the
 * order of the bytes. FieldIo sits on top of the writer and turns a value that does not fit into a
 * BodyError naming the field. Most tests compare exact bytes, because the layout itself is what
 * must not change. The code page and the recorded messages are state outside the reader and
 * writer, which the tests using them set up first.
 */
#include "datafile/file_body.h"

#include <gtest/gtest.h>

#include <string>

#include "datafile/field_io.h"
#include "platform/codepage.h"
#include "platform/message_box.h"

namespace vq {
namespace {

std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int x : b) s.push_back(static_cast<char>(x));
    return s;
}

TEST(FileBodyPrimitives, NumbersAsWrittenAndReadBack) {
    struct Case {
        const char* what;
        // A scaled number is stored as the value times ten to the first argument, in as many
        // little-endian bytes as the second: 76.00 with 2 decimals is 7600, or 0x1DB0, written B0
        // 1D. Exact halves go to the even neighbour, so 122.5 becomes 122 and 127.5 becomes 128.
        void (*write)(BodyWriter&);
        std::string bytes;
    } cases[] = {
        {"scaled 440.12345 d5 n4", [](BodyWriter& w) { w.FileWriteScaled(440.12345, 5, 4); },
         Bytes({0x39, 0x93, 0x9F, 0x02})},
        {"12.25 Hz rounds to the even 122", [](BodyWriter& w) { w.FileWriteScaled(12.25, 1, 2); }, Bytes({122, 0})},
        {"12.75 Hz rounds to the even 128", [](BodyWriter& w) { w.FileWriteScaled(12.75, 1, 2); }, Bytes({128, 0})},
        {"76.00 MHz d2 n2", [](BodyWriter& w) { w.FileWriteScaled(76.0, 2, 2); }, Bytes({0xB0, 0x1D})},
        {"integer 300", [](BodyWriter& w) { w.FileWriteInteger(300); }, Bytes({0x2C, 0x01})},
        {"long 3 bytes", [](BodyWriter& w) { w.FileWriteLong(0x123456, 3); }, Bytes({0x56, 0x34, 0x12})},
        {"long keeps its low bytes", [](BodyWriter& w) { w.FileWriteLong(0x10005, 2); }, Bytes({0x05, 0x00})},
    };
    for (const Case& c : cases) {
        BodyWriter w;
        c.write(w);
        EXPECT_EQ(w.FileImage, c.bytes) << c.what;
        EXPECT_EQ(w.FileCursor, static_cast<int32_t>(c.bytes.size())) << c.what;
    }

    const std::string image = Bytes({0x39, 0x93, 0x9F, 0x02, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0x56, 0x34, 0x12});
    BodyReader r(image);
    // The comparison is exact, without a tolerance: 44012345 read with 5 decimals must give the
    // same double as the literal.
    EXPECT_EQ(r.FileReadScaled(5, 4), 440.12345);
    EXPECT_EQ(r.FileReadInteger(), 32767);
    EXPECT_EQ(r.FileReadLong(4), -1);  // four bytes are signed
    EXPECT_EQ(r.FileReadLong(3), 0x123456);
    EXPECT_EQ(r.FileCursor, 13);
}

TEST(FileBodyPrimitives, ReadFailures) {
    const std::string highBytes = Bytes({0x00, 0x80}), shortBytes = Bytes({0x01, 0x02, 0x03});
    BodyReader high(highBytes);
    // The bytes 00 80 are 32768, one above the largest value accepted, and are refused rather than
    // returned as a negative number.
    EXPECT_THROW(high.FileReadInteger(), BodyError);
    BodyReader shortBody(shortBytes);
    EXPECT_THROW(shortBody.FileReadLong(4), BodyError);
    BodyReader empty(std::string_view{});
    EXPECT_THROW(empty.FileReadByte(), BodyError);
    // A zero-terminated text whose terminator lies beyond the body.
    BodyReader open(std::string_view("ABC"));
    EXPECT_THROW(open.FileReadText(0, 16), BodyError);

    BodyWriter w;
    EXPECT_THROW(w.FileWriteLong(-1, 2), BodyError);
    // 30000 with 5 decimals is 3,000,000,000, above the signed 32-bit maximum of 2,147,483,647.
    EXPECT_THROW(w.FileWriteScaled(30000.0, 5, 4), BodyError);  // beyond 32 bits
    // A refused write must leave no partial bytes behind.
    EXPECT_TRUE(w.FileImage.empty());
}

TEST(FileBodyPrimitives, Texts) {
    struct Case {
        std::string text;
        // A width w above 0 gives exactly w bytes, zero-filled or cut. With w at 0 the text ends
        // in a zero byte, which is left out when the text already fills the maximum m.
        int w, m;
        std::string bytes;
    } cases[] = {
        {"", 0, 16, Bytes({0})},
        {"VQ-RK8", 8, 0, std::string("VQ-RK8\0\0", 8)},
        {"V100", 4, 0, "V100"},
        {"ABCDEFGHIJKLMNOP", 0, 16, "ABCDEFGHIJKLMNOP"},  // fills the maximum: no terminator
        {"Name  ", 0, 16, std::string("Name\0", 5)},      // written trimmed
        {"AB", 1, 0, "A"},
    };
    for (const Case& c : cases) {
        BodyWriter w;
        w.FileWriteText(c.text, c.w, c.m);
        EXPECT_EQ(w.FileImage, c.bytes) << c.text;
        // Read back with the same width, followed by a marker byte that must
        // be the next thing read.
        const std::string image = w.FileImage + "X";
        BodyReader r(image);
        std::string back = r.FileReadText(c.w, c.m);
        // For the empty text find_last_not_of returns npos, and npos + 1 wraps to 0, so the
        // expected text is empty too.
        EXPECT_EQ(back, c.w == 1 ? "A" : c.text.substr(0, c.text.find_last_not_of(' ') + 1)) << c.text;
        EXPECT_EQ(r.FileReadByte(), 'X') << c.text;
    }
}

TEST(FileBodyPrimitives, TextsUseTheSystemCodePage) {
    SetSystemCodePage(CodePage::Gbk);
    BodyWriter w;
    w.FileWriteText("频道", 0, 16);
    EXPECT_EQ(w.FileImage, Bytes({0xC6, 0xB5, 0xB5, 0xC0, 0x00}));
    BodyReader r(w.FileImage);
    EXPECT_EQ(r.FileReadText(0, 16), "频道");
    // The code page is set for the whole process, so later tests would inherit GBK without this.
    ResetSystemCodePage();
}

TEST(FileBodyPrimitives, MissingWidthAndMaximumFallBack) {
    ScopedRecordingMessages messages;
    BodyWriter w;
    w.FileWriteText("12", 0, 0);
    EXPECT_EQ(w.FileImage, std::string("12\0", 3));
    BodyReader r(std::string_view("78"));
    // With neither width nor maximum, the read reports an error and takes a single byte, whereas
    // the write above stored the whole text and its terminator.
    EXPECT_EQ(r.FileReadText(0, 0), "7");
    EXPECT_EQ(r.FileCursor, 1);
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"File_Set_Byte_Data_Str Error", "File_Get_Byte_Data_Str Error"}));
}

TEST(FileBodyPrimitives, DecimalFactor) {
    EXPECT_EQ(DecimalFactor(1), 10);
    // Nine is the last usable count, as ten to the tenth no longer fits in 32 bits; 10 gives a
    // message and 0.
    EXPECT_EQ(DecimalFactor(9), 1000000000);
    ScopedRecordingMessages messages;
    EXPECT_EQ(DecimalFactor(10), 0);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"GetValid_Ddl Error!"});
    const std::string one = Bytes({1, 0});
    BodyReader r(one);
    EXPECT_THROW(r.FileReadScaled(-1, 2), BodyError);
}

TEST(FileBodyPrimitives, PackedContacts) {
    // ID 5, radio ID 0x123456, group call, ring style 2, all texts empty:
    // 6 head bytes and 42 zero bits in 6 bytes. Then ID 7 named "A" in 7 bytes
    // of stream, City "bc".
    std::string image = Bytes({0x56, 0x34, 0x12, 0x05, 0x00, 0x90, 0, 0, 0, 0, 0, 0});
    // The head starts with radio ID 1 in three little-endian bytes, followed by ID 7.
    std::string second = Bytes({0x01, 0x00, 0x00, 0x07, 0x00, 0x00});
    // Stream codes 65 ('A'), 0, 98 ('b'), 99 ('c'), 0, 0, 0, 0, 0 (9 x 7 = 63 bits).
    unsigned codes[] = {65, 0, 98, 99, 0, 0, 0, 0, 0};
    std::string stream(8, '\0');
    // Codes are packed seven bits each, lowest bit first, with no regard to byte borders: code 2
    // starts at bit 14, which is bit 6 of byte 1, and runs on into byte 2.
    for (int k = 0; k < 9; ++k)
        for (int b = 0; b < 7; ++b)
            if (codes[k] >> b & 1)
                stream[static_cast<size_t>((7 * k + b) / 8)] |= static_cast<char>(1 << ((7 * k + b) % 8));
    image += second + stream;
    BodyReader r(image);
    int32_t pos = 0;
    ContactRecord a = r.FileUnpackContact(pos);
    EXPECT_EQ(pos, 12);
    EXPECT_EQ(a.ID, 5);
    EXPECT_EQ(a.Radio_ID, 0x123456);
    EXPECT_EQ(a.Call_Type, 1);
    EXPECT_EQ(a.Ring_Flag, 2);
    EXPECT_EQ(a.Valid, 1);
    EXPECT_TRUE(a.Name.Empty());
    ContactRecord b = r.FileUnpackContact(pos);
    // The 63 stream bits round up to 8 whole bytes, so the second contact ends at 12 + 6 + 8 = 26.
    EXPECT_EQ(pos, static_cast<int32_t>(image.size()));
    EXPECT_EQ(b.ID, 7);
    EXPECT_EQ(b.Name.Str(), "A");
    EXPECT_EQ(b.City.Str(), "bc");
    EXPECT_TRUE(b.Remarks.Empty());
    // A contact cut inside its texts runs into the end of the image and fails.
    BodyReader cut(std::string_view(image).substr(0, image.size() - 2));
    // Back to the start of the second contact. The cut leaves 6 stream bytes, 48 bits, enough for
    // six of the nine codes.
    pos = 12;
    EXPECT_THROW(cut.FileUnpackContact(pos), BodyError);
}

TEST(FieldIo, RefusesWhatAFieldCannotHoldAndNamesIt) {
    struct Case {
        void (*write)(FieldIo&);
        std::string message;
    } cases[] = {
        {[](FieldIo& io) {
             int16_t v = 300;
             io.B("SMS_Alert", v);
         },
         "SMS_Alert = 300 does not fit the data file (0 to 255)"},
        {[](FieldIo& io) {
             int16_t v = -1;
             io.B("Zone_A", v);
         },
         "Zone_A = -1 does not fit the data file (0 to 255)"},
        {[](FieldIo& io) {
             int16_t v = -2;
             io.I2("Alarm_CH", v);
         },
         "Alarm_CH = -2 does not fit the data file (0 to 32767)"},
        {[](FieldIo& io) {
             int32_t v = 70000;
             // FileWriteLong alone would keep the low two bytes and store 4464, so the range check
             // has to come before it.
             io.L("Contact_No", v, 2);
         },
         "Contact_No = 70000 does not fit the data file (0 to 65535)"},
        {[](FieldIo& io) {
             double v = 6553.6;
             // One decimal makes this 65536, one more than two bytes hold.
             io.S("Tone_A", v, 1, 2);
         },
         "Tone_A = 6553.6 does not fit the data file (0 to 6553.5)"},
        {[](FieldIo& io) {
             FixedText<16> t;
             // The field has room for all ten characters; the limit that fails is the six bytes
             // given to Z.
             t.Set("ABCDEFGHIJ");
             io.Z("Own_ID", t, 6);
         },
         "Own_ID \"ABCDEFGHIJ\" is 10 bytes long; the data file holds 6"},
        {[](FieldIo& io) {
             // While the scope lives, its name and number go in front of the message. The 255
             // before the failing field shows that the message names the field at fault, not the
             // first one.
             FieldIo::Scope scope(io, "Five-tone code", 7);
             uint8_t ok = 255;
             io.B("Standard", ok);
             int16_t v = 256;
             io.B("Period", v);
         },
         "Five-tone code 7: Period = 256 does not fit the data file (0 to 255)"},
    };
    for (const Case& c : cases) {
        BodyWriter w;
        FieldIo io(w, kCurrentFileVersion);
        try {
            c.write(io);
            // Reached only when the write did not throw.
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const BodyError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
    // The largest values fit.
    BodyWriter w;
    FieldIo io(w, kCurrentFileVersion);
    int16_t b = 255, i2 = 32767;
    int32_t l3 = 0xFFFFFF;
    double s = 6553.5;
    io.B("b", b);
    io.I2("i2", i2);
    io.L("l3", l3, 3);
    io.S("s", s, 1, 2);
    // In order: 255 in one byte, 32767 as FF 7F, 0xFFFFFF in three bytes, and 6553.5 as 65535 in
    // two.
    EXPECT_EQ(w.FileImage, Bytes({0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

}  // namespace
}  // namespace vq
