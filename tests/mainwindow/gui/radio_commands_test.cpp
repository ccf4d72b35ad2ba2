// The main road end to end: the main window's Read and Write commands through
// the transfer window, the real link engine and a simulated radio on a
// pseudo-terminal; the data read saved to a file and opened again. The tests
// that move whole images hand their frames to the radio in the process;
// those of a line that stays silent or hangs up run over the terminal.
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QtTest>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

#include "datafile/data_changed.h"
#include "datafile/document_intake.h"
#include "datamodel/codeplug.h"
#include "datamodel/document_state.h"
#include "datamodel/edition.h"
#include "datamodel/lang_text.h"
#include "editors/radio_id_form.h"
#include "editors/zone_form.h"
#include "lists/gui/list_grid_view.h"
#include "lists/list_selection.h"
#include "mainwindow/gui/frm_main.h"
#include "mainwindow/startup.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/serial_port.h"
#include "platform/serial_port_list.h"
#include "radioimage/comm_data.h"
#include "radioimage/gui/frm_progress.h"
#include "radioimage/read_texts.h"
#include "radiolink/comm_port.h"
#include "radiolink/gui/frm_comm_obj.h"
#include "radiolink/link_state.h"
#include "support/full_codeplug.h"
#include "support/full_document.h"
#include "support/full_settings.h"
#include "support/gui/in_process_transfers.h"
#include "support/gui/program_environment.h"
#include "support/port_link.h"
#include "support/radio_loading.h"
#include "support/radio_sim.h"
#include "support/resident_memory.h"
#include "support/temp_folder.h"

using namespace vq;
using test::SimFault;
using test::SimFrame;

class RadioCommandsTest : public QObject {
    Q_OBJECT
    test::ProgramEnvironment* environment = nullptr;
    test::TempProgramFolder* folder = nullptr;
    ScopedRecordingMessages* messages = nullptr;
    test::RadioSim* radio = nullptr;
    FrmMain* window = nullptr;
    QStringList modals;
    // Runs once the transfer window is open, before its exchange starts.
    std::function<void(FrmProgress&)> onTransfer;
    // What the target choice's user ticks before OK; nothing: closed without OK.
    std::optional<std::array<bool, 2>> targets = std::array<bool, 2>{false, true};
    // When set, the target choice is shown and left this way instead.
    std::function<void(QDialog&)> leaveChoice;
    // Set by the tests that move whole images.
    std::optional<test::InProcessTransfers> handedOver;

