// Every signalling window opened on a document whose signalling lies away
// from the defaults, some where a box cannot show it (tones beyond the
// limits, codes longer than their boxes), then OK pressed without touching
// anything: the document is unchanged.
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
    test::FillEverySetting(cp, 1);
    TwoToneRecord& t = cp.RadioSettings.TwoTone;
    t.Tone_1 = 5000.25;  // above the highest tone, between the tenths
    t.Tone_2 = 12.5;     // below the lowest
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

}  // namespace

class SignallingUntouchedOkTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::ProgramEnvironment> environment;

private slots:
    void init() { environment = std::make_unique<test::ProgramEnvironment>(); }
    void cleanup() {
        test::ClearLists(WorkingData());
        environment.reset();
    }

    // The signalling editors' reference upkeep (channels that name a code
    // no longer in use) finds nothing to do: no channel is in use.
    void untouchedOkChangesNothing() {
        const Row rows[] = {Open<FrmDTMF>("DTMF"), Open<Frm2Tone>("two-tone"), Open<Frm5Tone>("five-tone")};
        QStringList failures;
        for (const Row& r : rows) {
            test::ClearLists(WorkingData());
            FillOddSignalling();
            auto expected = std::make_unique<Codeplug>(WorkingData());
            environment->messages.Clear();
            std::unique_ptr<QDialog> d = r.open();
            QVERIFY2(test::PressUntouchedOk(*d, r.ok(*d), r.editor, *expected, environment->messages, failures),
                     r.editor);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join("\n")));
        QCOMPARE(WorkingData().RadioSettings.TwoTone.Tone_1, 5000.25);
        QCOMPARE(WorkingData().RadioSettings.TwoTone.Tone_2, 12.5);
    }
};

QTEST_MAIN(SignallingUntouchedOkTest)
#include "untouched_ok_test.moc"
