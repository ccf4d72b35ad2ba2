// The list transfer as the user reaches it from the Tools menu of the real
// main window: the two windows, the repaint after an import, and a whole
// document at capacity exported and imported into a fresh one.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "datamodel/codeplug.h"
#include "datamodel/defaults.h"
#include "datamodel/extended_switches.h"
#include "datamodel/lang_text.h"
#include "listio/columns/list_set_file.h"
#include "listio/consistent_set.h"
#include "listio/gui/frm_export.h"
#include "listio/gui/frm_import.h"
#include "listio/import/list_import.h"
#include "listio/list_export.h"
#include "listio/reading/list_file_text.h"
#include "lists/gui/list_grid_view.h"
#include "lists/list_state.h"
#include "mainwindow/gui/frm_main.h"
#include "mainwindow/startup.h"
#include "platform/codepage.h"
#include "support/clear_lists.h"
#include "support/gui/program_environment.h"
#include "support/temp_folder.h"

using namespace vq;

// Export runs as a modal dialog through RunModal, while import is a separate window that stays
// open after its menu entry returns. The tests therefore drive export from inside a RunModal
// function and look the import window up with ImportWindow.
class ListTransferTest : public QObject {
    Q_OBJECT
    test::ProgramEnvironment* environment = nullptr;
    FrmMain* window = nullptr;

    std::string File(const std::string& name) const { return environment->folder.File(name); }
    std::vector<std::string> Messages() const { return environment->messages.Texts(); }
    // The import window the menu opened (the visible one).
    Frm_Import* ImportWindow() const {
        // A closed import window may still be a child of the main window, so visibility decides.
        // Null means none is open, which the tests use to check that it closed.
        for (Frm_Import* w : window->findChildren<Frm_Import*>())
            if (w->isVisible()) return w;
        return nullptr;
    }
    // Whether a row of the grid shows the text in one of its cells.
    bool GridShows(int listType, int gridRow, const QString& text) const {
        // Searches the row across all columns, so the tests do not depend on where a list keeps
        // its name. The text must match a whole cell.
        auto* m = window->Grid(listType)->model();
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->data(m->index(gridRow - 1, c)).toString() == text) return true;
        return false;
    }
    // Exports every list through the menu and a list-set file.
    void ExportAll(const QString& set) {
        window->RunModal = [&](QDialog& d) {
            auto* w = qobject_cast<Frm_Export*>(&d);
            // A dialog other than the export window is answered with 0 and left alone; the caller
            // then misses the "Export Complete!" message.
            if (!w) return 0;
            w->show();
            w->ChooseSaveFile = [&](const QString&) { return set; };
            // The answer has to be queued before the click, because the question is asked while
            // the click is being handled.
            environment->messages.QueueAnswer(MsgResult::Yes);
            QTest::mouseClick(w->rows.Command_List, Qt::LeftButton);
            return 1;
        };
        window->Menu("MnuToolOut")->trigger();
        // The function above refers to locals of this call, so it must be replaced before
        // returning; a later dialog would otherwise use variables that no longer exist.
        window->RunModal = [](QDialog&) { return 0; };
    }

