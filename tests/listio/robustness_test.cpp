// Damaged list files (cut short, bytes changed, cells replaced by quotes,
// overlong lines, numbers no field holds, row numbers 0 and -1, empty files, a
// lone byte-order mark) are read without a crash or a hang, and a file that
// fails leaves its kind unflagged with nothing staged.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "consistent_set.h"
#include "datamodel/progress.h"
#include "listio/list_export.h"
#include "listio_fixture.h"
#include "support/test_seed.h"

namespace vq {
namespace {

constexpr int kOurKinds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
// Rows kept of each exported file: enough for every column to appear.
constexpr size_t kRowsKept = 12;
constexpr int kMutationsPerKind = 14;

bool SameStaging(int kind, const ImportStaging& a, const ImportStaging& b) {
    switch (kind) {
        case kPortChannels: return a.Channels == b.Channels && a.ChannelRefs == b.ChannelRefs;
        case kPortRadioIds: return a.RadioIds == b.RadioIds;
        case kPortZones:
            return a.Zones == b.Zones && a.ZoneChannelRefs == b.ZoneChannelRefs &&
                   a.ZoneMemberCells == b.ZoneMemberCells;
        case kPortScanLists:
            return a.ScanLists == b.ScanLists && a.ScanChannelRefs == b.ScanChannelRefs &&
                   a.ScanMemberCells == b.ScanMemberCells;
        case kPortGroupLists:
            return a.GroupLists == b.GroupLists && a.GroupMembers == b.GroupMembers &&
                   a.GroupMemberCells == b.GroupMemberCells;
        case kPortAddressBook: return a.AddressBook == b.AddressBook;
        case kPortContacts: return a.Contacts == b.Contacts;
        case kPortPresetMessages: return a.PresetMessages == b.PresetMessages;
        case kPortFmChannels: return a.FmChannels == b.FmChannels;
        case kPortFiveToneCodes: return a.FiveToneCodes == b.FiveToneCodes;
        case kPortTwoToneCodes: return a.TwoToneCodes == b.TwoToneCodes;
        case kPortDtmfCodes: return a.DtmfCodes == b.DtmfCodes;
        case kPortQuickCalls: return a.QuickCalls == b.QuickCalls;
        case kPortStatusMessages: return a.StatusMessages == b.StatusMessages;
        case kPortOneKeys: return a.OneKeys == b.OneKeys && a.OneKeyRefs == b.OneKeyRefs;
        case kPortDigitalContacts: return a.DigitalContacts == b.DigitalContacts;
        case kPortRepeaterOffsets: return a.AutoRepeaterOffsets == b.AutoRepeaterOffsets;
        case kPortRoamChannels: return a.RoamChannels == b.RoamChannels;
        default: return true;
    }
}

class Robustness : public test::ListIoTest {
protected:
    void SetUp() override {
        test::ListIoTest::SetUp();
        SetSystemCodePage(CodePage::Gbk);
        Codeplug& d = WorkingData();
        // Only the entries the files keep are in use: smaller exports, and
        // fresh channel names are found at once.
        test::FillConsistentSet(d, false, kRowsKept);
        run = BeginImportRun();
        cleared_ = std::make_unique<ImportStaging>(run.Staging());
    }

    // The exported file of the kind, cut to its header and first rows.
    std::string BaseFile(int kind) {
        const std::string path = folder.File("base.csv");
        EXPECT_TRUE(ExportToFile(kind, path));
        std::string file = test::ReadFile(path);
        size_t end = 0;
        for (size_t line = 0; line <= kRowsKept && end != std::string::npos; ++line) {
            end = file.find("\r\n", end);
            if (end != std::string::npos) end += 2;
        }
        return end == std::string::npos ? file : file.substr(0, end);
    }

