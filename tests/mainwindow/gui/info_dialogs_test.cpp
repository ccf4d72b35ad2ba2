/*
 * Checks the texts, buttons and closing of two information dialogs, built directly without a main
 * window. The basic information dialog takes its values from globals when it is constructed, so
 * the test sets BandVariant and VersionText first, and cleanup puts both back after each test.
 */
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "datamodel/band.h"
#include "datamodel/document_state.h"
#include "mainwindow/gui/frm_about.h"
#include "mainwindow/gui/frm_normal.h"
#include "support/temp_folder.h"

using namespace vq;

class InfoDialogsTest : public QObject {
    Q_OBJECT
    test::TempProgramFolder* folder = nullptr;

private slots:
    void init() { folder = new test::TempProgramFolder; }
    void cleanup() {
        BandVariant = 0;
        VersionText = kDataVersion;
        delete folder;
    }

    void aboutBox() {
        frmAbout dlg;
        QCOMPARE(dlg.windowTitle(), QString("About"));
        QCOMPARE(dlg.lblTitle->text(), QString("VQ_RK8"));
        QCOMPARE(dlg.lblVersion->text(), QString("Version 1.01"));
        QVERIFY(dlg.lblDisclaimer->text().startsWith("Warning"));
        QVERIFY(!dlg.lblDescription->text().isEmpty());
        QCOMPARE(dlg.cmdOK->text(), QString("OK"));
        QVERIFY(dlg.cmdOK->isDefault());
        dlg.show();
        // Escape must hide the box; it is then shown again to check the result of the OK path.
        QTest::keyClick(&dlg, Qt::Key_Escape);
        QVERIFY(!dlg.isVisible());
        dlg.show();
        dlg.cmdOK_Click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }

    void basicInformationShowsTheDocument() {
        BandVariant = 10;
        VersionText = "V101";
        Frm_Normal dlg;
        QCOMPARE(dlg.windowTitle(), QString("Basic Information"));
        QCOMPARE(dlg.Label1[0]->text(), QString("Model"));
        QCOMPARE(dlg.Label1[2]->text(), QString("Data Version"));
        QCOMPARE(dlg.CommandClose->text(), QString("Close"));
        QCOMPARE(dlg.Text1[0]->toPlainText(), QString("VQ-RK8"));
        // The band text separates its lines with CR LF, while a text box returns plain line feeds,
        // so the expected text is converted before comparing.
        QCOMPARE(dlg.Text1[1]->toPlainText(), QString::fromStdString(BandVariantText(10)).replace("\r\n", "\n"));
        QVERIFY(dlg.Text1[1]->toPlainText().contains('\n'));
        // The stored "V101" is shown with a point added: "V1.01".
        QCOMPARE(dlg.Text1[2]->toPlainText(), QString("V1.01"));
        // Typing into the box and closing must not reach the global product name.
        dlg.Text1[0]->setPlainText("typed");
        dlg.CommandClose_Click();
        QCOMPARE(ProductName, std::string("VQ-RK8"));
    }
};

QTEST_MAIN(InfoDialogsTest)
#include "info_dialogs_test.moc"
