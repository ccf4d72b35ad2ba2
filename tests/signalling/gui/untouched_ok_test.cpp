// Every signalling window opened on a document whose signalling lies away
// from the defaults, some where a box cannot show it (tones beyond the
// limits, codes longer than their boxes, empty own IDs, references to codes
// the document does not define), and on the factory document, then OK
// pressed without touching anything: no message, and the document, down to
// the bytes a save writes, is unchanged.
#include "support/gui/untouched_ok.h"

#include <QDialog>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "datafile/data_changed.h"
#include "datamodel/codeplug.h"
#include "signalling/gui/frm_2tone.h"
#include "signalling/gui/frm_5tone.h"
#include "signalling/gui/frm_dtmf.h"
#include "support/clear_lists.h"
#include "support/full_settings.h"
#include "support/gui/program_environment.h"

using namespace vq;

namespace {

void FillOddSignalling() {
    Codeplug& cp = WorkingData();
    test::ClearLists(cp);
    test::FillEverySetting(cp, 1);
    TwoToneRecord& t = cp.RadioSettings.TwoTone;
    t.Tone_1 = 5000.25;  // above the highest tone, between the tenths
    t.Tone_2 = 12.5;     // below the lowest
}

// Channels, the alarm and the quick calls naming codes and decode entries
// that are not in use, or that lie beyond their lists, as files and radios
// may hold them.
void NameUndefinedCodes(Codeplug& cp) {
    RadioSettingsRecord& rs = cp.RadioSettings;
    rs.Dtmf.Dtmf_Codes[4].Code_Len = 0;
    rs.TwoTone.Tone_Codes[6].Valid = 0;
    cp.TwoToneDecodes[8].Valid = 0;
    rs.FiveTone.Tone_Codes[41].Valid = 0;
    for (int n = 1; n <= 3; ++n) {
        ChannelRecord& c = cp.Channels[static_cast<size_t>(n - 1)];
        c.ID = static_cast<int16_t>(n);
        c.Valid = 1;
        c.Name.Set("Ch " + std::to_string(n));
        c.RX_Fre = 438.5;
        c.DTMFCode = 4;
        c.RPGRCODE_2T = 6;
        c.RPGRCODE_5T = 41;
        c.R2ToneDecGroup = 9;
    }
    ChannelRecord& beyond = cp.Channels[3];
    beyond = cp.Channels[0];
    beyond.ID = 4;
    beyond.DTMFCode = 40;
    beyond.RPGRCODE_2T = 30;
    beyond.RPGRCODE_5T = 200;
    beyond.R2ToneDecGroup = 20;
    rs.Alarm.ID_Code_Type = 2;  // five-tone
    rs.Alarm.ID_Code_No = 41;
    QuickCall* q = rs.OneKey.Quick_Calls;
    q[0] = {1, 5};
    q[1] = {2, 7};
    q[2] = {3, 42};
    q[3] = {2, 99};
}

struct Row {
    const char* editor;
    std::function<std::unique_ptr<QDialog>()> open;
    std::function<QPushButton*(QDialog&)> ok;
};

template <class Dialog>
Row Open(const char* editor) {
    return {editor, [] { return std::make_unique<Dialog>(); },
            [](QDialog& d) { return static_cast<Dialog&>(d).CommandOK; }};
}

// The five-tone window after its user tone set was opened and OK'd untouched.
Row FiveToneWithItsToneSet() {
    const auto okToneSet = [](QDialog& toneSet) {
        toneSet.show();
        toneSet.findChild<QPushButton*>("CommandOK")->click();
        return toneSet.result();
    };
    return {"five-tone with its user tone set", [okToneSet] { return std::make_unique<Frm5Tone>(nullptr, okToneSet); },
            [](QDialog& d) {
                auto& window = static_cast<Frm5Tone&>(d);
                window.Command4->click();
                return window.CommandOK;
            }};
}

const Row kWindows[] = {Open<FrmDTMF>("DTMF"), Open<Frm2Tone>("two-tone"), Open<Frm5Tone>("five-tone"),
                        FiveToneWithItsToneSet()};

// A document for every window in turn.
struct Document {
    const char* what;
    std::function<void()> make;
};

}  // namespace

class SignallingUntouchedOkTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::ProgramEnvironment> environment;

    // Every window on every document; the failures are reported together.
    void PressOkEverywhere(const std::vector<Document>& documents) {
        QStringList failures;
        for (const Document& doc : documents) {
            for (const Row& r : kWindows) {
                const auto unchanged = [](Codeplug&) {};
                const test::ExpectedDocument expected = test::MakeDocument(doc.make, unchanged, unchanged);
                environment->messages.Clear();
                std::unique_ptr<QDialog> d = r.open();
                const QString editor = QString("%1 on %2").arg(r.editor, doc.what);
                QVERIFY2(test::PressUntouchedOk(*d, r.ok(*d), editor, *expected.doc, expected.bytes,
                                                environment->messages, failures),
                         qPrintable(editor));
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join("\n")));
    }

private slots:
    void init() { environment = std::make_unique<test::ProgramEnvironment>(); }
    void cleanup() {
        test::ClearLists(WorkingData());
        environment.reset();
    }

    // The signalling editors' reference upkeep (channels that name a code
    // no longer in use) finds nothing to do: no channel is in use.
    void untouchedOkChangesNothing() {
        PressOkEverywhere({{"odd signalling", FillOddSignalling}});
        QCOMPARE(WorkingData().RadioSettings.TwoTone.Tone_1, 5000.25);
        QCOMPARE(WorkingData().RadioSettings.TwoTone.Tone_2, 12.5);
    }

    void untouchedOkOfTheFactoryDocumentChangesNothing() {
        PressOkEverywhere({{"the factory document", test::MakeFactoryDocument}});
    }

    // Values no box would let the user enter, and references a window's
    // upkeep would move had its own edit left them dangling.
    void untouchedOkKeepsValuesBeyondTheBoxes() {
        PressOkEverywhere({
            {"an empty five-tone own ID",
             [] {
                 FillOddSignalling();
                 FiveToneData& f = WorkingData().RadioSettings.FiveTone;
                 f.Own_ID = {};
                 f.Own_ID_Len = 0;
             }},
            {"a five-tone own ID of 3 digits",
             [] {
                 FillOddSignalling();
                 WorkingData().RadioSettings.FiveTone.Own_ID.Set("123");
             }},
            {"an empty DTMF own ID",
             [] {
                 FillOddSignalling();
                 WorkingData().RadioSettings.Dtmf.Own_ID = {};
             }},
            {"a DTMF own ID of one digit",
             [] {
                 FillOddSignalling();
                 WorkingData().RadioSettings.Dtmf.Own_ID.Set("5");
             }},
            {"an information code of 13 digits, as the radio holds them",
             [] {
                 FillOddSignalling();
                 InfoCode& first = WorkingData().RadioSettings.FiveTone.Info_Codes[0];
                 first.Code.Set("1234567890123");
                 first.Code_Len = 13;
             }},
            // Shorter than their lengths: the write fills them out.
            {"a five-tone code of 3 digits with length 5",
             [] {
                 FillOddSignalling();
                 FiveToneCode& c = WorkingData().RadioSettings.FiveTone.Tone_Codes[0];
                 c.Valid = 1;
                 c.Code.Set("123");
                 c.Code_Len = 5;
             }},
            {"a PTT-ID code of 1 digit with length 3",
             [] {
                 FillOddSignalling();
                 FiveToneCode& c = WorkingData().RadioSettings.FiveTone.PTT_ID_Begin;
                 c.Code.Set("1");
                 c.Code_Len = 3;
             }},
            {"an information code of 2 digits with length 3",
             [] {
                 FillOddSignalling();
                 InfoCode& c = WorkingData().RadioSettings.FiveTone.Info_Codes[0];
                 c.Code.Set("12");
                 c.Code_Len = 3;
             }},
            {"a five-tone own ID of 4 digits with length 5",
             [] {
                 FillOddSignalling();
                 FiveToneData& f = WorkingData().RadioSettings.FiveTone;
                 f.Own_ID.Set("1234");
                 f.Own_ID_Len = 5;
             }},
            {"a five-tone own ID two digits short of its length",
             [] {
                 FillOddSignalling();
                 FiveToneData& f = WorkingData().RadioSettings.FiveTone;
                 f.Own_ID.Set("123");
                 f.Own_ID_Len = 5;
             }},
            {"channels naming undefined codes",
             [] {
                 FillOddSignalling();
                 NameUndefinedCodes(WorkingData());
             }},
            {"the factory document with channels naming undefined codes",
             [] {
                 test::MakeFactoryDocument();
                 NameUndefinedCodes(WorkingData());
             }},
        });
    }
};

QTEST_MAIN(SignallingUntouchedOkTest)
#include "untouched_ok_test.moc"
