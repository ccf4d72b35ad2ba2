// Message boxes on a small screen: ctest runs this on a 1920x1080 screen at
// scale 2 (960x540 device-independent pixels) and on a 1024x768 one. Every
// box lies inside the screen's available area with its buttons, its text
// whole and every line of it within reach (the text scrolls where the
// screen has no room for it), and the write's question answers No to Enter.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "datamodel/codeplug.h"
#include "datamodel/lang_text.h"
#include "mainwindow/radio_commands.h"
#include "platform/codepage.h"
#include "platform/gui/qt_message_box.h"
#include "radiolink/link_state.h"
#include "support/gui/message_box_watch.h"
#include "support/gui/program_environment.h"

using namespace vq;

namespace {

// The Qt message service for the life of the object.
struct ScopedQtMessages {
    MessageService* previous = SetMessageService(nullptr);
    ScopedQtMessages() { InstallQtMessageService(); }
    ~ScopedQtMessages() { SetMessageService(previous); }
};

QString Rect(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What is wrong with a shown box on `area`: the box or a button outside
// the area, a button outside the box, text lost or changed, a line cut, or
// part of the text out of reach.
QStringList Faults(QMessageBox& box, const QRect& area, const QString& text) {
    QStringList faults;
    if (!area.contains(box.frameGeometry()))
        faults << QStringLiteral("the box %1 lies outside the area %2").arg(Rect(box.frameGeometry()), Rect(area));
    for (QAbstractButton* b : box.buttons()) {
        const QRect at(b->mapToGlobal(QPoint(0, 0)), b->size());
        if (!b->isVisible() || !area.contains(at) ||
            !box.rect().contains(QRect(b->mapTo(&box, QPoint(0, 0)), b->size())))
            faults << QStringLiteral("button \"%1\" at %2 is not in view").arg(b->text(), Rect(at));
    }
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    if (!label) return faults << "no text";
    if (QString(label->text()).remove(QChar(0x200B)) != text) faults << "the text is not the message";
    if (label->wordWrap() ? label->heightForWidth(label->width()) > label->height() + 1
                          : label->minimumSizeHint().width() > label->width())
        faults << QStringLiteral("the text needs more than its %1x%2").arg(label->width()).arg(label->height());
    // The part of the text in view, and what scrolling brings into it.
    int reach = label->height();
    int inView = label->height();
    if (auto* scroll =
            qobject_cast<QScrollArea*>(label->parentWidget() ? label->parentWidget()->parentWidget() : nullptr)) {
        inView = scroll->viewport()->height();
        reach = inView + scroll->verticalScrollBar()->maximum();
        if (label->width() > scroll->viewport()->width())
            faults << QStringLiteral("the text is %1 wide in a view of %2")
                          .arg(label->width())
                          .arg(scroll->viewport()->width());
        // A text that scrolls takes the room the screen has for it.
        if (!scroll->isVisible() || box.frameGeometry().height() < area.height() * 3 / 4 ||
            scroll->viewport()->width() < std::min(label->sizeHint().width(), area.width() / 3))
            faults << QStringLiteral("the text scrolls in a view of %1x%2 in a box of %3")
                          .arg(scroll->viewport()->width())
                          .arg(inView)
                          .arg(Rect(box.frameGeometry()));
    } else if (!box.rect().contains(QRect(label->mapTo(&box, QPoint(0, 0)), label->size()))) {
        faults << "the text lies outside the box";
    }
    if (reach < label->height())
        faults << QStringLiteral("%1 px of the text are out of reach").arg(label->height() - reach);
    return faults;
}

struct Seen {
    QStringList faults;
    bool noIsDefault = false;
    bool shown = false;
};

// Shows `ask` through the Qt message service, checks the box once it is up
// and answers it with Enter.
MsgResult CheckBox(const std::function<MsgResult()>& ask, const QString& text, Seen& seen) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const test::MessageBoxWatch watch([&](QMessageBox& box) {
        seen.shown = true;
        seen.faults = Faults(box, area, text);
        seen.noIsDefault = box.button(QMessageBox::No) && box.defaultButton() == box.button(QMessageBox::No);
        QWidget* focus = box.focusWidget() ? box.focusWidget() : &box;
        QTest::keyClick(focus, Qt::Key_Return);
        // A box that Enter did not close is closed with its escape answer.
        QMessageBox* shown = &box;
        QTimer::singleShot(50, shown, [shown] {
            if (shown->isVisible()) shown->reject();
        });
    });
    return ask();
}

}  // namespace

