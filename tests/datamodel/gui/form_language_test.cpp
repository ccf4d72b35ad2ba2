/*
 * Translates real widgets from two language files and checks that the same form can be translated
 * again. Keys reach the widgets as tags, design-time captions or tool tips; ApplyFormLanguage
 * replaces the visible text but has to keep the keys for the next call. SelectLanguage comes
 * first, because the lookup uses the globally selected language. The dialog test covers how a
 * combo box index turns into that selection.
 */
#include "datamodel/gui/form_language.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QToolBar>
#include <QtTest>

#include "datamodel/gui/frm_language.h"
#include "datamodel/lang_text.h"
#include "platform/profile_file.h"
#include "support/temp_folder.h"

using namespace vq;

namespace {
// Entries 20 and 21 are the font name and size. The size 11.5 is a tie on purpose, to pin down the
// rounding.
const char* kEnglish =
    "[OTHER]\r\n20=DejaVu Sans\r\n21=11.5\r\n1032=File\r\n1033=Open\r\n100=Window\r\n101=Name\r\n"
    "102=Save tip\r\n103=Tab one\r\n104=Tab tip\r\n105=Press\r\n106=Button tip\r\n";
// The same keys with other words, except that the size "big" is not a number and so must not
// change the font size.
const char* kSecond =
    "[OTHER]\r\n20=DejaVu Sans\r\n21=big\r\n1032=Datei\r\n1033=Offnen\r\n100=Fenster\r\n101=Name2\r\n"
    "102=Speichern\r\n103=Reiter\r\n104=Reitertipp\r\n105=Drucken\r\n106=Knopftipp\r\n";
}  // namespace

class FormLanguageTest : public QObject {
    Q_OBJECT
    test::TempProgramFolder* folder = nullptr;

    void UseTexts(const char* english, const char* second) {
        test::WriteFile(folder->File("language/english.ini"), english);
        test::WriteFile(folder->File("language/chinese.ini"), second);
        // Both files have just been replaced, so cached contents from an earlier read must not
        // answer the next lookup.
        ClearProfileCache();
    }

private slots:
    // QtTest runs its test functions on one object and calls init and cleanup around each of them,
    // so a plain member would keep the same folder throughout.
    void init() { folder = new test::TempProgramFolder; }
    void cleanup() {
        delete folder;
        // The selection is global and outlives the test; the dialog test, for one, ends with index
        // 0.
        SelectLanguage(1);
    }

    void menusTagsToolTipsAndTabsFollowALanguageChange() {
        UseTexts(kEnglish, kSecond);
        SelectLanguage(1);
        QMainWindow form;
        SetLangTag(&form, 100);
        QMenu* file = form.menuBar()->addMenu("1032");  // the key in the design-time caption
        QAction* open = file->addAction("x");
        SetLangTag(open, 1033);
        auto* label = new QLabel("design", &form);
        label->setObjectName("plain");
        auto* tagged = new QLabel("design", &form);
        SetLangTag(tagged, 101);
        QToolBar* bar = form.addToolBar("t");
        QAction* save = bar->addAction("s");
        save->setToolTip("102");
        auto* button = new QPushButton(&form);
        SetLangTag(button, 105);
        button->setToolTip("106");
        auto* tabs = new QTabBar(&form);
        tabs->addTab("t");
        // Tab 0 gets two keys, 103 for its caption and 104 for its tool tip, since a tab is not a
        // widget that could carry a tag of its own.
        SetTabKeys(tabs, 0, 103, 104);

        ApplyFormLanguage(&form);
        QCOMPARE(form.windowTitle(), QString("Window"));
        QCOMPARE(file->title(), QString("File"));
        // The translated title overwrites the key "1032", so the key has to move into the tag.
        // Otherwise the second pass would find "File" and have nothing to look up.
        QCOMPARE(file->menuAction()->property("tag").toString(), QString("1032"));
        QCOMPARE(open->text(), QString("Open"));
        QCOMPARE(label->text(), QString("design"));  // an empty tag keeps the caption
        QCOMPARE(tagged->text(), QString("Name"));
        QCOMPARE(save->toolTip(), QString("Save tip"));
        QCOMPARE(button->text(), QString("Press"));
        QCOMPARE(button->toolTip(), QString("Button tip"));
        QCOMPARE(tabs->tabText(0), QString("Tab one"));
        QCOMPARE(tabs->tabToolTip(0), QString("Tab tip"));
        // Ties go to the even number, so 11.5 becomes 12, just as 12.5 would.
        QCOMPARE(form.font().pointSize(), 12);  // 11.5 rounds to the even neighbour

        SelectLanguage(2);
        ApplyFormLanguage(&form);
        QCOMPARE(form.windowTitle(), QString("Fenster"));
        QCOMPARE(file->title(), QString("Datei"));
        QCOMPARE(open->text(), QString("Offnen"));
        // Tool tips keep their keys, so they follow the language too.
        QCOMPARE(save->toolTip(), QString("Speichern"));
        QCOMPARE(button->toolTip(), QString("Knopftipp"));
        QCOMPARE(tabs->tabToolTip(0), QString("Reitertipp"));
        QCOMPARE(form.font().pointSize(), 12);  // a non-numeric size leaves it
    }

