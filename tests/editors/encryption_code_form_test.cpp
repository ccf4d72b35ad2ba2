// The encryption code editor's form: the two key boxes' rules and the store
// of both keys.
#include "editors/encryption_code_form.h"

#include "editors/editor_fixture.h"

namespace vq {
namespace {

using EncryptionCodeFormTest = test::EditorFixture;

TEST_F(EncryptionCodeFormTest, CheckEncryptKeepsKeysWithinTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {"&Habcd", "ABCD"},  {"&H0", "0001"},        {"&H8000", "8000"}, {"&HFFFF", "FFFF"},
        {"&H10000", "FFFF"}, {"&HFFFFFFFF", "FFFF"}, {"&H", "0000"},     {"&HXY", "0000"},
        {"255", "00FF"},     {"-3", "0001"},         {"1.5", "0002"},    {"", "0000"},
    };
    for (const auto& [text, digits] : cases) EXPECT_EQ(EncryptionCodeForm::Check_Encrypt(text), digits) << text;
}

TEST_F(EncryptionCodeFormTest, NormalKeyBoxShowsAndStoresTheCorrectedKey) {
    struct Case {
        const char* typed;
        const char* shown;
        int32_t key;
    };
    const Case cases[] = {{"abcd", "ABCD", 0xABCD},
                          {"0", "0001", 1},
                          {"", "0001", 1},
                          {"FFFF", "FFFF", 0xFFFF},
                          {"8001", "8001", 0x8001}};
    for (const Case& c : cases) {
        CurrentRowByList[16] = 2;
        EncryptionCodeForm form;
        form.Load();
        form.Text1_0_LostFocus(c.typed);
        EXPECT_EQ(form.Text1[0], c.shown) << c.typed;
        EXPECT_EQ(form.SaveEntry(EditMode::Close), StoreOutcome::Closed);
        EXPECT_EQ(WorkingData().EncryptionCodes[1].Key, c.key) << c.typed;
    }
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(EncryptionCodeFormTest, EnhancedKeyIsTypedAnewOrKept) {
    EncryptionCode& code = WorkingData().EncryptionCodes[4];
    code = {0x1234, 0x5678};
    CurrentRowByList[16] = 5;
    EncryptionCodeForm form;
    form.Load();
    EXPECT_EQ(form.Text1[0], "1234");
    const std::string shown = form.Text1[1];
    EXPECT_GE(shown.size(), 5u);  // never taken for a typed key
    EXPECT_EQ(form.EnhancedMaxLength(), 30);

    // Entered and left empty: the stored key stays.
    form.Text1_1_GotFocus();
    EXPECT_EQ(form.Text1[1], "");
    EXPECT_EQ(form.EnhancedMaxLength(), 4);
    form.Text1_1_LostFocus("");
    EXPECT_EQ(form.Text1[1], shown);
    EXPECT_EQ(form.SaveEntry(EditMode::Next), StoreOutcome::Moved);
    EXPECT_EQ(code, (EncryptionCode{0x1234, 0x5678}));

    CurrentRowByList[16] = 5;
    form.Load();
    form.Text1_1_GotFocus();
    form.Text1_1_LostFocus("12");
    EXPECT_EQ(form.Text1[1], EncryptionCodeForm::EnhancedKeyDisplay(0x12));
    EXPECT_NE(form.Text1[1], shown);
    form.Text1_1_GotFocus();
    form.Text1[1] = "0";  // typed without leaving: the store's leave check takes it
    form.SaveEntry(EditMode::Close);
    EXPECT_EQ(code.Enhanced_Key, 1);
}

TEST_F(EncryptionCodeFormTest, UntypedKeysStayAsStoredAndNextStopsAt32) {
    // Keys the boxes cannot take, read from elsewhere, stay as they are
    // through a store that nothing was typed for.
    WorkingData().EncryptionCodes[30] = {0, 0x5678};
    CurrentRowByList[16] = 31;
    EncryptionCodeForm form;
    form.Load();
    EXPECT_TRUE(form.NextEnabled());
    EXPECT_EQ(form.SaveEntry(EditMode::Next), StoreOutcome::Moved);
    EXPECT_EQ(WorkingData().EncryptionCodes[30], (EncryptionCode{0, 0x5678}));
    EXPECT_EQ(form.Row(), 32);
    EXPECT_FALSE(form.NextEnabled());
    EXPECT_EQ(form.Caption(), Text(21600) + "---32");
}

}  // namespace
}  // namespace vq
