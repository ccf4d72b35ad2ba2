/*
 * Exercises the export dialog through its buttons and tick boxes. While it is open, AutoTestMode
 * is on and MarkWrittenBlocks is off, so packing fills the export's own block map and leaves the
 * radio's write marks alone. Export stores the ticks, asks for a file name, packs the image and
 * writes the file; closing restores both flags. The file dialog is a replaceable function, which
 * lets the tests answer it without a window.
 */
#include "radioimage/gui/frm_auto_test.h"

#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

#include "datamodel/codeplug.h"
#include "datamodel/defaults.h"
#include "platform/message_box.h"
#include "radioimage/block_pass_plan.h"
#include "radioimage/block_use.h"
#include "radioimage/comm_data.h"
#include "radioimage/epm_file.h"
#include "radioimage/image_flags.h"
#include "support/temp_folder.h"

using namespace vq;

class FrmAutoTestTest : public QObject {
    Q_OBJECT
    test::TempProgramFolder* folder = nullptr;
    ScopedRecordingMessages* messages = nullptr;

private slots:
    // Runs before each test slot. The program folder is set up before InitAllData, and the shared
    // image, ticks and write marks are reset because earlier tests may have changed them.
    void init() {
        folder = new test::TempProgramFolder;
        messages = new ScopedRecordingMessages;
        InitAllData();
        ResetListKindFlags();
        ClearImage();
        BlockPass.fill(0);
    }
    void cleanup() {
        ResetListKindFlags();
        ClearEpmBlockMap();
        CommData().Clear();
        delete messages;
        delete folder;
    }

    void showsItsFixedTextsAndMarksItsOwnMapWhileOpen() {
        QVERIFY(MarkWrittenBlocks);
        {
            Frm_AutoTest dlg;
            QCOMPARE(dlg.windowTitle(), QString("电调生产频设置"));
            QCOMPARE(dlg.Command1->text(), QString("导出"));
            QCOMPARE(dlg.Command2->text(), QString("取消"));
            QCOMPARE(dlg.Check1[0]->text(), QString("信道"));
            QCOMPARE(dlg.Check1[14]->text(), QString("清空录音,清空其它短信"));
            QCOMPARE(dlg.Check1[17]->text(), QString("加密代码"));
            // The boxes can also be found by object name, which carries the index.
            QCOMPARE(dlg.findChild<QCheckBox*>("Check1_4")->text(), QString("整机功能"));
            for (QCheckBox* box : dlg.Check1) QVERIFY(box->isChecked());  // start-up ticks every kind
            QVERIFY(AutoTestMode);
            QVERIFY(!MarkWrittenBlocks);
            dlg.Command2_Click();
            QVERIFY(!AutoTestMode);
            QVERIFY(MarkWrittenBlocks);
        }
        // Looked at again after the destructor: destroying a dialog that is already closed must
        // not change the flag back.
        QVERIFY(MarkWrittenBlocks);
    }

    void aCancelledSaveDialogExportsNothing() {
        Frm_AutoTest dlg;
        dlg.Check1[3]->setChecked(false);
        // An empty file name stands for a cancelled file dialog.
        dlg.CommonDialog1 = [] { return QString(); };
        dlg.Command1_Click();
        // The ticks are stored even though the export was cancelled.
        QCOMPARE(EpmKindFlags[3], int16_t{0});
        QCOMPARE(std::count(EpmBlockMap.begin(), EpmBlockMap.end(), 1), 0);
        // The factory channels would set bits in this bitmap byte, so zero shows that nothing was
        // packed.
        QCOMPARE(CommData()[0x24C1500], uint8_t{0});
        QVERIFY(messages->Texts().empty());
        QVERIFY(AutoTestMode);  // still open
        dlg.Command2_Click();
    }

    void exportPacksTheTickedKindsAndReportsAFileItCannotWrite() {
        test::TempDir dir;
        WorkingData().RadioIds[0].Valid = 1;
        Frm_AutoTest dlg;
        for (QCheckBox* box : dlg.Check1) box->setChecked(false);
        dlg.Check1[0]->setChecked(true);
        // The folders do not exist, so packing runs in full and only the file write fails.
        dlg.CommonDialog1 = [&] { return QString::fromStdString(dir.File("no/such/folder/out.EPM")); };
        dlg.Command1_Click();
        QCOMPARE(messages->Texts(), std::vector<std::string>{"错误！文件无法操作！"});
        // Factory data: channels 1 and 2 and the VFOs, collected and mapped.
        QCOMPARE(EpmChannelCount, int16_t{4});
        QCOMPARE(EpmChannelLines[0], std::string("显示信道ID|1"));
        QCOMPARE(EpmBlockMap[0x80000], uint8_t{1});
        QCOMPARE(EpmBlockMap[0x24C150], uint8_t{1});
        // Block 0x24C132 covers address 0x24C1320, the radio ID bitmap. The byte there is set, but
        // the map entry stays 0 because the kind is unticked.
        QCOMPARE(EpmBlockMap[0x24C132], uint8_t{0});  // radio IDs packed but not ticked
        QVERIFY(CommData()[0x24C1320] != 0);
        // Packing left the radio's write marks untouched, as the dialog had switched them off.
        QCOMPARE(std::count(BlockPass.begin(), BlockPass.end(), RecordPass), 0);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));  // unloaded as after an export
        QVERIFY(MarkWrittenBlocks);
        QVERIFY(!AutoTestMode);
    }
};

QTEST_MAIN(FrmAutoTestTest)
#include "frm_auto_test_test.moc"
