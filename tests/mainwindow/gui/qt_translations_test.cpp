// Qt's own texts follow the program's language: the buttons of a message box
// under each language, at start-up and after the language dialog.
#include "datamodel/gui/qt_translations.h"

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <cstdlib>

#include "datamodel/gui/frm_language.h"
#include "datamodel/lang_text.h"
#include "mainwindow/gui/frm_main.h"
#include "mainwindow/gui/program_start.h"
#include "mainwindow/startup.h"
#include "platform/message_box.h"
#include "support/gui/program_environment.h"

using namespace vq;

class QtTranslationsTest : public QObject {
    Q_OBJECT
    test::ProgramEnvironment* environment = nullptr;

    // The button texts of a real message box with OK and Cancel.
    static QStringList BoxButtons() {
        QStringList texts;
        QTimer::singleShot(0, [&texts] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            texts << box->button(QMessageBox::Ok)->text() << box->button(QMessageBox::Cancel)->text();
            box->button(QMessageBox::Cancel)->click();
        });
        MsgBox("?", MsgButtons::OkCancel);
        return texts;
    }
    std::unique_ptr<FrmMain> StartWithLocale(const char* locale) {
        setenv(kLocaleVariable, locale, 1);
        return StartProgram({"VQ_RK8", "--folder", QString::fromStdString(environment->folder.path())});
    }

private slots:
    void init() { environment = new test::ProgramEnvironment; }
    void cleanup() {
        SelectLanguage(1);
        ApplyQtTranslations();
        delete environment;
        environment = nullptr;
    }

    void buttonsFollowTheLanguageChosenAtStartUp() {
        // An edition that keeps Simplified Chinese.
        test::WriteFile(environment->folder.File("CountryData.ini"), "Domestic\r\n");
        struct Case {
            const char* locale;
            int languageIndex;
            QStringList buttons;
        } cases[] = {
            {"0804", 2, {QString::fromUtf8("确定"), QString::fromUtf8("取消")}},
            {"0404", 3, {QString::fromUtf8("確定"), QString::fromUtf8("取消")}},
            {"0409", 1, {"OK", "Cancel"}},
        };
        for (const Case& c : cases) {
            auto window = StartWithLocale(c.locale);
            QCOMPARE(int(LanguageIndex), c.languageIndex);
            QStringList shown = BoxButtons();
            shown.replaceInStrings("&", "");
            QCOMPARE(shown, c.buttons);
            window->hide();
        }
    }

    void theLanguageDialogSwitchesThemToo() {
        auto window = StartWithLocale("0409");
        FrmLanguage dialog;
        dialog.Combo1->setCurrentIndex(2);  // Traditional Chinese
        dialog.CommandOK_Click();
        QCOMPARE(BoxButtons().value(0), QString::fromUtf8("確定"));
        FrmLanguage back;
        back.Combo1->setCurrentIndex(0);
        back.CommandOK_Click();
        QCOMPARE(BoxButtons().value(0).remove('&'), QString("OK"));
        window->hide();
    }
};

QTEST_MAIN(QtTranslationsTest)
#include "qt_translations_test.moc"
