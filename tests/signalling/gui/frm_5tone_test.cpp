// The five-tone editor and its two dialogs on real events: the in-cell
// editors and their Enter keys, the boxes' alphabets (typed and pasted), the
// own-ID box's leave rule, OK and Cancel.
#include "signalling/gui/frm_5tone.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "datamodel/codeplug.h"
#include "datamodel/defaults.h"
#include "datamodel/lang_text.h"
#include "signalling/gui/frm_5tone_def_ts.h"
#include "signalling/gui/frm_5tone_grid.h"
#include "signalling/gui/frm_special.h"
#include "support/gui/program_environment.h"

using namespace vq;

// Runs the five-tone editor and its two child dialogs with real events and checks three places:
// the widgets, the form's edit copy (FiveToneEditCopy) and the working data. Edits in the window
// and in its child dialogs go to the edit copy; OK moves it to the working data and Cancel drops
// it. Child dialogs go to the function passed to the constructor, which plays the user and returns
// the dialog's result. Tests that need special data set it before building the editor, because the
// editor works on its own copy.
class Frm5ToneTest : public QObject {
    Q_OBJECT
    test::ProgramEnvironment* environment = nullptr;
    using F = FiveToneForm;

    static FiveToneData& Data() { return WorkingData().RadioSettings.FiveTone; }
    // Puts entry n, counted from 1, in use in the working data. The code and its length are
    // separate fields and have to agree, so both are set here. Period is held in eight bits, so it
    // must not exceed 255. The reference returned is to the live entry, not to a copy.
    static FiveToneCode& UseCode(int n, const std::string& code, int period = 70) {
        FiveToneCode& c = Data().Tone_Codes[n - 1];
        c.Valid = 1;
        c.Code.Set(code);
        c.Code_Len = static_cast<uint8_t>(code.size());
        c.Period = static_cast<uint8_t>(period);
        return c;
    }
    static void Show(QDialog& d) {
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
    }
    static void ClickCell(Frm5Tone& d, int row, int col) {
        FiveToneGridView* g = d.MSHFlexGrid1;
        const QModelIndex i = g->CellIndex(row, col);
        // A row outside the visible part has no point in the viewport to click, so it is scrolled
        // into view before its rectangle is taken.
        g->scrollTo(i);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
    }
    static void Paste(QLineEdit* box, const QString& text) {
        QApplication::clipboard()->setText(text);
        box->setFocus();
        // The cursor goes to the end with nothing selected, so the pasted text is added to what
        // the box holds instead of replacing it.
        box->end(false);
        box->paste();  // as the right-button menu's Paste does
    }
    static QString Messages(test::ProgramEnvironment& e) {
        QStringList l;
        // With a single message the result is the bare text. Comparing it with one expected
        // message therefore also proves that no second one appeared.
        for (const std::string& t : e.messages.Texts()) l << QString::fromStdString(t);
        return l.join("|");
    }

private slots:
    void init() {
        environment = new test::ProgramEnvironment;
        InitAllData();
        // A complete five-digit ID with its matching length. A shorter one would hold the focus in
        // the own-ID box and stop the tests from moving on to other controls.
        Data().Own_ID.Set("12345");
        Data().Own_ID_Len = 5;
    }
    void cleanup() { delete environment; }

