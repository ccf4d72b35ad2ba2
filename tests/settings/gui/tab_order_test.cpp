// Tab walks every settings window as it is laid out: within a frame or page
// row by row, left to right.
#include <QDialog>
#include <QtTest>
#include <functional>
#include <memory>

#include "datamodel/codeplug.h"
#include "settings/gui/frm_alert.h"
#include "settings/gui/frm_aprs.h"
#include "settings/gui/frm_onekey.h"
#include "settings/gui/frm_opt.h"
#include "support/clear_lists.h"
#include "support/gui/program_environment.h"
#include "support/gui/tab_walk.h"

using namespace vq;

class SettingsTabOrderTest : public QObject {
    Q_OBJECT

private slots:
    void everyWindowWalksRowByRow() {
        test::ProgramEnvironment environment;
        test::ClearLists(WorkingData());
        const std::function<QDialog*()> windows[] = {[] { return new FrmAlert(); }, [] { return new Frm_APRS(); },
                                                     [] { return new Frm_OneKey(); }, [] { return new Frm_Opt(); }};
        // The one-touch grid keeps Tab to move between its cells.
        for (const auto& open : windows) {
            std::unique_ptr<QDialog> d(open());
            d->show();
            QVERIFY(QTest::qWaitForWindowActive(d.get()));
            const std::vector<QWidget*> walked = test::WalkTab();
            QVERIFY2(!walked.empty(), qPrintable(d->objectName()));
            const QString back = test::FirstStepAgainstRows(walked);
            QVERIFY2(back.isEmpty(), qPrintable(d->objectName() + ": " + back));
        }
    }
};

QTEST_MAIN(SettingsTabOrderTest)
#include "tab_order_test.moc"
