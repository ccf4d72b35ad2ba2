// The File menu and the reset to defaults: their questions, which file is
// meant, what "LastFile" remembers, and that no answer loses changes the user
// wanted kept.
#include <QAction>
#include <QSettings>
#include <QToolBar>
#include <QtTest>
#include <cstdlib>

#include "datafile/data_changed.h"
#include "datafile/data_file.h"
#include "datamodel/codeplug.h"
#include "datamodel/document_state.h"
#include "datamodel/lang_text.h"
#include "lists/gui/list_grid_view.h"
#include "mainwindow/gui/frm_main.h"
#include "mainwindow/startup.h"
#include "platform/message_box.h"
#include "platform/profile_file.h"
#include "support/gui/program_environment.h"
#include "support/temp_folder.h"

using namespace vq;

class FileCommandsTest : public QObject {
    Q_OBJECT
    test::ProgramEnvironment* environment = nullptr;
    test::TempProgramFolder* folder = nullptr;
    ScopedRecordingMessages* messages = nullptr;
    FrmMain* window = nullptr;
    // What the file dialogs were shown with, and what their user picks
    // ("" cancels).
    QStringList saveDialogs, openDialogs;
    QString saveAnswer, openAnswer;

    std::string LastFile() const {
        return GetProfileString("language", "LastFile", "", folder->File("language/mysetup.ini"));
    }
    std::string Text(int key) const { return GetLangText(key); }
    std::string Question9001() const { return GetLangText(9001, "MSG"); }
    QString Cell(int listType, int gridRow, int col) const {
        auto* m = window->Grid(listType)->model();
        return m->data(m->index(gridRow - 1, col)).toString();
    }
    int changes = 0;
    void Change() { WorkingData().Channels[0].Name.Set("Changed " + std::to_string(++changes)); }
    // A saved file named `name` that holds channel 1 as `channelName`.
    std::string SavedFile(const std::string& name, const std::string& channelName) {
        const std::string path = folder->File(name);
        WorkingData().Channels[0].Name.Set(channelName);
        DataFilePath = path;
        [&] { QVERIFY(StoreDataFile()); }();
        return path;
    }

private slots:
    void init() {
        environment = new test::ProgramEnvironment;
        folder = &environment->folder;
        messages = &environment->messages;
        RunStartup();
        window = new FrmMain;
        window->RunModal = [](QDialog&) { return 0; };
        changes = 0;
        saveDialogs.clear();
        openDialogs.clear();
        saveAnswer.clear();
        openAnswer.clear();
        window->ChooseSaveFile = [this](const QString& current) {
            saveDialogs << current;
            return saveAnswer;
        };
        window->ChooseOpenFile = [this](const QString& current) {
            openDialogs << current;
            return openAnswer;
        };
    }
    void cleanup() {
        delete window;
        window = nullptr;
        delete environment;
    }

    void newAsksAndEveryCancelStops() {
        const std::string path = SavedFile("a.rdt", "Kept");
        IsUntitled = false;
        messages->Clear();

        // Unchanged data: only the confirmation; Cancel changes nothing.
        messages->QueueAnswer(MsgResult::Cancel);
        window->Menu("mnuFileNew")->trigger();
        QCOMPARE(messages->Texts(), std::vector<std::string>{Text(99112)});
        QCOMPARE(messages->Messages()[0].buttons, MsgButtons::OkCancel);
        QCOMPARE(messages->Messages()[0].icon, MsgIcon::Exclamation);
        QCOMPARE(DataFilePath, path);

        // Changed data, Cancel in the save question: the command stops there.
        Change();
        messages->Clear();
        messages->QueueAnswer(MsgResult::Cancel);
        window->Menu("mnuFileNew")->trigger();
        QCOMPARE(messages->Texts(), std::vector<std::string>{Question9001()});
        QCOMPARE(messages->Messages()[0].buttons, MsgButtons::YesNoCancel);
        QVERIFY(IsDataChanged());
        QCOMPARE(WorkingData().Channels[0].Name.Str(), std::string("Changed 1"));

        // Yes, and the save fails: the changes are still there and nothing
        // is reset.
        DataFilePath = folder->File("no such folder/a.rdt");
        messages->Clear();
        messages->QueueAnswer(MsgResult::Yes);
        messages->QueueAnswer(MsgResult::Ok);
        window->Menu("mnuFileNew")->trigger();
        QCOMPARE(messages->Texts()[1], "\"a.rdt\"" + Text(99114));
        const std::vector<std::string> shown = messages->Texts();
        QVERIFY(std::find(shown.begin(), shown.end(), Text(99112)) == shown.end());
        QVERIFY(IsDataChanged());
        QCOMPARE(WorkingData().Channels[0].Name.Str(), std::string("Changed 1"));

        // No, then OK: the factory data, untitled.
        DataFilePath = path;
        messages->Clear();
        messages->QueueAnswer(MsgResult::No);
        window->Menu("mnuFileNew")->trigger();
        QCOMPARE(messages->Texts(), (std::vector<std::string>{Question9001(), Text(99112)}));
        QVERIFY(!IsDataChanged());
        QVERIFY(IsUntitled);
        QCOMPARE(DataFilePath, std::string("new.rdt"));
        QCOMPARE(WorkingData().Channels[0].Name.Str(), std::string("Channel 1"));
        QCOMPARE(Cell(0, 1, 8), QString("Channel 1"));
        QVERIFY(window->windowTitle().endsWith("[File:new.rdt]"));
    }

