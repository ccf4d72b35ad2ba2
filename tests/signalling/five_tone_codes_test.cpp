// Five-tone code texts: how the grid shows a code, what the store writes, and
// how codes follow a change of the own ID.
#include "signalling/five_tone_codes.h"

#include <gtest/gtest.h>

#include <tuple>

#include "datamodel/lang_text.h"
#include "datamodel/signal_codes.h"
#include "support/temp_folder.h"

namespace vq {
namespace {

FiveToneCode Code(const std::string& text, int length = -1) {
    FiveToneCode c;
    c.Valid = 1;
    c.Code.Set(text);
    c.Code_Len = static_cast<uint8_t>(length < 0 ? text.size() : length);
    return c;
}

TEST(FiveToneCodes, Mid5ToneNoEExpandsWithTheCharacterBefore) {
    EXPECT_EQ(Mid5ToneNoE("1E3", 1, 5), "113");
    EXPECT_EQ(Mid5ToneNoE("12E45", 2, 3), "224");
    // An "E" after an "E" repeats the "E" it follows in the text.
    EXPECT_EQ(Mid5ToneNoE("1EE", 1, 3), "11E");
    // Nothing stands before position 1: the "E" stays.
    EXPECT_EQ(Mid5ToneNoE("E2345", 1, 5), "E2345");
}

TEST(FiveToneCodes, GridShowsSpecialAndPlainCodes) {
    struct Case {
        const char* code;
        int length;
        const char* word;
        std::string shown;
    };
    const std::string data = "Data";  // stands for text 60084
    const Case cases[] = {
        {"E112345E4142", -1, "Data call", "12345" + std::string(8, ' ') + data + "AB"},
        {"E112345", -1, "", "E112345"},  // too short for a data call: plain
        {"E112345EG14", -1, "Data call", "12345" + std::string(8, ' ') + data + "?"},  // a pair that is not hex
        {"E112345E414", -1, "Data call", "12345" + std::string(8, ' ') + data + "A"},  // an odd digit is left
        {"E6SelfID", -1, "PTTID", ""},
        {"E612345", -1, "PTTID", ""},
        {"9E9E912345", -1, "ANI", "99999"},
        {"12345612345", -1, "ANI", "123456"},
        {"12345ASelfID", -1, "ANI", "12345"},
        {"E234512345", -1, "ANI", "E2345"},  // an own-ID code beginning with "E"
        {"1E1", 5, "", "1E1EE"},
        {"12345", 3, "", "123"},
        {"E212345", -1, "", "E212345"},  // "E2" codes show as they are
    };
    for (const Case& c : cases) {
        const ShownCode s = ShowListCode(Code(c.code, c.length), "12345", "Data call", data);
        EXPECT_EQ(s.word, c.word) << c.code;
        EXPECT_EQ(s.code, c.shown) << c.code;
        EXPECT_EQ(s.special, *c.word != 0) << c.code;
    }
    // Against another own ID the same code is plain.
    EXPECT_FALSE(ShowListCode(Code("9E9E912345"), "54321", "", "").special);
}

TEST(FiveToneCodes, StoreResolvesOwnIdAndWritesRepeatTones) {
    struct Case {
        const char* code;
        const char* own;
        const char* stored;
    };
    const Case cases[] = {
        {"E6SelfID", "12345", "E612345"},
        {"E6SelfID", "66666", "E6E6E6E"},
        {"E299999", "12345", "E212345"},
        {"99999SelfID", "12345", "9E9E912345"},
        {"123456SelfID", "12345", "12345612345"},
        {"12345ASelfID", "11111", "12345A1E1E1"},
        {"1123", "12345", "1E23"},
        {"11", "12345", "11"},
        {"E112345E4142", "12345", "E1E2345E4142"},
    };
    for (const Case& c : cases) {
        FiveToneCode code = Code(c.code);
        StoreListCode(code, c.own);
        EXPECT_EQ(code.Code.Str(), c.stored) << c.code;
        EXPECT_EQ(code.Code_Len, std::string(c.stored).size()) << c.code;
    }
    // The image sends the token as the editor stores it.
    FiveToneCode token = Code("99999SelfID");
    StoreListCode(token, "12345");
    EXPECT_EQ(token.Code.Str(), ResolveOwnIdToken("99999SelfID", "12345"));
}

// A code shorter than its length (from a data file) is shown filled out
// with repeat tones, as the write sends it. The store keeps the length
// while the code keeps its count of characters, and a PTT-ID box left as
// shown keeps the code as it was; a code of another count takes its own.
TEST(FiveToneCodes, StoreKeepsTheLengthTheWriteFillsOut) {
    struct Case {
        const char* code;
        int length;
        const char* stored;
        int storedLength;
    };
    const Case cases[] = {
        {"123", 5, "123", 5},     {"1", 3, "1", 3}, {"1123", 6, "1E23", 6}, {"99999SelfID", 20, "9E9E912345", 10},
        {"12345", 3, "12345", 5},
    };
    for (const Case& c : cases) {
        FiveToneCode code = Code(c.code, c.length);
        StoreListCode(code, "12345");
        EXPECT_EQ(code.Code.Str(), c.stored) << c.code;
        EXPECT_EQ(code.Code_Len, c.storedLength) << c.code;
    }

    const FiveToneCode short3 = Code("1", 3);
    ASSERT_EQ(CodeToLength(short3), "1EE");
    for (auto [box, stored, length] :
         {std::tuple{"1EE", "1", 3}, std::tuple{"1E", "1E", 2}, std::tuple{"12", "12", 2}}) {
        FiveToneCode code = short3;
        StorePttIdCode(code, box, "12345");
        EXPECT_EQ(code.Code.Str(), stored) << box;
        EXPECT_EQ(code.Code_Len, length) << box;
    }
}

TEST(FiveToneCodes, OwnIdChangeRewritesTheCodesThatCarryIt) {
    struct Case {
        const char* code;
        const char* after;
    };
    const Case cases[] = {
        {"9E9E911111", "9999922222"}, {"12345A1E1E1", "12345A22222"},
        {"1234511111", "1234522222"}, {"E611111", "E622222"},
        {"E21", "E222222"},           {"1234533333", "1234533333"},  // another own ID
        {"12345", "12345"},
    };
    for (const Case& c : cases) {
        FiveToneCode code = Code(c.code);
        ApplyOwnIdToCode(code, "11111", "22222");
        EXPECT_EQ(code.Code.Str(), c.after) << c.code;
        EXPECT_EQ(code.Code_Len, std::string(c.code).size()) << c.code;
    }
}

}  // namespace
}  // namespace vq
