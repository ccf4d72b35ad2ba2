// Tab walks every signalling window as it is laid out: within a frame or page
// row by row, left to right; numbered codes in columns by number.
#include <QDialog>
#include <QtTest>
#include <functional>
#include <memory>

#include "datamodel/codeplug.h"
#include "signalling/gui/frm_2tone.h"
#include "signalling/gui/frm_5tone.h"
#include "signalling/gui/frm_dtmf.h"
#include "support/clear_lists.h"
#include "support/gui/program_environment.h"
#include "support/gui/tab_walk.h"

using namespace vq;

class SignallingTabOrderTest : public QObject {
    Q_OBJECT

private slots:
    void everyWindowWalksRowByRow() {
        test::ProgramEnvironment environment;
        test::ClearLists(WorkingData());
        // An own ID of five tones, so that the five-tone window lets the
        // focus leave its box.
        WorkingData().RadioSettings.FiveTone.Own_ID.Set("12345");
        WorkingData().RadioSettings.FiveTone.Own_ID_Len = 5;
        const std::function<QDialog*()> windows[] = {[] { return new FrmDTMF(); }, [] { return new Frm2Tone(); },
                                                     [] { return new Frm5Tone(); }};
        for (const auto& open : windows) {
            std::unique_ptr<QDialog> d(open());
            d->show();
            QVERIFY(QTest::qWaitForWindowActive(d.get()));
            std::vector<QWidget*> walked = test::WalkTab();
            // The DTMF window's sixteen codes stand in two columns numbered
            // down each column; they are walked by number.
            std::vector<QWidget*> codes;
            std::erase_if(walked, [&codes](QWidget* w) {
                const bool code = w->parentWidget() && w->parentWidget()->objectName() == "Frame1" &&
                                  w->objectName().startsWith("Text2_");
                if (code) codes.push_back(w);
                return code;
            });
            QStringList byNumber;
            for (size_t i = 0; i < codes.size(); ++i) byNumber << QString("Text2_%1").arg(i);
            QCOMPARE(test::Names(codes), byNumber);
            QVERIFY2(walked.size() > 2, qPrintable(d->objectName()));
            const QString back = test::FirstStepAgainstRows(walked);
            QVERIFY2(back.isEmpty(), qPrintable(d->objectName() + ": " + back));
        }
    }
};

QTEST_MAIN(SignallingTabOrderTest)
#include "tab_order_test.moc"
