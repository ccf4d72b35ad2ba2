// A data file holds its texts in the code page of the system that wrote it and
// says nothing of it: read under the same locale, a file of Cyrillic, Central
// European, Greek, Japanese or Vietnamese names loads with every name whole
// and saves to the same bytes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "datafile/data_changed.h"
#include "datafile/data_file.h"
#include "datafile/fixture.h"
#include "platform/codepage.h"
#include "support/scoped_locale.h"

namespace vq {
namespace {

using test::Body;
using test::ReadFile;
using test::WriteFile;

// The texts of the data file that the user names, one of each kind of list
// and setting.
struct NamedField {
    const char* where;
    std::function<std::string(const Codeplug&)> get;
    std::function<void(Codeplug&, const std::string&)> set;
};

std::vector<NamedField> NamedFields() {
    return {
        {"channel name", [](const Codeplug& d) { return d.Channels[0].Name.Str(); },
         [](Codeplug& d, const std::string& t) {
             d.Channels[0].Valid = 1;
             d.Channels[0].RX_Fre = 430.5;
             d.Channels[0].ScanList = 255;  // none: no scan list is in use
             d.Channels[0].Name.Set(t);
         }},
        {"zone name", [](const Codeplug& d) { return d.Zones[1].Name.Str(); },
         [](Codeplug& d, const std::string& t) {
             d.Zones[1].Valid = 1;
             d.Zones[1].Member_Count = 1;
             d.Zones[1].Members[0] = 0;  // the channel above
             d.Zones[1].Name.Set(t);
         }},
        {"radio ID name", [](const Codeplug& d) { return d.RadioIds[0].Name.Str(); },
         [](Codeplug& d, const std::string& t) {
             d.RadioIds[0].Valid = 1;
             d.RadioIds[0].Name.Set(t);
         }},
        {"address book name", [](const Codeplug& d) { return d.AddressBook[0].Name.Str(); },
         [](Codeplug& d, const std::string& t) {
             d.AddressBook[0].Valid = 1;
             d.AddressBook[0].Number.Set("12");
             d.AddressBook[0].Number_Len = 2;
             d.AddressBook[0].Name.Set(t);
         }},
        {"preset message", [](const Codeplug& d) { return d.PresetMessages[2].Text.Str(); },
         [](Codeplug& d, const std::string& t) {
             d.PresetMessages[2].Valid = 1;
             d.PresetMessages[2].Text.Set(t);
         }},
        {"power-on text", [](const Codeplug& d) { return d.RadioSettings.Options.Power_On_Text1.Str(); },
         [](Codeplug& d, const std::string& t) { d.RadioSettings.Options.Power_On_Text1.Set(t); }},
    };
}

// A stand-in of the same length in bytes that the file holds nowhere else.
std::string StandIn(size_t field, size_t bytes) {
    std::string s = "#" + std::string(1, static_cast<char>('A' + field));
    s.resize(bytes, '~');
    return s;
}

void ReplaceOnce(std::string& in, const std::string& from, const std::string& to) {
    const size_t at = in.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    ASSERT_EQ(in.find(from, at + 1), std::string::npos) << from;
    in.replace(at, from.size(), to);
}

class LocaleCodePage : public test::DataFileFixture {};

TEST_F(LocaleCodePage, NamesInTheLocalesCodePageLoadWholeAndSaveToTheSameBytes) {
    const struct {
        const char* locale;
        std::vector<std::string> names;  // one for each named field
        std::vector<std::string> bytes;  // the same in the locale's Windows code page
    } cases[] = {
        {"ru_RU.UTF-8",
         {"Москва", "Ретранслятор", "Иван Петров", "Ёлка", "Привет всем!", "Щука"},
         {"\xCC\xEE\xF1\xEA\xE2\xE0", "\xD0\xE5\xF2\xF0\xE0\xED\xF1\xEB\xFF\xF2\xEE\xF0",
          "\xC8\xE2\xE0\xED \xCF\xE5\xF2\xF0\xEE\xE2", "\xA8\xEB\xEA\xE0", "\xCF\xF0\xE8\xE2\xE5\xF2 \xE2\xF1\xE5\xEC!",
          "\xD9\xF3\xEA\xE0"}},
        {"pl_PL.UTF-8",
         {"Częstochowa", "Łódź", "Żółw Gęś", "Śląsk", "Cześć wszystkim", "Łańcut"},
         {"Cz\xEAstochowa", "\xA3\xF3\x64\x9F", "\xAF\xF3\xB3w G\xEA\x9C", "\x8Cl\xB9sk", "Cze\x9C\xE6 wszystkim",
          "\xA3\x61\xF1\x63ut"}},
        {"el_GR.UTF-8",
         {"Θεσσαλονίκη", "Αθήνα", "Γιώργος", "Ψάρι", "Γειά σας όλους", "Ωμέγα"},
         {"\xC8\xE5\xF3\xF3\xE1\xEB\xEF\xED\xDF\xEA\xE7", "\xC1\xE8\xDE\xED\xE1", "\xC3\xE9\xFE\xF1\xE3\xEF\xF2",
          "\xD8\xDC\xF1\xE9", "\xC3\xE5\xE9\xDC \xF3\xE1\xF2 \xFC\xEB\xEF\xF5\xF2", "\xD9\xEC\xDD\xE3\xE1"}},
        // Double bytes whose second is "\\", and half-width katakana of one.
        {"ja_JP.UTF-8",
         {"東京タワー", "ソフト表示", "ｱｲｳ大阪", "名古屋", "こんにちは、皆さん", "ﾃｽﾄ"},
         {"\x93\x8C\x8B\x9E\x83^\x83\x8F\x81[", "\x83\x5C\x83t\x83g\x95\x5C\x8E\xA6", "\xB1\xB2\xB3\x91\xE5\x8D\xE3",
          "\x96\xBC\x8C\xC3\x89\xAE",
          "\x82\xB1\x82\xF1\x82\xC9\x82\xBF\x82\xCD\x81"
          "A\x8A"
          "F\x82\xB3\x82\xF1",
          "\xC3\xBD\xC4"}},
        // Tone marks the code page writes after their letter, read joined.
        {"vi_VN.UTF-8",
         {"Huế", "Hà Nội", "Đà Nẵng", "Cần Thơ", "Xin chào mọi người", "Việt"},
         {"Hu\xEA\xEC", "H\xE0 N\xF4\xF2i", "\xD0\xE0 N\xE3\xDEng", "C\xE2\xCCn Th\xF5",
          "Xin ch\xE0o mo\xF2i ng\xFD\xF5\xCCi", "Vi\xEA\xF2t"}},
    };
    const std::vector<NamedField> fields = NamedFields();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        ASSERT_EQ(c.names.size(), fields.size());
        // The file as a Windows system of the locale writes it.
        auto doc = NewCodeplug();
        CopyCodeplug(Fresh(), *doc);
        for (size_t i = 0; i < fields.size(); ++i) fields[i].set(*doc, StandIn(i, c.bytes[i].size()));
        std::string body = Body(*doc);
        for (size_t i = 0; i < fields.size(); ++i) ReplaceOnce(body, StandIn(i, c.bytes[i].size()), c.bytes[i]);
        const std::string file = MakeDataFileImage(kFileVersionText, body);
        const std::string path = dir.File(std::string(c.locale) + ".rdt");
        WriteFile(path, file);

        test::ScopedLocale locale(c.locale);
        CopyCodeplug(Fresh(), WorkingData());
        CopyCodeplug(Fresh(), SavedData());
        messages.Clear();
        ASSERT_TRUE(LoadDataFile(path, true));
        EXPECT_TRUE(messages.Texts().empty()) << testing::PrintToString(messages.Texts());
        for (size_t i = 0; i < fields.size(); ++i) {
            EXPECT_EQ(fields[i].get(WorkingData()), c.names[i]) << fields[i].where;
            EXPECT_EQ(fields[i].get(SavedData()), c.names[i]) << fields[i].where;
        }
        EXPECT_FALSE(IsDataChanged());

        DataFilePath = dir.File(std::string(c.locale) + " saved.rdt");
        ASSERT_TRUE(StoreDataFile());
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Save File OK"});
        EXPECT_TRUE(ReadFile(DataFilePath) == file) << "the save changed the file's bytes";
    }
}

}  // namespace
}  // namespace vq