class MessageBoxFitTest : public QObject {
    Q_OBJECT
    test::ProgramEnvironment* environment = nullptr;

private slots:
    void initTestCase() {
        // ctest names the area it configured: a screen file that did not
        // take would check against Qt's default screen.
        const QString wanted = qEnvironmentVariable("VQ_WINDOW_FIT_AREA");
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        if (!wanted.isEmpty()) QCOMPARE(QStringLiteral("%1x%2").arg(area.width()).arg(area.height()), wanted);
    }
    void init() {
        environment = new test::ProgramEnvironment;
        SelectLanguage(1);
        SetSystemCodePage(CodePage::Windows1252);
        TransferTargets = {0, 1};
    }
    void cleanup() {
        ResetSystemCodePage();
        delete environment;
    }

    // The question before a write, in the English edition, over seven
    // preset messages of 200 characters that GBK cannot carry as they are:
    // the names, the question and both buttons on the screen; Enter is No.
    void theWriteQuestionFitsAndEnterSendsNothing() {
        auto cp = NewCodeplug();
        const QString pieces[] = {"Grüße aus der Straße ", "Preis 20 € je Stück, bitte "};
        for (int i = 0; i < 7; ++i) {
            QString text;
            while (text.size() < 200) text += pieces[i % 2];
            MessageRecord& m = cp->PresetMessages[static_cast<size_t>(i)];
            m.Valid = 1;
            m.Text.Set((text.left(199) + QChar(u'€')).toStdString());
            QCOMPARE(m.Text.U16().size(), size_t(200));
        }
        std::string question;
        {
            ScopedRecordingMessages recorded;
            recorded.QueueAnswer(MsgResult::No);
            QVERIFY(!ConfirmWriteTexts(*cp));
            QCOMPARE(recorded.Messages().size(), size_t(1));
            question = recorded.Texts()[0];
        }
        ScopedQtMessages qt;
        Seen seen;
        bool write = true;
        CheckBox([&] { return (write = ConfirmWriteTexts(*cp)) ? MsgResult::Yes : MsgResult::No; },
                 QString::fromStdString(question), seen);
        QVERIFY(seen.shown);
        QVERIFY2(seen.faults.isEmpty(), qPrintable(seen.faults.join("; ")));
        QVERIFY(seen.noIsDefault);
        QVERIFY(!write);
    }

    // Long messages of every kind: the values a read or a load took in, a
    // refusal naming a long damaged text, many short lines; and a short one.
    void everyBoxFitsWithItsTextInReach_data() {
        QTest::addColumn<QString>("text");
        QString taken = "40 values held what the data file cannot hold:";
        for (int i = 1; i <= 40; ++i)
            taken += QStringLiteral("\nContact %1: Name \"%2\"").arg(i).arg(QString(60, QChar(u'Ж')));
        QTest::newRow("values taken in") << taken;
        QTest::newRow("a refusal naming a long run")
            << QStringLiteral("SetCommDataByCBError_CallID\n") + QString(3000, QChar(u'9'));
        QString lines;
        for (int i = 1; i <= 60; ++i) lines += QStringLiteral("Line %1 of a long refusal\n").arg(i);
        QTest::newRow("many short lines") << lines;
        QTest::newRow("a short message") << QStringLiteral("Save File OK");
    }
    void everyBoxFitsWithItsTextInReach() {
        QFETCH(QString, text);
        ScopedQtMessages qt;
        for (MsgButtons buttons : {MsgButtons::Ok, MsgButtons::YesNoCancel}) {
            Seen seen;
            CheckBox([&] { return MsgBox(text.toStdString(), buttons, MsgIcon::Exclamation); }, text, seen);
            QVERIFY(seen.shown);
            QVERIFY2(seen.faults.isEmpty(), qPrintable(seen.faults.join("; ")));
        }
    }
};

QTEST_MAIN(MessageBoxFitTest)
#include "message_box_fit_test.moc"