    void resetToDefaultsAsksOnlyTheSaveQuestion() {
        SavedFile("a.rdt", "Kept");
        IsUntitled = false;
        messages->Clear();
        window->Menu("MnuSetInit")->trigger();
        QVERIFY(messages->Texts().empty());
        QVERIFY(IsUntitled);
        QCOMPARE(WorkingData().Channels[0].Name.Str(), std::string("Channel 1"));

        Change();
        messages->QueueAnswer(MsgResult::Cancel);
        window->Menu("MnuSetInit")->trigger();
        QCOMPARE(messages->Texts(), std::vector<std::string>{Question9001()});
        QVERIFY(IsDataChanged());
        QVERIFY(!window->ResetToDefaultsMode);

        messages->Clear();
        messages->QueueAnswer(MsgResult::No);
        window->Menu("MnuSetInit")->trigger();
        QCOMPARE(messages->Texts(), std::vector<std::string>{Question9001()});
        QVERIFY(!IsDataChanged());
        QVERIFY(!window->ResetToDefaultsMode);
    }

    void openLoadsRemembersAndKeepsTheNameOnFailure() {
        const std::string good = SavedFile("good.rdt", "From file");
        test::WriteFile(folder->File("bad.rdt"), "not a data file");
        window->Menu("MnuSetInit")->trigger();
        messages->Clear();

        // Cancelled dialog: nothing.
        window->Menu("mnuFileOpen")->trigger();
        QCOMPARE(openDialogs.size(), 1);
        QVERIFY(messages->Texts().empty());
        QCOMPARE(DataFilePath, std::string("new.rdt"));

        // A good file: loaded, shown, remembered.
        openAnswer = QString::fromStdString(good);
        QAction* tool = window->tbToolBar->findChild<QAction*>("TOpenFile");
        QVERIFY(tool->isEnabled());
        tool->trigger();
        QCOMPARE(messages->Texts(), std::vector<std::string>{"Load File OK"});
        QCOMPARE(DataFilePath, good);
        QVERIFY(!IsUntitled);
        QCOMPARE(LastFile(), good);
        QCOMPARE(Cell(0, 1, 8), QString("From file"));
        // The dialog starts from the name it last held.
        window->Menu("mnuFileOpen")->trigger();
        QCOMPARE(openDialogs.last(), QString::fromStdString(good));

        // A file that does not load: its message, naming it and the one
        // reason that holds; the previous name stays, "LastFile" too.
        openAnswer = QString::fromStdString(folder->File("bad.rdt"));
        messages->Clear();
        window->Menu("mnuFileOpen")->trigger();
        QCOMPARE(messages->Texts(),
                 std::vector<std::string>{"The data file cannot be opened.\n" + folder->File("bad.rdt") +
                                          ": It is not a data file of this radio"});
        QCOMPARE(DataFilePath, good);
        QCOMPARE(LastFile(), good);
        QCOMPARE(WorkingData().Channels[0].Name.Str(), std::string("From file"));
    }