private slots:
    void init() {
        environment = new test::ProgramEnvironment;
        RunStartup();
        window = new FrmMain;
        window->RunModal = [](QDialog&) { return 0; };
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        SameName = 0;
    }
    // A failed check leaves a test early, so the globals the tests change are restored here, where
    // it happens in either case.
    void cleanup() {
        delete window;
        window = nullptr;
        SameName = 0;
        ExtendedSwitches.fill(0);
        ResetSystemCodePage();
        delete environment;
    }

    void theToolMenuOpensBothWindows() {
        QAction* in = window->Menu("MnuToolIn");
        QAction* out = window->Menu("MnuToolOut");
        QVERIFY(in->isEnabled() && in->isVisible());
        QVERIFY(out->isEnabled() && out->isVisible());
        in->trigger();
        Frm_Import* importer = ImportWindow();
        QVERIFY(importer);
        // Being non-modal is what lets trigger() return with the window still open, so the second
        // trigger can find it.
        QVERIFY(!importer->isModal());
        QCOMPARE(importer->windowTitle(), QString::fromStdString(GetLangText(29100)));
        // A second use brings the same window forward.
        in->trigger();
        QCOMPARE(ImportWindow(), importer);
        QStringList shown;
        // Export is the modal one of the two: its title can be read only from within RunModal.
        window->RunModal = [&](QDialog& d) {
            if (auto* w = qobject_cast<Frm_Export*>(&d)) shown << w->windowTitle();
            return 0;
        };
        out->trigger();
        QCOMPARE(shown, QStringList{QString::fromStdString(GetLangText(29130))});
        QTest::mouseClick(importer->rows.Command_Close, Qt::LeftButton);
        QVERIFY(!ImportWindow());
    }

    void anImportRepaintsEveryGridAndTheTree() {
        test::ClearLists(WorkingData());
        ChannelRecord& c = WorkingData().Channels[0];
        c.Valid = 1;
        c.Name.Set("Old");
        c.RX_Fre = 430;
        window->ShowListByData();
        QVERIFY(GridShows(0, 1, "Old"));
        // No data stands behind this item, so it disappears only if the import rebuilds the tree;
        // its absence at the end is the proof.
        auto* marker = new QTreeWidgetItem(QStringList{"marker"});
        window->tvTreeView->addTopLevelItem(marker);

        // The column titles come from the program's own texts, so the file matches the language in
        // use. Its one data row is 1, "New", "431", which replaces the channel named Old.
        std::string channels = "\"" + GetLangText(10000) + "\",\"" + GetLangText(20001) + "\",\"" + GetLangText(20010) +
                               "\"\r\n1,\"New\",\"431\"\r\n";
        test::WriteFile(File("ch.csv"), channels);
        test::WriteFile(File("contacts.csv"),
                        "\"" + GetLangText(10500) + "\",\"Radio ID\",\"Name\"\r\n1,\"77\",\"Pal\"\r\n");
        window->Menu("MnuToolIn")->trigger();
        Frm_Import* importer = ImportWindow();
        QVERIFY(importer);
        // Only two boxes are filled, so this also covers an import of some lists without the rest.
        importer->rows.Text_File[kPortChannels]->setText(QString::fromStdString(File("ch.csv")));
        importer->rows.Text_File[kPortContacts]->setText(QString::fromStdString(File("contacts.csv")));
        QTest::mouseClick(importer->rows.transfer, Qt::LeftButton);
        QCOMPARE(Messages(), std::vector<std::string>{"Import Complete!"});
        QVERIFY(!ImportWindow());
        QVERIFY(GridShows(0, 1, "New"));
        QVERIFY(GridShows(5, 1, "Pal"));
        QCOMPARE(window->tvTreeView->findItems("marker", Qt::MatchExactly).size(), 0);
    }

    // The one run at full size: every list at capacity, under SameName off
    // through the list-set file, under SameName on through the boxes.
    void aWholeDocumentAtCapacityComesBackIntoAFreshOne() {
        // The code page and the switches are set once for both passes and must be the same for
        // writing and reading back; cleanup resets them.
        SetSystemCodePage(CodePage::Gbk);
        ExtendedSwitches.fill(1);
        for (int16_t same : {0, 1}) {
            SameName = same;
            InitAllData();
            test::FillConsistentSet(WorkingData(), same > 0);
            // The copy is taken before InitAllData below wipes the working data, and it is the
            // standard the imported document is compared with.
            const auto original = std::make_unique<Codeplug>(WorkingData());
            const QString set = QString::fromStdString(File("set" + std::to_string(same) + ".LST"));
            environment->messages.Clear();
            ExportAll(set);
            // Only the last message counts here, since the question answered with Yes comes before
            // it.
            QCOMPARE(Messages().back(), std::string("Export Complete!"));

            // Starting from default data means that whatever matches the original afterwards was
            // carried by the files. Refilling the grids also removes the old rows from view.
            InitAllData();
            window->ShowListByData();
            environment->messages.Clear();
            window->Menu("MnuToolIn")->trigger();
            Frm_Import* importer = ImportWindow();
            QVERIFY(importer);
            if (same == 0) {
                // The path is captured by value because the function is kept by the import window
                // and must not depend on a local of this pass.
                importer->ChooseOpenFile = [set](const QString&) { return set; };
                environment->messages.QueueAnswer(MsgResult::Yes);
                QTest::mouseClick(importer->rows.Command_List, Qt::LeftButton);
                QCOMPARE(Messages(), (std::vector<std::string>{GetLangText(29101), "Import Complete!"}));
            } else {
                // Fills one box per list by hand, using the file names the export gave the members
                // of the set. No list-set question is asked on this path, so a single message is
                // expected.
                for (const ListFileEntry& e : BuildDefaultListEntries())
                    importer->rows.Text_File[static_cast<size_t>(e.kind)]->setText(
                        QString::fromStdString(ListSetMemberPath(set.toStdString(), e.fileName)));
                QTest::mouseClick(importer->rows.transfer, Qt::LeftButton);
                QCOMPARE(Messages(), std::vector<std::string>{"Import Complete!"});
            }
            QVERIFY(!ImportWindow());
            // An empty string means no difference; otherwise the text says what was lost and
            // becomes the failure message.
            const std::string difference = test::CarriedDifference(*original, WorkingData());
            QVERIFY2(difference.empty(), difference.c_str());
            QVERIFY(GridShows(0, 1, QString::fromStdString(original->Channels[0].Name.Str())));
        }
    }
};

QTEST_MAIN(ListTransferTest)
#include "list_transfer_test.moc"
