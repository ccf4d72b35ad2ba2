// Qt's own texts follow the program's language: the buttons of a message box
// under each language, at start-up and after the language dialog; and every
// message box the start-up itself shows (a data file named on the command
// line, as the desktop opens one, or the last file, that is missing, is no
// data file, is damaged beyond reading, or holds values that are taken as the
// data file holds them) carries the buttons of the language it chose.
#include "datamodel/gui/qt_translations.h"

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>
#include <cstdlib>

#include "datafile/data_file.h"
#include "datamodel/defaults.h"
#include "datamodel/gui/frm_language.h"
#include "datamodel/lang_text.h"
#include "mainwindow/gui/frm_main.h"
#include "mainwindow/gui/program_start.h"
#include "mainwindow/startup.h"
#include "platform/message_box.h"
#include "platform/profile_file.h"
#include "support/gui/program_environment.h"

using namespace vq;

namespace {

// What a start-up showed: per message box its text and its buttons' texts.
struct ShownBox {
    QString text;
    QStringList buttons;
};

// A data file with one contact whose name holds code 127, which the data file
// never writes: the load takes it as "?" and says so.
std::string FileWithCode127() {
    auto doc = NewDocument();
    ContactRecord& c = doc->Contacts[0];
    c.Valid = 1;
    c.ID = 1;
    c.Radio_ID = 0x3C2B1A;
    c.Call_Type = 0;
    c.Ring_Flag = 0;
    c.Name.Set("AB");
    std::string body, error;
    if (!SerializeData(*doc, body, error)) return {};
    // The packed contact: its head, then the name's first 7-bit code ("A")
    // in the low bits of the next byte.
    const std::string head("\x1A\x2B\x3C\x01\x00\x00", 6);
    const size_t at = body.find(head);
    if (at == std::string::npos) return {};
    body[at + 6] = '\x7F';
    return MakeDataFileImage("V1238", body);
}

}  // namespace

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

    // Starts the program as the desktop does, notes every message box it
    // shows before its main window and answers it with its first button.
    std::vector<ShownBox> Start(const std::string& file) {
        // As a new process starts: Qt's own English, no translation, nothing
        // that follows the language yet.
        SetLanguageChangedHook({});
        SelectLanguage(1);
        ApplyQtTranslations();
        std::vector<ShownBox> shown;
        QTimer poll;
        poll.setInterval(1);
        connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            ShownBox seen{box->text(), {}};
            for (QAbstractButton* b : box->buttons()) seen.buttons << b->text();
            shown.push_back(seen);
            box->buttons().value(0)->click();
        });
        poll.start();
        CommandLine line;
        line.folder = environment->folder.path();
        line.file = file;
        auto window = StartProgram(line);
        poll.stop();
        window->hide();
        return shown;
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

    void everyStartUpMessageCarriesTheChosenLanguagesButtons() {
        const std::string dir = environment->folder.File("files");
        const std::string missing = dir + "/missing.rdt";
        const std::string notData = dir + "/notes.rdt";
        const std::string unreadable = dir + "/unreadable.rdt";
        const std::string taken = dir + "/taken.rdt";
        test::WriteFile(notData, "These are my notes, not a data file.\n");
        const std::string good = FileWithCode127();
        QVERIFY(!good.empty());
        test::WriteFile(taken, good);
        // Cut short, as a copy that broke off.
        test::WriteFile(unreadable, good.substr(0, good.size() - 100));

        struct Language {
            const char* name;
            const char* edition;
            const char* locale;
            int index;
        } languages[] = {
            {"Traditional Chinese", "Soft_English", "zh_TW.UTF-8", 3},
            {"the Simplified Chinese edition", "Soft_China", "zh_CN.UTF-8", 2},
        };
        struct File {
            const char* name;
            std::string path;
            bool last;  // the last file of the run before, not the command line's
        } files[] = {
            {"a missing file", missing, false},        {"a file that is not a data file", notData, false},
            {"a damaged file", unreadable, false},     {"a file whose values are taken", taken, false},
            {"a damaged last file", unreadable, true}, {"a last file whose values are taken", taken, true},
        };
        // Every case is tried; the faults are reported together.
        const QRegularExpression latin("[A-Za-z]");
        QStringList faults;
        for (const Language& l : languages) {
            test::WriteFile(environment->folder.File("CountryData.ini"), std::string(l.edition) + "\r\n");
            setenv(kLocaleVariable, l.locale, 1);
            for (const File& f : files) {
                const QString where = QString("%1, %2").arg(l.name, f.name);
                WriteProfileString("language", "LastFile", f.last ? f.path : std::string(),
                                   environment->folder.File("language/mysetup.ini"));
                const std::vector<ShownBox> shown = Start(f.last ? std::string() : f.path);
                QCOMPARE(int(LanguageIndex), l.index);
                if (shown.empty()) faults << where + ": no message";
                for (const ShownBox& box : shown) {
                    if (box.buttons.isEmpty()) faults << where + ": a box without buttons";
                    for (const QString& button : box.buttons)
                        if (button.contains(latin))
                            faults << where + ": the button \"" + button + "\" of \"" + box.text.section('\n', 0, 0) +
                                          "\"";
                }
            }
        }
        for (const QString& fault : faults) qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + " faults, above"));
    }
};

QTEST_MAIN(QtTranslationsTest)
#include "qt_translations_test.moc"
