// Opening a picture file as the start-up picture, with a decoder the test
// gives: every file that is not taken is told with why, and leaves the
// picture of the run as it was.
#include "radiolink/picture_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <optional>

#include "datamodel/file_fault_text.h"
#include "datamodel/lang_text.h"
#include "support/temp_folder.h"

using namespace vq;

namespace {

// Answers what it is told to, and counts the decodings it was asked for.
class TestDecoder : public PictureDecoder {
public:
    std::optional<PictureSize> size;
    PixelBuffer pixels;
    bool outOfMemory = false;
    // Decode is const, so the count has to be mutable. It lets a test tell a refusal made from the
    // file or its header, 0 decodings, from one made after the pixels were asked for, 1 decoding.
    mutable int decoded = 0;

    std::optional<PictureSize> Size(std::string_view) const override { return size; }
    PixelBuffer Decode(std::string_view) const override {
        // Counted before the throw, so that running out of memory still shows as one decoding.
        ++decoded;
        if (outOfMemory) throw std::bad_alloc();
        return pixels;
    }
};

PixelBuffer White(int w, int h) {
    PixelBuffer p(w, h);
    std::fill(p.bytes.begin(), p.bytes.end(), uint8_t{0xFF});
    return p;
}

class PictureFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The messages are compared as whole texts, one of them spelt out in the test, so each
        // test starts from the same language choice.
        SelectLanguage(1);
        Reset();
    }
    void TearDown() override { Reset(); }
    // The picture, its flag and the preview are globals that outlive a test. They are cleared
    // before and after each one, and between the rounds of the loop that takes pictures.
    static void Reset() {
        PictureBuffer.fill(0);
        PictureLoaded = false;
        PreviewPixels = {};
    }
    // The expected message goes through FileFailureText with the path and the reason, so a case
    // fails when the wrong reason or the wrong file is told.
    static std::string Refused(const std::string& path, const std::string& reason) {
        return FileFailureText(97205, path, reason);
    }
    test::TempProgramFolder folder;
};

TEST_F(PictureFileTest, AFileThatIsNotTakenIsToldAndLeavesThePicture) {
    const std::string text = folder.File("notes.jpg");
    test::WriteFile(text, "This is a text file, not a picture.\n");
    const std::string missing = folder.File("missing.jpg");
    // The start of a JPEG whose decoder gives the first rows and grey below.
    const std::string cut = folder.File("cut.jpg");
    // The length is given because the fifth byte is 0: without it the string would end after 4
    // bytes. The data stops inside the scan, with no FF D9 end marker.
    test::WriteFile(cut, std::string("\xFF\xD8\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00\x12\x34", 14));
    struct Case {
        const char* what;
        std::string path;
        // Three answers matter here: no value is an unknown kind and is refused undecoded, a real
        // size is judged before decoding, and PictureSize{} gives nothing to judge, so the decoded
        // pixels are measured instead.
        std::optional<PictureSize> size;
        PixelBuffer pixels;
        bool outOfMemory;
        std::string told;
        int decoded;  // whether the pixels were asked for
    } cases[] = {
        {"a file the system cannot open", missing, PictureSize{128, 160}, White(128, 160), false,
         Refused(missing, SystemErrorText(ENOENT)), 0},
        {"no picture of a kind the decoder knows", text, std::nullopt, {}, false, Refused(text, GetLangText(98243)), 0},
        {"a picture whose pixels cannot be decoded",
         text,
         PictureSize{128, 160},
         {},
         false,
         Refused(text, GetLangText(98244)),
         1},
        {"a picture whose kind keeps no size, damaged",
         text,
         PictureSize{},
         {},
         false,
         Refused(text, GetLangText(98244)),
         1},
        {"too small by its header", text, PictureSize{42, 160}, White(42, 160), false,
         Refused(text, GetLangText(98240)), 0},
        {"too small once decoded", text, PictureSize{}, White(128, 53), false, Refused(text, GetLangText(98240)), 1},
        {"cut short, though its decoder gives pixels", cut, PictureSize{128, 160}, White(128, 160), false,
         Refused(cut, GetLangText(98249)), 0},
        {"too large by its header, never decoded", text, PictureSize{8001, 8000}, White(128, 160), false,
         Refused(text,
                 "It is a picture of 8001 x 8000 pixels, more than the program converts (at most 64 million "
                 "pixels); nothing was taken from it"),
         0},
        {"no memory for its pixels", text, PictureSize{128, 160}, {}, true, Refused(text, GetLangText(97202)), 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // 0x42 is neither the 0 of a cleared buffer nor the 0xFF that white pixels become, so both
        // a wipe and a partial conversion would show at the ends checked below.
        PictureBuffer.fill(0x42);
        PreviewPixels = White(128, 160);
        TestDecoder decoder;
        decoder.size = k.size;
        decoder.pixels = k.pixels;
        decoder.outOfMemory = k.outOfMemory;
        EXPECT_EQ(OpenPictureFile(k.path, decoder), k.told);
        EXPECT_EQ(decoder.decoded, k.decoded);
        EXPECT_FALSE(PictureLoaded);
        EXPECT_EQ(PictureBuffer[0], 0x42);
        EXPECT_EQ(PictureBuffer[kPictureBytes - 1], 0x42);
        EXPECT_EQ(PreviewPixels, White(128, 160));
    }
}

TEST_F(PictureFileTest, APictureWithinBothLimitsIsTaken) {
    // Bytes of no kind judged before decoding: the test's decoder reads them.
    const std::string path = folder.File("white.pic");
    test::WriteFile(path, "pixels only the test's decoder reads");
    // 8000 x 8000 is exactly 64,000,000 pixels and still passes, while 8001 x 8000, 64,008,000, is
    // refused above. The decoder hands out its small picture whatever size it told, so the large
    // case needs no large memory.
    for (const PictureSize size : {PictureSize{128, 160}, PictureSize{8000, 8000}, PictureSize{}}) {
        // Without this, the second and third sizes would pass on what the first one left in the
        // globals.
        Reset();
        TestDecoder decoder;
        decoder.size = size;
        // The smallest sides taken: a width of 42 and a height of 53 are each refused in the test
        // above.
        decoder.pixels = White(43, 54);
        EXPECT_EQ(OpenPictureFile(path, decoder), "") << size.width;
        EXPECT_TRUE(PictureLoaded);
        EXPECT_EQ(PictureBuffer[0], 0xFF);
        EXPECT_EQ(PreviewPixels.width, kPictureWidth);
    }
}

}  // namespace
