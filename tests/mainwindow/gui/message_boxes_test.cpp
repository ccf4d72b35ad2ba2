// Message boxes as a person sees them: over the window that raised them, as
// wide as their titles in every language (the small target choice too), and
// never behind or beside a progress window whose work the message has ended.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <functional>

#include "datafile/document_intake.h"
#include "datafile/field_io.h"
#include "datamodel/codeplug.h"
#include "datamodel/gui/frm_show_progress.h"
#include "datamodel/lang_text.h"
#include "datamodel/progress.h"
#include "listio/columns/list_kinds.h"
#include "listio/gui/frm_import.h"
#include "listio/import/import_conflicts.h"
#include "listio/import/list_import.h"
#include "lists/list_state.h"
#include "platform/gui/qt_message_box.h"
#include "radiolink/gui/frm_comm_obj.h"
#include "support/clear_lists.h"
#include "support/gui/message_box_watch.h"
#include "support/gui/program_environment.h"
#include "support/temp_folder.h"

using namespace vq;

namespace {

// Where and how a message box opened.
struct ShownBox {
    QWidget* parent = nullptr;
    QRect frame;
    QString title;
};

// Shows a message through the windows' message service and notes its box
// once it is up, then closes it.
ShownBox ShowInBox(const std::string& text, const std::string& title = {},
                   const std::function<void(QMessageBox&)>& look = nullptr) {
    ShownBox shown;
    const test::MessageBoxWatch watch([&](QMessageBox& box) {
        shown = {box.parentWidget(), box.frameGeometry(), box.windowTitle()};
        if (look) look(box);
        box.done(0);
    });
    MsgBox(text, MsgButtons::Ok, MsgIcon::None, title);
    return shown;
}

// The Qt message service for the life of the object.
struct ScopedQtMessages {
    MessageService* previous = SetMessageService(nullptr);
    ScopedQtMessages() { InstallQtMessageService(); }
    ~ScopedQtMessages() { SetMessageService(previous); }
};

std::string T(int key) { return GetLangText(key); }

// The width a title bar needs to show `title` whole: the title bold in the
// application's font, as title bars draw it, beside the window's icon and
// three buttons (minimise, maximise, close), which take about 150 px at
// scale 1.
int TitleBarNeed(const QString& title) {
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + 150;
}

}  // namespace

class MessageBoxesTest : public QObject {
    Q_OBJECT
    test::ProgramEnvironment* environment = nullptr;

    // A dialog shown and active away from the screen's centre, where a box
    // placed by the screen alone would not be over it.
    static void ShowOwner(QDialog& owner) {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        owner.setWindowTitle("Owner");
        owner.setGeometry(area.left() + 40, area.top() + 60, area.width() / 2, area.height() / 2);
        owner.show();
        owner.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&owner));
    }

