// The question which reading a list file is in, as a person meets it in a
// real message box: Enter, Escape and the close box take the reading the
// program judged likelier, as Yes does, never the other.
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "datamodel/codeplug.h"
#include "datamodel/lang_text.h"
#include "listio/columns/list_kinds.h"
#include "listio/gui/frm_import.h"
#include "listio/import/import_conflicts.h"
#include "listio/reading/list_file_text.h"
#include "lists/list_state.h"
#include "platform/codepage.h"
#include "platform/gui/qt_message_box.h"
#include "support/clear_lists.h"
#include "support/gui/message_box_watch.h"
#include "support/gui/program_environment.h"
#include "support/scoped_locale.h"
#include "support/temp_folder.h"

using namespace vq;

namespace {

std::string T(int key) { return GetLangText(key); }

// Puts the reading question into a Qt message box, which `leave` leaves once
// it is up; every other message is recorded and answered as the recording
// service answers it (Yes to the commit's question).
class ReadingQuestionInABox : public RecordingMessageService {
public:
    std::function<void(QMessageBox&)> leave;
    int asked = 0;

    ReadingQuestionInABox() : previous_(SetMessageService(this)) { canAsk = true; }
    ~ReadingQuestionInABox() override { SetMessageService(previous_); }
    ReadingQuestionInABox(const ReadingQuestionInABox&) = delete;
    ReadingQuestionInABox& operator=(const ReadingQuestionInABox&) = delete;

    MsgResult Show(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) override {
        if (!text.starts_with(T(97310))) return RecordingMessageService::Show(text, buttons, icon, title);
        ++asked;
        const test::MessageBoxWatch watch(leave);
        return QtMessageService().Show(text, buttons, icon, title);
    }

private:
    MessageService* previous_;
};

}  // namespace

class ReadingQuestionTest : public QObject {
    Q_OBJECT

private slots:
    void escapeAndTheCloseBoxTakeTheLikelierReading() {
        const struct {
            const char* what;
            const char* locale;
            std::string bytes;  // the second message as the file holds it
            std::string read;   // the likelier reading of it
        } files[] = {
            // Close calls: GBK "小" is UTF-8 "С"; UTF-8 "CAFÉ" is
            // Windows-1252 "CAFÃ‰".
            {"a GBK export", "zh_CN.UTF-8", "\xD0\xA1", "小"},
            {"a UTF-8 file", "de_DE.UTF-8", "CAFÉ", "CAFÉ"},
        };
        const struct {
            const char* what;
            std::function<void(QMessageBox&)> leave;
        } ways[] = {
            {"Enter", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }},
            {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }},
            {"the close box", [](QMessageBox& box) { box.close(); }},
        };
        for (const auto& f : files)
            for (const auto& w : ways) {
                const std::string what = std::string(f.what) + ", " + w.what;
                test::ProgramEnvironment environment;
                SelectLanguage(1);
                test::ClearLists(WorkingData());
                test::ScopedLocale locale(f.locale);
                const std::string path = environment.folder.File("messages.csv");
                test::WriteFile(
                    path, "\"" + T(11200) + "\",\"" + T(11204) + "\"\r\n\"1\",\"AB\"\r\n\"2\",\"" + f.bytes + "\"\r\n");
                ReadingQuestionInABox messages;
                messages.leave = w.leave;
                Frm_Import window;
                window.show();
                window.rows.Text_File[kPortPresetMessages]->setText(QString::fromStdString(path));
                QTest::mouseClick(window.rows.transfer, Qt::LeftButton);
                QVERIFY2(messages.asked == 1, what.c_str());
                QVERIFY2(WorkingData().PresetMessages[1].Text.Str() == f.read,
                         (what + ": " + WorkingData().PresetMessages[1].Text.Str()).c_str());
                QVERIFY2(messages.Texts().back() == "Import Complete!", what.c_str());
            }
    }
};

QTEST_MAIN(ReadingQuestionTest)
#include "reading_question_test.moc"
