#include "datamodel/signal_codes.h"

#include <gtest/gtest.h>

namespace vq {
namespace {

TEST(SignalCodes, DtmfLettersShowAsSymbols) {
    EXPECT_EQ(DtmfCodeToDisplay("12E4F"), "12*4#");
    EXPECT_EQ(DtmfDisplayToCode("12*4#"), "12E4F");
    EXPECT_EQ(DtmfCodeToDisplay("e1f"), "e1f");  // exact: lower case is copied
    EXPECT_EQ(DtmfDisplayToCode(""), "");
}

TEST(SignalCodes, RepeatTonesCompareWithTheResultSoFar) {
    struct Case {
        const char* code;
        const char* plain;    // InsertRepeatTone
        const char* afterE1;  // InsertRepeatToneAfterE1
    };
    const Case cases[] = {
        {"1234455667", "1234E556E7", "1234E5E6E7"},  // positions 6 and 7 stay in the plain form
        {"111", "1E1", "1E1"},
        {"11223", "1E2E3", "1E2E3"},
        {"E1234567800", "E123456780E", "E1234567800"},  // after position 8 an "E1" code keeps its pairs
        {"E1223344", "E12E334E", "E12E3E4E"},
        {"", "", ""},
        {"7", "7", "7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InsertRepeatTone(c.code), c.plain) << c.code;
        EXPECT_EQ(InsertRepeatToneAfterE1(c.code), c.afterE1) << c.code;
    }
    EXPECT_EQ(InsertRepeatToneAfterE1("1234567800"), "123456780E");  // without "E1" no exception
}

TEST(SignalCodes, ExpandRepeatToneGivesTheLastCharacters) {
    EXPECT_EQ(ExpandRepeatTone("1E2E3", 5), "11223");
    EXPECT_EQ(ExpandRepeatTone("1E2E3", 3), "223");
    EXPECT_EQ(ExpandRepeatTone("1E2E3", 9), "11223");
    EXPECT_EQ(ExpandRepeatTone("1EE", 3), "111");
    EXPECT_EQ(ExpandRepeatTone("", 5), "");
}

TEST(SignalCodes, OwnIdAtTheEndOfACode) {
    EXPECT_TRUE(CodeHoldsOwnId("12345SelfID", "SelfID"));
    EXPECT_TRUE(CodeHoldsOwnId("123456SelfID", "12345"));
    EXPECT_FALSE(CodeHoldsOwnId("123456 12345", "12345"));  // 12 characters without "SelfID"
    EXPECT_TRUE(CodeHoldsOwnId("E1234 11223", "11223"));
    EXPECT_TRUE(CodeHoldsOwnId("E1234 1E2E3", "11223"));  // the own ID with repeat tones
    EXPECT_TRUE(CodeHoldsOwnId("1234512345", "12345"));
    EXPECT_TRUE(CodeHoldsOwnId("123451E2E3", "11223"));
    EXPECT_FALSE(CodeHoldsOwnId("1234512346", "12345"));
    EXPECT_FALSE(CodeHoldsOwnId("12345SelfID", "1234"));  // an own ID of 4 characters never matches
    EXPECT_FALSE(CodeHoldsOwnId("123SelfID", "SelfID"));

    EXPECT_EQ(EncodeRepeatTones("1234411223", "11223"), "1234E112E3");  // holds it: plain rule
    EXPECT_EQ(EncodeRepeatTones("1234455667", "99999"), "1234E5E6E7");
}

}  // namespace
}  // namespace vq
