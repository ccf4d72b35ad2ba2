// A save keeps the packed digital contacts it wrote and writes them again
// while the list stays the same. Whatever changes the list (the contact
// editor, a delete, a cut, a list import, a read from the radio, a load; the
// list has no paste) must make the next save pack it afresh: each save here
// is compared with a save of the same document by a program that kept
// nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "datafile/body_sections.h"
#include "datafile/data_file.h"
#include "datamodel/band.h"
#include "datamodel/codeplug.h"
#include "datamodel/defaults.h"
#include "datamodel/document_state.h"
#include "datamodel/extended_switches.h"
#include "datamodel/lang_text.h"
#include "editors/contact_form.h"
#include "listio/columns/list_kinds.h"
#include "listio/columns/staged_lists.h"
#include "listio/import/list_import.h"
#include "listio/list_export.h"
#include "listio/list_transfer.h"
#include "listio/listio_fixture.h"
#include "lists/list_edit.h"
#include "lists/list_selection.h"
#include "lists/list_state.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "radioimage/comm_data.h"
#include "radioimage/image_converter.h"
#include "radioimage/image_drivers.h"
#include "support/temp_folder.h"

namespace vq {
namespace {

constexpr int kDigitalList = 17;  // the digital contact list's list type
constexpr int kUsed = 300;

void UseDigital(Codeplug& cp, int index, const std::string& name, int32_t id) {
    ContactRecord& c = cp.DigitalContactList[static_cast<size_t>(index)];
    c.ID = index + 1;
    c.Valid = 1;
    c.Call_Type = static_cast<int16_t>(index % 3);
    c.Radio_ID = id;
    c.Ring_Flag = static_cast<int16_t>(index % 2);
    c.Name.Set(name);
    c.City.Set("City " + std::to_string(index));
    c.Call_Sign.Set("BG" + std::to_string(index));
    c.State.Set("State");
    c.Country.Set("Country");
    c.Remarks.Set("Remarks " + std::to_string(index % 7));
}

// The list import tests' set-up (program folder, recorded messages, factory
// data, a cleared staging), with 300 digital contacts in use.
class KeptContactPacking : public test::ListIoTest {
protected:
    void SetUp() override {
        test::ListIoTest::SetUp();
        ResetListSelection();
        for (int i = 0; i < kUsed; ++i) UseDigital(WorkingData(), i, "Contact " + std::to_string(i), 1000 + i);
        DropKeptDigitalContactPacking();
    }
    void TearDown() override {
        DropKeptDigitalContactPacking();
        ResetListSelection();
        test::ListIoTest::TearDown();
    }

    // Saves the working document as `name` and returns the file's bytes.
    std::string Save(const std::string& name) {
        DataFilePath = folder.File(name);
        EXPECT_TRUE(StoreDataFile()) << testing::PrintToString(messages.Texts());
        messages.Clear();
        return test::ReadFile(DataFilePath);
    }

    // Saves once so the packing is kept, lets `change` change the list, then
    // saves again: the file must equal a save that kept nothing, and differ
    // from the first one.
    void ExpectFreshAfter(const std::string& path, const std::function<void()>& change) {
        SCOPED_TRACE(path);
        const std::string before = Save("before.rdt");
        change();
        const std::string kept = Save("kept.rdt");
        DropKeptDigitalContactPacking();
        const std::string fresh = Save("fresh.rdt");
        EXPECT_TRUE(kept == fresh) << "the kept packing was stale";
        EXPECT_FALSE(kept == before) << "the change did not reach the file";
        // And with nothing changed, the kept packing is written as it stands.
        EXPECT_TRUE(Save("again.rdt") == fresh);
    }