    std::string Mutate(std::string file, int m) {
        static const std::vector<std::string> kTokens = {"\"",
                                                         "\"\"\"\"",
                                                         "1e308",
                                                         "-1e308",
                                                         "99999999999999999999",
                                                         "-99999",
                                                         "0",
                                                         "-1",
                                                         "",
                                                         "<br/>",
                                                         "NaN",
                                                         "inf",
                                                         "D777I",
                                                         "\"a,b\"",
                                                         "\xD6\xD0\xCE\xC4",
                                                         std::string(10001, 'x')};
        auto pick = [&](size_t n) { return n == 0 ? size_t{0} : static_cast<size_t>(rng_() % n); };
        switch (m % 7) {
            case 0: return file.substr(0, pick(file.size() + 1));
            case 1: {
                static const char kBytes[] = {'"', ',', '\r', '\n', '\0', '\xFF', '\x80', '-', '0'};
                for (int k = 0; k < 1 + m % 4; ++k)
                    if (!file.empty())
                        file[pick(file.size())] = k % 2 ? kBytes[pick(sizeof kBytes)] : static_cast<char>(rng_());
                return file;
            }
            case 2:
            case 3: {
                // A cell of a data line (or of the header) replaced by a token.
                std::vector<size_t> starts = {0};
                for (size_t p = 0; p < file.size(); ++p)
                    if (file[p] == ',' || file[p] == '\n') starts.push_back(p + 1);
                const size_t at = starts[pick(starts.size())];
                size_t end = file.find_first_of(",\r\n", at);
                if (end == std::string::npos) end = file.size();
                const std::string& token = kTokens[pick(kTokens.size())];
                return file.substr(0, at) + (m % 2 ? "\"" + token + "\"" : token) + file.substr(end);
            }
            case 4: {
                // A line of 100 or 101 cells, or one of 10,001 characters.
                std::string line;
                const int cells = m % 3 == 0 ? 1 : 100 + m % 2;
                for (int c = 0; c < cells; ++c) line += (c ? ",\"" : "\"") + kTokens[pick(kTokens.size())] + "\"";
                if (cells == 1) line = std::string(10001, 'y') + "," + line;
                const size_t nl = file.find('\n');
                return nl == std::string::npos ? file + "\r\n" + line : file.insert(nl + 1, line + "\r\n");
            }
            case 5: {
                static const std::string kWhole[] = {"", "\xEF\xBB\xBF", "\r\n\r\n", "\n", "\"", ","};
                const std::string& w = kWhole[static_cast<size_t>(m / 7) % 6];
                return m % 2 ? w : "\xEF\xBB\xBF" + file.substr(0, pick(file.size() + 1)) + w;
            }
            default: {
                // Row numbers 0 and -1, and the data lines without their header.
                const size_t nl = file.find('\n');
                std::string rows = nl == std::string::npos ? file : file.substr(nl + 1);
                return m % 2 ? rows : file + "0,\"x\"\r\n-1,\"y\"\r\n";
            }
        }
    }

    std::mt19937 rng_{test::TestSeed(20240601)};
    std::unique_ptr<ImportStaging> cleared_;
};

TEST_F(Robustness, DamagedFilesReadSafelyAndFailedOnesLeaveNothing) {
    int failed = 0, taken = 0;
    for (int kind : kOurKinds) {
        const std::string base = BaseFile(kind);
        for (int m = 0; m < kMutationsPerKind; ++m) {
            const std::string file = Mutate(base, m);
            const bool page = (kind == kPortContacts || kind == kPortDigitalContacts) && m % 5 == 0;
            const std::string path = Write(page ? "mutant.cgi" : "mutant.csv", file);
            messages.Clear();
            // False only for cells the fields cannot hold (no row check is
            // set), and then the file is not taken.
            const bool read = ImportFromFile(run, kind, path);
            if (read && Taken(kind)) {
                ++taken;
                continue;
            }
            ++failed;
            ASSERT_TRUE(SameStaging(kind, run.Staging(), *cleared_)) << "kind " << kind << " mutation " << m;
        }
        // The next kind starts from the cleared state too.
        ClearImportList(run.Staging(), kind);
    }
    // Both roads were taken, each by more than 20 files, at any seed: how
    // many files a mutation leaves readable varies with the draw.
    EXPECT_GT(failed, 20);
    EXPECT_GT(taken, 20);
}

TEST_F(Robustness, DamagedListSetFiles) {
    Write("a.csv", BaseFile(kPortRadioIds));
    Write("b.csv", BaseFile(kPortPresetMessages));
    const std::string list = "3\r\n1,\"a.csv\"\r\n6,\"b.csv\"\r\n99,\"c.csv\"\r\n";
    for (int m = 0; m < 40; ++m) {
        std::string file = list;
        if (m % 2)
            file = file.substr(0, static_cast<size_t>(rng_()) % (file.size() + 1));
        else
            file[static_cast<size_t>(rng_()) % file.size()] = "\",\r\n0-9x\xFF"[rng_() % 9];
        messages.Clear();
        ImportFromFileList(run, Write("set.LST", file));
        EXPECT_FALSE(ProgressShown);
    }
}

}  // namespace
}  // namespace vq
