// The channel editor's window on real events: its boxes' key and paste
// rules, the picker behind the contact button, the buttons' store step and
// the template mode.
#include "editors/gui/frm_x_ch.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "datamodel/channel_template.h"
#include "datamodel/codeplug.h"
#include "datamodel/lang_text.h"
#include "lists/gui/frm_contact_sel.h"
#include "lists/list_selection.h"
#include "lists/list_state.h"
#include "platform/program_folder.h"
#include "support/gui/editor_environment.h"
#include "support/scoped_locale.h"
#include "support/temp_folder.h"

using namespace vq;

// Runs the channel editor's window on real key, mouse and clipboard events and compares its boxes
// with the working data. CurrentRowByList[0] names the 1-based channel and has to be set before
// the window is made. The window works on an edit buffer, which OK, Previous and Next store and
// Cancel drops. With DefaultChannelMode at -1 the same window edits ChannelTemplate, kept in
// Default.ini, instead of a channel.
class FrmXChTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::EditorEnvironment> environment;

    // Starts from a copy of the template, so fields a test does not name have its defaults. The
    // copy replaces the whole record, which is why ID, Valid, name and type are set after it.
    static ChannelRecord& UseChannel(int row, const char* name, int type = 0) {
        ChannelRecord& c = WorkingData().Channels[static_cast<size_t>(row - 1)];
        c = ChannelTemplate;
        c.ID = static_cast<int16_t>(row);
        c.Valid = 1;
        c.Name.Set(name);
        c.CH_Type = static_cast<int16_t>(type);
        return c;
    }
    // Sends each character as the event's text with an unknown key code. QTest::keyClicks goes
    // through Latin-1 and would lose Cyrillic, Greek or Polish letters.
    static void Type(QWidget* w, const QString& text) {
        for (QChar c : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // On the box's indicator, which takes clicks whatever the text's length.
    static void Tick(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }
    // Focus checks and typed keys mean something only once the window is active, so the tests wait
    // for that here.
    static void Show(QDialog& d) {
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
    }

private slots:
    // The template, the mode and SameName are globals that outlive a test, so they are put back
    // each time. UseChannel copies the template and relies on this reset.
    void init() {
        environment = std::make_unique<test::EditorEnvironment>();
        ResetChannelTemplate();
        DefaultChannelMode = 0;
        SameName = 0;
    }
    // The template test leaves the mode at -1, which would turn the next window into a template
    // editor.
    void cleanup() {
        DefaultChannelMode = 0;
        environment.reset();
    }

    // Tab walks the window as it is laid out: the name, the rows above the
    // groups left to right, the analog group, then the digital group, each
    // row by row, then the buttons.
    void tabFollowsTheLayoutRowByRow() {
        // Tab passes over disabled boxes, and the channel's type decides which group is enabled,
        // so one channel of each type is needed to walk both groups.
        ChannelRecord& analog = UseChannel(2, "Analog", 0);
        analog.Dec_Type = analog.Enc_Type = 1;  // tone lists shown beside their types
        UseChannel(3, "Digital", 1);
        // Name; receive, type, transmit; power, bandwidth, busy lock; scan
        // list; the four boxes under them.
        const QStringList top = {"Text3",    "Text1_0",   "Combo1_0", "Text1_1",  "Combo1_1", "Combo1_2",
                                 "Combo1_7", "Combo1_16", "Check1_0", "Check1_7", "Check1_8", "Check1_10"};
        // Rows 2 and 3 both have a row before them. On row 1 Previous is disabled and would be
        // missing from the walk.
        const QStringList buttons = {"Command_Prev", "Command_Next", "CommandOK", "CommandCancel"};
        // The analog group: each tone type with its list, the user tone, the
        // squelch, signalling, PTT ID, decode and reverse; ranging stays usable
        // in the digital group.
        const QStringList analogGroup = {"Combo1_3", "Combo3_0",  "Combo1_4",  "Combo3_1", "Text2",   "Combo1_8",
                                         "Combo1_9", "Combo1_13", "Combo1_20", "Check1_1", "Check1_9"};
        // The digital group: contact, own ID, colour code, slot, group list,
        // key, encryption, then the boxes two by two.
        const QStringList digitalGroup = {"Command_Contact", "Combo1_6",  "Combo1_14", "Combo1_15",
                                          "Combo1_17",       "Combo1_18", "Combo1_19", "Check1_6",
                                          "Check1_9",        "Check1_2",  "Check1_3"};
        for (const auto& [row, group] : {std::pair{2, analogGroup}, std::pair{3, digitalGroup}}) {
            CurrentRowByList[0] = row;
            Frm_X_CH d;
            Show(d);
            QStringList walked;
            QWidget* w = QApplication::focusWidget();
            // The walk ends when focus comes back to a box already seen. The limit of 60 is well
            // above the 27 stops expected, 12 at the top, 11 in the group and 4 buttons, and keeps
            // a broken tab chain from looping forever.
            for (int i = 0; i < 60 && w && !walked.contains(w->objectName()); ++i) {
                walked << w->objectName();
                QTest::keyClick(w, Qt::Key_Tab);
                w = QApplication::focusWidget();
            }
            // The list begins with the box that had focus on opening, so this also checks that the
            // window opens in the name box.
            QCOMPARE(walked, top + group + buttons);
        }
    }

    void boxesTakeOnlyTheirCharacters() {
        UseChannel(3, "Three");
        CurrentRowByList[0] = 3;
        Frm_X_CH dlg;
        Show(dlg);
        QVERIFY(dlg.Text3->hasFocus());  // the window opens in the name box
        QCOMPARE(dlg.windowTitle(), QString::fromStdString(GetLangText(20000) + "---3"));
        QCOMPARE(dlg.Text3->text(), QString("Three"));

        dlg.Text3->setFocus();
        dlg.Text3->setCursorPosition(5);
        // The bar is refused and only the A is taken, at the cursor behind the fifth letter.
        QTest::keyClicks(dlg.Text3, "|A");
        QCOMPARE(dlg.Text3->text(), QString("ThreeA"));
        // Pasted text passes the same filter as typed text, character by character: of the three,
        // only B is added to ThreeA.
        QApplication::clipboard()->setText(QString("B|") + QChar(0x4e2d));
        QTest::keyClick(dlg.Text3, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(dlg.Text3->text(), QString("ThreeAB"));

        dlg.Text1[0]->setFocus();
        // Entering the box selects its text, so the keys typed next replace the old frequency
        // instead of extending it.
        QVERIFY(dlg.Text1[0]->hasSelectedText());
        // The a, the accented letter and the minus are dropped, which leaves 439.1 followed by 25,
        // that is 439.125.
        Type(dlg.Text1[0], QString("439a.1") + QChar(0xe9) + "25-");
        QCOMPARE(dlg.Text1[0]->text(), QString("439.125"));
        QTest::keyClick(dlg.Text1[0], Qt::Key_Return);  // moves on: the frequencies are applied
        QVERIFY(!dlg.Text1[0]->hasFocus());
        QCOMPARE(dlg.Text1[0]->text(), QString("439.12500"));
        QCOMPARE(dlg.Channel().ChannelEditBuffer.RX_Fre, 439.125);

        // An emptied name switches every parameter off, re-entering proposes one.
        dlg.Text3->setFocus();
        // The parameters go off as soon as the box is empty, before focus has left it.
        dlg.Text3->clear();
        QVERIFY(!dlg.Frame1->isEnabled());
        // Focus has to leave the box and return, since the proposal is made on entering it.
        dlg.CommandCancel->setFocus();
        dlg.Text3->setFocus();
        // The proposed number is not the row's: channel 3 is being edited, yet the name offered is
        // Channel 1.
        QCOMPARE(dlg.Text3->text(), QString("Channel 1"));
        QVERIFY(dlg.Frame1->isEnabled());
    }

    void choicesFollowTheFormAndOkStores() {
        ChannelRecord& c = UseChannel(3, "Three", 1);
        // Entry 3 exists only in the digital list of four. The analog list has three, so changing
        // the type has to bring the choice back to 0 or the index would lie past the end.
        c.RepLock = 3;
        CurrentRowByList[0] = 3;
        Frm_X_CH dlg;
        QSignalSpy finished(&dlg, &QDialog::finished);
        Show(dlg);
        QCOMPARE(dlg.Combo1[ChannelForm::kBusyLock]->count(), 4);
        QVERIFY(!dlg.Combo1[ChannelForm::kRxToneType]->isEnabled());
        QVERIFY(dlg.Command_Contact->isEnabled());

        // Emits the signal a user's choice sends, without opening the list. The window has to
        // react to it by itself, as no index is set here.
        dlg.Combo1[ChannelForm::kType]->activated(0);  // analog
        QVERIFY(dlg.Combo1[ChannelForm::kRxToneType]->isEnabled());
        QVERIFY(!dlg.Command_Contact->isEnabled());
        QCOMPARE(dlg.Combo1[ChannelForm::kBusyLock]->count(), 3);
        QCOMPARE(dlg.Combo1[ChannelForm::kBusyLock]->currentIndex(), 0);
        QCOMPARE(dlg.Label2[ChannelForm::kBusyLock]->text(), QString::fromStdString(GetLangText(20027)));
        // Tone type 2 brings up the DCS list in the place of the CTCSS list; only one of the two
        // is visible at a time.
        dlg.Combo1[ChannelForm::kRxToneType]->activated(2);
        QVERIFY(dlg.Combo3[ChannelForm::kRxDcs]->isVisible());
        QVERIFY(!dlg.Combo3[ChannelForm::kRxCtcss]->isVisible());
        QCOMPARE(dlg.Combo3[ChannelForm::kRxDcs]->count(), 1024);
        Tick(dlg.Check1[ChannelForm::kTalkAround]);
        QVERIFY(dlg.Check1[ChannelForm::kTalkAround]->isChecked());
        // Reverse and talk-around exclude each other: ticking the second clears the first, and the
        // record gets 1 and 0 accordingly.
        Tick(dlg.Check1[ChannelForm::kReverse]);
        QVERIFY(dlg.Check1[ChannelForm::kReverse]->isChecked());
        QVERIFY(!dlg.Check1[ChannelForm::kTalkAround]->isChecked());

        QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
        // Row 3 is element 2. Its RepLock of 3 has become the 0 the box fell back to, so the
        // digital choice does not survive in an analog channel.
        const ChannelRecord& stored = WorkingData().Channels[2];
        QCOMPARE(stored.CH_Type, int16_t{0});
        QCOMPARE(stored.RepLock, int16_t{0});
        QCOMPARE(stored.Dec_Type, int16_t{2});
        QCOMPARE(stored.Reverse, int16_t{1});
        QCOMPARE(stored.Talk_Around, int16_t{0});
    }

    // Under a Russian, Polish, Czech, Greek or Turkish locale the name box
    // takes every letter of a name typed in the locale's letters, and the
    // channel keeps it; a name longer than the box's 16 bytes is cut to 16
    // letters, one byte each.
    void namesTypedInTheLocalesLettersAreKeptWhole() {
        // The first name has 12 letters but takes 24 bytes in UTF-8, so a limit of 16 counted in
        // UTF-8 bytes would cut it. The long Russian name has 19 letters and keeps the first 16,
        // up to the third letter of its second word.
        const struct {
            const char* locale;
            const char* name;
            const char* longName;
            const char* cut;
        } cases[] = {
            {"ru_RU.UTF-8", "Ретранслятор", "Радиостанция Москвы", "Радиостанция Мос"},
            {"pl_PL.UTF-8", "Częstochowa", "Przemiennik Łódź Żół", "Przemiennik Łódź"},
            {"cs_CZ.UTF-8", "Třebíč", "Převaděč Českých Bud", "Převaděč Českých"},
            {"el_GR.UTF-8", "Θεσσαλονίκη", "Αναμεταδότης Αθηνών!", "Αναμεταδότης Αθη"},
            {"tr_TR.UTF-8", "Eskişehir", "Aktarıcı Şişli Ğüç İ", "Aktarıcı Şişli Ğ"},
        };
        for (const auto& c : cases) {
            // Declared before both windows, so it is destroyed after them and they live entirely
            // under this locale.
            test::ScopedLocale locale(c.locale);
            UseChannel(1, "One");
            CurrentRowByList[0] = 1;
            Frm_X_CH dlg;
            Show(dlg);
            dlg.Text3->setFocus();
            // With the old name selected, the first key replaces it and the whole length of the
            // box is free for the new one.
            dlg.Text3->selectAll();
            Type(dlg.Text3, QString::fromUtf8(c.name));
            QCOMPARE(dlg.Text3->text(), QString::fromUtf8(c.name));
            QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
            QCOMPARE(QString::fromStdString(WorkingData().Channels[0].Name.Str()), QString::fromUtf8(c.name));

            // A second window has to read the name back from the record, which checks the way out
            // of storage as well as the way in. Its own edit is cancelled, so the cut name is not
            // stored.
            Frm_X_CH again;
            Show(again);
            QCOMPARE(again.Text3->text(), QString::fromUtf8(c.name));
            again.Text3->setFocus();
            again.Text3->selectAll();
            Type(again.Text3, QString::fromUtf8(c.longName));
            QCOMPARE(again.Text3->text(), QString::fromUtf8(c.cut));
            QTest::mouseClick(again.CommandCancel, Qt::LeftButton);
        }
        // Cutting a long name happens silently, and none of the letters led to a warning in any of
        // the locales.
        QVERIFY(environment->messages.Texts().empty());
    }

    void buttonsStoreMoveAndRefuse() {
        UseChannel(1, "One");
        UseChannel(2, "Two");
        CurrentRowByList[0] = 2;
        Frm_X_CH dlg;
        QSignalSpy finished(&dlg, &QDialog::finished);
        Show(dlg);
        dlg.Text3->setFocus();
        dlg.Text3->selectAll();
        QTest::keyClicks(dlg.Text3, "One");
        // Channel 1 is already called One, so the store is refused and the move with it: the row
        // stays 2, and the box keeps the typed text for correction.
        QTest::mouseClick(dlg.Command_Prev, Qt::LeftButton);
        QCOMPARE(environment->messages.Texts(), std::vector<std::string>{GetLangText(99000)});
        QCOMPARE(CurrentRowByList[0], 2);
        QCOMPARE(dlg.Text3->text(), QString("One"));

        dlg.Text3->selectAll();
        QTest::keyClicks(dlg.Text3, "Deux");
        // The new name is free, so row 2 is stored first and row 1 is shown after it. Previous is
        // then off, as there is no row before the first.
        QTest::mouseClick(dlg.Command_Prev, Qt::LeftButton);
        QCOMPARE(CurrentRowByList[0], 1);
        QCOMPARE(QString::fromStdString(WorkingData().Channels[1].Name.Str()), QString("Deux"));
        QVERIFY(!dlg.Command_Prev->isEnabled());
        QVERIFY(dlg.Command_Next->isEnabled());
        QCOMPARE(dlg.Text3->text(), QString("One"));

        // Enter does not close the window; Escape cancels as Cancel does.
        QTest::keyClick(dlg.CommandOK, Qt::Key_Return);
        QCOMPARE(finished.count(), 0);
        QTest::keyClick(&dlg, Qt::Key_Escape);
        QCOMPARE(finished.count(), 1);
        // The finished signal carries the dialog's result code, so this tells a cancelled window
        // from an accepted one.
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
    }

    void contactButtonOpensThePicker() {
        for (int i = 0; i < 7; ++i) {
            ContactRecord& k = WorkingData().Contacts[static_cast<size_t>(i)];
            k.Valid = 1;
            // The names run against the indexes: index 0 is Contact 7 and index 6 is Contact 1. A
            // position in the picker mistaken for a contact index would therefore pick the wrong
            // contact.
            k.Name.Set("Contact " + std::to_string(7 - i));
            k.Radio_ID = 100 + i;
            k.Call_Type = 1;
        }
        ChannelRecord& c = UseChannel(3, "Three", 1);
        c.Call_ID_Index = 6;  // "Contact 1", the first choice
        CurrentRowByList[0] = 3;
        int pickerOpened = 0;
        // The window hands its dialogs to this function instead of running them itself, so the
        // test can operate the picker without blocking in a modal loop. Any other dialog is
        // answered with 0, as if rejected.
        Frm_X_CH dlg(nullptr, [&](QDialog& d) {
            auto* picker = qobject_cast<Frm_Contact_Sel*>(&d);
            if (!picker) return 0;
            ++pickerOpened;
            d.show();
            QTableWidget* grid = picker->MSFlexGrid1;
            // The first opening is left with Escape and returns 0, after which the button must
            // still show Contact 1.
            if (pickerOpened == 1) {
                QTest::keyClick(grid, Qt::Key_Escape);  // nothing chosen
                return 0;
            }
            // The cell at row 0, column 2 holds the third name, as the choices run along the row.
            // visualRect is in viewport coordinates, so the clicks go to the viewport.
            const QRect cell = grid->visualRect(grid->model()->index(0, 2));  // "Contact 3"
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
            return d.result();
        });
        Show(dlg);
        QCOMPARE(dlg.Command_Contact->text(), QString("Contact 1"));
        QTest::mouseClick(dlg.Command_Contact, Qt::LeftButton);
        QCOMPARE(dlg.Command_Contact->text(), QString("Contact 1"));
        QTest::mouseClick(dlg.Command_Contact, Qt::LeftButton);
        QCOMPARE(pickerOpened, 2);
        QCOMPARE(dlg.Command_Contact->text(), QString("Contact 3"));
        // Contact 3 was filled at index 4, since 7 - 4 = 3, and so has radio ID 100 + 4 = 104.
        QCOMPARE(dlg.Command_Contact->toolTip(), QString::fromStdString("104 " + GetLangText(20551)));
        // The pick is held in the window's buffer: the channel keeps index 6 until OK stores 4.
        QCOMPARE(WorkingData().Channels[2].Call_ID_Index, 6);
        QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
        QCOMPARE(WorkingData().Channels[2].Call_ID_Index, 4);
    }

    void templateModeCancelLeavesDefaultIni() {
        // Saves the template first, so that the file exists and its text can be compared after
        // Cancel and after OK.
        QVERIFY(SaveChannelTemplate());
        const std::string path = ProgramPath("Default.ini");
        const std::string before = test::ReadFile(path);
        // Must come before the window is made, which takes its title and hides Previous and Next
        // according to the mode.
        DefaultChannelMode = -1;
        {
            Frm_X_CH dlg;
            Show(dlg);
            QCOMPARE(dlg.windowTitle(), QString("Default Channel"));
            QVERIFY(!dlg.Command_Prev->isVisible());
            QVERIFY(!dlg.Command_Next->isVisible());
            // Gives Cancel a change to drop; if it were saved anyway, the comparison of the whole
            // file below would fail.
            dlg.Combo1[ChannelForm::kPower]->activated(3);
            QTest::mouseClick(dlg.CommandCancel, Qt::LeftButton);
        }
        QCOMPARE(test::ReadFile(path), before);
        {
            Frm_X_CH dlg;
            Show(dlg);
            // The template may be stored without a name: OK rewrites the file, and ChannelTemplate
            // in memory ends up with the empty name too.
            dlg.Text3->clear();
            QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
        }
        QVERIFY(test::ReadFile(path) != before);
        QCOMPARE(QString::fromStdString(ChannelTemplate.Name.Str()), QString());
    }
};

// Supplies main with the application object the widgets need, then runs every private slot of the
// class as a test, apart from init and cleanup.
QTEST_MAIN(FrmXChTest)
#include "frm_x_ch_test.moc"