    void Start() {
        RunStartup();
        comPort = radio->DevicePath();
        window = new FrmMain;
        window->RunModal = [this](QDialog& d) { return Modal(d); };
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    void Restart() {
        delete window;
        window = nullptr;
        Start();
    }
    // The modal dialogs, driven without blocking: the transfer window is
    // opened and the event loop run until the exchange has closed it.
    int Modal(QDialog& d) {
        modals << d.objectName();
        if (auto* choice = qobject_cast<Frm_Comm_Obj*>(&d)) {
            if (leaveChoice) {
                choice->open();
                [&] { QVERIFY(QTest::qWaitForWindowExposed(choice)); }();
                leaveChoice(*choice);
                [&] { QVERIFY2(!choice->isVisible(), "the target choice stayed open"); }();
                return choice->result();
            }
            if (targets) {
                choice->Check1[0]->setChecked((*targets)[0]);
                choice->Check1[1]->setChecked((*targets)[1]);
                choice->CommandOK_Click();
            }
            return 0;
        }
        if (auto* progress = qobject_cast<FrmProgress*>(&d)) {
            // Its own event loop, as exec() would run it, but bounded: a
            // transfer that never ends fails the test instead of hanging it.
            QEventLoop loop;
            connect(progress, &QDialog::finished, &loop, &QEventLoop::quit);
            progress->open();
            if (onTransfer) onTransfer(*progress);
            if (progress->isVisible()) {
                QTimer::singleShot(120000, &loop, &QEventLoop::quit);
                loop.exec();
            }
            [&] { QVERIFY2(!progress->isVisible(), "the transfer window stayed open"); }();
            return progress->result();
        }
        return 0;
    }
    // Shorter port time-outs, so a silent radio is given up quickly.
    void QuickTimeouts() {
        onTransfer = [](FrmProgress&) { SetPortTimeouts(PortHandle, 60, 60); };
    }
    std::string Text(int key) const { return GetLangText(key); }
    static std::unique_ptr<Codeplug> Copy(const Codeplug& cp) {
        auto c = NewCodeplug();
        *c = cp;
        return c;
    }
    QString Cell(int listType, int gridRow, int col) const {
        auto* m = window->Grid(listType)->model();
        return m->data(m->index(gridRow - 1, col)).toString();
    }
    bool TransferWindowOpen() const {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FrmProgress*>(w) && w->isVisible()) return true;
        return false;
    }
    // The exchange has ended and left nothing behind.
    void VerifyIdle() {
        QCOMPARE(PortHandle, 0);
        QCOMPARE(int(SessionKind), 0);
        QCOMPARE(int(LinkState), 0);
        QVERIFY(!TransferWindowOpen());
    }
    // Every list and settings block at capacity, with values that both the
    // radio and a data file hold as they are.
    void FillDocument(Codeplug& cp) {
        test::FillFourKinds(cp, 3);
        test::FillEverySetting(cp, 3);
        // Settings texts go to the radio in the system code page (GBK here).
        cp.RadioSettings.Options.Power_On_Text2.Set("Ca va 3");
        // A data file holds radio IDs up to 16,777,215, repeater offsets up
        // to 167.77215 MHz and alert tone steps up to 65,535 ms.
        for (RadioIdRecord& r : cp.RadioIds) r.Radio_ID = 1 + r.Radio_ID % 16776415;
        for (int i = 0; i < kAutoRepeaterOffsetCount; ++i)
            cp.AutoRepeaterOffsets[i].Offset_Fre = (100 + 104000 * i + 3) % 16000000 / 100000.0;
        for (AlertTone* steps : {cp.AlertTones.Talk_Tone, cp.AlertTones.Idle_Tone, cp.AlertTones.Reset_Tone})
            for (int i = 0; i < kAlertToneSteps; ++i) steps[i].Time %= 65530;
        // The FM VFO's scan flag does not travel: a read sets it to 0.
        cp.FmChannels[kFmChannelCount - 1].Scan = 0;
        // The first entries of the contact lists, the group lists and the
        // address book, every text at its full width; more digital contacts
        // than a write packs without its preparatory phases. Channels and
        // group lists name contacts in use.
        auto full = NewCodeplug();
        test::FillEveryList(*full);
        std::copy_n(full->Contacts.begin(), kUsedContacts, cp.Contacts.begin());
        std::copy_n(full->DigitalContactList.begin(), kUsedDigitalContacts, cp.DigitalContactList.begin());
        std::copy_n(full->GroupLists.begin(), 100, cp.GroupLists.begin());
        std::copy_n(full->AddressBook.begin(), 100, cp.AddressBook.begin());
        for (GroupListRecord& g : cp.GroupLists)
            for (int32_t& m : g.Members) m %= kUsedContacts;
        // Names the radio keeps as they stand, so a write asks nothing (the
        // radio's room for a group list's name is 16 bytes, the file's 35).
        for (GroupListRecord& g : cp.GroupLists) g.Name.SetU16(g.Name.U16().substr(0, 16));
        for (ChannelRecord& c : cp.Channels) c.Call_ID_Index = c.Contact_Ref = c.Call_ID_Index % kUsedContacts;
    }
    static constexpr int kUsedContacts = 2000;
    static constexpr int kUsedDigitalContacts = 4000;
    // Gaps that a write tidies in what it packs: a free address-book entry
    // and contact before used ones, an empty place in a group list.
    static void MakeGaps(Codeplug& cp) {
        cp.AddressBook[0].Valid = 0;
        cp.Contacts[0].Valid = 0;
        for (GroupListRecord& g : cp.GroupLists)
            for (int32_t& m : g.Members)
                if (m == 0) m = 1;
        for (ChannelRecord& c : cp.Channels)
            if (c.Call_ID_Index == 0) c.Call_ID_Index = c.Contact_Ref = 1;
        cp.GroupLists[5].Members[10] = -1;
    }
    static void Normalise(Codeplug& cp) {
        test::NormaliseFourKindNames(cp);
        test::NormaliseSettingTexts(cp);
        test::NormaliseContactTexts(cp.Contacts);
        test::NormaliseContactTexts(cp.DigitalContactList);
        for (GroupListRecord& g : cp.GroupLists) g.Name.SetU16(g.Name.U16());
    }
    // What was read equals what was written, apart from what the radio does
    // not carry, which keeps the values of the document read into, and what
    // the read took in as an open of its data file would take it (the
    // fill's values stand for bits, such as a scan list option of 2), which
    // its message `said` names.
    static void VerifyReadBack(const Codeplug& read, const Codeplug& written, const Codeplug& readInto,
                               const std::string& said) {
        auto got = Copy(read);
        auto expected = Copy(written);
        test::KeepWhatTheImageDoesNotCarry(*expected, readInto);
        // VFO names stay on this side too.
        expected->Channels[4000].Name = readInto.Channels[4000].Name;
        expected->Channels[4001].Name = readInto.Channels[4001].Name;
        // Channels take the contact the radio holds for them; a group list's
        // name travels up to 16 characters.
        for (ChannelRecord& c : expected->Channels) c.Contact_Ref = -1;
        for (GroupListRecord& g : expected->GroupLists) g.Name.SetU16(g.Name.U16().substr(0, 16));
        {
            ScopedRecordingMessages told;
            TellWhatTheReadTook(TakeAsAFileOpens(*expected));
            QCOMPARE(told.Texts(), std::vector<std::string>{said});
        }
        Normalise(*got);
        Normalise(*expected);
        VerifyListsEqual(*got, *expected);
    }
    // What a data file does not hold of the document, which a load leaves as
    // it was: the alarm's name, city and ring flag, the last two-tone option,
    // the five-tone option before the response and the user tones.
    static void KeepWhatAFileDoesNotHold(Codeplug& expected, const Codeplug& before) {
        AlarmSettings& alarm = expected.RadioSettings.Alarm;
        const AlarmSettings& was = before.RadioSettings.Alarm;
        alarm.Name = was.Name;
        alarm.City = was.City;
        alarm.Ring_Flag = was.Ring_Flag;
        expected.RadioSettings.TwoTone.Option23 = before.RadioSettings.TwoTone.Option23;
        FiveToneData& fiveTone = expected.RadioSettings.FiveTone;
        fiveTone.Option0 = before.RadioSettings.FiveTone.Option0;
        std::copy(std::begin(before.RadioSettings.FiveTone.User_Tones),
                  std::end(before.RadioSettings.FiveTone.User_Tones), std::begin(fiveTone.User_Tones));
    }
    static void VerifyListsEqual(const Codeplug& got, const Codeplug& expected) {
        for (int n = 0; n < kChannelCount; ++n)
            QVERIFY2(got.Channels[n] == expected.Channels[n], qPrintable("channel " + QString::number(n)));
        QVERIFY(got.RadioIds == expected.RadioIds);
        QVERIFY(got.Zones == expected.Zones);
        QVERIFY(got.ScanLists == expected.ScanLists);
        QVERIFY(got.PresetMessages == expected.PresetMessages);
        QVERIFY(got.FmChannels == expected.FmChannels);
        QVERIFY(got.EncryptionCodes == expected.EncryptionCodes);
        QVERIFY(got.AutoRepeaterOffsets == expected.AutoRepeaterOffsets);
        QVERIFY(got.RoamChannels == expected.RoamChannels);
        QVERIFY(got.TwoToneDecodes == expected.TwoToneDecodes);
        QVERIFY(got.AlertTones == expected.AlertTones);
        QVERIFY(got.AutoRepeaterRanges == expected.AutoRepeaterRanges);
        QVERIFY(got.Aprs == expected.Aprs);
        QVERIFY(got.GpsTemplateText == expected.GpsTemplateText);
        QVERIFY(got.RadioSettings.Options == expected.RadioSettings.Options);
        QVERIFY(got.RadioSettings.Alarm == expected.RadioSettings.Alarm);
        QVERIFY(got.RadioSettings.Dtmf == expected.RadioSettings.Dtmf);
        QVERIFY(got.RadioSettings.TwoTone == expected.RadioSettings.TwoTone);
        QVERIFY(got.RadioSettings.FiveTone == expected.RadioSettings.FiveTone);
        QVERIFY(got.RadioSettings.OneKey == expected.RadioSettings.OneKey);
        QVERIFY(got.Contacts == expected.Contacts);
        QVERIFY(got.DigitalContactList == expected.DigitalContactList);
        QVERIFY(got.GroupLists == expected.GroupLists);
        QVERIFY(got.AddressBook == expected.AddressBook);
        // And nothing else differs.
        QVERIFY(static_cast<const CodeplugLists&>(got) == expected);
    }

private slots:
    void init() {
        environment = new test::ProgramEnvironment;
        folder = &environment->folder;
        messages = &environment->messages;
        // Data files hold texts in the system code page: one that has the
        // Chinese names of the document, as on a Chinese system.
        SetSystemCodePage(CodePage::Gbk);
        radio = new test::RadioSim;
        setenv(kExtraPortsVariable, radio->DevicePath().c_str(), 1);
        modals.clear();
        onTransfer = nullptr;
        targets = std::array<bool, 2>{false, true};
        leaveChoice = nullptr;
        Start();
        // The radio holds what a write of factory data leaves in it.
        QVERIFY(test::LoadRadioWith(*radio, WorkingData()));
    }
    void cleanup() {
        handedOver.reset();
        messages->beforeAnswer = nullptr;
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

    void writeThenReadIntoAFreshProgramThenSaveAndReopen() {
        handedOver.emplace();
        FillDocument(WorkingData());
        auto sent = Copy(WorkingData());
        targets = std::array<bool, 2>{true, true};
        // The check before the port opened packed the digital contacts: the
        // window shows no packing phase, only its transfer text.
        QStringList shown;
        onTransfer = [&](FrmProgress& w) {
            auto* watch = new QTimer(&w);
            connect(watch, &QTimer::timeout, [&] {
                if (shown.isEmpty() || shown.last() != w.Label1->text()) shown << w.Label1->text();
            });
            watch->start(0);
        };
        window->Menu("MnuProWrite")->trigger();
        onTransfer = nullptr;
        const QString transfer = QString::fromStdString(Text(99104));
        QCOMPARE(shown, QStringList({transfer}));
        QCOMPARE(messages->Texts(), (std::vector<std::string>{Text(99106), Text(2005)}));
        QCOMPARE(messages->Messages()[0].buttons, MsgButtons::OkCancel);
        QCOMPARE(modals, QStringList({"Frm_Comm_Obj", "FrmProgress"}));
        VerifyIdle();
        QVERIFY(radio->Count(SimFrame::Write) > 4000);
        // A write leaves the file name and the untitled state.
        QVERIFY(IsUntitled);

        // A fresh program reads the radio.
        Restart();
        auto fresh = Copy(WorkingData());
        messages->Clear();
        modals.clear();
        window->Menu("mnuProRead")->trigger();
        // Between the two, what the read took in.
        QCOMPARE(messages->Texts().size(), size_t{3});
        QCOMPARE(messages->Texts().front(), Text(99105));
        QCOMPARE(messages->Texts().back(), Text(2004));
        VerifyIdle();
        VerifyReadBack(WorkingData(), *sent, *fresh, messages->Texts()[1]);
        // An untitled document, unchanged, every grid showing what was read.
        QVERIFY(IsUntitled);
        QCOMPARE(DataFilePath, std::string("new.rdt"));
        QVERIFY(!IsDataChanged());
        QVERIFY(window->windowTitle().endsWith("[File:new.rdt]"));
        QCOMPARE(Cell(0, 2, 8), QString::fromStdString(sent->Channels[1].Name.Str()));
        QCOMPARE(Cell(2, 250, 3), QString::fromStdString(sent->Zones[249].Name.Str()));

        // Saved (untitled: straight to the file dialog), closed, opened again.
        const std::string path = folder->File("read.rdt");
        window->ChooseSaveFile = [&](const QString&) { return QString::fromStdString(path); };
        messages->Clear();
        QVERIFY(window->mnuFileSave_Click());
        QCOMPARE(messages->Texts(), std::vector<std::string>{"Save File OK"});
        QVERIFY(!IsUntitled);
        QVERIFY(window->close());
        auto read = Copy(WorkingData());
        Restart();
        QCOMPARE(DataFilePath, path);
        // Equal again, as the change test sees it and list by list, apart
        // from what a data file does not hold, which keeps the values the
        // program had before the load, and the contact references a read
        // leaves pending, which a load sets to none. The read took what the
        // lists cannot carry: the open takes nothing more.
        KeepWhatAFileDoesNotHold(*read, *fresh);
        QCOMPARE(TakeAsAFileOpens(*read).count, 0);
        QVERIFY(!IsDataChanged(WorkingData(), *read));
        auto reopened = Copy(WorkingData());
        for (int n = 0; n < kChannelCount; ++n) reopened->Channels[n].Contact_Ref = read->Channels[n].Contact_Ref;
        Normalise(*reopened);
        Normalise(*read);
        VerifyListsEqual(*reopened, *read);
        QVERIFY(!IsDataChanged());
    }

    void cablePulledMidReadLeavesTheDocumentAndFreesThePort() {
        handedOver.emplace();
        auto full = NewCodeplug();
        *full = WorkingData();
        FillDocument(*full);
        QVERIFY(test::LoadRadioWith(*radio, *full));
        WorkingData().Channels[0].Name.Set("Mine");
        auto before = Copy(WorkingData());
        auto saved = Copy(SavedData());
        const std::string path = DataFilePath;
        const QString shown = Cell(0, 1, 8);
        // The cable goes after 300 blocks; Retry tries again in vain, Cancel.
        radio->AddFault({.frame = SimFrame::Read, .skip = 300, .fault = SimFault::SilentForever});
        QuickTimeouts();
        messages->QueueAnswer(MsgResult::No);  // save the changes first? No
        messages->QueueAnswer(MsgResult::Ok);
        messages->QueueAnswer(MsgResult::Retry);
        messages->QueueAnswer(MsgResult::Cancel);
        window->Menu("mnuProRead")->trigger();
        QCOMPARE(messages->Texts(),
                 (std::vector<std::string>{GetLangText(9001, "MSG"), Text(99105), Text(2003), Text(2003), Text(2006)}));
        QCOMPARE(messages->Messages()[2].buttons, MsgButtons::RetryCancel);
        QVERIFY(radio->Count(SimFrame::Connect) >= 2);
        VerifyIdle();
        QVERIFY(WorkingData() == *before);
        QVERIFY(SavedData() == *saved);
        QCOMPARE(DataFilePath, path);
        QVERIFY(IsDataChanged());
        QCOMPARE(Cell(0, 1, 8), shown);

        // The cable is back: the port is free and the next read goes through.
        radio->ClearFaults();
        messages->Clear();
        messages->QueueAnswer(MsgResult::No);
        window->Menu("mnuProRead")->trigger();
        QCOMPARE(messages->Texts().back(), Text(2004));
        VerifyIdle();
        QCOMPARE(WorkingData().Channels[0].Name.Str(), full->Channels[0].Name.Str());
    }

    // The cable pulled half-way (the radio hangs up and its device goes) and
    // plugged back in (a new radio holding the same memory behind the same
    // link): Retry finishes what an uninterrupted read or write does.
    void retryAfterAReplugFinishesTheReadAndTheWrite() {
        handedOver.emplace();
        test::PortLink link(radio->DevicePath());
        comPort = link.Path();
        std::unique_ptr<test::RadioSim> plugged;
        auto replug = [&] {
            auto fresh = std::make_unique<test::RadioSim>();
            fresh->CopyRadio(plugged ? *plugged : *radio);
            link.PointAt(fresh->DevicePath());
            plugged = std::move(fresh);
        };
        messages->beforeAnswer = [&](const std::string& text) {
            if (text == Text(2003)) replug();
        };

        // The read: the document equals an uninterrupted read's.
        window->Menu("mnuProRead")->trigger();
        QCOMPARE(messages->Texts(), (std::vector<std::string>{Text(99105), Text(2004)}));
        auto uninterrupted = Copy(WorkingData());
        const int reads = radio->Count(SimFrame::Read);
        WorkingData().Channels[0].Name.Set("Mine");
        TakeDataSnapshot();
        radio->AddFault({.frame = SimFrame::Read, .skip = reads / 2, .fault = SimFault::HangUp});
        messages->Clear();
        messages->QueueAnswer(MsgResult::Ok);
        messages->QueueAnswer(MsgResult::Retry);
        window->Menu("mnuProRead")->trigger();
        QCOMPARE(messages->Texts(), (std::vector<std::string>{Text(99105), Text(2003), Text(2004)}));
        QVERIFY(radio->HungUp());
        QCOMPARE(plugged->Count(SimFrame::Read), reads);
        QVERIFY(WorkingData() == *uninterrupted);
        VerifyIdle();

        // The write: the radio's memory equals an uninterrupted write's.
        FillDocument(WorkingData());
        test::RadioSim expected;
        expected.CopyRadio(*plugged);
        link.PointAt(expected.DevicePath());
        messages->Clear();
        window->Menu("MnuProWrite")->trigger();
        QCOMPARE(messages->Texts(), (std::vector<std::string>{Text(99106), Text(2005)}));
        const int writes = expected.Count(SimFrame::Write);
        QVERIFY(writes > 4000);
        QVERIFY(!expected.SameMemoryAs(*plugged));
        link.PointAt(plugged->DevicePath());
        test::RadioSim* pulled = plugged.get();
        pulled->AddFault({.frame = SimFrame::Write, .skip = writes / 2, .fault = SimFault::HangUp});
        messages->Clear();
        messages->QueueAnswer(MsgResult::Ok);
        messages->QueueAnswer(MsgResult::Retry);
        window->Menu("MnuProWrite")->trigger();
        QCOMPARE(messages->Texts(), (std::vector<std::string>{Text(99106), Text(2003), Text(2005)}));
        QVERIFY(plugged.get() != pulled);
        QCOMPARE(plugged->FirstMemoryDifference(expected), std::nullopt);
        VerifyIdle();
    }

    // Pulled half-way through a write and not plugged back: Retry names the
    // device and the reason and may be chosen again; Cancel says the radio
    // holds part of the new data; the next command, once the cable is back,
    // goes through. A line that hangs up does not wait for the time-outs.
    void retryWithoutARadioSaysWhyAndTheProgramCarriesOn() {
        test::PortLink link(radio->DevicePath());
        comPort = link.Path();
        messages->beforeAnswer = [&](const std::string& text) {
            if (text == Text(2003)) link.Remove();  // udev removes the link with the adapter
        };
        FillDocument(WorkingData());
        radio->AddFault({.frame = SimFrame::Write, .skip = 20, .fault = SimFault::HangUp});
        // Time-outs a silent radio would need minutes to run out.
        onTransfer = [](FrmProgress&) { SetPortTimeouts(PortHandle, 5000, 5000); };
        messages->QueueAnswer(MsgResult::Ok);
        messages->QueueAnswer(MsgResult::Retry);
        messages->QueueAnswer(MsgResult::Retry);
        messages->QueueAnswer(MsgResult::Cancel);
        QElapsedTimer took;
        took.start();
        window->Menu("MnuProWrite")->trigger();
        QVERIFY2(took.elapsed() < 60000, "a hung-up line waited for the time-outs");
        const std::string cannotOpen = Text(2002) + "\n" + link.Path() + ": " + std::strerror(ENOENT);
        QCOMPARE(messages->Texts(), (std::vector<std::string>{Text(99106), Text(2003), cannotOpen, cannotOpen,
                                                              Text(2007) + "\n" + Text(98272)}));
        QCOMPARE(messages->Messages()[2].buttons, MsgButtons::RetryCancel);
        VerifyIdle();

        // Plugged back in: the program reads the radio as it now stands.
        onTransfer = nullptr;
        messages->beforeAnswer = nullptr;
        test::RadioSim back;
        back.CopyRadio(*radio);
        link.PointAt(back.DevicePath());
        messages->Clear();
        messages->QueueAnswer(MsgResult::No);  // save the changes first? No
        window->Menu("mnuProRead")->trigger();
        QCOMPARE(messages->Texts().back(), Text(2004));
        VerifyIdle();
    }

    void cablePulledMidWriteLeavesTheDocument() {
        FillDocument(WorkingData());
        MakeGaps(WorkingData());
        auto before = Copy(WorkingData());
        auto saved = Copy(SavedData());
        radio->AddFault({.frame = SimFrame::Write, .skip = 100, .fault = SimFault::SilentForever});
        QuickTimeouts();
        messages->QueueAnswer(MsgResult::Ok);
        messages->QueueAnswer(MsgResult::Cancel);
        window->Menu("MnuProWrite")->trigger();
        // Blocks went in before the cable went: the radio holds part of the
        // new data.
        QCOMPARE(messages->Texts(),
                 (std::vector<std::string>{Text(99106), Text(2003), Text(2007) + "\n" + Text(98272)}));
        // The 101st block is sent three times unanswered.
        QCOMPARE(radio->Count(SimFrame::Write), 103);
        VerifyIdle();
        QVERIFY(WorkingData() == *before);
        QVERIFY(SavedData() == *saved);
        QVERIFY(IsUntitled);
        // What the write packed is given back.
        QCOMPARE(test::ResidentPages(CommData().data(), CommData().size()), size_t(0));
    }

    void aWriteThatWentThroughKeepsTheListsItsPackingTidied() {
        handedOver.emplace();
        FillDocument(WorkingData());
        MakeGaps(WorkingData());
        TakeDataSnapshot();
        window->ShowListByData();
        auto before = Copy(WorkingData());
        QCOMPARE(Cell(4, 1, 2), QString());
        window->Menu("MnuProWrite")->trigger();
        QCOMPARE(messages->Texts(), (std::vector<std::string>{Text(99106), Text(2005)}));
        const Codeplug& now = WorkingData();
        // Used entries moved to the front, in their order, and renumbered.
        QCOMPARE(now.AddressBook[0].Name.Str(), before->AddressBook[1].Name.Str());
        QCOMPARE(now.AddressBook[98].Name.Str(), before->AddressBook[99].Name.Str());
        QCOMPARE(now.AddressBook[99].Valid, int16_t(0));
        QCOMPARE(now.Contacts[0].Name.Str(), before->Contacts[1].Name.Str());
        QCOMPARE(now.Contacts[0].ID, 1);
        // References follow the contacts they name.
        for (int n = 0; n < kChannelCount; ++n)
            QCOMPARE(now.Contacts[now.Channels[n].Call_ID_Index].Name.Str(),
                     before->Contacts[before->Channels[n].Call_ID_Index].Name.Str());
        // The group list closes up its empty place, keeping its members.
        QCOMPARE(now.GroupLists[5].Member_Count, int16_t(63));
        QCOMPARE(now.Contacts[now.GroupLists[5].Members[10]].Name.Str(),
                 before->Contacts[before->GroupLists[5].Members[11]].Name.Str());
        // The grids show it, and the document counts as changed; its saved
        // copy and its name stay.
        QCOMPARE(Cell(4, 1, 2), QString::fromStdString(before->AddressBook[1].Name.Str()));
        QVERIFY(IsDataChanged());
        QVERIFY(SavedData() == *before);
        QVERIFY(IsUntitled);
    }

    void cancelWhileWaitingForTheRadio() {
        FillDocument(WorkingData());
        WorkingData().Channels[0].Name.Set("Mine");
        auto before = Copy(WorkingData());
        // The radio never answers; the user gives up before the first
        // question about it.
        radio->AddFault({.frame = SimFrame::Connect, .fault = SimFault::SilentForever});
        onTransfer = [this](FrmProgress& w) {
            QCOMPARE(w.windowTitle(), QString::fromStdString(Text(99100)));
            QCOMPARE(w.CommandCancel->text(), QString("Cancel"));
            QTRY_COMPARE(radio->Count(SimFrame::Connect), 1);
            QVERIFY(w.isVisible());
            w.CommandCancel->click();
        };
        messages->QueueAnswer(MsgResult::No);
        window->Menu("mnuProRead")->trigger();
        QCOMPARE(messages->Texts(), (std::vector<std::string>{GetLangText(9001, "MSG"), Text(99105), Text(2006)}));
        VerifyIdle();
        QVERIFY(WorkingData() == *before);

        // The same for a write, given up with the close box before the timer
        // has sent anything.
        radio->ClearFaults();
        radio->ResetCounts();
        messages->Clear();
        onTransfer = [](FrmProgress& w) { w.close(); };
        window->Menu("MnuProWrite")->trigger();
        QCOMPARE(messages->Texts(), (std::vector<std::string>{Text(99106), Text(2007)}));
        QCOMPARE(radio->TotalFrames(), 0);
        VerifyIdle();
        QVERIFY(WorkingData() == *before);
        QCOMPARE(test::ResidentPages(CommData().data(), CommData().size()), size_t(0));
    }

    // Every list the write needs that is empty is named in the one message
    // with every value a packer refuses, in the order the kinds are packed;
    // nothing is sent and the document stays as it was.
    void writeRefusedBeforeAnythingIsSent() {
        const auto empty = [this](int list) { return Text(list) + " " + Text(99125); };
        const auto noRadioId = [](Codeplug& cp) {
            for (auto& r : cp.RadioIds) r.Valid = 0;
        };
        const auto noZone = [](Codeplug& cp) {
            for (auto& z : cp.Zones) z.Valid = 0;
        };
        const auto noContact = [](Codeplug& cp) {
            for (auto& c : cp.Contacts) c.Valid = 0;
        };
        const auto badNumber = [](Codeplug& cp) {
            cp.AddressBook[1].Valid = 1;
            cp.AddressBook[1].Number.Set("555F");
            cp.AddressBook[1].Number_Len = 4;
        };
        const std::string addressBook = "SetCommDataByCBError_CallID\nAddress book entry 2: Number \"555F\" (length 4)";
        struct Case {
            const char* name;
            std::vector<std::function<void(Codeplug&)>> changes;
            std::string refusal;
        };
        const Case cases[] = {
            {"no radio ID", {noRadioId}, empty(12001)},
            {"no contact", {noContact}, empty(12005)},
            {"no zone", {noZone}, empty(12002)},
            {"no radio ID and no zone", {noRadioId, noZone}, empty(12001) + "\n\n" + empty(12002)},
            {"no radio ID, no zone and an address-book number the radio cannot take",
             {noRadioId, noZone, badNumber},
             empty(12001) + "\n\n" + empty(12002) + "\n\n" + addressBook},
            {"every list empty and a bad number",
             {noRadioId, noZone, noContact, badNumber},
             empty(12001) + "\n\n" + empty(12002) + "\n\n" + addressBook + "\n\n" + empty(12005)},
        };
        FillDocument(WorkingData());
        auto full = Copy(WorkingData());
        for (const Case& c : cases) {
            WorkingData() = *full;
            for (const auto& change : c.changes) change(WorkingData());
            auto before = Copy(WorkingData());
            messages->Clear();
            modals.clear();
            window->Menu("MnuProWrite")->trigger();
            QVERIFY2(messages->Texts() == (std::vector<std::string>{Text(99106), c.refusal}), c.name);
            QCOMPARE(messages->Messages()[1].icon, MsgIcon::Exclamation);
            QCOMPARE(radio->TotalFrames(), 0);
            QCOMPARE(modals, QStringList({"Frm_Comm_Obj"}));
            QVERIFY2(WorkingData() == *before, c.name);
            VerifyIdle();
        }
    }

    // Trying the program without a radio: the simulated radio filled as a
    // write of the factory data leaves it (radiosim --factory) gives a read
    // without a radio ID or a zone, so the write names both at once. One
    // radio ID (a number; the name takes its default) and one zone of one
    // channel, stored as their editors store them, are all it needs; a read
    // then brings them back.
    void aReadOfTheFactoryRadioIsWrittenOnceItHoldsARadioIdAndAZone() {
        const auto empty = [this](int list) { return Text(list) + " " + Text(99125); };
        QCOMPARE(test::FillRadioAsWritten(*radio), test::FillFailure::None);
        window->Menu("mnuProRead")->trigger();
        QCOMPARE(messages->Texts(), (std::vector<std::string>{Text(99105), Text(2004)}));
        auto read = Copy(WorkingData());

        messages->Clear();
        window->Menu("MnuProWrite")->trigger();
        QCOMPARE(messages->Texts(), (std::vector<std::string>{Text(99106), empty(12001) + "\n\n" + empty(12002)}));
        QCOMPARE(radio->Count(SimFrame::Write), 0);
        QVERIFY(WorkingData() == *read);

        CurrentRowByList[1] = 1;
        RadioIdForm radioId;
        radioId.Load();
        radioId.Text1[RadioIdForm::kNumberBox] = "1001";
        QCOMPARE(radioId.SaveEntry(EditMode::Close), StoreOutcome::Closed);
        messages->Clear();
        window->Menu("MnuProWrite")->trigger();
        QCOMPARE(messages->Texts(), (std::vector<std::string>{Text(99106), empty(12002)}));
        QCOMPARE(radio->Count(SimFrame::Write), 0);

        CurrentRowByList[2] = 1;
        ZoneForm zone;
        zone.Load();
        zone.Members = {1};
        QCOMPARE(zone.SaveEntry(EditMode::Close), StoreOutcome::Closed);
        messages->Clear();
        window->Menu("MnuProWrite")->trigger();
        QCOMPARE(messages->Texts(), (std::vector<std::string>{Text(99106), Text(2005)}));
        QVERIFY(radio->Count(SimFrame::Write) > 0);
        VerifyIdle();

        // The additions are not saved: No to the question, then the read.
        auto written = Copy(WorkingData());
        messages->Clear();
        messages->QueueAnswer(MsgResult::No);
        window->Menu("mnuProRead")->trigger();
        QCOMPARE(messages->Texts(), (std::vector<std::string>{GetLangText(9001, "MSG"), Text(99105), Text(2004)}));
        QVERIFY(WorkingData().RadioIds == written->RadioIds);
        QVERIFY(WorkingData().Zones == written->Zones);
        QCOMPARE(WorkingData().RadioIds[0].Radio_ID, 1001);
        QCOMPARE(WorkingData().Zones[0].Members[0], int16_t(0));
    }

    void radioOfAnotherBandRefusesTheWrite() {
        radio->SetBandCode(3);
        FillDocument(WorkingData());
        auto before = Copy(WorkingData());
        window->Menu("MnuProWrite")->trigger();
        QCOMPARE(messages->Texts(), (std::vector<std::string>{Text(99106), Text(99111), Text(2007)}));
        QCOMPARE(radio->Count(SimFrame::Write), 0);
        VerifyIdle();
        QVERIFY(WorkingData() == *before);
    }

    void targetChoiceAndItsStops() {
        // Nothing ticked: text 99022, the port stays shut.
        targets = std::array<bool, 2>{false, false};
        window->Menu("mnuProRead")->trigger();
        QCOMPARE(messages->Texts(), (std::vector<std::string>{Text(99105), Text(99022)}));
        QVERIFY((TransferTargets == std::array<int16_t, 2>{0, 0}));
        QCOMPARE(radio->TotalFrames(), 0);
        VerifyIdle();
        // Closed without OK: the write is cancelled without a word, and the
        // last choice stays.
        targets.reset();
        messages->Clear();
        window->Menu("MnuProWrite")->trigger();
        QCOMPARE(messages->Texts(), (std::vector<std::string>{Text(99106)}));
        QVERIFY((TransferTargets == std::array<int16_t, 2>{0, 0}));
        // Cancel in the confirmation: not even the choice is shown.
        modals.clear();
        messages->Clear();
        messages->QueueAnswer(MsgResult::Cancel);
        window->Menu("mnuProRead")->trigger();
        QVERIFY(modals.isEmpty());
        QCOMPARE(radio->TotalFrames(), 0);

        // Where the edition has no choice, "Other Data" moves without asking.
        delete window;
        window = nullptr;
        test::WriteFile(folder->File("CountryData.ini"), "Domestic\r\n");
        Start();
        QVERIFY(CountryVariant);
        TransferTargets = {1, 0};
        modals.clear();
        messages->Clear();
        window->Menu("mnuProRead")->trigger();
        QCOMPARE(messages->Texts().back(), Text(2004));
        QCOMPARE(modals, QStringList({"FrmProgress"}));
        QVERIFY((TransferTargets == std::array<int16_t, 2>{0, 1}));
    }

    void closingTheTargetChoiceCancelsTheReadOrWrite() {
        struct Case {
            const char* name;
            const char* command;
            std::function<void(QDialog&)> leave;
        };
        const auto closeBox = [](QDialog& d) { d.close(); };
        const auto escape = [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); };
        const Case cases[] = {
            {"read, close box", "mnuProRead", closeBox},
            {"read, Escape", "mnuProRead", escape},
            {"write, close box", "MnuProWrite", closeBox},
            {"write, Escape", "MnuProWrite", escape},
        };
        // A document that a write would tidy (its packing compacts the gaps)
        // and a read would replace.
        FillDocument(WorkingData());
        MakeGaps(WorkingData());
        const auto before = Copy(WorkingData());
        const bool changed = IsDataChanged();
        for (const Case& c : cases) {
            const bool read = std::string(c.command) == "mnuProRead";
            // A choice that would go on: the start-up one.
            TransferTargets = {0, 1};
            leaveChoice = c.leave;
            modals.clear();
            messages->Clear();
            if (read) messages->QueueAnswer(MsgResult::No);  // the changes need not be saved first
            window->Menu(c.command)->trigger();
            const std::vector<std::string> asked = read
                                                       ? std::vector<std::string>{GetLangText(9001, "MSG"), Text(99105)}
                                                       : std::vector<std::string>{Text(99106)};
            QVERIFY2(messages->Texts() == asked, c.name);
            QVERIFY2(modals == QStringList({"Frm_Comm_Obj"}), c.name);
            QVERIFY2(radio->TotalFrames() == 0, c.name);
            QVERIFY2(WorkingData() == *before, c.name);
            QVERIFY2(IsDataChanged() == changed, c.name);
            QVERIFY2((TransferTargets == std::array<int16_t, 2>{0, 1}), c.name);
            VerifyIdle();
        }
    }

