// Text rules on real boxes: typed keys, pastes and program texts.
#include "datamodel/gui/text_entry.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QtTest>

#include "platform/codepage.h"

using namespace vq;

// Binds text rules to line edits and a multi-line box, then compares the text left after typing,
// pasting and setting it from code. Byte limits depend on the system code page, so each test
// starts from Windows-1252 and the page is reset afterwards.
class TextEntryTest : public QObject {
    Q_OBJECT

    static QString Wide(int n) { return QString(n, QChar(0x4e2d)); }
    // Key presses of any characters (keyClicks takes ASCII only).
    static void Type(QWidget* w, const QString& text) {
        // One event per character, so the rule judges each on its own, unlike a paste that arrives
        // in one piece.
        for (QChar c : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

private slots:
    void init() { SetSystemCodePage(CodePage::Windows1252); }
    void cleanup() { ResetSystemCodePage(); }

    void numberBoxTakesDigitsAndEnterMovesOn() {
        QWidget w;
        auto* layout = new QVBoxLayout(&w);
        auto* number = new QLineEdit(&w);
        auto* next = new QLineEdit(&w);
        layout->addWidget(number);
        layout->addWidget(next);
        BindTextRule(number, kDigitsBox);
        w.show();
        // Focus can only be given and moved in an active window, and the Enter check below relies
        // on it.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        number->setFocus();

        Type(number, QString("12a3") + QChar(0xe9) + ".");
        QCOMPARE(number->text(), QString("123"));
        QApplication::clipboard()->setText("9");
        QTest::keyClick(number, Qt::Key_V, Qt::ControlModifier);  // Ctrl+V is dropped here
        QCOMPARE(number->text(), QString("123"));
        QTest::keyClick(number, Qt::Key_Backspace);
        QCOMPARE(number->text(), QString("12"));
        QTest::keyClick(number, Qt::Key_Return);
        QCOMPARE(number->text(), QString("12"));
        QVERIFY(next->hasFocus());
    }

    void pastedTextLosesOnlyWhatTheRuleRefuses() {
        QLineEdit name;
        name.setMaxLength(16);
        BindTextRule(&name, TextRule{.noBar = true, .maxBytes = 16});
        QTest::keyClicks(&name, "A|B");
        QCOMPARE(name.text(), QString("AB"));
        // The bar is refused by the rule and the Chinese character has no Windows-1252 form; x and
        // y still go in.
        name.insert(QString("x|") + QChar(0x4e2d) + "y");  // a paste: the rest of it stays
        QCOMPARE(name.text(), QString("ABxy"));
        QApplication::clipboard()->setText("|z|");
        QTest::keyClick(&name, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(name.text(), QString("ABxyz"));

        // A stored text shows as it is; an edit filters only what it puts in.
        name.setText("a|b");
        name.setCursorPosition(1);
        // Only the inserted bar is dropped. The stored one stays, and the cursor moves by the one
        // character that went in, from 1 to 2.
        name.insert("|c");
        QCOMPARE(name.text(), QString("ac|b"));
        QCOMPARE(name.cursorPosition(), 2);

        QLineEdit contact;
        BindTextRule(&contact, TextRule{.asciiOnly = true, .maxBytes = 16});
        // This character exists in Windows-1252, so it is asciiOnly that refuses it.
        contact.insert(QString("Zo") + QChar(0xeb));
        QCOMPARE(contact.text(), QString("Zo"));
    }

    void byteLimitFollowsEveryChange() {
        SetSystemCodePage(CodePage::Gbk);
        QLineEdit name;
        name.setMaxLength(16);
        BindTextRule(&name, TextRule{.noBar = true, .maxBytes = 16});
        // Each character takes 2 bytes in GBK, so the 16-byte limit stops at 8, although the box's
        // own length limit would allow 16.
        Type(&name, Wide(16));
        QCOMPARE(name.text(), Wide(8));
        // A text the program sets (a stored one) shows whole; the user's next
        // edit brings the limit back.
        name.setText("abcdefghijklm" + Wide(2));
        QCOMPARE(name.text(), "abcdefghijklm" + Wide(2));
        name.end(false);
        // The stored text is 13 + 2 * 2 = 17 bytes. After the key the text is cut to whole
        // characters within 16, which leaves 13 + 2 = 15 bytes: the second wide character and the
        // x both go.
        Type(&name, "x");
        QCOMPARE(name.text(), "abcdefghijklm" + Wide(1));
    }

    void multiLineBoxKeepsLineBreaks() {
        QPlainTextEdit text;
        BindTextRule(&text, TextRule{.lineBreaks = true, .maxBytes = 10});
        // The tab and the Chinese character are dropped, while the line break is kept and counts
        // as one byte.
        text.insertPlainText(QString("a\tb") + QChar(0x4e2d) + "\nc");
        QCOMPARE(text.toPlainText(), QString("ab\nc"));
        // The box holds 4 bytes, so 6 of the 9 digits fit within the limit of 10.
        text.insertPlainText("123456789");
        QCOMPARE(text.toPlainText(), QString("ab\nc123456"));
        QTest::keyClicks(&text, "x");
        QCOMPARE(text.toPlainText(), QString("ab\nc123456"));
    }
};

QTEST_MAIN(TextEntryTest)
#include "text_entry_test.moc"
