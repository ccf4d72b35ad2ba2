// The alarm, one-touch keys and APRS windows as the main window opens them:
// from their tree nodes and, for the alarm window, from its entry of the
// hidden edit menu; the one-touch window gets the main window's modal runner.
#include <QAction>
#include <QtTest>

#include "datamodel/codeplug.h"
#include "mainwindow/gui/frm_main.h"
#include "mainwindow/startup.h"
#include "settings/gui/frm_alert.h"
#include "settings/gui/frm_aprs.h"
#include "settings/gui/frm_onekey.h"
#include "support/clear_lists.h"
#include "support/gui/program_environment.h"

using namespace vq;

class SettingsEditorsTest : public QObject {
    Q_OBJECT

private slots:
    void nodesAndMenuEntryOpenTheirWindows() {
        test::ProgramEnvironment environment;
        RunStartup();
        FrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        test::ClearLists(WorkingData());
        QStringList opened;
        bool runnerHandedIn = false;
        window.RunModal = [&](QDialog& d) {
            opened << d.metaObject()->className();
            if (auto* keys = qobject_cast<Frm_OneKey*>(&d)) runnerHandedIn = static_cast<bool>(keys->RunModal);
            if (auto* alarm = qobject_cast<FrmAlert*>(&d)) alarm->Form().Combo_Click(kManDownGroup, 0, 5);
            d.reject();
            return d.result();
        };
        window.tvTreeView_NodeClick("N26");
        window.tvTreeView_NodeClick("N28");
        window.tvTreeView_NodeClick("N29");
        QAction* entry = window.Menu("MnuViewAlert");
        QVERIFY(entry && entry->isEnabled());
        entry->trigger();
        QCOMPARE(opened, (QStringList{"vq::FrmAlert", "vq::Frm_OneKey", "vq::Frm_APRS", "vq::FrmAlert"}));
        QVERIFY(runnerHandedIn);
        QCOMPARE(WorkingData().RadioSettings.Options.Man_Down_Delay, uint8_t(0));  // cancelled
        test::ClearLists(WorkingData());
    }
};

QTEST_MAIN(SettingsEditorsTest)
#include "settings_editors_test.moc"
