// The main window's Write command against a simulated radio when record
// texts would reach the radio in another form than the document holds them:
// one question before the port opens; No sends nothing, Yes writes what a
// write always wrote. Every value a packer refuses (settings texts the radio
// cannot take among them) stops the write before the port opens, named.
#include <QCheckBox>
#include <QEventLoop>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <optional>

#include "datamodel/codeplug.h"
#include "datamodel/lang_text.h"
#include "mainwindow/gui/frm_main.h"
#include "mainwindow/startup.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/serial_port_list.h"
#include "radioimage/block_pass_plan.h"
#include "radioimage/block_use.h"
#include "radioimage/comm_data.h"
#include "radioimage/gui/frm_progress.h"
#include "radioimage/image_drivers.h"
#include "radiolink/comm_port.h"
#include "radiolink/gui/frm_comm_obj.h"
#include "radiolink/link_state.h"
#include "support/full_codeplug.h"
#include "support/full_document.h"
#include "support/gui/program_environment.h"
#include "support/pack_refusal_cases.h"
#include "support/radio_loading.h"
#include "support/radio_sim.h"
#include "support/resident_memory.h"

using namespace vq;
using test::SimFrame;

namespace {

const char* const kArrow = " \xE2\x86\x92 ";

std::string Line(const std::string& where, const std::string& text, const std::string& radio) {
    return where + " \"" + text + "\"" + kArrow + "\"" + radio + "\"";
}

// A few entries of every record list in use, with plain ASCII names that
// reach the radio as they stand.
void FillSomeOfEveryList(Codeplug& cp) {
    auto four = NewCodeplug();
    test::FillFourKinds(*four, 2);
    auto every = NewCodeplug();
    test::FillEveryList(*every);
    for (int i = 0; i < 10; ++i) {
        cp.Channels[i] = four->Channels[i];
        cp.RadioIds[i] = four->RadioIds[i];
        cp.Zones[i] = four->Zones[i];
        cp.ScanLists[i] = four->ScanLists[i];
        cp.AddressBook[i] = every->AddressBook[i];
        cp.Contacts[i] = every->Contacts[i];
        cp.PresetMessages[i] = every->PresetMessages[i];
        cp.GroupLists[i] = every->GroupLists[i];
        cp.GroupLists[i].Name.Set("Group " + std::to_string(i + 1));
        for (int32_t& m : cp.GroupLists[i].Members) m %= 10;
        cp.RoamChannels[i] = every->RoamChannels[i];
        cp.DigitalContactList[i] = every->DigitalContactList[i];
    }
    // Members among the channels in use, references among the contacts.
    auto firstChannels = [](auto& list) {
        for (auto& r : list) {
            std::fill(std::begin(r.Members), std::end(r.Members), int16_t{-1});
            for (int16_t m = 0; m < 3; ++m) r.Members[m] = m;
            r.Member_Count = 3;
        }
    };
    firstChannels(cp.Zones);
    firstChannels(cp.ScanLists);
    for (ChannelRecord& c : cp.Channels) c.Call_ID_Index = c.Contact_Ref = c.Call_ID_Index % 10;
}

}  // namespace

class WriteTextsQuestionTest : public QObject {
    Q_OBJECT
    test::ProgramEnvironment* environment = nullptr;
    ScopedRecordingMessages* messages = nullptr;
    test::RadioSim* radio = nullptr;
    FrmMain* window = nullptr;
    QStringList modals;
    std::array<bool, 2> targets{false, true};

