// The five-tone editor as the user reaches it from the main window: the tree
// node and the menu entry open it modally; its OK stores the block and
// revalidates the channels' five-tone codes.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "datamodel/codeplug.h"
#include "mainwindow/gui/frm_main.h"
#include "mainwindow/startup.h"
#include "signalling/gui/frm_5tone.h"
#include "support/gui/program_environment.h"

using namespace vq;

class FiveToneEditorTest : public QObject {
    Q_OBJECT
    test::ProgramEnvironment* environment = nullptr;
    FrmMain* window = nullptr;

    static FiveToneData& Data() { return WorkingData().RadioSettings.FiveTone; }

private slots:
    void init() {
        environment = new test::ProgramEnvironment;
        RunStartup();
        MenuSwitches[0] = 1;  // "Setting.ini" shows the five-tone entry
        window = new FrmMain;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        Data().Own_ID.Set("12345");
        Data().Own_ID_Len = 5;
    }
    void cleanup() {
        delete window;
        MenuSwitches[0] = 0;
        delete environment;
    }

    void nodeAndMenuOpenTheEditor() {
        QStringList seen;
        window->RunModal = [&](QDialog& d) {
            auto* editor = qobject_cast<Frm5Tone*>(&d);
            seen << (editor ? editor->Text2->text() : d.objectName());
            return 0;
        };
        window->tvTreeView_NodeClick("N22");
        QAction* menu = window->Menu("MnuView5Tone");
        QVERIFY(menu->isVisible());
        QVERIFY(menu->isEnabled());
        menu->trigger();
        QCOMPARE(seen, (QStringList{"12345", "12345"}));
    }

    // The channel names code 1, out of use before the window opened: not a
    // reference the window's store left dangling, so it stays.
    void okStoresAndLeavesReferencesItDidNotBreak() {
        FiveToneCode& code = Data().Tone_Codes[4];
        code.Valid = 1;
        code.Code.Set("123");
        code.Code_Len = 3;
        ChannelRecord& ch = WorkingData().Channels[0];
        ch.Valid = 1;
        ch.RPGA = 3;
        ch.RPGRCODE_5T = 0;
        window->RunModal = [&](QDialog& d) {
            auto* editor = qobject_cast<Frm5Tone*>(&d);
            if (!editor) return 0;
            d.show();
            [&] { QVERIFY(QTest::qWaitForWindowActive(&d)); }();
            editor->Text2->selectAll();
            QTest::keyClicks(editor->Text2, "54321");
            QTest::mouseClick(editor->CommandOK, Qt::LeftButton);
            return d.result();
        };
        window->tvTreeView_NodeClick("N22");
        QCOMPARE(QString::fromStdString(Data().Own_ID.Str()), QString("54321"));
        QCOMPARE(int(ch.RPGRCODE_5T), 0);
    }
};

QTEST_MAIN(FiveToneEditorTest)
#include "five_tone_editor_test.moc"
