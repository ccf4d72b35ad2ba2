// Puts the image, the block maps and the converter flags back as the program
// starts with them, before and after each test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "datamodel/band.h"
#include "datamodel/codeplug.h"
#include "datamodel/document_state.h"
#include "platform/codepage.h"
#include "radioimage/block_pass_plan.h"
#include "radioimage/block_use.h"
#include "radioimage/comm_data.h"
#include "radioimage/image_converter.h"
#include "radioimage/image_flags.h"
#include "radiolink/link_state.h"

namespace vq::test {

inline void ResetImageState() {
    CommData().Clear();
    BlockPass.fill(0);
    ResetListKindFlags();
    ClearEpmBlockMap();
    MarkWrittenBlocks = true;
    AutoTestMode = false;
    PackOK = true;
    ModelReadOK = false;
    CurrentPass = 0;
    BlockCursor = -16;
    LastPercent = 0;
    TransferTargets = {0, 1};
}

class ImageStateTest : public ::testing::Test {
protected:
    void SetUp() override { ResetImageState(); }
    void TearDown() override { ResetImageState(); }
};

// Keeps the program's two documents, its band and its file state as they
// were around a test that runs a whole read or write on them.
class DocumentKeepingTest : public ImageStateTest {
protected:
    void SetUp() override {
        ImageStateTest::SetUp();
        working_ = NewCodeplug();
        saved_ = NewCodeplug();
        ASSERT_TRUE(CopyCodeplug(WorkingData(), *working_));
        ASSERT_TRUE(CopyCodeplug(SavedData(), *saved_));
    }
    void TearDown() override {
        CopyCodeplug(*working_, WorkingData());
        CopyCodeplug(*saved_, SavedData());
        BandVariant = 0;
        BandText = GetBandRangeText(0);
        ParseBandString();
        IsUntitled = true;
        DataFilePath = "new.rdt";
        ImageStateTest::TearDown();
    }

private:
    std::unique_ptr<Codeplug> working_, saved_;
};

// A document of its own, and converters run on it against CommData, with
// Windows-1252 as the system code page of the settings texts.
class ConverterTest : public ImageStateTest {
protected:
    void SetUp() override {
        ImageStateTest::SetUp();
        SetSystemCodePage(CodePage::Windows1252);
        cp_ = NewCodeplug();
    }
    void TearDown() override {
        ResetSystemCodePage();
        ImageStateTest::TearDown();
    }
    bool Run(ImageStep step) {
        ImageJob job{*cp_, CommData().Bytes(), {0, 1}, {}};
        const bool ok = step(job);
        failure_ = job.failure;
        return ok;
    }
    std::unique_ptr<Codeplug> cp_;
    std::string failure_;
};

// The image's bytes from `address` on.
inline std::vector<uint8_t> ImageAt(uint32_t address, uint32_t n) {
    const uint8_t* p = CommData().data() + address;
    return std::vector<uint8_t>(p, p + n);
}
inline void PutImage(uint32_t address, const std::vector<uint8_t>& bytes) {
    std::copy(bytes.begin(), bytes.end(), CommData().data() + address);
}
// Whether a write sends the block holding `address`.
inline bool Sent(uint32_t address) { return BlockPass[address / kImageBlockSize] == RecordPass; }

// The factory production window's marking: only ticked kinds, into EpmBlockMap.
struct ScopedProductionMarking {
    ScopedProductionMarking() {
        AutoTestMode = true;
        MarkWrittenBlocks = false;
    }
    ~ScopedProductionMarking() {
        AutoTestMode = false;
        MarkWrittenBlocks = true;
    }
};

}  // namespace vq::test
