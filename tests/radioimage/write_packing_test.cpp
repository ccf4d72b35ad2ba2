// The write packs once: the check before the port opens is the write's own
// packing, which the record pass sends as a packing of its own would have
// made it, and what no write takes is given back.
#include "radioimage/write_packing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "datafile/data_changed.h"
#include "datamodel/defaults.h"
#include "datamodel/lang_text.h"
#include "image_state.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "radioimage/document_exchange.h"
#include "radioimage/image_drivers.h"
#include "radiolink/comm_port.h"
#include "radiolink/radio_password.h"
#include "support/full_document.h"
#include "support/full_image_document.h"
#include "support/link_harness.h"
#include "support/radio_sim.h"
#include "support/resident_memory.h"
#include "support/temp_folder.h"

namespace vq {
namespace {

// What the write's record pass sends: the plan, and the bytes of every
// block it marks.
struct Sent {
    std::vector<uint8_t> plan;
    std::vector<uint8_t> blocks;
    bool operator==(const Sent&) const = default;
};

class WritePackingTest : public test::DocumentKeepingTest {
protected:
    void SetUp() override {
        DocumentKeepingTest::SetUp();
        SetSystemCodePage(CodePage::Windows1252);
        InitAllData();
        Codeplug& doc = WorkingData();
        test::FillEveryImageList(doc);
        // A shorter digital contact list keeps the packings quick; a few
        // gaps, which the packing closes up.
        for (size_t i = 20000; i < doc.DigitalContactList.size(); ++i) doc.DigitalContactList[i].Valid = 0;
        doc.DigitalContactList[7].Valid = 0;
        doc.AddressBook[0].Valid = 0;
        doc.Contacts[3].Valid = 0;
        TakeDataSnapshot();
        TransferTargets = {1, 1};
    }
    void TearDown() override {
        ResetSystemCodePage();
        DocumentKeepingTest::TearDown();
    }
    // The write from its plan's start to its record pass, as the link engine
    // runs it; the packed copy the write would take, in `packed`.
    static std::optional<Sent> RecordPassBegins(DocumentExchangeHooks& hooks, Codeplug& packed) {
        StartPlan(kPlanWrite, TransferTargets);
        NextPass(kPlanWrite, TransferTargets);
        if (!hooks.PackImage() || !hooks.Packed()) return std::nullopt;
        NextPass(kPlanWrite, TransferTargets);
        CopyCodeplugLists(*hooks.Packed(), packed);
        Sent sent{{BlockPass.begin(), BlockPass.end()}, {}};
        for (uint32_t b = 0; b < kImageBlockCount; ++b)
            if (BlockPass[b] == RecordPass)
                sent.blocks.insert(sent.blocks.end(), CommData().data() + kImageBlockSize * b,
                                   CommData().data() + kImageBlockSize * (b + 1));
        return sent;
    }
    // `hooks` begin the record pass as one packing began it: the same blocks
    // with the same bytes, the same tidied copy for the document.
    static void ExpectSentAsOnePacking(DocumentExchangeHooks& hooks, const Sent& expected,
                                       const Codeplug& expectedCopy) {
        auto copy = NewCodeplug();
        const std::optional<Sent> sent = RecordPassBegins(hooks, *copy);
        ASSERT_TRUE(sent);
        EXPECT_TRUE(*sent == expected);
        EXPECT_TRUE(SameListBytes(*copy, expectedCopy));
    }
    // What a write that packs when its record pass begins sends.
    std::optional<Sent> OnePackingSends(Codeplug& packed) {
        test::ResetImageState();
        TransferTargets = {1, 1};
        DocumentExchangeHooks hooks;
        return RecordPassBegins(hooks, packed);
    }
    test::TempProgramFolder folder_;
};

// The record pass sends the packing the check made, without packing again:
// the same blocks with the same bytes, and the same tidied copy for the
// document, as a write that packs for itself. Before the record pass the
// check left the document, the plan, the production map and PackOK alone.
// No packer writes or marks the password block, the one block of the image
// the link fills from the radio before the record pass.
TEST_F(WritePackingTest, TheRecordPassSendsTheCheckedPackingAsOnePackingMakesIt) {
    auto expectedCopy = NewCodeplug();
    const std::optional<Sent> expected = OnePackingSends(*expectedCopy);
    ASSERT_TRUE(expected);
    EXPECT_NE(expected->plan[kPasswordBlock / kImageBlockSize], uint8_t{RecordPass});
    EXPECT_EQ(test::ImageAt(kPasswordBlock, kImageBlockSize), std::vector<uint8_t>(kImageBlockSize, 0));

    test::ResetImageState();
    TransferTargets = {1, 1};
    EpmBlockMap[12] = 1;
    BlockPass[34] = HeadPass;
    PackOK = false;
    const std::vector<uint8_t> plan(BlockPass.begin(), BlockPass.end());
    auto working = NewCodeplug();
    *working = WorkingData();
    {
        WritePacking packing;
        ASSERT_EQ(packing.Pack(WorkingData(), TransferTargets), "");
        EXPECT_TRUE(WorkingData() == *working);
        EXPECT_TRUE(std::equal(plan.begin(), plan.end(), BlockPass.begin()));
        EXPECT_EQ(EpmBlockMap[12], 1);
        EXPECT_EQ(std::count(EpmBlockMap.begin(), EpmBlockMap.end(), uint8_t{1}), 1);
        EXPECT_FALSE(PackOK);
        EXPECT_FALSE(IsDataChanged());

        const uint64_t use = ScratchDocumentUse();
        DocumentExchangeHooks hooks;
        hooks.SendPacking(&packing);
        ExpectSentAsOnePacking(hooks, *expected, *expectedCopy);
        EXPECT_TRUE(PackOK);
        EXPECT_EQ(ScratchDocumentUse(), use);
        // A write that starts again (Retry) sends the same once more.
        ExpectSentAsOnePacking(hooks, *expected, *expectedCopy);

        // The write went through: the document takes the tidied copy.
        hooks.ApplyWrite();
        EXPECT_TRUE(SameListBytes(WorkingData(), *expectedCopy));
        EXPECT_FALSE(WorkingData() == *working);
    }
}

// What a test may find still resident after a packing was given back: the
// scratch copy alone is 36 MB. The sanitizers' allocator holds freed blocks
// back for a while, so there the packers' passing allocations stay too.
#ifdef __SANITIZE_ADDRESS__
constexpr double kLeftResidentMb = 16;
#else
constexpr double kLeftResidentMb = 4;
#endif

// A refusal, or No to the question after the check, keeps nothing: the
// document, its saved copy, its change state, the plan, the production map
// and PackOK are as they were, the image holds no page and the scratch copy
// is given back.
TEST_F(WritePackingTest, NothingIsKeptAfterARefusalOrANo) {
    auto refused = NewCodeplug();
    *refused = WorkingData();
    refused->Channels[2].RX_Fre = -1;
    auto saved = NewCodeplug();
    *saved = SavedData();
    for (const Codeplug* doc : {refused.get(), &WorkingData()}) {
        const bool no = doc == &WorkingData();
        SCOPED_TRACE(no ? "No" : "refused");
        auto before = NewCodeplug();
        *before = *doc;
        BlockPass[34] = HeadPass;
        EpmBlockMap[12] = 1;
        PackOK = false;
        const std::vector<uint8_t> plan(BlockPass.begin(), BlockPass.end());
        const std::vector<uint8_t> production(EpmBlockMap.begin(), EpmBlockMap.end());
        ReleaseScratchDocument();
        CommData().Release();
        const double resident = test::AnonymousResidentMb();
        {
            WritePacking packing;
            const std::string refusal = packing.Pack(*doc, TransferTargets);
            EXPECT_EQ(refusal.empty(), no);
            // No, answered now, ends the command, and the packing with it.
        }
        EXPECT_LT(test::AnonymousResidentMb() - resident, kLeftResidentMb);
        EXPECT_EQ(test::ResidentPages(CommData().data(), CommData().size()), 0u);
        EXPECT_TRUE(*doc == *before);
        EXPECT_TRUE(SavedData() == *saved);
        EXPECT_FALSE(IsDataChanged());
        EXPECT_TRUE(std::equal(plan.begin(), plan.end(), BlockPass.begin()));
        EXPECT_TRUE(std::equal(production.begin(), production.end(), EpmBlockMap.begin()));
        EXPECT_FALSE(PackOK);
    }
}

// A packing whose scratch copy another use took meanwhile is not sent: the
// write packs afresh on a cleared image and sends what one packing sends.
TEST_F(WritePackingTest, APackingWhoseCopyWasTakenIsMadeAfresh) {
    auto expectedCopy = NewCodeplug();
    const std::optional<Sent> expected = OnePackingSends(*expectedCopy);
    ASSERT_TRUE(expected);
    test::ResetImageState();
    TransferTargets = {1, 1};
    WritePacking packing;
    ASSERT_EQ(packing.Pack(WorkingData(), TransferTargets), "");
    Codeplug* other = ScratchDocument();
    ASSERT_NE(other, nullptr);
    CopyCodeplugLists(*NewCodeplug(), *other);
    DocumentExchangeHooks hooks;
    hooks.SendPacking(&packing);
    ExpectSentAsOnePacking(hooks, *expected, *expectedCopy);
}

// Through the link, to a radio with a password: the radio holds what a write
// that packs when its record pass begins leaves, block for block.
TEST_F(WritePackingTest, TheRadioHoldsWhatAWriteThatPacksItselfLeaves) {
    InitAllData();
    auto every = NewCodeplug();
    test::FillEveryList(*every);
    std::copy_n(every->DigitalContactList.begin(), 50, WorkingData().DigitalContactList.begin());
    std::copy_n(every->Contacts.begin(), 20, WorkingData().Contacts.begin());
    auto document = NewCodeplug();
    *document = WorkingData();
    test::ResetLinkGlobals();
    test::RadioSim packsItself, checked;
    for (test::RadioSim* radio : {&packsItself, &checked}) radio->SetPassword("1234");
    auto write = [&](test::RadioSim& radio, WritePacking* packing) {
        TransferTargets = {1, 1};
        TypedPassword = "1234";
        comPort = radio.DevicePath();
        CopyCodeplugLists(*document, WorkingData());
        ScopedRecordingMessages messages;
        BlockPassPlan plan;
        DocumentExchangeHooks hooks;
        hooks.SendPacking(packing);
        if (!packing) ClearImage();
        EXPECT_TRUE(test::RunExchange(SessionWriteRadio, plan, CommData(), hooks));
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{GetLangText(2005)});
    };
    write(packsItself, nullptr);
    WritePacking packing;
    TransferTargets = {1, 1};
    ASSERT_EQ(packing.Pack(*document, TransferTargets), "");
    write(checked, &packing);
    EXPECT_EQ(checked.FirstMemoryDifference(packsItself), std::nullopt);
    EXPECT_EQ(checked.Count(test::SimFrame::Write), packsItself.Count(test::SimFrame::Write));
    EXPECT_GT(checked.Count(test::SimFrame::Write), 0);
    test::ResetLinkGlobals();
}

}  // namespace
}  // namespace vq
