#include "platform/codepage.h"

#include <gtest/gtest.h>

namespace vq {
namespace {

std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int c : b) s.push_back(static_cast<char>(c));
    return s;
}

TEST(CodePage, RoundTripsOfTheThreeCodePages) {
    struct Case {
        CodePage cp;
        std::string text;
        std::string bytes;
    } cases[] = {
        {CodePage::Gbk, "中文频道", Bytes({0xD6, 0xD0, 0xCE, 0xC4, 0xC6, 0xB5, 0xB5, 0xC0})},
        {CodePage::Big5, "中文頻道", Bytes({0xA4, 0xA4, 0xA4, 0xE5, 0xC0, 0x57, 0xB9, 0x44})},
        {CodePage::Windows1252, "Café €5", Bytes({'C', 'a', 'f', 0xE9, ' ', 0x80, '5'})},
        {CodePage::Gbk, "plain ASCII", "plain ASCII"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeText(c.text, c.cp), c.bytes) << c.text;
        EXPECT_EQ(DecodeBytes(c.bytes, c.cp), c.text) << c.text;
    }
}

TEST(CodePage, WhatCannotBeConvertedBecomesQuestionMark) {
    EXPECT_EQ(EncodeText("A中B", CodePage::Windows1252), "A?B");
    EXPECT_EQ(EncodeText("x😀y", CodePage::Gbk), "x?y");
    // A lone lead byte at the end, and a lead byte followed by an ASCII byte.
    EXPECT_EQ(DecodeBytes(Bytes({'A', 0xD6}), CodePage::Gbk), "A?");
    EXPECT_EQ(DecodeBytes(Bytes({0x81, 'B'}), CodePage::Windows1252), "?B");
    // Broken UTF-8 input does not stop the rest of the text.
    EXPECT_EQ(EncodeText(Bytes({'a', 0xFF, 'b'}), CodePage::Gbk), "a?b");
}

TEST(CodePage, LocalePolicy) {
    EXPECT_EQ(CodePageForLocale("zh_CN.UTF-8"), CodePage::Gbk);
    EXPECT_EQ(CodePageForLocale("zh_TW.UTF-8"), CodePage::Big5);
    EXPECT_EQ(CodePageForLocale("zh_HK"), CodePage::Big5);
    EXPECT_EQ(CodePageForLocale("en_US.UTF-8"), CodePage::Windows1252);
    EXPECT_EQ(CodePageForLocale("C"), CodePage::Windows1252);
    SetSystemCodePage(CodePage::Big5);
    EXPECT_EQ(SystemCodePage(), CodePage::Big5);
    ResetSystemCodePage();
}

TEST(CodePage, Utf16Conversions) {
    const std::string text = "Zone 中 😀";
    std::u16string u = Utf8ToUtf16(text);
    EXPECT_EQ(u.size(), 9u);  // the emoji takes two units
    EXPECT_EQ(Utf16ToUtf8(u), text);
    EXPECT_EQ(EncodedLength("中文", CodePage::Gbk), 4u);
    EXPECT_EQ(EncodedLength("abc", CodePage::Gbk), 3u);
}

}  // namespace
}  // namespace vq
