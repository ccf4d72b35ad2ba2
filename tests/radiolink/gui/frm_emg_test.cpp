/*
 * Checks that the form shows the global RadioInfo in its boxes, lists and band description, and
 * its captions in the selected language. The form takes these over when it is constructed, so the
 * tests fill RadioInfo or select the language first, then create the FrmEMG and read its widgets
 * without showing it. Record and language are global and outlive a test, so cleanup puts both
 * back.
 */
#include "radiolink/gui/frm_emg.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "datamodel/document_state.h"
#include "datamodel/gui/form_language.h"
#include "datamodel/lang_text.h"
#include "datamodel/radio_info.h"
#include "support/temp_folder.h"

using namespace vq;

class FrmEMGTest : public QObject {
    Q_OBJECT
    test::TempProgramFolder* folder = nullptr;

private slots:
    void init() { folder = new test::TempProgramFolder; }
    // The language is set back to 1 while the temporary program folder still exists; the folder
    // goes last.
    void cleanup() {
        RadioInfo = {};
        SelectLanguage(1);
        delete folder;
    }

    void showsEveryFieldInItsBox() {
        RadioInfo = {};
        RadioInfo.Area_Code = "0086";
        RadioInfo.Batch_No.Set("B7");
        RadioInfo.Serial_No.Set("SN12345678901234");
        RadioInfo.Product_Date.Set("2024-03-05");
        RadioInfo.Maintain_Date.Set("2024-04-01");
        RadioInfo.Maintain_Reason.Set("Knob replaced");
        RadioInfo.Dealer_Code.Set("D-77");
        RadioInfo.Stock_Date.Set("2024-05-01");
        RadioInfo.Sell_Date.Set("2024-06-01");
        RadioInfo.Seller.Set("Ann");
        // The index counts from 0, so 10 selects the eleventh of the 13 entries, "Band 11". It
        // also decides the ranges in Text2: this band has separate receive and transmit lines,
        // while the first band has one range each for UHF and VHF.
        RadioInfo.Band_Index = 10;
        FrmEMG w;
        // Pairs of a box index and its expected text. The indices are the form's own and do not
        // follow the order of the fields; 5 and 7 do not occur.
        const std::pair<int, const char*> boxes[] = {
            {0, "0086"},          {6, "B7"},   {1, "SN12345678901234"}, {2, "2024-03-05"},  {3, "2024-04-01"},
            {4, "Knob replaced"}, {8, "D-77"}, {9, "2024-05-01"},       {10, "2024-06-01"}, {11, "Ann"},
        };
        for (auto [index, text] : boxes) QCOMPARE(w.TextOf(index), QString(text));
        QCOMPARE(w.Combo1[0]->count(), 1);
        QCOMPARE(w.Combo1[0]->currentText(), QString::fromStdString(ModelName));
        QCOMPARE(w.Combo1[1]->count(), 13);
        QCOMPARE(w.Combo1[1]->currentText(), QString("Band 11"));
        QCOMPARE(w.Text2->toPlainText(), QString("UHF Rx(400 - 480 MHz)\nUHF Tx(430 - 450 MHz)\n"
                                                 "VHF Rx(136 - 174 MHz)\nVHF Tx(144 - 148 MHz)"));
        QCOMPARE(w.CommandClose->text(), LangText(90002));
        // Closing counts as Accepted, although the form has no separate OK button in this test.
        w.CommandClose_Click();
        QCOMPARE(w.result(), int(QDialog::Accepted));
    }

    void emptyInformationShowsTheModelAndTheFirstBand() {
        RadioInfo = {};
        FrmEMG w;
        // An emptied record leaves the text boxes blank, but its band index still selects the
        // first band, so the band list and the ranges are filled.
        for (int i : {0, 1, 2, 3, 4, 6, 8, 9, 10, 11}) QVERIFY(w.TextOf(i).isEmpty());
        QCOMPARE(w.Combo1[1]->currentText(), QString("Band 1"));
        QCOMPARE(w.Text2->toPlainText(), QString("UHF{400 - 480 MHz}\nVHF{136 - 174 MHz}"));
    }

    void captionsInTheChosenLanguage() {
        struct Case {
            int language;
            const char *title, *areaCode, *productDate, *dealer, *seller, *description;
        };
        // In languages 2 and 3 the description caption is expected to be empty, which is a real
        // expectation and not a gap in the table.
        const Case cases[] = {
            {1, "Embedded Message", "Area Code", "Producted Date", "Dealer Information", "Seller", "Description"},
            {2, "嵌入信息", "销售区号", "出厂日期", "经销商信息", "经手人", ""},
            {3, "嵌入資訊", "銷售區號", "出廠日期", "經銷商資訊", "經手人", ""},
        };
        for (const Case& c : cases) {
            SelectLanguage(c.language);
            // A new form is made after each language change, since the captions are checked as
            // they stand after construction.
            FrmEMG w;
            QCOMPARE(w.windowTitle(), QString::fromUtf8(c.title));
            QCOMPARE(w.Label2->text(), QString::fromUtf8(c.areaCode));
            QCOMPARE(w.Label1[4]->text(), QString::fromUtf8(c.productDate));
            QCOMPARE(w.Frame1->title(), QString::fromUtf8(c.dealer));
            QCOMPARE(w.Label1[13]->text(), QString::fromUtf8(c.seller));
            QCOMPARE(w.Label1[7]->text(), QString::fromUtf8(c.description));
            QCOMPARE(w.CommandClose->text(), LangText(90002));
        }
        SelectLanguage(1);
    }
};

QTEST_MAIN(FrmEMGTest)
#include "frm_emg_test.moc"