    void sharedButtonCaptions() {
        QWidget form;
        auto* ok = new QPushButton(&form);
        // The caption helpers are given the form alone and no buttons, so these object names are
        // what identifies the four buttons.
        ok->setObjectName("CommandOK");
        auto* cancel = new QPushButton(&form);
        cancel->setObjectName("CommandCancel");
        auto* close = new QPushButton(&form);
        close->setObjectName("CommandClose");
        auto* help = new QPushButton(&form);
        help->setObjectName("CommandHelp");
        SetOkCancelCaptions(&form);
        SetCloseHelpCaptions(&form);
        QCOMPARE(ok->text(), QString("OK"));
        QCOMPARE(cancel->text(), QString("Cancel"));
        QCOMPARE(close->text(), QString("Close"));
        QCOMPARE(help->text(), QString("Help"));
    }

    void languageDialogMapsIndexes() {
        SelectLanguage(2);
        int reloads = 0;
        // The handler is static and refers to a local counter, which is why it is replaced by an
        // empty one before this function ends.
        FrmLanguage::SetMainReloadHandler([&] { ++reloads; });
        {
            FrmLanguage dlg;
            QCOMPARE(dlg.Combo1->count(), 3);
            // Combo indexes start at 0 and language numbers at 1, so language 2 shows as index 1,
            // and picking index 2 below stores 3.
            QCOMPARE(dlg.Combo1->currentIndex(), 1);
            QCOMPARE(dlg.windowTitle(), dlg.Label1->text());
            dlg.Combo1->setCurrentIndex(2);
            dlg.CommandOK_Click();
            QCOMPARE(int(LanguageIndex), 3);
            QCOMPARE(QString::fromStdString(LanguageFile), QString("\\language\\Tchinese.ini"));
            QCOMPARE(reloads, 1);
        }
        {
            // A new dialog starts from the stored choice, here the third language. Cancelling must
            // leave that choice alone and cause no reload, although the combo box has moved.
            FrmLanguage dlg;
            QCOMPARE(dlg.Combo1->currentText(), QString::fromUtf8("繁體中文"));
            dlg.Combo1->setCurrentIndex(0);
            dlg.CommandCancel_Click();
            QCOMPARE(int(LanguageIndex), 3);
            QCOMPARE(reloads, 1);
        }
        {
            FrmLanguage dlg;
            // An index of -1 means no selection. The same plus-one rule turns it into language 0,
            // for which the English file is used.
            dlg.Combo1->setCurrentIndex(-1);
            dlg.CommandOK_Click();
            QCOMPARE(int(LanguageIndex), 0);
            QCOMPARE(QString::fromStdString(LanguageFile), QString("\\language\\english.ini"));
            QCOMPARE(LangText(90000), QString("OK"));
        }
        FrmLanguage::SetMainReloadHandler({});
    }
};

QTEST_MAIN(FormLanguageTest)
#include "form_language_test.moc"
