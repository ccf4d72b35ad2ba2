/*
 * Steps the progress window through two stages of 4 and 2 items and checks its texts, its two bars
 * and its closing after the last step. The progress view is set up once before the tests and
 * cleared after them.
 */
#include "datamodel/gui/frm_show_progress.h"

#include <QLabel>
#include <QProgressBar>
#include <QtTest>

#include "support/temp_folder.h"

using namespace vq;

class FrmShowProgressTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallProgressWindow(); }
    void cleanupTestCase() { SetProgressView(nullptr); }

    void showsBarsAndClosesItself() {
        test::TempProgramFolder folder;
        ResetProgress();
        AddProgressStage(4);
        AddProgressStage(2);
        ShowProgress("Refilling");
        Frm_ShowProgress* w = ProgressWindow();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QString("Show Progress"));
        QCOMPARE(w->Label1->text(), QString("Refilling"));
        QCOMPARE(w->ProgressBar1[0]->value(), 0);
        StepProgressItem();
        QCOMPARE(w->ProgressBar1[1]->value(), 25);
        // With the step above this makes 4 of 4 items: bar 0 shows one of two stages done, 50, and
        // bar 1 starts again at 0.
        for (int i = 0; i < 3; ++i) StepProgressItem();
        QCOMPARE(w->ProgressBar1[0]->value(), 50);
        QCOMPARE(w->ProgressBar1[1]->value(), 0);
        StepProgressItem();
        StepProgressItem();
        QVERIFY(!ProgressShown);
        QTRY_VERIFY(!ProgressWindow());  // closed and deleted
        EndShow_Progress();
    }
};

QTEST_MAIN(FrmShowProgressTest)
#include "frm_show_progress_test.moc"
