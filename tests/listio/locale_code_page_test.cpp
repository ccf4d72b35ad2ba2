// A list file without a UTF-8 mark holds its texts in the code page of the
// system that wrote it: under the same locale a list set of Cyrillic, Central
// European or Greek names imports whole, zone members found by those names,
// and exports again to the same bytes. A UTF-8 file still reads as UTF-8.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listio/import/import_commit.h"
#include "listio/list_export.h"
#include "listio_fixture.h"
#include "support/clear_lists.h"
#include "support/scoped_locale.h"

namespace vq {
namespace {

constexpr int kKinds[] = {kPortChannels, kPortZones, kPortPresetMessages};
constexpr size_t kNames = 5;  // three channels, a zone and a message

// A stand-in of the same length in bytes that the files hold nowhere else.
std::string StandIn(size_t i, size_t bytes) {
    std::string s = "#" + std::string(1, static_cast<char>('A' + i));
    s.resize(bytes, '~');
    return s;
}

void ReplaceAll(std::string& in, const std::string& from, const std::string& to) {
    for (size_t at = in.find(from); at != std::string::npos; at = in.find(from, at + to.size()))
        in.replace(at, from.size(), to);
}

class LocaleCodePage : public test::ListIoTest {
protected:
    // Channels 1 to 3 in zone 1 and preset message 1, named `names`.
    static void Fill(const std::vector<std::string>& names) {
        Codeplug& d = WorkingData();
        test::ClearLists(d);
        for (size_t i = 0; i < 3; ++i) {
            ChannelRecord& c = d.Channels[i];
            c.Valid = 1;
            c.Name.Set(names[i]);
            c.RX_Fre = 430 + static_cast<double>(i);
            c.ScanList = 255;
        }
        ZoneRecord& z = d.Zones[0];
        z.Valid = 1;
        z.Name.Set(names[3]);
        z.Member_Count = 3;
        for (int16_t m = 0; m < 3; ++m) z.Members[m] = m;
        d.PresetMessages[0].Valid = 1;
        d.PresetMessages[0].Text.Set(names[4]);
    }
    std::string KindFile(int kind, const std::string& stem) {
        return folder.File(stem + "-" + std::to_string(kind) + ".csv");
    }
    void ExpectImported(const std::vector<std::string>& names) {
        const Codeplug& d = WorkingData();
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(d.Channels[i].Name.Str(), names[i]) << "channel " << i + 1;
        EXPECT_EQ(d.Zones[0].Name.Str(), names[3]);
        ASSERT_EQ(d.Zones[0].Member_Count, 3);
        for (int16_t m = 0; m < 3; ++m) EXPECT_EQ(d.Zones[0].Members[m], m) << "member " << m + 1;
        EXPECT_EQ(d.PresetMessages[0].Text.Str(), names[4]);
    }
};

TEST_F(LocaleCodePage, ListFilesInTheLocalesCodePageImportWholeAndExportToTheSameBytes) {
    const struct {
        const char* locale;
        std::vector<std::string> names;
        std::vector<std::string> bytes;  // the same in the locale's Windows code page
    } cases[] = {
        {"ru_RU.UTF-8",
         {"Москва", "Ретранслятор", "Щука 2", "Город", "Привет всем!"},
         {"\xCC\xEE\xF1\xEA\xE2\xE0", "\xD0\xE5\xF2\xF0\xE0\xED\xF1\xEB\xFF\xF2\xEE\xF0", "\xD9\xF3\xEA\xE0 2",
          "\xC3\xEE\xF0\xEE\xE4", "\xCF\xF0\xE8\xE2\xE5\xF2 \xE2\xF1\xE5\xEC!"}},
        {"pl_PL.UTF-8",
         {"Częstochowa", "Łódź", "Żółw Gęś", "Śląsk", "Cześć wszystkim"},
         {"Cz\xEAstochowa", "\xA3\xF3\x64\x9F", "\xAF\xF3\xB3w G\xEA\x9C", "\x8Cl\xB9sk", "Cze\x9C\xE6 wszystkim"}},
        {"el_GR.UTF-8",
         {"Θεσσαλονίκη", "Αθήνα", "Γιώργος", "Ψάρι", "Γειά σας όλους"},
         {"\xC8\xE5\xF3\xF3\xE1\xEB\xEF\xED\xDF\xEA\xE7", "\xC1\xE8\xDE\xED\xE1", "\xC3\xE9\xFE\xF1\xE3\xEF\xF2",
          "\xD8\xDC\xF1\xE9", "\xC3\xE5\xE9\xDC \xF3\xE1\xF2 \xFC\xEB\xEF\xF5\xF2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        ASSERT_EQ(c.names.size(), kNames);
        // The files as a Windows system of the locale writes them.
        std::vector<std::string> standIns;
        for (size_t i = 0; i < kNames; ++i) standIns.push_back(StandIn(i, c.bytes[i].size()));
        Fill(standIns);
        std::vector<std::string> files;
        for (int kind : kKinds) {
            ASSERT_TRUE(ExportToFile(kind, KindFile(kind, "stand-in")));
            std::string bytes = test::ReadFile(KindFile(kind, "stand-in"));
            for (size_t i = 0; i < kNames; ++i) ReplaceAll(bytes, standIns[i], c.bytes[i]);
            files.push_back(bytes);
        }
        ASSERT_NE(files[1].find(c.bytes[0] + "|" + c.bytes[1] + "|" + c.bytes[2]), std::string::npos)
            << "the zone file names its members";

        test::ScopedLocale locale(c.locale);
        for (const char* utf8 : {"", "\xEF\xBB\xBF"}) {
            SCOPED_TRACE(*utf8 ? "UTF-8 with its mark" : "the locale's code page");
            test::ClearLists(WorkingData());
            run = BeginImportRun();
            for (size_t k = 0; k < std::size(kKinds); ++k) {
                const std::string text = *utf8 ? utf8 + DecodeBytes(files[k], CodePageForLocale(c.locale)) : files[k];
                ASSERT_TRUE(ImportFromFile(run, kKinds[k], Write("in.csv", text)));
            }
            ASSERT_TRUE(FinishImport(run));
            EXPECT_TRUE(Messages().empty()) << Messages()[0];
            ExpectImported(c.names);
            for (size_t k = 0; k < std::size(kKinds); ++k) {
                ASSERT_TRUE(ExportToFile(kKinds[k], KindFile(kKinds[k], "out")));
                EXPECT_TRUE(test::ReadFile(KindFile(kKinds[k], "out")) == files[k]) << "kind " << kKinds[k];
            }
        }
        // Without its mark, a file of well-formed UTF-8 is UTF-8 all the same.
        test::ClearLists(WorkingData());
        run = BeginImportRun();
        const std::string utf8 = DecodeBytes(files[2], CodePageForLocale(c.locale));
        messages.Clear();
        ASSERT_TRUE(ImportFromFile(run, kPortPresetMessages, Write("in.csv", utf8)));
        ASSERT_TRUE(FinishImport(run));
        EXPECT_EQ(WorkingData().PresetMessages[0].Text.Str(), c.names[4]);
        // Where its bytes also read in the code page, the run's report says
        // that UTF-8 was taken.
        for (const std::string& m : Messages()) EXPECT_NE(m.find(T(97300) + " UTF-8: "), std::string::npos) << m;
        messages.Clear();
    }
}

}  // namespace
}  // namespace vq
