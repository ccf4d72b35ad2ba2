// What texts from outside become: list files in UTF-8 without a byte-order
// mark, the nearest ASCII form of letters in 7-bit fields, and one "?" per
// character that a field cannot hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listio/columns/column_cells.h"
#include "listio/columns/list_columns.h"
#include "listio_fixture.h"
#include "platform/ascii_form.h"

namespace vq {
namespace {

class TextForms : public test::ListIoTest {
protected:
    // A digital contact file: a header and one row per name, radio IDs from 1001.
    static std::string ContactFile(const std::vector<std::string>& names) {
        std::string f = "Radio ID,Callsign,Name,City,State,Country,Remarks\r\n";
        int id = 1000;
        for (const std::string& n : names) f += std::to_string(++id) + ",DL1AB," + n + ",Bonn,NRW,Germany,\r\n";
        return f;
    }
    std::string Name(size_t i) { return run.Staging().DigitalContacts[i].Name.Str(); }
};

const std::vector<std::string> kNames = {"München", "François Müller", "Øystein", "Łukasz",
                                         "Đorđe",   "Ærøskøbing",      "中文"};

TEST_F(TextForms, AUtf8FileWithoutAMarkIsReadAsUtf8AndLettersTakeTheirAsciiForm) {
    ASSERT_TRUE(Import(kPortDigitalContacts, ContactFile(kNames), "contacts.csv"));
    ASSERT_TRUE(Taken(kPortDigitalContacts));
    const std::vector<std::string> expected = {"Munchen", "Francois Muller", "Oystein", "Lukasz",
                                               "Dorde",   "Aeroskobing",     "??"};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(Name(i), expected[i]) << kNames[i];
    // Two characters had no form: two, however many bytes they took.
    EXPECT_EQ(run.Notes().replacedCharacters.count, 2);
    EXPECT_EQ(run.Notes().replacedCharacters.line, 8);
    ReportImportNotes(run);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].substr(0, T(98222).size() + 2), T(98222) + " 2");
}

TEST_F(TextForms, FilesInTheSystemCodePageReadAsBefore) {
    // Windows-1252 bytes beyond ASCII are no UTF-8: the code page holds.
    const std::vector<std::string> names = {"München", "François Müller", "Øystein", "Ærøskøbing"};
    ASSERT_TRUE(Import(kPortDigitalContacts, EncodeText(ContactFile(names), CodePage::Windows1252)));
    EXPECT_EQ(Name(0), "Munchen");
    EXPECT_EQ(Name(1), "Francois Muller");
    EXPECT_EQ(Name(2), "Oystein");
    EXPECT_EQ(Name(3), "Aeroskobing");
    EXPECT_EQ(run.Notes().replacedCharacters.count, 0);
    // Channel names hold what the code page holds, from either encoding.
    const std::string channels =
        "\"" + T(10000) + "\",\"" + T(20001) + "\",\"" + T(20010) + "\"\r\n1,Zoë Müller,430\r\n";
    for (const std::string& bytes : {channels, EncodeText(channels, CodePage::Windows1252)}) {
        ASSERT_TRUE(Import(kPortChannels, bytes));
        EXPECT_EQ(run.Staging().Channels[0].Name.Str(), "Zoë Müller");
    }
    // Under a GBK locale a UTF-8 file keeps its Chinese names, and so does a
    // GBK file.
    SetSystemCodePage(CodePage::Gbk);
    const std::string chinese = "\"" + T(10000) + "\",\"" + T(20001) + "\",\"" + T(20010) + "\"\r\n1,中文信道,430\r\n";
    for (const std::string& bytes : {chinese, EncodeText(chinese, CodePage::Gbk)}) {
        ASSERT_TRUE(Import(kPortChannels, bytes));
        EXPECT_EQ(run.Staging().Channels[0].Name.Str(), "中文信道");
    }
    EXPECT_EQ(run.Notes().replacedCharacters.count, 0);
}

// Code 127 is a 7-bit code, but the data file writes "?" in its place: a
// contact text takes that "?" at once (counted with the replaced characters),
// so the document can be saved; control codes stay. A code-page text holds
// code 127 as it is.
TEST_F(TextForms, Code127InAContactTextBecomesTheQuestionMarkTheDataFileHolds) {
    ASSERT_TRUE(Import(kPortDigitalContacts,
                       ContactFile({"A\x7F"
                                    "B",
                                    "x\x01y", "Zo\xC3\xAB\x7F"}),
                       "contacts.csv"));
    EXPECT_EQ(Name(0), "A?B");
    EXPECT_EQ(Name(1), "x\x01y");
    EXPECT_EQ(Name(2), "Zoe?");
    EXPECT_EQ(run.Notes().replacedCharacters.count, 2);
    EXPECT_EQ(run.Notes().replacedCharacters.line, 2);
    ImportCell(run.Staging(), run.notes, kPortRadioIds, 1, 2, "R\x7F\x01");
    EXPECT_EQ(run.Staging().RadioIds[0].Name.Str(), "R\x7F\x01");
}

TEST_F(TextForms, ACodePageFieldTakesOneQuestionMarkPerCharacter) {
    // Windows-1252 lacks these; each becomes one "?", whatever its bytes.
    ImportCell(run.Staging(), run.notes, kPortRadioIds, 1, 2, "Łódź 中文 😀");
    EXPECT_EQ(run.Staging().RadioIds[0].Name.Str(), "?ód? ?? ?");
    EXPECT_EQ(run.Notes().replacedCharacters.count, 5);
}

TEST(AsciiForm, LettersOfLatinScriptsAndWhatHasNoForm) {
    // `formed`: the characters that took a form of their own, which tells a
    // cell of letters made ASCII from one whose characters all became "?".
    struct Case {
        const char* text;
        const char* form;
        size_t replaced;
        size_t formed;
    } cases[] = {
        {"plain", "plain", 0, 0},  {"Straße", "Strasse", 0, 1},
        {"ÆSIR", "AESIR", 0, 1},   {"Ærø", "Aero", 0, 2},
        {"Œuvre", "Oeuvre", 0, 1}, {"Ğ\xCC\x81", "G", 0, 2},
        {"naïve", "naive", 0, 1},  {"Mu\xCC\x88nchen", "Munchen", 0, 1},
        {"中a文", "?a?", 2, 0},    {"€5", "?5", 1, 0},
        {"\xFF", "?", 1, 0},       {"Zoë 中", "Zoe ?", 1, 1},
    };
    for (const Case& k : cases) {
        size_t replaced = 99, formed = 99;
        EXPECT_EQ(AsciiForm(k.text, replaced, formed), k.form) << k.text;
        EXPECT_EQ(replaced, k.replaced) << k.text;
        EXPECT_EQ(formed, k.formed) << k.text;
        EXPECT_EQ(AsciiForm(k.text, replaced), k.form) << k.text;
        EXPECT_EQ(replaced, k.replaced) << k.text;
    }
}

}  // namespace
}  // namespace vq
