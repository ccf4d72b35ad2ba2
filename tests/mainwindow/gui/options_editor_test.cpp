// The options window as the main window opens it: from its tree node and
// from its entry of the hidden edit menu.
#include <QAction>
#include <QComboBox>
#include <QtTest>

#include "datamodel/codeplug.h"
#include "mainwindow/gui/frm_main.h"
#include "mainwindow/startup.h"
#include "settings/gui/frm_opt.h"
#include "support/clear_lists.h"
#include "support/gui/program_environment.h"

using namespace vq;

// Drives the options window through both of its routes, a tree node click and a menu action, with
// a replaced modal runner that edits one combo box and then rejects. The document must come out
// unchanged.
class OptionsEditorTest : public QObject {
    Q_OBJECT

private slots:
    void nodeAndMenuEntryOpenTheOptionsWindow() {
        // Declared before the window so that it is destroyed after it.
        test::ProgramEnvironment environment;
        RunStartup();
        FrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        test::ClearLists(WorkingData());
        WorkingData().RadioSettings.Options.Display_Mode = 1;
        QStringList opened;
        // Stands in for a blocking exec(): the dialog is edited and rejected at once, so each
        // route returns here without a user.
        window.RunModal = [&](QDialog& d) {
            auto* options = qobject_cast<Frm_Opt*>(&d);
            // Noted before the cast is tested, so a wrong dialog shows up by name in the
            // comparison below.
            opened << d.metaObject()->className();
            if (options) QTest::keyClick(options->Combo1[42], Qt::Key_Down);  // enabled on page 0
            d.reject();
            return d.result();
        };
        window.tvTreeView_NodeClick("N21");
        QAction* entry = window.Menu("MnuViewSetMode");
        QVERIFY(entry && entry->isEnabled());
        entry->trigger();
        // One entry per route, in order; a route that opened nothing would leave the list short.
        QCOMPARE(opened, (QStringList{"vq::Frm_Opt", "vq::Frm_Opt"}));
        QCOMPARE(WorkingData().RadioSettings.Options.Sub_CH_Mode, int16_t(0));  // cancelled
        test::ClearLists(WorkingData());
    }
};

QTEST_MAIN(OptionsEditorTest)
#include "options_editor_test.moc"