    void openWithChangedDataStopsUnlessTheChangesAreSafe() {
        const std::string good = SavedFile("good.rdt", "From file");
        window->Menu("MnuSetInit")->trigger();
        Change();
        openAnswer = QString::fromStdString(good);
        messages->Clear();

        // Cancel: no dialog.
        messages->QueueAnswer(MsgResult::Cancel);
        window->Menu("mnuFileOpen")->trigger();
        QCOMPARE(messages->Texts(), std::vector<std::string>{Text(99115)});
        QCOMPARE(messages->Messages()[0].buttons, MsgButtons::YesNoCancel);
        QVERIFY(openDialogs.isEmpty());

        // Yes on an untitled document: the save dialog; cancelled, the
        // changes are not safe and nothing is opened.
        messages->Clear();
        messages->QueueAnswer(MsgResult::Yes);
        window->Menu("mnuFileOpen")->trigger();
        QCOMPARE(saveDialogs, QStringList({"new.rdt"}));
        QVERIFY(openDialogs.isEmpty());
        QVERIFY(IsDataChanged());

        // Yes, saved under a name: then the open dialog.
        saveAnswer = QString::fromStdString(folder->File("mine.rdt"));
        messages->Clear();
        messages->QueueAnswer(MsgResult::Yes);
        window->Menu("mnuFileOpen")->trigger();
        QCOMPARE(messages->Texts(), (std::vector<std::string>{Text(99115), "Save File OK", "Load File OK"}));
        QCOMPARE(openDialogs.size(), 1);
        QCOMPARE(DataFilePath, good);
        QVERIFY(LoadDataFile(folder->File("mine.rdt"), true));
        QCOMPARE(WorkingData().Channels[0].Name.Str(), std::string("Changed 1"));
    }

    void saveAsksAndFailuresKeepTheDataChanged() {
        // Untitled: straight to the save dialog; cancelled, nothing changes.
        Change();
        QVERIFY(!window->mnuFileSave_Click());
        QCOMPARE(saveDialogs, QStringList({"new.rdt"}));
        QVERIFY(messages->Texts().empty());
        QVERIFY(IsDataChanged());
        QVERIFY(IsUntitled);
        QCOMPARE(DataFilePath, std::string("new.rdt"));

        // Save As to a name: saved, remembered.
        const std::string path = folder->File("saved.rdt");
        saveAnswer = QString::fromStdString(path);
        QVERIFY(window->mnuFileSaveAs_Click());
        QVERIFY(!IsDataChanged());
        QCOMPARE(LastFile(), path);
        QVERIFY(window->windowTitle().endsWith(QString::fromStdString("[File:" + path + "]")));

        // Titled: the overwrite question with the bare name; Cancel keeps
        // the changes unsaved.
        Change();
        messages->Clear();
        messages->QueueAnswer(MsgResult::Cancel);
        QAction* tool = window->tbToolBar->findChild<QAction*>("TSaveFile");
        tool->trigger();
        QCOMPARE(messages->Texts(), std::vector<std::string>{"\"saved.rdt\"" + Text(99114)});
        QCOMPARE(messages->Messages()[0].icon, MsgIcon::Question);
        QVERIFY(IsDataChanged());

        // Save As to a folder that does not exist: the failure is reported,
        // the data still count as changed, "LastFile" names the new file.
        const std::string nowhere = folder->File("no such folder/x.rdt");
        saveAnswer = QString::fromStdString(nowhere);
        messages->Clear();
        QVERIFY(!window->mnuFileSaveAs_Click());
        QCOMPARE(messages->Texts(), std::vector<std::string>{"The data file cannot be saved.\n" + nowhere +
                                                             ": There is no such file or folder"});
        QVERIFY(IsDataChanged());
        QCOMPARE(LastFile(), nowhere);
        QCOMPARE(saveDialogs.last(), QString::fromStdString(path));
    }

    void exitAsksAndCancelKeepsTheProgram() {
        window->show();
        Change();
        messages->QueueAnswer(MsgResult::Cancel);
        window->Menu("mnuFileExit")->trigger();
        QVERIFY(window->isVisible());
        QCOMPARE(messages->Texts(), std::vector<std::string>{Question9001()});
        messages->QueueAnswer(MsgResult::No);
        window->Menu("mnuFileExit")->trigger();
        QVERIFY(!window->isVisible());
    }
};

QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"