    void codeEditorTypesAndEnterWalksTheRow() {
        UseCode(7, "123", 50);
        Frm5Tone d;
        Show(d);
        ClickCell(d, 5, F::kCodeCol);
        QVERIFY(d.Text3->isVisible());
        QVERIFY(d.Text3->hasFocus());
        // "g" is no digit of a code and is refused, and "a" becomes a capital, so the box shows
        // "112A".
        QTest::keyClicks(d.Text3, "11g2a");
        QCOMPARE(d.Text3->text(), QString("112A"));
        QTest::keyClick(d.Text3, Qt::Key_Return);
        const FiveToneCode& c = d.Form().FiveToneEditCopy.Tone_Codes[4];
        // Enter stores a digit equal to the one before it as E, the repeat tone: "112A" becomes
        // "1E2A".
        QCOMPARE(QString::fromStdString(c.Code.Str()), QString("1E2A"));
        QCOMPARE(int(c.Valid), 1);
        QVERIFY(!d.Text3->isVisible());
        QVERIFY(d.Combo2->isVisible());
        QVERIFY(d.Combo2->hasFocus());
        QCOMPARE(d.MSHFlexGrid1->currentIndex(), d.MSHFlexGrid1->CellIndex(5, F::kStandardCol));
        // Enter goes from code to standard to period and then to the code cell of the next row,
        // opening each editor on the way. The chain relies on the combo boxes taking Enter
        // themselves.
        QTest::keyClick(d.Combo2, Qt::Key_Return);
        QVERIFY(d.Combo3->isVisible());
        QTest::keyClick(d.Combo3, Qt::Key_Return);
        QCOMPARE(d.MSHFlexGrid1->currentIndex(), d.MSHFlexGrid1->CellIndex(6, F::kCodeCol));
        QVERIFY(d.Text3->isVisible());

        // The standard cell of a ZVEI1 entry with period 50 takes 70.
        ClickCell(d, 7, F::kStandardCol);
        QVERIFY(d.Combo2->isVisible());
        // Nothing was chosen in the list: opening the standard cell is enough to replace the
        // period of 50. OK stores the 70 at the end of this test.
        QCOMPARE(QString::fromStdString(d.Form().Cell(7, F::kPeriodCol)), QString("70"));
        QVERIFY(d.Text1->toPlainText().startsWith("ZVEI1\n"));
        // A text with "\" and "~" loses them; Enter goes to the next row.
        ClickCell(d, 7, F::kTextCol);
        QVERIFY(d.Text6->isVisible());
        QTest::keyClicks(d.Text6, "a\\b~c");
        QCOMPARE(d.Text6->text(), QString("abc"));
        QTest::keyClick(d.Text6, Qt::Key_Return);
        QCOMPARE(QString::fromStdString(d.Form().FiveToneEditCopy.Tone_Codes[6].Text.Str()), QString("abc"));

        // OK commits an editor still open.
        ClickCell(d, 9, F::kCodeCol);
        // No Enter follows, so the digit is still only in the open box when OK is clicked.
        QTest::keyClicks(d.Text3, "9");
        QTest::mouseClick(d.CommandOK, Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(QString::fromStdString(Data().Tone_Codes[8].Code.Str()), QString("9"));
        QCOMPARE(QString::fromStdString(Data().Tone_Codes[4].Code.Str()), QString("1E2A"));
        QCOMPARE(int(Data().Tone_Codes[6].Period), 70);
    }

    void ownIdBoxHoldsTheFocusUntilCompleteButCancelCloses() {
        const FiveToneData before = Data();
        Frm5Tone d;
        Show(d);
        QVERIFY(d.Text2->hasFocus());
        d.Text2->selectAll();
        QTest::keyClicks(d.Text2, "12a34");
        // The letter is refused, which leaves four digits, one short of a complete ID.
        QCOMPARE(d.Text2->text(), QString("1234"));
        QTest::keyClick(d.Text2, Qt::Key_Return);  // moves on as Tab
        QCOMPARE(Messages(*environment), QString::fromStdString(OwnIdLengthMessage()));
        QVERIFY(d.Text2->hasFocus());
        QSignalSpy finished(&d, &QDialog::finished);
        // The second message comes from this click: OK is refused for the same reason and the
        // window stays open. Cancel below must get past the box without adding a third.
        QTest::mouseClick(d.CommandOK, Qt::LeftButton);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(environment->messages.Texts().size(), size_t(2));
        QTest::mouseClick(d.CommandCancel, Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(environment->messages.Texts().size(), size_t(2));
        QVERIFY(Data() == before);
    }

    void ownIdChangeRewritesTheCodesShown() {
        Data().Own_ID.Set("11111");
        // The first half "9E9E9" stands for 99999 and the second half is the own ID. With the new
        // ID the code becomes "9999922222", the repeats written out as plain digits, and the code
        // cell shows just the part before the ID.
        UseCode(1, "9E9E911111");
        Frm5Tone d;
        Show(d);
        d.Text2->selectAll();
        QTest::keyClicks(d.Text2, "22222");
        // The new ID takes effect when the box is left, so the focus has to move before the codes
        // are checked.
        d.Text4[0]->setFocus();
        QCOMPARE(QString::fromStdString(d.Form().FiveToneEditCopy.Tone_Codes[0].Code.Str()), QString("9999922222"));
        QCOMPARE(QString::fromStdString(d.Form().Cell(1, F::kCodeCol)), QString("99999"));
        QTest::keyClicks(d.Text4[0], "1222");
        d.Text2->setFocus();
        // Each digit is compared with what was written before it. In "1222" the second 2 becomes
        // E, and the third then follows an E, not a 2, so it stays: "12E2".
        QCOMPARE(d.Text4[0]->text(), QString("12E2"));
    }

    void pttIdBoxTakesALongerSpecialCall() {
        Frm5Tone d(nullptr, [](QDialog& child) {
            auto* s = qobject_cast<FrmSpecial*>(&child);
            // Zero equals QDialog::Rejected, so a dialog of another kind counts as cancelled.
            if (!s) return 0;
            s->Text1[0]->setText("12345");
            s->Text2->setText("ABCDEFGHIJKLMNOP");
            // The child is never shown here. Calling the OK handler directly sets the result that
            // is returned next.
            s->CommandOK_Click();
            return s->result();
        });
        Show(d);
        QTest::mouseClick(d.Command2, Qt::LeftButton);
        // The composed call is 40 characters long, well over what can be typed into such a box. OK
        // must keep all of it, as the stored length at the end shows.
        QCOMPARE(d.Text4[0]->text().size(), 40);
        // Typing stops at 24 characters.
        d.Text4[1]->setFocus();
        QTest::keyClicks(d.Text4[1], QString(30, '1'));
        QCOMPARE(d.Text4[1]->text().size(), 24);
        QTest::mouseClick(d.CommandOK, Qt::LeftButton);
        QCOMPARE(int(Data().PTT_ID_Begin.Code_Len), 40);
    }

    void informationBoxesFilterTypingAndPasting() {
        Frm5Tone d;
        Show(d);
        QVERIFY(d.Text7->isEnabled() == false);  // function 0 has no name
        d.Combo7[0]->setCurrentIndex(3);
        // setCurrentIndex does not emit activated, which Qt sends only for a choice by the user,
        // so the signal is sent by hand.
        emit d.Combo7[0]->activated(3);
        QVERIFY(!d.Combo7[1]->isEnabled());
        // Choosing function 3 sets the second list to index 2 and locks it.
        QCOMPARE(d.Combo7[1]->currentIndex(), 2);
        QVERIFY(d.Text7->isEnabled());
        d.Text5->setFocus();
        QTest::keyClicks(d.Text5, "a1g");
        QCOMPARE(d.Text5->text(), QString("A1"));
        // Of the pasted text "b" and "2" pass, the letter as a capital, and they are added to
        // "A1". Pasting follows the same alphabet as typing.
        Paste(d.Text5, "zb-G2");
        QCOMPARE(d.Text5->text(), QString("A1B2"));
        Paste(d.Text7, QString::fromUtf8("K\xC3\xA9ll"));
        QCOMPARE(d.Text7->text(), QString("Kll"));
        // Choosing the second information code first stores what the boxes hold into the first
        // one, then loads the second. That one has no code, so the code box ends up empty.
        emit d.Combo6->activated(1);
        const InfoCode& first = d.Form().FiveToneEditCopy.Info_Codes[0];
        QCOMPARE(QString::fromStdString(first.Code.Str()), QString("A1B2"));
        QCOMPARE(int(first.Function), 3);
        QCOMPARE(QString::fromStdString(first.Name.Str()), QString("Kll"));
        QCOMPARE(d.Text5->text(), QString());
    }

    // The radio holds 13 digits of an information code: a stored code of 13
    // shows whole and goes back whole when the user moves on, and typing
    // still stops at 12 digits.
    void aThirteenDigitInformationCodeShowsWholeAndNewCodesTakeTwelve() {
        InfoCode& first = Data().Info_Codes[0];
        first.Code.Set("1234567890ABC");
        first.Code_Len = 13;
        // The second code is emptied so that the typing check further down starts with an empty
        // box.
        Data().Info_Codes[1] = {};
        Frm5Tone d;
        Show(d);
        QCOMPARE(d.Text5->text(), QString("1234567890ABC"));
        // Moving on writes the box back, so a box that cut its text to the typing limit would lose
        // the thirteenth digit here.
        emit d.Combo6->activated(1);
        const InfoCode& stored = d.Form().FiveToneEditCopy.Info_Codes[0];
        QCOMPARE(QString::fromStdString(stored.Code.Str()), QString("1234567890ABC"));
        QCOMPARE(int(stored.Code_Len), 13);
        d.Text5->setFocus();
        QTest::keyClicks(d.Text5, "1234567890ABCD");
        QCOMPARE(d.Text5->text(), QString("1234567890AB"));
    }

    void optionListsAndGridColours() {
        // A range of 0 switches the pause off and greys out its time; choosing entry 3 makes the
        // time available again.
        Data().Pause_Code_Range = 0;
        Frm5Tone d;
        Show(d);
        QVERIFY(!d.Combo1[kPauseTime]->isEnabled());
        d.Combo1[kPauseCodeRange]->setCurrentIndex(3);
        emit d.Combo1[kPauseCodeRange]->activated(3);
        QVERIFY(d.Combo1[kPauseTime]->isEnabled());
        QCOMPARE(d.Combo1[kEncodeStandard]->count(), 16);
        QCOMPARE(d.Combo1[kEncodeStandard]->itemText(15), QString::fromStdString(GetLangText(3102)));
        const QAbstractItemModel* m = d.MSHFlexGrid1->model();
        QCOMPARE(m->data(m->index(0, 0), Qt::DisplayRole).toString(), QString("1"));
        QCOMPARE(m->data(m->index(0, 0), Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));
        QCOMPARE(m->headerData(2, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 155));
        QCOMPARE(m->rowCount(), 100);
    }

    void cancelDropsWhatTheDialogsWrote() {
        const FiveToneData before = Data();
        QStringList seen;
        Frm5Tone d(nullptr, [&](QDialog& child) {
            Show(child);
            if (auto* s = qobject_cast<FrmSpecial*>(&child)) {
                seen << "special";
                // Entry 1 of this list is the kind of call that takes a typed ID. The box drops
                // "b" and makes "a" a capital, which leaves the five characters "123A4".
                s->Combo1[1]->setCurrentIndex(1);
                emit s->Combo1[1]->activated(1);
                s->Text1[1]->setFocus();
                QTest::keyClicks(s->Text1[1], "12b3a4");
                seen << s->Text1[1]->text();
                s->Combo3->setCurrentIndex(3);
                emit s->Combo3->activated(3);
                QTest::mouseClick(s->CommandOK, Qt::LeftButton);
            } else if (auto* t = qobject_cast<Frm5ToneDefTS*>(&child)) {
                seen << "tones" << t->Text1[0]->text();
                t->Text1[0]->setFocus();
                t->Text1[0]->selectAll();
                QTest::keyClicks(t->Text1[0], "5000");
                // Since the focus never leaves the box, the leave rule has not run. OK itself has
                // to limit 5000 to 3106.0, which is stored as 31060 tenths.
                t->CommandOK_Click();  // from the keyboard: the focus is still in the box
            }
            return child.result();
        });
        Show(d);
        // The current row decides which entry the special call is written to, so row 3 is selected
        // before the button is clicked.
        ClickCell(d, 3, F::kNumberCol);
        QTest::mouseClick(d.Command1, Qt::LeftButton);
        QCOMPARE(QString::fromStdString(d.Form().Cell(3, F::kWordCol)), QString("ANI"));
        // The code is the typed ID followed by the separator. Entry 3 of the separator list is C,
        // kept in Option26 as its digit value 12.
        QCOMPARE(QString::fromStdString(d.Form().Cell(3, F::kCodeCol)), QString("123A4C"));
        QCOMPARE(int(d.Form().FiveToneEditCopy.Option26), 12);
        QTest::mouseClick(d.Command4, Qt::LeftButton);
        // Both dialogs have written to the edit copy by now, so the comparison after Cancel would
        // notice a write that went straight to the working data.
        QCOMPARE(int(d.Form().FiveToneEditCopy.User_Tones[0]), 31060);
        QCOMPARE(seen, (QStringList{"special", "123A4", "tones", "2400.0"}));
        QTest::mouseClick(d.CommandCancel, Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(Data() == before);
    }

    void userToneBoxesClampWhenLeft() {
        int16_t tones[kUserToneCount] = {};
        tones[1] = 24000;
        Frm5ToneDefTS d(nullptr, tones);
        Show(d);
        QCOMPARE(d.Text1[0]->text(), QString(".0"));
        QCOMPARE(d.Text1[1]->text(), QString("2400.0"));
        d.Text1[2]->setFocus();
        d.Text1[2]->clear();
        // The letter and the space are refused, leaving "1.2". That may stand while typing and
        // becomes the lower limit 288.5 only when Enter leaves the box.
        QTest::keyClicks(d.Text1[2], "1a.2 ");
        QCOMPARE(d.Text1[2]->text(), QString("1.2"));
        QTest::keyClick(d.Text1[2], Qt::Key_Return);
        QCOMPARE(d.Text1[2]->text(), QString("288.5"));
        QVERIFY(d.Text1[3]->hasFocus());
        d.Text1[3]->selectAll();
        QTest::keyClick(d.Text1[3], Qt::Key_Backspace);
        d.Text1[4]->setFocus();
        QCOMPARE(d.Text1[3]->text(), QString("288.5"));
        QTest::mouseClick(d.CommandCancel, Qt::LeftButton);
        // The clamped 288.5 existed only in the box: the array given to the dialog keeps its 0
        // after Cancel.
        QCOMPARE(int(tones[2]), 0);

        Frm5ToneDefTS again(nullptr, tones);
        Show(again);
        // In tenths, 300.25 is 3002.5 and rounds to the even 3002, while 300.26 is 3002.6 and
        // gives 3003. 5000 ends at the upper limit.
        for (auto [box, typed] : {std::pair{5, "300.25"}, {6, "300.26"}, {7, "5000"}}) {
            again.Text1[static_cast<size_t>(box)]->setFocus();
            again.Text1[static_cast<size_t>(box)]->selectAll();
            QTest::keyClicks(again.Text1[static_cast<size_t>(box)], typed);
        }
        again.CommandOK_Click();  // from the keyboard: the focus is still in box 7
        // A tone of 0 in a box nobody typed in comes through OK as 0, not as the lower limit.
        QCOMPARE(int(tones[0]), 0);
        QCOMPARE(int(tones[1]), 24000);
        QCOMPARE(int(tones[5]), 3002);
        QCOMPARE(int(tones[6]), 3003);
        QCOMPARE(int(tones[7]), 31060);
    }

    void specialCallRefusesAShortIdAndKeepsTheSeparator() {
        Data().Option26 = 11;
        Frm5Tone editor;
        // The dialog is built directly here, not through the editor's button, so the form has to
        // be prepared for entry 0 first.
        editor.Form().PrepareSpecialCall(0);
        // Declared after the editor whose form it uses, so that it is destroyed before it.
        FrmSpecial d(&editor, editor.Form());
        Show(d);
        QVERIFY(d.Frame2->isVisible());
        d.Combo1[1]->setCurrentIndex(1);
        emit d.Combo1[1]->activated(1);
        QVERIFY(d.Frame4->isVisible());
        // Option26 is 11 here, which the list shows as B.
        QCOMPARE(d.Combo3->currentText(), QString("B"));
        d.Combo3->setCurrentIndex(5);
        emit d.Combo3->activated(5);
        d.Text1[1]->setFocus();
        QTest::keyClicks(d.Text1[1], "12");
        // Two digits are too few, so OK shows the length message and stores nothing. The separator
        // chosen just before must not slip through either: Option26 is still 11 at the end.
        QTest::mouseClick(d.CommandOK, Qt::LeftButton);
        QCOMPARE(Messages(*environment), QString::fromStdString(OwnIdLengthMessage()));
        QTest::mouseClick(d.CommandCancel, Qt::LeftButton);
        QCOMPARE(int(editor.Form().FiveToneEditCopy.Option26), 11);
        QCOMPARE(int(editor.Form().FiveToneEditCopy.Tone_Codes[0].Valid), 0);
    }
};

QTEST_MAIN(Frm5ToneTest)
#include "frm_5tone_test.moc"
