// The DTMF and two-tone editors as the user reaches them: from their tree
// nodes and from the View entries of the main window, through its modal
// runner (which the DTMF editor also uses for its special call dialog).
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "datamodel/codeplug.h"
#include "datamodel/defaults.h"
#include "lists/gui/list_grid_view.h"
#include "lists/list_grid.h"
#include "mainwindow/gui/frm_main.h"
#include "mainwindow/startup.h"
#include "signalling/gui/frm_2tone.h"
#include "signalling/gui/frm_dtmf.h"
#include "signalling/gui/frm_dtmf_special.h"
#include "support/clear_lists.h"
#include "support/gui/program_environment.h"

using namespace vq;

// Each test installs its own RunModal, which stands in for the user while a dialog is open. The
// window calls it synchronously, so results can be checked as soon as the node click or menu
// trigger returns.
class SignallingEditorsTest : public QObject {
    Q_OBJECT
    test::ProgramEnvironment* environment = nullptr;
    FrmMain* window = nullptr;
    Codeplug& cp = WorkingData();

private slots:
    void init() {
        environment = new test::ProgramEnvironment;
        RunStartup();
        window = new FrmMain;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Startup may leave data behind, so the lists are emptied and both signalling blocks get
        // their defaults. Every test then begins with the same settings.
        test::ClearLists(cp);
        InitDtmfSettings(cp.RadioSettings.Dtmf);
        InitTwoToneList(cp.RadioSettings.TwoTone, cp.TwoToneDecodes);
    }
    void cleanup() {
        delete window;
        test::ClearLists(cp);
        delete environment;
    }

    void nodesAndViewEntriesOpenTheEditors() {
        QStringList opened;
        // The dialogs are neither shown nor worked here. Noting the object name and answering
        // Rejected is enough to tell which editor each entry opens, and in what order.
        window->RunModal = [&](QDialog& d) {
            opened << d.objectName();
            return int(QDialog::Rejected);
        };
        window->tvTreeView_NodeClick("N23");
        window->tvTreeView_NodeClick("N24");
        window->Menu("MnuView2Tone")->trigger();
        window->Menu("MnuViewDTMF")->trigger();
        QCOMPARE(opened, (QStringList{"Frm2Tone", "FrmDTMF", "Frm2Tone", "FrmDTMF"}));
    }

    // The runner is entered twice, one call inside the other: the click on CommandSpecial in the
    // DTMF editor brings the special call dialog to this same callback.
    void dtmfOkStoresWhatTheSpecialCallComposed() {
        // The composed code ends with this ID: typing 7 in the special call dialog gives
        // "700E123".
        cp.RadioSettings.Dtmf.Own_ID.Set("123");
        QStringList opened;
        window->RunModal = [&](QDialog& d) {
            opened << d.objectName();
            d.show();
            // QVERIFY leaves its function with a plain return, which a lambda returning int can't
            // contain, hence the inner void lambda. A failure is recorded, but the outer callback
            // carries on.
            [&] { QVERIFY(QTest::qWaitForWindowActive(&d)); }();
            if (auto* special = qobject_cast<FrmDTMFSpecial*>(&d)) {
                special->Text1->setText("7");
                QTest::mouseClick(special->CommandOK, Qt::LeftButton);
            } else if (auto* editor = qobject_cast<FrmDTMF*>(&d)) {
                QTest::mouseClick(editor->CommandSpecial, Qt::LeftButton);
                // The click above returns only when the special call dialog has finished, so OK
                // stores the editor's data with the composed code already in it.
                QTest::mouseClick(editor->CommandOK, Qt::LeftButton);
            }
            return d.result();
        };
        window->tvTreeView_NodeClick("N24");
        QCOMPARE(opened, (QStringList{"FrmDTMF", "FrmDTMFSpecial"}));
        QCOMPARE(QString::fromStdString(cp.RadioSettings.Dtmf.Dtmf_Codes[0].Code.Str()), QString("700E123"));
    }

    void twoToneOkCommitsTheOpenEditorAndCancelKeepsTheBlocks() {
        // Both blocks are copied by value before any dialog opens, so the comparison after Cancel
        // is with the earlier contents.
        const TwoToneRecord tones = cp.RadioSettings.TwoTone;
        const auto decodes = cp.TwoToneDecodes;
        bool ok = false;
        // One runner serves both passes; it reads ok by reference, so setting the flag between the
        // triggers changes which button is clicked.
        window->RunModal = [&](QDialog& d) {
            auto* editor = qobject_cast<Frm2Tone*>(&d);
            if (!editor) return 0;
            d.show();
            [&] { QVERIFY(QTest::qWaitForWindowActive(&d)); }();
            ListGridView* g = editor->MSHFlexGrid1;
            // The click on the cell opens the text box over it. No Enter follows the typing, so
            // 1500 is still in that open box when OK or Cancel is pressed.
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->GridModel()->index(2, 1)).center());
            QTest::keyClicks(editor->Text1, "1500");
            QTest::mouseClick(ok ? editor->CommandOK : editor->CommandCancel, Qt::LeftButton);
            return d.result();
        };
        window->Menu("MnuView2Tone")->trigger();
        QVERIFY(cp.RadioSettings.TwoTone == tones);
        QVERIFY(cp.TwoToneDecodes == decodes);
        ok = true;
        window->Menu("MnuView2Tone")->trigger();
        // Model row 2 is Tone_Codes[2]; typing a tone into it also makes the entry valid.
        QCOMPARE(cp.RadioSettings.TwoTone.Tone_Codes[2].Valid, int16_t(1));
        QCOMPARE(cp.RadioSettings.TwoTone.Tone_Codes[2].Tone_A, 1500.0);
    }
};

QTEST_MAIN(SignallingEditorsTest)
#include "signalling_editors_test.moc"