    void Start() {
        RunStartup();
        comPort = radio->DevicePath();
        window = new FrmMain;
        window->RunModal = [this](QDialog& d) { return Modal(d); };
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    int Modal(QDialog& d) {
        modals << d.objectName();
        if (auto* choice = qobject_cast<Frm_Comm_Obj*>(&d)) {
            choice->Check1[0]->setChecked(targets[0]);
            choice->Check1[1]->setChecked(targets[1]);
            choice->CommandOK_Click();
            return 0;
        }
        if (auto* progress = qobject_cast<FrmProgress*>(&d)) {
            QEventLoop loop;
            connect(progress, &QDialog::finished, &loop, &QEventLoop::quit);
            progress->open();
            if (progress->isVisible()) {
                QTimer::singleShot(120000, &loop, &QEventLoop::quit);
                loop.exec();
            }
            return progress->result();
        }
        return 0;
    }
    std::string Text(int key) const { return GetLangText(key); }
    // The radio as a write of `doc` leaves this one, which holds what a write
    // of the factory data left.
    std::unique_ptr<test::RadioSim> WrittenWith(const Codeplug& doc) {
        auto expected = std::make_unique<test::RadioSim>();
        expected->CopyRadio(*radio);
        if (!test::LoadRadioWith(*expected, doc, {int16_t(targets[0]), int16_t(targets[1])})) return nullptr;
        return expected;
    }
    // Write, with `answer` to a question; the messages shown.
    std::vector<std::string> Write(MsgResult answer = MsgResult::Yes) {
        messages->Clear();
        modals.clear();
        messages->QueueAnswer(MsgResult::Ok);
        messages->QueueAnswer(answer);
        window->Menu("MnuProWrite")->trigger();
        return messages->Texts();
    }
    void VerifyNothingSent() {
        QCOMPARE(radio->Count(SimFrame::Connect), 0);
        QCOMPARE(radio->Count(SimFrame::Write), 0);
        QCOMPARE(PortHandle, 0);
        QCOMPARE(int(SessionKind), 0);
        QCOMPARE(modals, QStringList({"Frm_Comm_Obj"}));
    }
    // The transfer plan, the production file's block map and PackOK, which
    // a write that sends nothing leaves as they were.
    struct PlanState {
        std::vector<uint8_t> plan{BlockPass.begin(), BlockPass.end()};
        std::vector<uint8_t> production{EpmBlockMap.begin(), EpmBlockMap.end()};
        bool packOK = PackOK;
    };
    // Nothing the check before the port opens packed stays: the plan, the
    // production map and PackOK are as `before`, and the image holds no page.
    void VerifyNothingKept(const PlanState& before) {
        const PlanState now;
        QVERIFY(now.plan == before.plan);
        QVERIFY(now.production == before.production);
        QCOMPARE(now.packOK, before.packOK);
        QCOMPARE(test::ResidentPages(CommData().data(), CommData().size()), size_t(0));
    }
    // The write shows `refusal` after its confirmation, as a warning, and
    // sends nothing; the document stays as `before`.
    void VerifyRefusedBeforeThePortOpens(const std::string& refusal, const Codeplug& before) {
        PackOK = false;
        const PlanState plan;
        QCOMPARE(Write(), (std::vector<std::string>{Text(99106), refusal}));
        QCOMPARE(messages->Messages()[1].icon, MsgIcon::Exclamation);
        VerifyNothingSent();
        QVERIFY(WorkingData() == before);
        VerifyNothingKept(plan);
    }
    // The blocks one packing of `doc` for the targets marks to send.
    int BlocksOnePackingSends(const Codeplug& doc) {
        auto copy = NewCodeplug();
        *copy = doc;
        ClearImage();
        BlockPass.fill(NoPass);
        ImageJob job{*copy, CommData().Bytes(), {int16_t(targets[0]), int16_t(targets[1])}, {}};
        const bool packed = PackImage(job);
        const auto blocks = std::count(BlockPass.begin(), BlockPass.end(), uint8_t{RecordPass});
        ClearImage();
        BlockPass.fill(NoPass);
        return packed ? int(blocks) : -1;
    }
    // The document is written, and the radio receives exactly the blocks one
    // packing of it sends, holding what that packing wrote.
    void VerifyWrittenAsOnePackingSendsIt() {
        auto expected = WrittenWith(WorkingData());
        QVERIFY(expected);
        const int blocks = BlocksOnePackingSends(WorkingData());
        QVERIFY(blocks > 0);
        radio->ResetCounts();
        QCOMPARE(Write(), (std::vector<std::string>{Text(99106), Text(2005)}));
        QCOMPARE(radio->FirstMemoryDifference(*expected), std::nullopt);
        QCOMPARE(radio->Count(SimFrame::Write), blocks);
    }
    // A write of the digital contact list alone goes, and leaves the radio
    // as such a write of the document does.
    void VerifyTheDigitalContactListAloneIsWritten() {
        targets = {true, false};
        auto expected = WrittenWith(WorkingData());
        QVERIFY(expected);
        QCOMPARE(Write(), (std::vector<std::string>{Text(99106), Text(2005)}));
        QCOMPARE(radio->FirstMemoryDifference(*expected), std::nullopt);
    }
    void StartWith(CodePage system, const char* locale) {
        SetSystemCodePage(system);
        setenv(kLocaleVariable, locale, 1);
        Start();
        // The radio holds what a write of factory data leaves in it.
        QVERIFY(test::LoadRadioWith(*radio, WorkingData()));
        FillSomeOfEveryList(WorkingData());
    }

private slots:
    void init() {
        environment = new test::ProgramEnvironment;
        messages = &environment->messages;
        radio = new test::RadioSim;
        setenv(kExtraPortsVariable, radio->DevicePath().c_str(), 1);
        modals.clear();
        targets = {false, true};
    }
    void cleanup() {
        if (window) window->hide();
        delete window;
        window = nullptr;
        if (PortHandle != 0) ClosePort();
        SessionKind = SessionIdle;
        LinkState = StateIdle;
        TransferTargets = {0, 1};
        comPort.clear();
        unsetenv(kExtraPortsVariable);
        ResetSystemCodePage();
        delete radio;
        delete environment;
    }

    // In a Windows-1252 system: a letter GBK lacks, a name GBK makes longer
    // than its room, in every record list the write sends.
    void namesTheRadioChangesAreAskedAboutOnceBeforeThePortOpens() {
        StartWith(CodePage::Windows1252, "0409");
        Codeplug& cp = WorkingData();
        cp.Channels[2].Name.Set("Straße");
        cp.RadioIds[4].Name.Set("Malmö Hbf");
        cp.Zones[6].Name.Set("Café Zürich Nord");
        cp.ScanLists[1].Name.Set("Øresund");
        cp.AddressBook[3].Name.Set("São Paulo");
        cp.Contacts[8].City.Set("Zürich Süd Ost");
        cp.PresetMessages[1].Text.Set("Grüße an alle");
        cp.GroupLists[2].Name.Set("Grüße");
        cp.RoamChannels[3].Name.Set("Ærø Havn");
        cp.DigitalContactList[5].Name.Set("Jürgen Weiß");
        auto before = NewCodeplug();
        *before = cp;
        auto saved = NewCodeplug();
        *saved = SavedData();

        // No: nothing is sent, nothing failed, the document stays, and
        // nothing the check packed is kept.
        PackOK = false;
        const PlanState plan;
        const std::vector<std::string> shown = Write(MsgResult::No);
        QCOMPARE(shown.size(), size_t(2));
        QCOMPARE(shown[0], Text(99106));
        QCOMPARE(messages->Messages()[1].buttons, MsgButtons::YesNoDefaultNo);
        const std::string question = shown[1];
        std::string head = Text(99150);
        head.replace(head.find("%1"), 2, "9");
        head.replace(head.find("%2"), 2, CodePageName(CodePage::Gbk));
        std::string more = Text(98261);
        more.replace(more.find("%1"), 2, "4");
        QCOMPARE(question, head + "\n" + Line("Channel 3: Name", "Straße", "Stra?e") + "\n" +
                               Line("Radio ID 5: Name", "Malmö Hbf", "Malm? Hbf") + "\n" +
                               Line("Zone 7: Name", "Café Zürich Nord", "Café Zürich No") + "\n" +
                               Line("Scan list 2: Name", "Øresund", "?resund") + "\n" +
                               Line("Address book entry 4: Name", "São Paulo", "S?o Paulo") + "\n" + more + "\n\n" +
                               Text(99153));
        VerifyNothingSent();
        QVERIFY(WorkingData() == *before);
        QVERIFY(SavedData() == *saved);
        VerifyNothingKept(plan);

        // Yes: the radio holds what a write has always left in it.
        auto expected = WrittenWith(*before);
        QVERIFY(expected);
        QCOMPARE(Write(), (std::vector<std::string>{Text(99106), question, Text(2005)}));
        QCOMPARE(radio->FirstMemoryDifference(*expected), std::nullopt);

        // Only the digital contact list chosen: only its texts count.
        targets = {true, false};
        messages->Clear();
        const std::vector<std::string> digital = Write(MsgResult::No);
        QCOMPARE(digital.size(), size_t(2));
        std::string one = Text(99151);
        one.replace(one.find("%2"), 2, CodePageName(CodePage::Gbk));
        QCOMPARE(digital[1],
                 one + "\n" + Line("Digital contact 6: Name", "Jürgen Weiß", "Jürgen Wei?") + "\n\n" + Text(99154));
        WorkingData().DigitalContactList[5].Name.Set("Juergen Weiss");
        auto expectedDigital = WrittenWith(WorkingData());
        QVERIFY(expectedDigital);
        QCOMPARE(Write(), (std::vector<std::string>{Text(99106), Text(2005)}));
        QCOMPARE(radio->FirstMemoryDifference(*expectedDigital), std::nullopt);
    }

    // In Traditional Chinese: Big5 marks that GBK lacks.
    void big5MarksGbkLacksAreAskedAbout() {
        StartWith(CodePage::Big5, "0404");
        WorkingData().RadioIds[0].Name.Set("約翰‧史密斯");
        WorkingData().Contacts[1].Name.Set("王╴小明");
        const std::vector<std::string> shown = Write(MsgResult::No);
        QCOMPARE(shown.size(), size_t(2));
        QCOMPARE(shown[0], Text(99106));
        QVERIFY(shown[1].find(Line("Radio ID 1: Name", "約翰‧史密斯", "約翰?史密斯")) != std::string::npos);
        QVERIFY(shown[1].find(Line("Contact 2: Name", "王╴小明", "王?小明")) != std::string::npos);
        VerifyNothingSent();
    }

    // Texts that reach the radio as they stand ask nothing: plain ASCII, and
    // GBK names in the Simplified Chinese edition.
    void textsTheRadioKeepsAskNothing() {
        StartWith(CodePage::Gbk, "0804");
        QCOMPARE(Write(), (std::vector<std::string>{Text(99106), Text(2005)}));
        Codeplug& cp = WorkingData();
        cp.Channels[0].Name.Set("中文信道名称一二");
        cp.Zones[0].Name.Set("区域甲");
        cp.Contacts[0].Name.Set("张三");
        cp.Contacts[0].City.Set("北京");
        cp.PresetMessages[0].Text.Set("你好，收到请回复");
        auto expected = WrittenWith(cp);
        QVERIFY(expected);
        QCOMPARE(Write(), (std::vector<std::string>{Text(99106), Text(2005)}));
        QCOMPARE(radio->FirstMemoryDifference(*expected), std::nullopt);
    }

    // A settings text goes one byte per character in the system code page: a
    // Chinese two-tone name stops the write before the port opens, and the
    // refusal names it. No question about record texts comes first: the write
    // cannot go whatever the answer.
    void aChineseTwoToneNameIsRefusedBeforeThePortOpens() {
        StartWith(CodePage::Gbk, "0804");
        TwoToneCode& code = WorkingData().RadioSettings.TwoTone.Tone_Codes[2];
        code.Valid = 1;
        code.Tone_A = 1000;
        code.Tone_B = 288;
        code.Name.Set("北京");
        WorkingData().Channels[1].Name.Set("Straße");
        auto before = NewCodeplug();
        *before = WorkingData();
        VerifyRefusedBeforeThePortOpens("SetCommDataBy2ToneError\nTwo-tone code 3: Name \"北京\"", *before);
        // The digital contact list alone sends no settings: the write goes.
        VerifyTheDigitalContactListAloneIsWritten();
    }

    // In Traditional Chinese: a five-tone own ID two digits short of its
    // length stops the write before the port opens, named as the load names
    // it, and the refusal says in the chosen language what to do.
    void aShortFiveToneOwnIdIsRefusedWithWhatToDo() {
        StartWith(CodePage::Big5, "0404");
        WorkingData().RadioSettings.FiveTone.Own_ID.Set("12");
        WorkingData().RadioSettings.FiveTone.Own_ID_Len = 5;
        auto before = NewCodeplug();
        *before = WorkingData();
        const std::string advice = Text(97051);
        QVERIFY(!advice.empty());
        QVERIFY(advice != LangTextBytes(1, 97051));
        // The own ID is named in the words of the language, as the open names it.
        std::string length = Text(97024);
        length.replace(length.find("%2"), 2, "5");
        length.replace(length.find("%1"), 2, "\"12\"");
        VerifyRefusedBeforeThePortOpens("SetCommDataBy5ToneError\n" + Text(97076) + ": " +
                                            GetLangText(60072, "OPTION") + " " + length + "\n" + advice,
                                        *before);
    }

    // Every value a packer refuses stops the write before the port opens:
    // the radio receives no frame, the refusal names the value, the document
    // stays as it was.
    void everyPackerRefusalStopsTheWriteBeforeThePortOpens() {
        StartWith(CodePage::Windows1252, "0409");
        auto clean = NewCodeplug();
        *clean = WorkingData();
        for (const test::PackRefusalCase& c : test::PackRefusalCases()) {
            const test::ScopedExtendedSwitches switches;
            CopyCodeplugLists(*clean, WorkingData());
            c.put(WorkingData());
            auto before = NewCodeplug();
            *before = WorkingData();
            targets = {c.targets[0] >= 1, c.targets[1] >= 1};
            VerifyRefusedBeforeThePortOpens(c.refusal, *before);
        }
    }

    // A document whose settings texts of several kinds cannot go, and whose
    // address book holds an entry without digits, is refused once, naming
    // them all, with what to do about the entry; the address book is named
    // as the user sees it and stays as it was. The digital contact list alone
    // is still written.
    void severalKindsAreRefusedOnceBeforeThePortOpens() {
        StartWith(CodePage::Gbk, "0804");
        Codeplug& cp = WorkingData();
        cp.AddressBook[1].Valid = 0;
        cp.AddressBook[4].Number.Set("");
        cp.AddressBook[4].Number_Len = 0;
        cp.RadioSettings.Options.Power_On_Text1.Set("欢迎");
        cp.RadioSettings.FiveTone.Tone_Codes[0].Valid = 1;
        cp.RadioSettings.FiveTone.Tone_Codes[0].Code.Set("12345");
        cp.RadioSettings.FiveTone.Tone_Codes[0].Code_Len = 5;
        cp.RadioSettings.FiveTone.Tone_Codes[0].Text.Set("队长");
        TwoToneCode& code = cp.RadioSettings.TwoTone.Tone_Codes[2];
        code.Valid = 1;
        code.Tone_A = 1000;
        code.Tone_B = 288;
        code.Name.Set("北京");
        auto before = NewCodeplug();
        *before = cp;
        const std::string refusal = "SetCommDataByCBError_CallID\nAddress book entry 5: Number \"\" (length 0)\n" +
                                    Text(97050) +
                                    "\n\nSetCommDataByOptionError\nOptions: Power_On_Text1 \"欢迎\"\n\n"
                                    "SetCommDataBy5ToneError\nFive-tone code 1: Text \"队长\"\n\n"
                                    "SetCommDataBy2ToneError\nTwo-tone code 3: Name \"北京\"";
        VerifyRefusedBeforeThePortOpens(refusal, *before);
        VerifyTheDigitalContactListAloneIsWritten();

        // Mended, the document is written as one packing of it sends it (the
        // write of the digital contact list moved the entry without digits
        // up).
        targets = {false, true};
        for (AddressBookRecord& r : cp.AddressBook)
            if (IsUsed(r.Valid) && r.Number_Len == 0) {
                r.Number.Set("5");
                r.Number_Len = 1;
            }
        cp.RadioSettings.Options.Power_On_Text1.Set("Welcome");
        cp.RadioSettings.FiveTone.Tone_Codes[0].Text.Set("Chief");
        code.Name.Set("Beijing");
        VerifyWrittenAsOnePackingSendsIt();
    }
};

QTEST_MAIN(WriteTextsQuestionTest)
#include "write_texts_question_test.moc"
