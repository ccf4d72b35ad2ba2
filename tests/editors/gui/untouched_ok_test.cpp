// Every record editor's window opened on a document full of stored values its
// boxes cannot show as they are (IDs outside a box's range, numbers longer
// than a box, keys and frequencies beyond their limits, settings without a
// list entry), and on the factory document, then OK pressed without touching
// anything: no record is freed, no message shows and no value changes, down to
// the bytes a save writes, but for the re-checks the editors state.
#include "support/gui/untouched_ok.h"

#include <QDialog>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "datafile/data_changed.h"
#include "datamodel/codeplug.h"
#include "datamodel/lang_text.h"
#include "editors/gui/frm_friend.h"
#include "editors/gui/frm_x_autorepfreq.h"
#include "editors/gui/frm_x_cb.h"
#include "editors/gui/frm_x_ch.h"
#include "editors/gui/frm_x_contact.h"
#include "editors/gui/frm_x_emg_code.h"
#include "editors/gui/frm_x_fm.h"
#include "editors/gui/frm_x_gcall.h"
#include "editors/gui/frm_x_person.h"
#include "editors/gui/frm_x_scan.h"
#include "editors/gui/frm_x_sms.h"
#include "editors/gui/frm_x_wanderch.h"
#include "editors/gui/frm_x_zone.h"
#include "editors/record_form.h"
#include "lists/list_selection.h"
#include "lists/list_state.h"
#include "support/gui/editor_environment.h"

using namespace vq;

