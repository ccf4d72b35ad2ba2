// The Tools menu's commands: the windows they open, the tool-mode setting
// and the firmware-update tool beside the program.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QtTest>
#include <filesystem>
#include <functional>

#include "datamodel/channel_template.h"
#include "datamodel/codeplug.h"
#include "datamodel/lang_text.h"
#include "editors/gui/frm_x_ch.h"
#include "lists/list_state.h"
#include "mainwindow/gui/frm_main.h"
#include "mainwindow/gui/frm_tool_mode.h"
#include "mainwindow/startup.h"
#include "platform/profile_file.h"
#include "platform/program_folder.h"
#include "support/gui/program_environment.h"
#include "support/gui/run_events.h"
#include "support/temp_folder.h"

using namespace vq;
namespace fs = std::filesystem;

// The runner installed in init notes each dialog's object name and then hands the dialog to
// onModal, where a test plays the user. It answers 0 whatever happened, so any stored change comes
// from the dialog's own OK handler.
class ToolCommandsTest : public QObject {
    Q_OBJECT
    test::ProgramEnvironment* env = nullptr;
    FrmMain* window = nullptr;
    QStringList modals;
    std::function<void(QDialog&)> onModal;

    std::string Setup(const char* key) const {
        ClearProfileCache();
        return GetProfileString("language", key, "<none>", ProgramPath("language/mysetup.ini"));
    }

private slots:
    void init() {
        env = new test::ProgramEnvironment;
        modals.clear();
        // The test object lives through all the slots, so a callback left from an earlier one
        // could still refer to that slot's dead local variables.
        onModal = nullptr;
        RunStartup();
        window = new FrmMain;
        window->RunModal = [this](QDialog& d) {
            modals << d.objectName();
            if (onModal) onModal(d);
            return 0;
        };
    }
    void cleanup() {
        delete window;
        window = nullptr;
        // A global that outlives the window; the tool-mode test expects to start from 0.
        SameName = 0;
        delete env;
    }

    void entriesOpenTheirWindows() {
        // All five entries must be enabled, but only two are triggered here; the other three have
        // tests of their own below.
        for (const char* name : {"MnuToolRec", "MnuToolBootImage", "MnuToolMode", "MnuToolUpdate", "MnuToolDefaultCH"})
            QVERIFY2(window->Menu(name)->isEnabled(), name);
        window->Menu("MnuToolRec")->trigger();
        window->Menu("MnuToolBootImage")->trigger();
        QCOMPARE(modals, QStringList({"Frm_Opt_Record", "Frm_Pic"}));
    }

    void toolModeStoresSameNameOnlyOnOk() {
        QCOMPARE(SameName, int16_t(0));
        // Taken before the dialog opens, so the check holds whatever value, or none, the file
        // starts with.
        const std::string before = Setup("SameName");
        // Closed by its frame: nothing stored.
        onModal = [](QDialog& d) { static_cast<Frm_ToolMode&>(d).Check1->setChecked(true); };
        window->Menu("MnuToolMode")->trigger();
        QCOMPARE(modals, QStringList{"Frm_ToolMode"});
        QCOMPARE(SameName, int16_t(0));
        QCOMPARE(Setup("SameName"), before);

        onModal = [](QDialog& d) {
            auto& dialog = static_cast<Frm_ToolMode&>(d);
            QCOMPARE(dialog.windowTitle(), QString("Mode Select"));
            // Still clear, although the earlier dialog was left with its box ticked: a new dialog
            // takes its state from SameName.
            QVERIFY(!dialog.Check1->isChecked());
            dialog.Check1->setChecked(true);
            dialog.CommandOK_Click();
        };
        window->Menu("MnuToolMode")->trigger();
        QCOMPARE(SameName, int16_t(1));
        QCOMPARE(Setup("SameName"), std::string("1"));
        // Read back at the next start.
        SameName = 0;
        // The variable was set to 0 just above, so the 1 can only come from the file.
        ReadSetupFile();
        QCOMPARE(SameName, int16_t(1));

        onModal = [](QDialog& d) {
            auto& dialog = static_cast<Frm_ToolMode&>(d);
            QVERIFY(dialog.Check1->isChecked());
            dialog.Check1->setChecked(false);
            dialog.CommandOK_Click();
        };
        window->Menu("MnuToolMode")->trigger();
        QCOMPARE(Setup("SameName"), std::string("0"));
    }

