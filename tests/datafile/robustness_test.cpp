// Damaged files: a valid file cut at every length, and with single bytes
// changed at random, either loads whole, and can then be saved, or fails
// without touching anything.
#include <gtest/gtest.h>

#include <random>

#include "datafile/data_changed.h"
#include "datafile/data_file.h"
#include "datafile/fixture.h"
#include "support/test_seed.h"

namespace vq {
namespace {

class RobustnessTest : public test::DataFileFixture {
protected:
    void SetUp() override {
        DataFileFixture::SetUp();
        test::FillSettings(WorkingData(), 3);
        DataFilePath = dir.File("valid.rdt");
        EXPECT_TRUE(StoreDataFile());
        valid = test::ReadFile(DataFilePath);
        // A document with unsaved changes that no failed load may touch.
        test::FillSettings(WorkingData(), 1);
        test::FillSettings(SavedData(), 2);
        working = NewCodeplug();
        saved = NewCodeplug();
        CopyCodeplug(WorkingData(), *working);
        CopyCodeplug(SavedData(), *saved);
        DataFilePath = "previous.rdt";
        IsUntitled = false;
        refills = 0;
    }

    // Loads `bytes`; a failure must leave everything as it was. Comparing two
    // whole copies takes a while, so every copy is compared in full only now
    // and then; the settings, which the sections fill, always.
    bool LoadAndCheck(const std::string& bytes, bool fullCheck) {
        test::WriteFile(path, bytes);
        messages.Clear();
        bool loaded = LoadDataFile(path, true);
        if (loaded) {
            // A value the damage put beyond what the file holds is named,
            // and taken as a new document holds it: what loads can be saved.
            if (!messages.Texts().empty()) {
                EXPECT_EQ(messages.Texts().size(), 1u);
                EXPECT_TRUE(messages.Texts()[0].starts_with(Notice(97000)) ||
                            messages.Texts()[0].starts_with(Notice(97001)))
                    << messages.Texts()[0];
            }
            EXPECT_TRUE(WorkingData().RadioSettings == SavedData().RadioSettings);
            if (fullCheck) {
                EXPECT_FALSE(IsDataChanged());
            }
            DataFilePath = dir.File("resaved.rdt");
            messages.Clear();
            EXPECT_TRUE(StoreDataFile()) << testing::PrintToString(messages.Texts());
            CopyCodeplug(*working, WorkingData());
            CopyCodeplug(*saved, SavedData());
            DataFilePath = "previous.rdt";
            IsUntitled = false;
            refills = 0;
            return true;
        }
        EXPECT_EQ(messages.Texts().size(), 1u);
        EXPECT_TRUE(WorkingData().RadioSettings == working->RadioSettings);
        EXPECT_TRUE(SavedData().RadioSettings == saved->RadioSettings);
        if (fullCheck) {
            EXPECT_TRUE(WorkingData() == *working);
            EXPECT_TRUE(SavedData() == *saved);
            EXPECT_TRUE(IsDataChanged());
        }
        EXPECT_EQ(DataFilePath, "previous.rdt");
        EXPECT_FALSE(IsUntitled);
        EXPECT_EQ(refills, 0);
        return false;
    }

    // The load's notice of values taken in, up to its count.
    static std::string Notice(int key) {
        const std::string text = GetLangText(key, "OTHER");
        return text.substr(0, text.find("%1"));
    }

    std::string valid;
    std::string path = dir.File("damaged.rdt");
    std::unique_ptr<Codeplug> working, saved;
};

TEST_F(RobustnessTest, EveryCutFails) {
    for (size_t n = 0; n < valid.size(); ++n) {
        SCOPED_TRACE(n);
        ASSERT_FALSE(LoadAndCheck(valid.substr(0, n), n % 64 == 0));
    }
    EXPECT_TRUE(LoadAndCheck(valid, true));
}

TEST_F(RobustnessTest, SingleByteChangesLoadWholeOrNotAtAll) {
    std::mt19937 random(test::TestSeed(20240611));
    std::uniform_int_distribution<size_t> at(0, valid.size() - 1);
    std::uniform_int_distribution<int> delta(1, 255);
    int loaded = 0, refused = 0;
    for (int i = 0; i < 300; ++i) {
        std::string damaged = valid;
        size_t where = at(random);
        damaged[where] = static_cast<char>(static_cast<uint8_t>(damaged[where]) + delta(random));
        SCOPED_TRACE(testing::Message() << "byte " << where);
        (LoadAndCheck(damaged, i % 32 == 0) ? loaded : refused)++;
        if (HasFailure()) break;
    }
    // Both outcomes occur: values that still fit load, broken structure fails.
    EXPECT_GT(loaded, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace vq