    static std::unique_ptr<ContactForm> OpenEditor(int row) {
        CurrentListType = kDigitalList;
        CurrentRowByList[kDigitalList] = row;
        ContactListPage = 0;
        auto form = std::make_unique<ContactForm>(kDigitalList);
        form->Load();
        return form;
    }
};

TEST_F(KeptContactPacking, EveryPathThatChangesTheListIsPackedAfresh) {
    ExpectFreshAfter("editor", [] {
        auto form = OpenEditor(5);
        form->Text1_Change(ContactForm::kNameBox, "Edited");
        ASSERT_EQ(form->SaveEntry(EditMode::Close), StoreOutcome::Closed);
        ASSERT_EQ(WorkingData().DigitalContactList[4].Name.Str(), "Edited");
    });
    ExpectFreshAfter("delete", [] {
        DeleteListEntry(kDigitalList, 20);
        ASSERT_EQ(WorkingData().DigitalContactList[19].Valid, 0);
    });
    ExpectFreshAfter("cut", [] { ASSERT_TRUE(CutListEntry(kDigitalList, 30)); });
    ExpectFreshAfter("import", [this] {
        // The list as exported, one name changed, imported back.
        const std::string path = folder.File("digital.csv");
        ASSERT_TRUE(ExportToFile(kPortDigitalContacts, path));
        std::string file = test::ReadFile(path);
        const size_t at = file.find("Contact 77");
        ASSERT_NE(at, std::string::npos);
        file.replace(at, 10, "Imported 7");
        test::WriteFile(path, file);
        ListFileBoxes boxes;
        boxes[kPortDigitalContacts] = path;
        ASSERT_EQ(RunBoxImport(boxes).outcome, ImportOutcome::Completed);
        ASSERT_EQ(WorkingData().DigitalContactList[77].Name.Str(), "Imported 7");
    });
    ExpectFreshAfter("read", [] {
        // A radio whose digital list holds other contacts.
        auto radio = NewCodeplug();
        for (int i = 0; i < kUsed / 2; ++i) UseDigital(*radio, i, "Radio " + std::to_string(i), 5000 + i);
        const TransferTargetFlags digital{1, 0};
        ClearImage();
        ImageJob pack{*radio, CommData().Bytes(), digital, {}};
        ASSERT_TRUE(PackImage(pack));
        ModelReadOK = true;
        ASSERT_TRUE(ApplyRadioRead(digital, 0, GetBandRangeText(0)));
        ASSERT_EQ(WorkingData().DigitalContactList[0].Name.Str(), "Radio 0");
    });
    ExpectFreshAfter("load", [this] {
        // Another file saved, our list saved again (and kept), then the other
        // file loaded.
        ContactRecord& c = WorkingData().DigitalContactList[3];
        const int32_t id = c.Radio_ID;
        c.Radio_ID = 99;
        const std::string other = folder.File("other.rdt");
        DataFilePath = other;
        ASSERT_TRUE(StoreDataFile());
        c.Radio_ID = id;
        Save("ours.rdt");
        ASSERT_TRUE(LoadDataFile(other, true));
        ASSERT_EQ(WorkingData().DigitalContactList[3].Radio_ID, 99);
    });
}

// The packing is kept in chunks of entries, and a save packs again only the
// chunks that changed: the chunks kept around them must still line up, also
// when a changed contact packs longer or shorter, or leaves the list.
TEST_F(KeptContactPacking, AChangedChunkIsPackedAfreshBetweenKeptOnes) {
    for (int i : {1023, 1024, 2047, 80000, 80001, 159998, 159999})
        UseDigital(WorkingData(), i, "Far " + std::to_string(i), 20000 + i);
    ExpectFreshAfter("middle and end", [] {
        auto& list = WorkingData().DigitalContactList;
        list[80000].Name.Set("Middle changed");
        list[159999].Remarks.Set("End, much longer");
    });
    ExpectFreshAfter("shorter at a chunk's end", [] { WorkingData().DigitalContactList[1023].City.Set(""); });
    ExpectFreshAfter("freed at a chunk's start", [] { WorkingData().DigitalContactList[1024].Valid = 0; });
    ExpectFreshAfter("used at the very end", [] {
        WorkingData().DigitalContactList[159998].Valid = 0;
        UseDigital(WorkingData(), 159997, "New near the end", 77);
    });
}

// A number given twice is refused even when the contact that held it first
// lies in a chunk whose kept packing is written as it stands.
TEST_F(KeptContactPacking, ANumberTakenInAKeptChunkStillRefusesTheSave) {
    UseDigital(WorkingData(), 5000, "Far", 7);
    const std::string before = Save("before.rdt");
    WorkingData().DigitalContactList[9].ID = 5001;  // the number of entry 5000
    DataFilePath = folder.File("twice.rdt");
    EXPECT_FALSE(StoreDataFile());
    EXPECT_FALSE(messages.Texts().empty());
    messages.Clear();
    WorkingData().DigitalContactList[9].ID = 10;
    EXPECT_TRUE(Save("after.rdt") == before);
}

}  // namespace
}  // namespace vq
