// The installer's windows on the screens the program's window-fit test uses
// (ctest gives the screen: 1366x768 at scale 1, 1920x1080 at scale 2): each
// lies inside the available area with its buttons reachable, nothing over
// anything else and every caption whole.
#include "window_fit.h"

#include <QScreen>
#include <QtTest>

#include "gui/about_dialog.h"
#include "gui/setup_dialog.h"
#include "support/setup_fakes.h"
#include "support/temp_tree.h"

using namespace ypsetup;
using namespace ypsetup::test;

class WindowFitTest : public QObject {
    Q_OBJECT

    static QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    static void Check(QWidget& window) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList problems = window_fit::Problems(&window, Area());
        window.hide();
        if (!problems.isEmpty()) QFAIL(qPrintable(problems.join(QStringLiteral("\n  "))));
    }

private slots:
    void initTestCase() {
        // A screen file that did not take would check against Qt's default.
        const QString wanted = qEnvironmentVariable("VQ_WINDOW_FIT_AREA");
        if (!wanted.isEmpty()) QCOMPARE(QStringLiteral("%1x%2").arg(Area().width()).arg(Area().height()), wanted);
    }

    void theSetupDialogFits() {
        TempTree tree;
        RecordedMessages messages;
        ScriptedDriver driver;
        FakeProbe probe;
        SetupDialog dlg({tree.path(), &driver, &probe, &messages, &EmbeddedPackage()});
        QVERIFY(dlg.InitDialog());
        Check(dlg);
    }

    void theAboutBoxFits() {
        AboutDialog about;
        Check(about);
    }
};

QTEST_MAIN(WindowFitTest)
#include "window_fit_test.moc"
