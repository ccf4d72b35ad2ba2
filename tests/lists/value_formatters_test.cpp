#include "lists/value_formatters.h"

#include <gtest/gtest.h>

#include "datamodel/lang_text.h"
#include "support/temp_folder.h"

namespace vq {
namespace {

TEST(ValueFormatters, FrequenciesAndTransmitFrequency) {
    EXPECT_EQ(FormatFreqMHz(439.125), "439.12500");
    EXPECT_EQ(FormatFreqMHz(0), "0.00000");
    ChannelRecord c;
    c.RX_Fre = 145.5;
    c.Offset_Fre = 0.6;
    const std::pair<int16_t, const char*> directions[] = {{0, "145.50000"}, {1, "146.10000"}, {2, "144.90000"}, {3, "145.50000"}};
    for (auto [dir, text] : directions) {
        c.Offset_Dir = dir;
        EXPECT_EQ(FormatTxFreqVar(c), text) << dir;
    }
}

TEST(ValueFormatters, TonesAndSignalling) {
    test::TempProgramFolder folder;
    struct Case {
        int type, ctcss, dcs, user;
        std::string text;
    } tones[] = {
        {0, 5, 5, 5, GetLangText(10050)}, {1, 0, 0, 0, "62.5"},   {1, 50, 0, 0, "254.1"},
        {1, 51, 0, 2511, "251.1"},        {2, 0, 19, 0, "D023N"}, {2, 0, 531, 0, "D023I"},
        {3, 0, 0, 0, ""},
    };
    for (const Case& t : tones) EXPECT_EQ(FormatToneText(t.type, t.ctcss, t.dcs, t.user), t.text);
    EXPECT_FALSE(GetLangText(10050).empty());
    EXPECT_EQ(FormatSignalText(0, 4, 5, 6), GetLangText(10063));
    EXPECT_EQ(FormatSignalText(1, 0, 5, 6), GetLangText(10064) + " 1");
    EXPECT_EQ(FormatSignalText(2, 4, 5, 6), GetLangText(10065) + " 5");
    EXPECT_EQ(FormatSignalText(3, 4, 5, 6), GetLangText(10066) + " 6");
}

}  // namespace
}  // namespace vq