private slots:
    void init() {
        environment = new test::ProgramEnvironment;
        SelectLanguage(1);
    }
    void cleanup() {
        EndShow_Progress();
        SetProgressView(nullptr);
        SelectLanguage(1);
        delete environment;
    }

    void aBoxOpensCentredOverTheWindowThatRaisedIt() {
        struct Case {
            const char* name;
            std::string text;
            // Runs with the owner shown and active, before the message.
            std::function<void()> before;
        };
        std::string longText;
        for (int i = 1; i <= 25; ++i) longText += "Line " + std::to_string(i) + " of a long refusal\n";
        const auto openProgress = [] {
            ResetProgress();
            AddProgressStage(10);
            ShowProgress("Importing");
            // The progress window takes the activation, as window managers
            // give it.
            ProgressWindow()->windowHandle()->requestActivate();
            QTRY_VERIFY(QApplication::activeWindow() == ProgressWindow());
        };
        const Case cases[] = {
            {"a short message", "Save File OK", nullptr},
            {"a long message", longText, nullptr},
            {"while a progress window above it is active", longText, openProgress},
            {"right after that progress window closed", longText,
             [&] {
                 openProgress();
                 EndShow_Progress();
                 // No window is active until the window manager names one.
                 QVERIFY(!QApplication::activeWindow());
             }},
        };
        InstallProgressWindow();
        ScopedQtMessages qtMessages;
        for (const Case& c : cases) {
            QDialog owner;
            ShowOwner(owner);
            if (c.before) c.before();
            const ShownBox shown = ShowInBox(c.text);
            QVERIFY2(shown.parent == &owner, c.name);
            const QPoint offset = shown.frame.center() - owner.frameGeometry().center();
            QVERIFY2(offset.manhattanLength() <= 2,
                     qPrintable(QStringLiteral("%1: the box is %2,%3 off the centre of its window")
                                    .arg(c.name)
                                    .arg(offset.x())
                                    .arg(offset.y())));
            EndShow_Progress();
        }
    }

    // Texts quoted in a message, a damaged file's name of 109 characters
    // without a blank, a message of 200: wrapped inside a box that fits the
    // screen, every line whole within the box.
    void longQuotedTextsWrapInsideABoxThatFitsTheScreen() {
        ScopedQtMessages qtMessages;
        QDialog owner;
        ShowOwner(owner);
        std::string words;
        while (words.size() < 200) words += "Convoy leaves at dawn ";
        words.resize(200);
        const std::string cases[] = {
            "1 value held what the data file cannot hold:\nContact 5: Name \"" + std::string(109, 'W') + "\"",
            "1 text will change:\nPreset message 2: Text \"" + words + "\" \xE2\x86\x92 \"" + words.substr(0, 199) +
                "\"",
            "Preset message 3: Text \"" + std::string(200, 'M') + "\"",
            "Channel 1: Name \"" + std::string(60, '.') + "\xE4\xB8\xAD\xE6\x96\x87" + std::string(60, '/') + "\"",
        };
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        for (const std::string& text : cases) {
            int labelWidth = 0, labelNeeds = 0;
            QString shownText;
            const ShownBox shown = ShowInBox(text, {}, [&](QMessageBox& box) {
                auto* label = box.findChild<QLabel*>("qt_msgbox_label");
                if (!label) return;
                labelWidth = label->width();
                labelNeeds = label->minimumSizeHint().width();
                shownText = label->text();
            });
            const QString what = QString::fromStdString(text.substr(0, 40));
            QVERIFY2(area.contains(shown.frame), qPrintable(what + ": the box does not fit the screen"));
            QVERIFY2(labelWidth > 0 && labelNeeds <= labelWidth,
                     qPrintable(QStringLiteral("%1: a line needs %2 px, the text has %3")
                                    .arg(what)
                                    .arg(labelNeeds)
                                    .arg(labelWidth)));
            // Nothing of the text is lost or changed on the way.
            QCOMPARE(shownText.remove(QChar(0x200B)), QString::fromStdString(text));
        }
    }

    // An open that took many values: the box fits the screen, its text names
    // the change once, and its details hold every value, one a line.
    void anOpenOfManyTakenValuesKeepsEveryOneInTheBoxsDetails() {
        ScopedQtMessages qtMessages;
        QDialog owner;
        ShowOwner(owner);
        UnstorableTexts taken;
        taken.naming = 10000;
        QStringList every;
        for (int i = 1; i <= 400; ++i) {
            const std::string value = "Channel " + std::to_string(i) + ": 2Tone ID = 25 \xE2\x86\x92 1";
            taken.Add(value, UnstorableTexts::kUnlisted);
            every << QString::fromStdString(value);
        }
        taken.Add("Five-tone code 1: Standard = 20 \xE2\x86\x92 ZVEI1", UnstorableTexts::kUnlisted);
        every << QString::fromUtf8("Five-tone code 1: Standard = 20 \xE2\x86\x92 ZVEI1");
        QString text, details;
        QRect frame;
        const test::MessageBoxWatch watch([&](QMessageBox& box) {
            if (auto* label = box.findChild<QLabel*>("qt_msgbox_label")) text = label->text().remove(QChar(0x200B));
            details = box.detailedText();
            frame = box.frameGeometry();
            box.done(0);
        });
        TellWhatWasTaken(taken);
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(frame));
        QVERIFY2(text.contains(
                     QString::fromUtf8("Channel 1, Channel 2, Channel 3 and 397 more: 2Tone ID = 25 \xE2\x86\x92 1")),
                 qPrintable(text));
        QVERIFY2(text.contains(QString::fromUtf8("Five-tone code 1: Standard = 20 \xE2\x86\x92 ZVEI1")),
                 qPrintable(text));
        QCOMPARE(details, every.join('\n'));
    }

    void everyBoxIsAsWideAsItsTitleInEveryLanguage() {
        ScopedQtMessages qtMessages;
        QDialog owner;
        ShowOwner(owner);
        for (int language : {1, 2, 3}) {
            SelectLanguage(language);
            struct Case {
                std::string text;
                std::string title;
            };
            // Results with the program's own title, and the band change's
            // question under its title in words.
            const Case cases[] = {
                {"Save File OK", ""}, {"Load File OK", ""}, {T(2004), ""}, {T(2005), ""}, {T(99117), T(99118)},
            };
            for (const Case& c : cases) {
                const ShownBox shown = ShowInBox(c.text, c.title);
                // Each over the window, also when the box before it left no
                // window active.
                QCOMPARE(shown.parent, &owner);
                const int need = TitleBarNeed(shown.title);
                QVERIFY2(shown.frame.width() >= need,
                         qPrintable(QStringLiteral("language %1, \"%2\" under \"%3\": %4 wide, its title needs %5")
                                        .arg(language)
                                        .arg(QString::fromStdString(c.text), shown.title)
                                        .arg(shown.frame.width())
                                        .arg(need)));
            }
        }
    }

    void theTargetChoiceIsAsWideAsItsTitleInEveryLanguage() {
        // The small window whose title is its widest text.
        QDialog owner;
        ShowOwner(owner);
        for (int language : {1, 2, 3}) {
            SelectLanguage(language);
            Frm_Comm_Obj choice(&owner);
            choice.show();
            QVERIFY(QTest::qWaitForWindowExposed(&choice));
            const int need = TitleBarNeed(choice.windowTitle());
            QVERIFY2(choice.frameGeometry().width() >= need,
                     qPrintable(QStringLiteral("language %1, \"%2\": %3 wide, its title needs %4")
                                    .arg(language)
                                    .arg(choice.windowTitle())
                                    .arg(choice.frameGeometry().width())
                                    .arg(need)));
        }
    }

    void aRefusalThatEndsAnImportClosesTheProgressWindowFirst() {
        struct Case {
            const char* name;
            std::string file;
            int message;
        };
        const std::string header = "\"" + T(10100) + "\",\"" + T(10101) + "\",\"" + T(10103) + "\"\r\n";
        const Case cases[] = {
            {"a file that is no radio-ID list", "no header here\r\n1,2\r\n", 98285},
            {"a cell the field cannot hold", header + "1,100,Base\r\n2,16777216,Far\r\n", 98280},
            {"a radio ID given twice", header + "1,1001,A\r\n2,1001,B\r\n", 99007},
            {"a file that cannot be read", "", 98293},
        };
        InstallProgressWindow();
        for (const Case& c : cases) {
            test::ClearLists(WorkingData());
            SameName = 0;
            const std::string path = environment->folder.File("ids.csv");
            std::remove(path.c_str());
            if (!c.file.empty()) test::WriteFile(path, c.file);
            Frm_Import window(nullptr, [](QDialog&) { return 0; });
            window.show();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            window.rows.Text_File[kPortRadioIds]->setText(QString::fromStdString(path));
            std::vector<bool> progressShown;
            environment->messages.Clear();
            environment->messages.beforeAnswer = [&](const std::string&) {
                progressShown.push_back(ProgressShown || (ProgressWindow() && ProgressWindow()->isVisible()));
            };
            // No to the offer of the conflict list.
            environment->messages.cancelByDefault = true;
            QTest::mouseClick(window.rows.transfer, Qt::LeftButton);
            environment->messages.beforeAnswer = nullptr;
            environment->messages.cancelByDefault = false;
            const std::vector<std::string> shown = environment->messages.Texts();
            QVERIFY2(!shown.empty() && shown[0].rfind(T(c.message), 0) == 0, c.name);
            QVERIFY2(!progressShown[0], c.name);
        }
    }
};

QTEST_MAIN(MessageBoxesTest)
#include "message_boxes_test.moc"
