// Every settings window opened on a document whose settings lie away from the
// defaults, some where a box cannot show them (a nine-digit alarm number,
// tones and scan ranges outside their limits, values without a list entry),
// then OK pressed without touching anything, and the same on the factory
// document: no message, and the document, down to the bytes a save writes,
// is unchanged but for the re-checks the editors state.
#include "support/gui/untouched_ok.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "datafile/data_changed.h"
#include "datamodel/codeplug.h"
#include "datamodel/extended_switches.h"
#include "settings/gui/frm_alert.h"
#include "settings/gui/frm_aprs.h"
#include "settings/gui/frm_onekey.h"
#include "settings/gui/frm_opt.h"
#include "support/clear_lists.h"
#include "support/full_settings.h"
#include "support/gui/program_environment.h"

using namespace vq;

namespace {

void FillOddSettings() {
    Codeplug& cp = WorkingData();
    test::FillEverySetting(cp, 1);
    for (int n : {1, 2}) {
        ChannelRecord& c = cp.Channels[static_cast<size_t>(n - 1)];
        c.Valid = 1;
        c.ID = static_cast<int16_t>(n);
        c.Name.Set("Ch " + std::to_string(n));
        c.RX_Fre = 438.5;
        c.CH_Type = static_cast<int16_t>(n - 1);
    }
    AlarmSettings& a = cp.RadioSettings.Alarm;
    a.Number = 447620566;  // nine digits in an eight-character box
    a.Alarm_CH = 0;        // emergency channels in use, of the listed kind
    a.D_Alarm_CH = 1;
    a.Alarm_Time = 0;  // no entry: the times start at 1
    a.Cycles = 300;
    OptionRecord& o = cp.RadioSettings.Options;
    // References the general options re-check, to entries in use or none.
    o.FM_Channel = 0;
    o.Auto_Rep_Offset_UHF = o.Auto_Rep_Offset_VHF = 0;
    o.Priority_Zone_A = o.Priority_Zone_B = 0;
    o.Display_Mode = 1;                                       // the work modes are the user's only in this mode
    o.Language = 1;                                           // what the shipped edition's language choice holds
    o.VFO_Scan_UHF_Start = 300.0f;                            // below the band
    o.VFO_Scan_VHF_End = 900.0f;                              // above it
    cp.AlertTones.Talk_Tone[0] = {.Fre = 5000, .Time = 105};  // above the highest tone, off the 10 ms step
    cp.AlertTones.Idle_Tone[1] = {.Fre = 100, .Time = 900};   // below the lowest, above the longest
    cp.Aprs.Lat_Min = 75;                                     // more minutes than an hour has
    cp.Aprs.TX_Fre = 1300.12345;                              // outside the band
}

struct Row {
    const char* editor;
    std::function<std::unique_ptr<QDialog>()> open;
    std::function<QPushButton*(QDialog&)> ok;
    // The editor's stated re-check, applied to the expected document.
    std::function<void(Codeplug&)> recheck = [](Codeplug&) {};
    // A change of the document for this row alone.
    std::function<void(Codeplug&)> before = [](Codeplug&) {};
};

template <class Dialog>
Row Open(const char* editor) {
    return {editor, [] { return std::make_unique<Dialog>(); },
            [](QDialog& d) { return static_cast<Dialog&>(d).CommandOK; }};
}

}  // namespace

class SettingsUntouchedOkTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::ProgramEnvironment> environment;

    // Each row's window on the document `make` builds; the failures are
    // reported together.
    void PressOkOnEach(const std::vector<Row>& rows, const std::function<void()>& make) {
        QStringList failures;
        for (const Row& r : rows) {
            const test::ExpectedDocument expected = test::MakeDocument(make, r.before, r.recheck);
            environment->messages.Clear();
            std::unique_ptr<QDialog> d = r.open();
            QVERIFY2(test::PressUntouchedOk(*d, r.ok(*d), r.editor, *expected.doc, expected.bytes,
                                            environment->messages, failures),
                     r.editor);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join("\n")));
    }

private slots:
    void init() {
        environment = std::make_unique<test::ProgramEnvironment>();
        ExtendedSwitches.fill(1);
    }
    void cleanup() {
        ExtendedSwitches.fill(0);
        test::ClearLists(WorkingData());
        environment.reset();
    }

    void untouchedOkChangesNothingButTheStatedRechecks() {
        std::vector<Row> rows = {Open<FrmAlert>("alarm"), Open<Frm_APRS>("APRS"), Open<Frm_OneKey>("one-touch keys"),
                                 Open<Frm_Opt>("general options")};
        // Stated: an emergency channel that is not in use (or not of the
        // listed kind) becomes the first listed channel.
        Row alarmRecheck = Open<FrmAlert>("alarm with emergency channels not in use (re-checked)");
        alarmRecheck.before = [](Codeplug& cp) {
            cp.RadioSettings.Alarm.Alarm_CH = 1;  // digital
            cp.RadioSettings.Alarm.D_Alarm_CH = 99;
        };
        alarmRecheck.recheck = [](Codeplug& cp) {
            cp.RadioSettings.Alarm.Alarm_CH = 0;
            cp.RadioSettings.Alarm.D_Alarm_CH = 1;
        };
        rows.push_back(alarmRecheck);
        // Stated: in the first display mode both work modes are at their
        // first entry (a display mode without an entry shows the first).
        Row displayMode = Open<Frm_Opt>("general options in the first display mode (work modes re-set)");
        displayMode.before = [](Codeplug& cp) {
            cp.RadioSettings.Options.Display_Mode = 141;
            cp.RadioSettings.Options.Work_Mode_A = cp.RadioSettings.Options.Work_Mode_B = 1;
        };
        displayMode.recheck = [](Codeplug& cp) {
            cp.RadioSettings.Options.Work_Mode_A = cp.RadioSettings.Options.Work_Mode_B = 0;
        };
        rows.push_back(displayMode);

        PressOkOnEach(rows, [] {
            test::ClearLists(WorkingData());
            FillOddSettings();
        });
        // The checks above compare numbers exactly; these are the values the
        // windows used to cut.
        QCOMPARE(WorkingData().RadioSettings.Alarm.Number, 447620566);
        QCOMPARE(WorkingData().AlertTones.Talk_Tone[0].Time, 105);
    }

    void untouchedOkOfTheFactoryDocumentChangesNothing() {
        PressOkOnEach({Open<FrmAlert>("alarm"), Open<Frm_APRS>("APRS"), Open<Frm_OneKey>("one-touch keys"),
                       Open<Frm_Opt>("general options")},
                      test::MakeFactoryDocument);
    }

    void aNineDigitAlarmNumberShowsWholeUntilEdited() {
        test::ClearLists(WorkingData());
        WorkingData().RadioSettings.Alarm.Number = 447620566;
        FrmAlert d;
        d.show();
        QLineEdit* box = d.Text1[0];
        QCOMPARE(box->text(), QString("447620566"));
        // An edit that brings it within eight digits brings the limit back.
        box->setFocus();
        box->end(false);
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QString("44762056"));
        QTest::keyClicks(box, "7");
        QCOMPARE(box->text(), QString("44762056"));
        QTest::mouseClick(d.CommandOK, Qt::LeftButton);
        QCOMPARE(WorkingData().RadioSettings.Alarm.Number, 44762056);
    }
};

QTEST_MAIN(SettingsUntouchedOkTest)
#include "untouched_ok_test.moc"