namespace {

constexpr int32_t kAllCallId = 16777215;

template <std::size_t N>
void Name(FixedText<N>& field, const std::string& text) {
    StoreFixedText(field, text);
}

ChannelRecord& UseChannel(int n, const std::string& name, double rx) {
    ChannelRecord& c = WorkingData().Channels[static_cast<size_t>(n - 1)];
    c.ID = static_cast<int16_t>(n);
    c.Valid = 1;
    Name(c.Name, name);
    c.RX_Fre = rx;
    return c;
}

ContactRecord& UseContact(ContactRecord& c, const std::string& name, int32_t id, int type) {
    c.Valid = 1;
    Name(c.Name, name);
    // The texts as the editor writes them, so that the lists compare byte
    // for byte.
    Name(c.City, "");
    Name(c.Call_Sign, "");
    Name(c.State, "");
    Name(c.Country, "");
    Name(c.Remarks, "");
    c.Radio_ID = id;
    c.Call_Type = static_cast<int16_t>(type);
    return c;
}

// The document: per list, entries whose stored values the editor's boxes
// cannot show as they are.
void FillOddDocument() {
    Codeplug& cp = WorkingData();
    UseChannel(1, "One", 438.5);
    UseChannel(2, "Two", 145.0).CH_Type = 1;
    ChannelRecord& odd = UseChannel(3, "Odd", 1300.12345);  // ten characters in a nine-character box
    odd.Define_CTCSS = 32000;                               // "3200.0" in a five-character box
    odd.Dec_CTCSS = 200;                                    // no entry in the tone list
    odd.SQLCON = 9;
    odd.Call_ID_Index = 3;  // the group contact with the all-call ID
    // Alarm channels that the channel editor's reference upkeep finds right.
    cp.RadioSettings.Alarm.Alarm_CH = 0;
    cp.RadioSettings.Alarm.D_Alarm_CH = 1;

    auto id = [&](int row, const std::string& name, int32_t number, int16_t colourCode = 0) {
        RadioIdRecord& r = cp.RadioIds[static_cast<size_t>(row - 1)];
        r.Valid = 1;
        Name(r.Name, name);
        r.Radio_ID = number;
        r.Radio_ID_Flag = colourCode;
    };
    id(1, "All call ID", kAllCallId, 20);
    id(2, "Zero", 0);
    id(3, "Nine digits", 123456789, -1);

    auto& contacts = cp.Contacts;
    UseContact(contacts[0], "Group", 100, 1);
    UseContact(contacts[1], "Private max", kAllCallId, 0).Ring_Flag = 1;
    UseContact(contacts[2], "Group max", kAllCallId, 1);
    UseContact(contacts[3], "All call", kAllCallId, 2);
    UseContact(contacts[4], "Above", 99999999, 0);
    UseContact(contacts[5], "Nine digits", 123456789, 1);
    ContactRecord& oddType = UseContact(contacts[6], "Odd type", 55, 7);
    oddType.Ring_Flag = 9;
    auto& digital = cp.DigitalContactList;
    UseContact(digital[0], "D private", kAllCallId, 0).Friend = 1;
    UseContact(digital[1], "D group", kAllCallId, 1);
    UseContact(digital[2], "D all call", kAllCallId, 2);

    AddressBookRecord& star = cp.AddressBook[0];
    star.Valid = 1;
    Name(star.Name, "Star");
    Name(star.Number, "12*34#");
    star.Number_Len = 6;
    AddressBookRecord& shortLength = cp.AddressBook[1];
    shortLength.Valid = 1;
    Name(shortLength.Name, "Short");
    Name(shortLength.Number, "123456789012");
    shortLength.Number_Len = 5;

    MessageRecord& m = cp.PresetMessages[0];
    m.Valid = 1;
    Name(m.Text, "Meet at 5");

    cp.FmChannels[0] = {.ID = 1, .Valid = 1, .Scan = 5, .Fre = 100.125};
    cp.EncryptionCodes[0] = {0, 0x5678};
    cp.EncryptionCodes[1] = {0x12345, 7};
    cp.AutoRepeaterOffsets[0].Offset_Fre = 0.6;
    cp.AutoRepeaterOffsets[1].Offset_Fre = 95;  // above the highest offset
    RoamChannel& roam = cp.RoamChannels[0];
    roam.Valid = 1;
    roam.RX_Fre = 10.0;  // outside the receive limits
    roam.TX_Fre = 1300.12345;
    roam.CC = 20;
    roam.Slot = 7;
    roam.Name.Set("Roam");

    auto zone = [&](int row, const std::string& name, int16_t current) {
        ZoneRecord& z = cp.Zones[static_cast<size_t>(row - 1)];
        z.Valid = 1;
        Name(z.Name, name);
        z.Member_Count = 2;
        std::fill(std::begin(z.Members), std::end(z.Members), int16_t{-1});
        z.Members[0] = 0;
        z.Members[1] = 1;
        z.Cur_CH = current;
        z.Cur_Sub_CH = 1;
    };
    zone(1, "Zone", 0);
    zone(2, "Off zone", 2);  // channel 3, not a member

    ScanListRecord& s = cp.ScanLists[0];
    s.Valid = 1;
    Name(s.Name, "Scan");
    s.Member_Count = 2;
    std::fill(std::begin(s.Members), std::end(s.Members), int16_t{-1});
    s.Members[0] = 0;
    s.Members[1] = 1;
    s.Member_Flags[0] = 3;
    s.Priority_Mode = 9;
    s.Return_CH = 6;
    s.Back_Scan_A = 0;
    s.TX_Resume = 51;
    s.RX_Resume = 10;
    s.Back_Scan_B = 20;

    GroupListRecord& g = cp.GroupLists[0];
    g.Valid = 1;
    g.Name.Set("Groups");
    g.Member_Count = 2;
    g.Members[0] = 0;
    g.Members[1] = 2;
}

// Longer than the name box takes, as files and radios may hold it.
constexpr char kLongGroupListName[] = "Group list named with 35 characters";

// A channel naming DTMF, two-tone and five-tone codes and a decode entry that
// the document does not define.
void NameUndefinedCodes(Codeplug& cp) {
    ChannelRecord& c = cp.Channels[0];
    c.DTMFCode = 7;
    c.RPGRCODE_2T = 9;
    c.RPGRCODE_5T = 60;
    c.R2ToneDecGroup = 12;
}

struct Row {
    const char* editor;
    int listType;
    int row;
    std::function<std::unique_ptr<QDialog>()> open;
    // The editor's own re-check, applied to the expected document: what its
    // rules put right even on an untouched OK.
    std::function<void(Codeplug&)> recheck;
    std::vector<int> messages;  // keys of OTHER, in order
    // A change of the document for this row alone.
    std::function<void(Codeplug&)> before = [](Codeplug&) {};
};

template <class Editor, class... Args>
std::function<std::unique_ptr<QDialog>()> Opener(Args... args) {
    return [=] { return std::make_unique<Editor>(args...); };
}

QPushButton* OkOf(QDialog& d) {
    if (auto* e = qobject_cast<RecordEditor*>(&d)) return e->CommandOK;
    return d.findChild<QPushButton*>("CommandOK");
}

// The lists one by one, so that a failure names the list that changed.
QString ChangedList(const Codeplug& a, const Codeplug& b) {
    if (a.Channels != b.Channels) return "Channels";
    if (a.RadioIds != b.RadioIds) return "RadioIds";
    if (a.Zones != b.Zones) return "Zones";
    if (a.ScanLists != b.ScanLists) return "ScanLists";
    if (a.AddressBook != b.AddressBook) return "AddressBook";
    if (a.Contacts != b.Contacts) return "Contacts";
    if (a.DigitalContactList != b.DigitalContactList) return "DigitalContactList";
    if (a.PresetMessages != b.PresetMessages) return "PresetMessages";
    if (a.FmChannels != b.FmChannels) return "FmChannels";
    if (a.GroupLists != b.GroupLists) return "GroupLists";
    if (a.EncryptionCodes != b.EncryptionCodes) return "EncryptionCodes";
    if (a.AutoRepeaterOffsets != b.AutoRepeaterOffsets) return "AutoRepeaterOffsets";
    if (a.RoamChannels != b.RoamChannels) return "RoamChannels";
    if (!CompareListsWithSaved(a, b) || !CompareSettingsWithSaved(a, b)) return "settings";
    return {};
}

}  // namespace

class UntouchedOkTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::EditorEnvironment> environment;

    // Each row's editor on the document `make` builds; every row runs and the
    // failures are reported together. `exact` compares the lists field by
    // field, texts with their padding; otherwise as the change test does
    // (texts trimmed). The saved bytes are compared either way.
    void PressOkOnEach(const std::vector<Row>& rows, const std::function<void()>& make, bool exact = true) {
        QStringList failures;
        for (const Row& r : rows) {
            test::ClearLists(WorkingData());
            ResetListSelection();
            const test::ExpectedDocument expected = test::MakeDocument(make, r.before, r.recheck);
            environment->messages.Clear();
            CurrentListType = r.listType;
            CurrentRowByList[static_cast<size_t>(r.listType)] = r.row;
            std::unique_ptr<QDialog> d = r.open();
            d->show();
            QVERIFY2(QTest::qWaitForWindowExposed(d.get()), r.editor);
            QPushButton* ok = OkOf(*d);
            QVERIFY2(ok, r.editor);
            QTest::mouseClick(ok, Qt::LeftButton);
            std::vector<std::string> wanted;
            for (int key : r.messages) wanted.push_back(GetLangText(key));
            if (d->isVisible()) failures << QString("%1: still open").arg(r.editor);
            if (environment->messages.Texts() != wanted) failures << QString("%1: other messages").arg(r.editor);
            if (exact) {
                const QString changed = ChangedList(WorkingData(), *expected.doc);
                if (!changed.isEmpty()) failures << QString("%1: %2 changed").arg(r.editor, changed);
                if (test::SavedBytes(WorkingData()) != expected.bytes)
                    failures << QString("%1: the saved bytes changed").arg(r.editor);
            } else {
                test::CompareWithExpected(r.editor, *expected.doc, expected.bytes, failures);
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join("\n")));
    }