    // The editor works on the template while DefaultChannelMode is set. The test checks the mode
    // during and after the dialog, that the first real channel stays as it was, and that the
    // template survives a reload.
    void defaultChannelEditsTheTemplateOnly() {
        const std::string path = ProgramPath("Default.ini");
        const ChannelRecord firstChannel = WorkingData().Channels[0];
        const int16_t power = ChannelTemplate.Power;
        // Always differs from the present power: 3 becomes 2 and anything else becomes 3, so the
        // check can't pass without a change.
        const int16_t wanted = power == 3 ? 2 : 3;
        bool templateWhileOpen = false;
        onModal = [&](QDialog& d) {
            auto* editor = qobject_cast<Frm_X_CH*>(&d);
            QVERIFY(editor);
            // Has to be sampled while the dialog is open, as the mode is back at 0 once the
            // trigger returns.
            templateWhileOpen = DefaultChannelMode != 0;
            editor->show();
            QCOMPARE(editor->windowTitle(), QString("Default Channel"));
            // Emits the signal a user's choice would send; setting the combo's index from code
            // doesn't emit activated.
            editor->Combo1[ChannelForm::kPower]->activated(wanted);
            QTest::mouseClick(editor->CommandOK, Qt::LeftButton);
        };
        window->Menu("MnuToolDefaultCH")->trigger();
        QCOMPARE(modals, QStringList{"Frm_X_CH"});
        QVERIFY(templateWhileOpen);
        QCOMPARE(DefaultChannelMode, int16_t(0));
        QCOMPARE(ChannelTemplate.Power, wanted);
        QVERIFY(WorkingData().Channels[0] == firstChannel);
        // Emptied in memory first, so that the power compared next is the loaded one and not the
        // value left by OK.
        ChannelTemplate = {};
        LoadChannelTemplate();
        QCOMPARE(ChannelTemplate.Power, wanted);
        QVERIFY(test::ReadFile(path).size() > 0);

        // Closed without OK: the mode is off again all the same.
        onModal = [](QDialog&) {};
        window->Menu("MnuToolDefaultCH")->trigger();
        QCOMPARE(DefaultChannelMode, int16_t(0));
    }

    // Three stages on the same path: no file gives the message, a runnable script is started
    // without one, and the script without its execute right gives the message again.
    void firmwareUpdateStartsTheToolBesideTheProgram() {
        // A program folder whose path holds blanks, with a stand-in tool that
        // leaves a marker beside itself.
        const fs::path folder = fs::path(env->folder.path()) / "Program Files" / "VQ RK8 Tools";
        fs::create_directories(folder);
        // The language files must come along, because the program folder is about to move and
        // paths such as language/mysetup.ini are resolved against it.
        fs::copy(fs::path(env->folder.path()) / "language", folder / "language", fs::copy_options::recursive);
        SetProgramFolder(folder.string());
        ClearProfileCache();
        const fs::path tool = folder / "Update" / "VQ_Firmware_Update";
        const fs::path marker = folder / "Update" / "started";

        window->Menu("MnuToolUpdate")->trigger();
        QCOMPARE(env->messages.Texts(), std::vector<std::string>{GetLangText(98242)});
        // Guards the comparison above, which an empty message and a missing text would also
        // satisfy.
        QVERIFY(!GetLangText(98242).empty());

        // The script finds its own folder through $0; the inner quotes keep the blanks in "Program
        // Files" from splitting the path.
        test::WriteFile(tool.string(), "#!/bin/sh\necho started > \"$(dirname \"$0\")/started\"\n");
        fs::permissions(tool, fs::perms::owner_all);
        env->messages.Clear();
        window->Menu("MnuToolUpdate")->trigger();
        QVERIFY(env->messages.Texts().empty());
        // The tool runs as a separate process, so the test waits up to 10 seconds. The shell
        // creates the marker before echo writes to it, hence the check for a size above 0.
        QVERIFY(test::RunEventsUntil([&] { return fs::exists(marker) && fs::file_size(marker) > 0; }, 10000));

        // A file that cannot run is no tool either.
        fs::permissions(tool, fs::perms::owner_read | fs::perms::owner_write);
        window->Menu("MnuToolUpdate")->trigger();
        // Exactly one message is expected, as the list was cleared before the successful start and
        // that start added none.
        QCOMPARE(env->messages.Texts(), std::vector<std::string>{GetLangText(98242)});
        // Puts the program folder back to the environment's own before cleanup, and the cache is
        // dropped again so that no value from the other folder lingers.
        SetProgramFolder(env->folder.path());
        ClearProfileCache();
    }
};

QTEST_MAIN(ToolCommandsTest)
#include "tool_commands_test.moc"
