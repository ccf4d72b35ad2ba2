// A fixed layout larger than the screen: its controls move into a scroll
// area, the button row stays in the window at its foot, and the tab order,
// the hidden controls and the places inside the layout stay as they were.
#include "platform/gui/fit_to_screen.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QtTest>
#include <array>

using namespace vq;

class FitToScreenTest : public QObject {
    Q_OBJECT

    static QStringList FocusChain(QWidget* window) {
        QStringList names;
        for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
            if (w->focusPolicy() != Qt::NoFocus) names << w->objectName();
        return names;
    }

private slots:
    void aTallLayoutScrollsAboveItsButtons() {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QDialog dlg;
        const int height = area.height() + 300;
        std::array<QLineEdit*, 3> boxes{};
        for (int i = 0; i < 3; ++i) {
            boxes[i] = new QLineEdit(&dlg);
            boxes[i]->setObjectName(QStringLiteral("box%1").arg(i));
            boxes[i]->setGeometry(10, 10 + i * (height - 100) / 2, 100, 24);
        }
        auto* hidden = new QLineEdit(&dlg);
        hidden->setObjectName("hidden");
        hidden->hide();
        auto* ok = new QPushButton("OK", &dlg);
        ok->setObjectName("ok");
        ok->setGeometry(200, height - 40, 80, 28);
        // A tab order other than the order of creation.
        QWidget::setTabOrder(boxes[2], boxes[0]);
        QWidget::setTabOrder(boxes[0], boxes[1]);
        QWidget::setTabOrder(boxes[1], ok);
        dlg.setFixedSize(300, height);
        const QStringList chain = FocusChain(&dlg);

        FitWindowToScreen(&dlg, {ok});
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));

        QVERIFY(dlg.height() <= area.height() - kFrameAllowanceHeight);
        auto* scroll = dlg.findChild<QScrollArea*>();
        QVERIFY(scroll);
        for (QLineEdit* b : boxes) QCOMPARE(b->parentWidget(), scroll->widget());
        QCOMPARE(boxes[2]->pos(), QPoint(10, 10 + (height - 100)));
        QCOMPARE(ok->parentWidget(), &dlg);
        QVERIFY(dlg.rect().contains(ok->geometry()));
        QCOMPARE(dlg.height() - ok->y(), 40);  // as far from the foot as before
        QVERIFY(!hidden->isVisible());
        QVERIFY(boxes[2]->isVisible());
        QCOMPARE(FocusChain(&dlg), chain);

        // Tab onto a box below the view scrolls it into view.
        boxes[0]->setFocus();
        QTest::keyClick(boxes[0], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), boxes[1]);
        const QRect shown(boxes[1]->mapTo(scroll->viewport(), QPoint(0, 0)), boxes[1]->size());
        QVERIFY(scroll->viewport()->rect().contains(shown));
    }

    void aLayoutThatFitsIsLeftAlone() {
        QDialog dlg;
        auto* ok = new QPushButton("OK", &dlg);
        ok->setGeometry(10, 60, 80, 28);
        dlg.setFixedSize(200, 100);
        FitWindowToScreen(&dlg, {ok});
        QCOMPARE(dlg.size(), QSize(200, 100));
        QVERIFY(!dlg.findChild<QScrollArea*>());
        QCOMPARE(ok->pos(), QPoint(10, 60));
    }
};

QTEST_MAIN(FitToScreenTest)
#include "fit_to_screen_test.moc"
