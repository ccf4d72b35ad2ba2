// Tab walks every record editor's window as it is laid out: within a frame
// row by row, left to right (the channel editor's own test walks it control
// by control).
#include <QDialog>
#include <QtTest>
#include <functional>
#include <memory>

#include "datamodel/codeplug.h"
#include "editors/gui/frm_friend.h"
#include "editors/gui/frm_x_autorepfreq.h"
#include "editors/gui/frm_x_cb.h"
#include "editors/gui/frm_x_ch.h"
#include "editors/gui/frm_x_contact.h"
#include "editors/gui/frm_x_emg_code.h"
#include "editors/gui/frm_x_fm.h"
#include "editors/gui/frm_x_gcall.h"
#include "editors/gui/frm_x_person.h"
#include "editors/gui/frm_x_scan.h"
#include "editors/gui/frm_x_sms.h"
#include "editors/gui/frm_x_wanderch.h"
#include "editors/gui/frm_x_zone.h"
#include "lists/list_selection.h"
#include "lists/list_state.h"
#include "support/gui/editor_environment.h"
#include "support/gui/tab_walk.h"

using namespace vq;

// Opens one record editor after another on prepared working data and checks the order in which Tab
// moves through its widgets. The data is filled first, then the global list type and row are set,
// and only then is a window created, shown and walked. The environment lives for one test
// function: Qt Test calls init before it and cleanup after it, even when a check fails.
class EditorTabOrderTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::EditorEnvironment> environment;

private slots:
    void init() { environment = std::make_unique<test::EditorEnvironment>(); }
    void cleanup() { environment.reset(); }

    void everyEditorWalksRowByRow() {
        Codeplug& cp = WorkingData();
        for (int n : {1, 2}) {
            ChannelRecord& c = cp.Channels[static_cast<size_t>(n - 1)];
            c.Valid = 1;
            c.Name.Set("Ch " + std::to_string(n));
            c.RX_Fre = 438.5;
        }
        // Scan list 2 has both priority channels, so every choice is usable.
        ScanListRecord& s = cp.ScanLists[1];
        // Index 1 is row 2, the row that the loop below opens for each list type.
        s.Valid = 1;
        s.Name.Set("Scan");
        s.Member_Count = 1;
        // Members hold zero-based channel indexes, so 0 is channel 1.
        s.Members[0] = 0;
        s.Priority_Mode = 3;
        // The number is the list type and the function builds the window later, once the globals
        // are set. Type 17 appears twice because two different windows work on that list.
        const std::pair<int, std::function<QDialog*()>> editors[] = {
            {0, [] { return new Frm_X_CH(); }},         {1, [] { return new Frm_X_Person(); }},
            {2, [] { return new Frm_X_Zone(); }},       {3, [] { return new Frm_X_Scan(); }},
            {4, [] { return new Frm_X_CB(); }},         {5, [] { return new Frm_X_Contact(5); }},
            {17, [] { return new Frm_X_Contact(17); }}, {12, [] { return new Frm_X_SMS(12); }},
            {13, [] { return new Frm_X_FM(); }},        {15, [] { return new Frm_X_GCall(); }},
            {16, [] { return new Frm_X_EMG_Code(); }},  {18, [] { return new Frm_X_AutoRepFreq(); }},
            {19, [] { return new Frm_X_WanderCH(); }},  {17, [] { return new Frm_Friend(); }},
        };
        for (const auto& [listType, open] : editors) {
            CurrentListType = static_cast<int16_t>(listType);
            CurrentRowByList[static_cast<size_t>(listType)] = 2;
            // Taking ownership destroys each window at the end of its pass, before the next one
            // opens.
            std::unique_ptr<QDialog> d(open());
            d->show();
            // Qt gives keyboard focus only to widgets of the active window, so being visible is
            // not enough for a Tab walk.
            QVERIFY(QTest::qWaitForWindowActive(d.get()));
            const std::vector<QWidget*> walked = test::WalkTab();
            // A walk that reaches two widgets or fewer fails here instead of passing as trivially
            // ordered.
            QVERIFY2(walked.size() > 2, qPrintable(d->objectName()));
            // An empty result means no step went against the rows; otherwise the text is added to
            // the failure message.
            const QString back = test::FirstStepAgainstRows(walked);
            QVERIFY2(back.isEmpty(), qPrintable(d->objectName() + ": " + back));
        }
    }
};

QTEST_MAIN(EditorTabOrderTest)
#include "tab_order_test.moc"