private slots:
    void init() { environment = std::make_unique<test::EditorEnvironment>(); }
    void cleanup() { environment.reset(); }

    void untouchedOkChangesNothingButTheStatedRechecks() {
        const auto none = [](Codeplug&) {};
        const std::vector<Row> rows = {
            {"channel, out-of-range frequency, user tone and tone index", 0, 3, Opener<Frm_X_CH>(), none, {}},
            {"channel", 0, 1, Opener<Frm_X_CH>(), none, {}},
            // Stated: a store of a channel re-checks the alarm channels; one
            // that is not an analog channel in use becomes the first that is.
            {"channel (re-checks the alarm channels)",
             0,
             1,
             Opener<Frm_X_CH>(),
             [](Codeplug& cp) { cp.RadioSettings.Alarm.Alarm_CH = 0; },
             {},
             [](Codeplug& cp) { cp.RadioSettings.Alarm.Alarm_CH = 1; }},
            {"radio ID 16777215, colour code 20", 1, 1, Opener<Frm_X_Person>(), none, {}},
            {"radio ID 0", 1, 2, Opener<Frm_X_Person>(), none, {}},
            {"radio ID of 9 digits", 1, 3, Opener<Frm_X_Person>(), none, {}},
            {"contact: private call, ID 16777215", 5, 2, Opener<Frm_X_Contact>(5), none, {}},
            {"contact: group call, ID 16777215", 5, 3, Opener<Frm_X_Contact>(5), none, {}},
            {"contact: all call, ID 16777215", 5, 4, Opener<Frm_X_Contact>(5), none, {}},
            {"contact: ID above 16776415", 5, 5, Opener<Frm_X_Contact>(5), none, {}},
            {"contact: ID of 9 digits", 5, 6, Opener<Frm_X_Contact>(5), none, {}},
            {"contact: call type 7, ring 9", 5, 7, Opener<Frm_X_Contact>(5), none, {}},
            {"digital contact: private friend, ID 16777215", 17, 1, Opener<Frm_X_Contact>(17), none, {}},
            {"digital contact: group call, ID 16777215", 17, 2, Opener<Frm_X_Contact>(17), none, {}},
            {"digital contact: all call, ID 16777215", 17, 3, Opener<Frm_X_Contact>(17), none, {}},
            {"address book: number with * and #", 4, 1, Opener<Frm_X_CB>(), none, {}},
            {"address book: length shorter than the number", 4, 2, Opener<Frm_X_CB>(), none, {}},
            {"FM channel between 10 kHz steps, scan 5", 13, 1, Opener<Frm_X_FM>(), none, {}},
            {"encryption key 0", 16, 1, Opener<Frm_X_EMG_Code>(), none, {}},
            {"encryption key beyond FFFF", 16, 2, Opener<Frm_X_EMG_Code>(), none, {}},
            {"repeater offset", 18, 1, Opener<Frm_X_AutoRepFreq>(), none, {}},
            // Stated: an offset above 90 MHz is stored as 90 with message 99024.
            {"repeater offset above 90 MHz (clamped with its message)",
             18,
             2,
             Opener<Frm_X_AutoRepFreq>(),
             [](Codeplug& cp) { cp.AutoRepeaterOffsets[1].Offset_Fre = 90; },
             {99024}},
            {"roaming channel outside the limits, colour code 20, slot 7", 19, 1, Opener<Frm_X_WanderCH>(), none, {}},
            // Stated: a preset message is stored with number, status and send
            // type 0 (this one has them 0 already).
            {"preset message", 12, 1, Opener<Frm_X_SMS>(12), none, {}},
            {"zone", 2, 1, Opener<Frm_X_Zone>(), none, {}},
            // Stated: a current channel that is not a member becomes the first.
            {"zone whose current channel is not a member (re-checked)",
             2,
             2,
             Opener<Frm_X_Zone>(),
             [](Codeplug& cp) { cp.Zones[1].Cur_CH = 0; },
             {}},
            {"scan list with settings without an entry", 3, 1, Opener<Frm_X_Scan>(), none, {}},
            // Stated: a priority channel that is not a member becomes none.
            {"scan list whose priority channel is not a member (re-checked)",
             3,
             1,
             Opener<Frm_X_Scan>(),
             [](Codeplug& cp) { cp.ScanLists[0].Priority_CH1 = 0; },
             {},
             [](Codeplug& cp) {
                 cp.ScanLists[0].Priority_Mode = 1;
                 cp.ScanLists[0].Priority_CH1 = 2 + 2;  // channel 3
             }},
            {"group list", 15, 1, Opener<Frm_X_GCall>(), none, {}},
            {"friends", 17, 1, Opener<Frm_Friend>(), none, {}},
        };
        PressOkOnEach(rows, FillOddDocument);
    }

    // Values no box would let the user enter.
    void untouchedOkKeepsValuesBeyondTheBoxes() {
        const auto none = [](Codeplug&) {};
        const std::vector<Row> rows = {
            {"group list named with 35 characters",
             15,
             1,
             Opener<Frm_X_GCall>(),
             none,
             {},
             [](Codeplug& cp) { StoreFixedText(cp.GroupLists[0].Name, kLongGroupListName); }},
            {"channel naming undefined codes", 0, 1, Opener<Frm_X_CH>(), none, {}, NameUndefinedCodes},
        };
        PressOkOnEach(rows, FillOddDocument);
    }

    // Every editor on the first row of its list, and on the entries the
    // factory document uses. (A free channel is left out: OK on it stores
    // the new channel the editor proposes.)
    void untouchedOkOfTheFactoryDocumentChangesNothing() {
        const auto none = [](Codeplug&) {};
        const std::vector<Row> rows = {
            {"channel 1", 0, 1, Opener<Frm_X_CH>(), none, {}},
            {"VFO A", 0, 4001, Opener<Frm_X_CH>(), none, {}},
            {"radio ID 1", 1, 1, Opener<Frm_X_Person>(), none, {}},
            {"zone 1", 2, 1, Opener<Frm_X_Zone>(), none, {}},
            {"scan list 1", 3, 1, Opener<Frm_X_Scan>(), none, {}},
            {"address book 1", 4, 1, Opener<Frm_X_CB>(), none, {}},
            {"contact 1", 5, 1, Opener<Frm_X_Contact>(5), none, {}},
            {"free contact 2", 5, 2, Opener<Frm_X_Contact>(5), none, {}},
            {"digital contact 1", 17, 1, Opener<Frm_X_Contact>(17), none, {}},
            {"preset message 1", 12, 1, Opener<Frm_X_SMS>(12), none, {}},
            {"FM channel 1", 13, 1, Opener<Frm_X_FM>(), none, {}},
            {"free FM channel 2", 13, 2, Opener<Frm_X_FM>(), none, {}},
            {"FM VFO", 13, 101, Opener<Frm_X_FM>(), none, {}},
            {"group list 1", 15, 1, Opener<Frm_X_GCall>(), none, {}},
            {"encryption code 1", 16, 1, Opener<Frm_X_EMG_Code>(), none, {}},
            {"repeater offset 1", 18, 1, Opener<Frm_X_AutoRepFreq>(), none, {}},
            {"roaming channel 1", 19, 1, Opener<Frm_X_WanderCH>(), none, {}},
            {"friends", 17, 1, Opener<Frm_Friend>(), none, {}},
        };
        PressOkOnEach(rows, test::MakeFactoryDocument, false);
    }
};

QTEST_MAIN(UntouchedOkTest)
#include "untouched_ok_test.moc"