    void cancelInTheSaveQuestionStopsTheRead() {
        WorkingData().Channels[0].Name.Set("Mine");
        messages->QueueAnswer(MsgResult::Cancel);
        window->Menu("mnuProRead")->trigger();
        QCOMPARE(messages->Texts(), std::vector<std::string>{GetLangText(9001, "MSG")});
        QCOMPARE(messages->Messages()[0].buttons, MsgButtons::YesNoCancel);
        // Yes, and the save dialog is cancelled: the changes were not kept,
        // so the read does not go on either.
        window->ChooseSaveFile = [](const QString&) { return QString(); };
        messages->Clear();
        messages->QueueAnswer(MsgResult::Yes);
        window->Menu("mnuProRead")->trigger();
        QCOMPARE(messages->Texts(), std::vector<std::string>{GetLangText(9001, "MSG")});
        QCOMPARE(radio->TotalFrames(), 0);
        QVERIFY(IsDataChanged());
    }

    void noPortChosenSaysWhereToChooseOneAfterTheQuestions() {
        comPort.clear();
        // The message names the menu entry of the port dialog.
        std::string noPort = Text(98270);
        noPort.replace(noPort.find("%1"), 2, Text(1030) + " > " + Text(1031));
        window->Menu("mnuProRead")->trigger();
        QCOMPARE(messages->Texts(), (std::vector<std::string>{Text(99105), noPort}));
        QCOMPARE(modals, QStringList({"Frm_Comm_Obj"}));
        messages->Clear();
        targets = std::array<bool, 2>{true, false};  // past the empty-list checks
        window->Menu("MnuProWrite")->trigger();
        QCOMPARE(messages->Texts(), (std::vector<std::string>{Text(99106), noPort}));
        messages->Clear();
        window->tvTreeView_NodeClick("N27");
        QCOMPARE(messages->Texts(), std::vector<std::string>{noPort});
        QCOMPARE(radio->TotalFrames(), 0);
        QCOMPARE(PortHandle, 0);
        VerifyIdle();
    }

    void embeddedInformationFromTheTree() {
        radio->Fill(0x02FA0010, 16, 0x12);
        window->tvTreeView_NodeClick("N27");
        QTRY_COMPARE(modals, QStringList({"FrmEMG"}));
        QTRY_COMPARE(int(SessionKind), 0);
        QVERIFY(messages->Texts().empty());
        QCOMPARE(PortHandle, 0);
    }
};

QTEST_MAIN(RadioCommandsTest)
#include "radio_commands_test.moc"
