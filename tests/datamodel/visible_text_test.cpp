/*
 * Checks that VisibleText writes control and invisible characters as <U+XXXX> and passes other
 * text through unchanged, emoji included.
 */
#include "datamodel/visible_text.h"

#include <gtest/gtest.h>

namespace vq {
namespace {

TEST(VisibleText, WritesOutWhatCannotBeSeenAndKeepsTheRest) {
    // The DEL literal is split before B because \x takes all hex digits that follow, so "\x7FB"
    // would be read as one value.
    const struct {
        std::string text, shown;
    } cases[] = {
        {"Plain text 123 ~!", "Plain text 123 ~!"},
        {"", ""},
        {"A\x7F"
         "B",
         "A<U+007F>B"},
        {std::string("a\0b", 3), "a<U+0000>b"},
        {"\t\r\n\x1B", "<U+0009><U+000D><U+000A><U+001B>"},
        {"Zürich 中文", "Zürich 中文"},
        {"\xC2\x80\xC2\x9F\xC2\xA0", "<U+0080><U+009F>\xC2\xA0"},  // C1 codes; a no-break space shows
        {"soft\xC2\xADhyphen", "soft<U+00AD>hyphen"},
        {"zero\xE2\x80\x8Bwidth\xE2\x80\x8F", "zero<U+200B>width<U+200F>"},
        {"\xEF\xBB\xBFmark", "<U+FEFF>mark"},
        {"emoji \xF0\x9F\x98\x80", "emoji \xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) EXPECT_EQ(VisibleText(c.text), c.shown) << c.shown;
}

}  // namespace
}  // namespace vq
