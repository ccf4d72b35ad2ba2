// Entering a box selects its whole text, by Tab and by a click alike; a click
// into the box that already has the focus places the cursor.
#include "datamodel/gui/entry_selection.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

using namespace vq;

namespace {

// Two boxes whose focus-in selects through SelectWholeText, as the editors'
// boxes do.
class TwoBoxes : public QWidget {
public:
    TwoBoxes() {
        auto* layout = new QVBoxLayout(this);
        for (QLineEdit*& box : boxes) {
            box = new QLineEdit("Radio 1", this);
            box->setMaxLength(7);  // full: only a selection lets typing in
            box->installEventFilter(this);
            layout->addWidget(box);
        }
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) SelectWholeText(static_cast<QLineEdit*>(watched), event);
        return QWidget::eventFilter(watched, event);
    }
    QLineEdit* boxes[2] = {};
};

}  // namespace

class EntrySelectionTest : public QObject {
    Q_OBJECT

private slots:
    void clickEntersAsTabDoes() {
        TwoBoxes w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QLineEdit* first = w.boxes[0];
        QLineEdit* second = w.boxes[1];
        first->setFocus(Qt::TabFocusReason);
        QCOMPARE(first->selectedText(), QString("Radio 1"));

        // A click that gives the focus selects, wherever it lands, and so
        // does a press dragged over part of the text.
        QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(4, second->height() / 2));
        QVERIFY(second->hasFocus());
        QCOMPARE(second->selectedText(), QString("Radio 1"));
        QTest::keyClicks(second, "X");
        QCOMPARE(second->text(), QString("X"));

        QTest::mousePress(first, Qt::LeftButton, {}, QPoint(4, first->height() / 2));
        QTest::mouseMove(first, QPoint(first->width() / 2, first->height() / 2));
        QTest::mouseRelease(first, Qt::LeftButton, {}, QPoint(first->width() / 2, first->height() / 2));
        QCOMPARE(first->selectedText(), QString("Radio 1"));

        // A later click into the focused box places the cursor as usual.
        QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(first->width() - 4, first->height() / 2));
        QVERIFY(!first->hasSelectedText());
        QCOMPARE(first->cursorPosition(), 7);
        QTest::keyClick(first, Qt::Key_Backspace);
        QCOMPARE(first->text(), QString("Radio "));
    }

    void focusByTheMouseWithoutAPressLeavesNoneToSwallow() {
        TwoBoxes w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QLineEdit* box = w.boxes[0];
        box->setFocus(Qt::MouseFocusReason);
        QCOMPARE(box->selectedText(), QString("Radio 1"));
        QCoreApplication::processEvents();
        // The next click is one into a focused box.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
        QVERIFY(!box->hasSelectedText());
    }
};

QTEST_MAIN(EntrySelectionTest)
#include "entry_selection_test.moc"
