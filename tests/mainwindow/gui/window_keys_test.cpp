// Every window with a Cancel button on real key and mouse events: Escape is
// Cancel (the window closes and the document stays as it was, whatever was
// typed), and a click into a text box that selects its text on entering by
// Tab selects it too, so that typing replaces it.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

#include "datafile/data_changed.h"
#include "datamodel/codeplug.h"
#include "datamodel/gui/frm_language.h"
#include "datamodel/gui/frm_model.h"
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
#include "mainwindow/gui/frm_extended.h"
#include "mainwindow/startup.h"
#include "radioimage/gui/frm_auto_test.h"
#include "radiolink/gui/frm_com_set.h"
#include "radiolink/gui/frm_pass_word.h"
#include "radiolink/gui/frm_x_record.h"
#include "settings/gui/frm_alert.h"
#include "settings/gui/frm_aprs.h"
#include "settings/gui/frm_onekey.h"
#include "settings/gui/frm_opt.h"
#include "settings/gui/two_row_tabs.h"
#include "signalling/gui/frm_2tone.h"
#include "signalling/gui/frm_5tone.h"
#include "signalling/gui/frm_5tone_def_ts.h"
#include "signalling/gui/frm_dtmf.h"
#include "signalling/gui/frm_dtmf_special.h"
#include "signalling/gui/frm_special.h"
#include "support/clear_lists.h"
#include "support/full_settings.h"
#include "support/gui/program_environment.h"

using namespace vq;

namespace {

// The windows one row opens; the last is the one under test, the others
// (the five-tone and DTMF windows under their own dialogs) stay behind it.
// The dialogs go first, before the windows they belong to.
struct Windows : std::vector<std::unique_ptr<QDialog>> {
    ~Windows() {
        while (!empty()) pop_back();
    }
};

struct Row {
    const char* window;
    std::function<void(Windows&)> open;
    int listType = -1;  // the list and row a record editor opens on
    int row = 0;
    // False where no single-line box can be clicked into: the message text
    // has several lines; the two-tone window's boxes are the grids' in-cell
    // editors, which leaving closes, and those of its disabled page.
    bool clickableBoxes = true;
};

Row WithoutClickableBoxes(Row r) {
    r.clickableBoxes = false;
    return r;
}

template <class Dialog, class... Args>
std::function<void(Windows&)> Open(Args... args) {
    return [=](Windows& w) { w.push_back(std::make_unique<Dialog>(args...)); };
}

Row Editor(const char* window, int listType, int row, std::function<void(Windows&)> open) {
    return {window, std::move(open), listType, row};
}

// A five-tone or DTMF window with one of its own dialogs over it.
template <class Parent>
std::function<void(Windows&)> Over(std::function<std::unique_ptr<QDialog>(Parent&)> child) {
    return [child](Windows& w) {
        auto parent = std::make_unique<Parent>();
        auto dialog = child(*parent);
        w.push_back(std::move(parent));
        w.push_back(std::move(dialog));
    };
}

std::vector<Row> RecordEditorRows() {
    return {
        Editor("channel", 0, 1, Open<Frm_X_CH>()),
        Editor("new channel", 0, 20, Open<Frm_X_CH>()),
        Editor("radio ID", 1, 1, Open<Frm_X_Person>()),
        Editor("new radio ID", 1, 20, Open<Frm_X_Person>()),
        Editor("zone", 2, 1, Open<Frm_X_Zone>()),
        Editor("scan list", 3, 1, Open<Frm_X_Scan>()),
        Editor("address book", 4, 1, Open<Frm_X_CB>()),
        Editor("contact", 5, 1, Open<Frm_X_Contact>(5)),
        Editor("digital contact", 17, 1, Open<Frm_X_Contact>(17)),
        WithoutClickableBoxes(Editor("preset message", 12, 1, Open<Frm_X_SMS>(12))),
        Editor("FM channel", 13, 1, Open<Frm_X_FM>()),
        Editor("group list", 15, 1, Open<Frm_X_GCall>()),
        Editor("encryption code", 16, 1, Open<Frm_X_EMG_Code>()),
        Editor("repeater offset", 18, 1, Open<Frm_X_AutoRepFreq>()),
        Editor("roaming channel", 19, 1, Open<Frm_X_WanderCH>()),
    };
}

std::vector<Row> SignallingRows() {
    return {
        {"five-tone", Open<Frm5Tone>()},
        {"five-tone special call", Over<Frm5Tone>([](Frm5Tone& p) -> std::unique_ptr<QDialog> {
             return std::make_unique<FrmSpecial>(&p, p.Form());
         })},
        {"five-tone user tones", Over<Frm5Tone>([](Frm5Tone& p) -> std::unique_ptr<QDialog> {
             return std::make_unique<Frm5ToneDefTS>(&p, p.Form().FiveToneEditCopy.User_Tones);
         })},
        WithoutClickableBoxes({"two-tone", Open<Frm2Tone>()}),
        {"DTMF", Open<FrmDTMF>()},
        {"DTMF special call",
         Over<FrmDTMF>([](FrmDTMF& p) -> std::unique_ptr<QDialog> { return std::make_unique<FrmDTMFSpecial>(p); })},
    };
}

std::vector<Row> SettingsRows() { return {{"options", Open<Frm_Opt>()}, {"APRS", Open<Frm_APRS>()}}; }

// A document where the boxes have something to show: the factory data, every
// setting away from its default, and one used entry in every list the
// editors above open on row 1.
void FillDocument() {
    Codeplug& cp = WorkingData();
    test::FillEverySetting(cp, 1);
    ChannelRecord& ch = cp.Channels[0];
    ch.Valid = 1;
    ch.Name.Set("Ch 1");
    ch.RX_Fre = 438.5;
    RadioIdRecord& id = cp.RadioIds[0];
    id.Valid = 1;
    id.Radio_ID = 1234;
    id.Name.Set("Radio 1");
    ZoneRecord& z = cp.Zones[0];
    z.Valid = 1;
    z.Name.Set("Zone 1");
    z.Member_Count = 1;
    z.Members[0] = 0;
    ScanListRecord& s = cp.ScanLists[0];
    s.Valid = 1;
    s.Name.Set("Scan 1");
    s.Member_Count = 1;
    s.Members[0] = 0;
    AddressBookRecord& a = cp.AddressBook[0];
    a.Valid = 1;
    a.Number.Set("0123");
    a.Number_Len = 4;
    a.Name.Set("Book 1");
    for (ContactRecord* c : {&cp.Contacts[0], &cp.DigitalContactList[0]}) {
        c->Valid = 1;
        c->Name.Set("Contact 1");
        c->Radio_ID = 4321;
        c->Call_Type = 1;
    }
    MessageRecord& m = cp.PresetMessages[0];
    m.Valid = 1;
    m.Text.Set("Meet at 5");
    cp.FmChannels[0] = {.ID = 1, .Valid = 1, .Scan = 0, .Fre = 100.1};
    GroupListRecord& g = cp.GroupLists[0];
    g.Valid = 1;
    g.Name.Set("Groups");
    g.Member_Count = 1;
    g.Members[0] = 0;
    cp.EncryptionCodes[0] = {0x1234, 0x5678};
    cp.AutoRepeaterOffsets[0].Offset_Fre = 0.6;
    RoamChannel& r = cp.RoamChannels[0];
    r.Valid = 1;
    r.RX_Fre = 438.5;
    r.TX_Fre = 430.5;
    r.Name.Set("Roam");
}

// Brings the page of a tab control that holds `box` to the front.
void Reveal(QWidget* box) {
    for (QWidget* child = box; child && child->parentWidget(); child = child->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(child->parentWidget());
        if (!stack) continue;
        const int page = stack->indexOf(child);
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
            tabs->setCurrentIndex(page);
        else if (auto* rows = qobject_cast<TwoRowTabs*>(stack->parentWidget()))
            rows->SetCurrentIndex(page);
        else
            stack->setCurrentWidget(child);
    }
}

bool WholeTextSelected(const QLineEdit* box) { return !box->text().isEmpty() && box->selectedText() == box->text(); }

}  // namespace

class WindowKeysTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::ProgramEnvironment> environment;

    // Opens the row's windows on the filled document and shows the last.
    QDialog* Show(const Row& r, Windows& windows) {
        test::ClearLists(WorkingData());
        ResetListSelection();
        FillDocument();
        if (r.listType >= 0) {
            CurrentListType = static_cast<int16_t>(r.listType);
            CurrentRowByList[static_cast<size_t>(r.listType)] = r.row;
        }
        r.open(windows);
        QDialog* d = windows.back().get();
        d->show();
        d->activateWindow();
        if (!QTest::qWaitForWindowActive(d)) return nullptr;
        return d;
    }

private slots:
    void init() {
        environment = std::make_unique<test::ProgramEnvironment>();
        RunStartup();
    }
    void cleanup() {
        test::ClearLists(WorkingData());
        environment.reset();
    }

    // Whatever box has the focus and whatever was typed into it, Escape
    // leaves as Cancel does.
    void escapeIsCancelInEveryWindowWithCancel() {
        std::vector<Row> rows = RecordEditorRows();
        for (const std::vector<Row>& more : {SignallingRows(), SettingsRows()})
            rows.insert(rows.end(), more.begin(), more.end());
        rows.insert(rows.end(), {
                                    {"friends", Open<Frm_Friend>()},
                                    {"alarm", Open<FrmAlert>()},
                                    {"one-touch keys", Open<Frm_OneKey>()},
                                    {"model", Open<FrmModel>()},
                                    {"language", Open<FrmLanguage>()},
                                    {"extended switches", Open<Frm_Extended>()},
                                    {"annex switches", Open<Frm_Annex>()},
                                    {"port", Open<FrmComSet>()},
                                    {"password", Open<FrmPassWord>()},
                                    {"recording", Open<Frm_X_Record>()},
                                    {"production file", Open<Frm_AutoTest>()},
                                });
        QStringList failures;
        for (const Row& r : rows) {
            Windows windows;
            QDialog* d = Show(r, windows);
            QVERIFY2(d, r.window);
            auto before = std::make_unique<Codeplug>(WorkingData());
            environment->messages.Clear();
            QWidget* focus = QApplication::focusWidget();
            if (auto* box = qobject_cast<QLineEdit*>(focus); box && !box->isReadOnly()) QTest::keyClicks(box, "1");
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : d, Qt::Key_Escape);
            if (d->isVisible())
                failures << QString("%1: still open").arg(r.window);
            else if (d->result() != QDialog::Rejected)
                failures << QString("%1: not cancelled").arg(r.window);
            if (!CompareListsWithSaved(WorkingData(), *before) || !CompareSettingsWithSaved(WorkingData(), *before))
                failures << QString("%1: the document changed").arg(r.window);
            for (const std::string& m : environment->messages.Texts())
                failures << QString("%1: message \"%2\"").arg(r.window, QString::fromStdString(m));
        }
        for (const QString& f : failures) qWarning().noquote() << f;
        QVERIFY2(failures.isEmpty(), qPrintable(QString("%1 failures, listed above").arg(failures.size())));
    }

    // Each box: entered by Tab, then left and entered by a click. Where Tab
    // selects the whole text the click must too, and a typed digit replaces
    // the text. An empty box gets a text first.
    void clickIntoABoxSelectsAsTabDoes() {
        std::vector<Row> rows = RecordEditorRows();
        for (const std::vector<Row>& more : {SignallingRows(), SettingsRows()})
            rows.insert(rows.end(), more.begin(), more.end());
        QStringList failures;
        for (const Row& r : rows) {
            if (!r.clickableBoxes) continue;
            Windows windows;
            QDialog* d = Show(r, windows);
            QVERIFY2(d, r.window);
            auto* away = d->findChild<QPushButton*>("CommandCancel");
            QVERIFY2(away, r.window);
            int selecting = 0;
            for (QLineEdit* box : d->findChildren<QLineEdit*>()) {
                Reveal(box);
                if (!box->isVisible() || !box->isEnabled() || box->isReadOnly()) continue;
                const QString name = QString("%1: %2").arg(r.window, box->objectName());
                if (box->text().isEmpty()) box->setText("12");  // something to select
                away->setFocus(Qt::OtherFocusReason);
                box->setFocus(Qt::TabFocusReason);
                const bool byTab = WholeTextSelected(box);
                const QString shown = box->text();
                away->setFocus(Qt::OtherFocusReason);
                QTest::mouseClick(box, Qt::LeftButton);
                if (QApplication::focusWidget() != box) {
                    failures << name + ": a click gives no focus";
                    continue;
                }
                if (WholeTextSelected(box) != byTab) {
                    failures << QString("%1: \"%2\" selected by Tab %3, by a click %4")
                                    .arg(name, shown, byTab ? "whole" : "not",
                                         WholeTextSelected(box) ? "whole" : "not");
                    continue;
                }
                if (!byTab) continue;
                ++selecting;
                QTest::keyClicks(box, "1");
                if (box->text() != "1")
                    failures << QString("%1: \"%2\" typed over gives \"%3\"").arg(name, shown, box->text());
                // Back to the shown text, so that leaving the box finds nothing to mend.
                box->setText(shown);
            }
            if (selecting == 0) failures << QString("%1: no box selects its text").arg(r.window);
        }
        for (const QString& f : failures) qWarning().noquote() << f;
        QVERIFY2(failures.isEmpty(), qPrintable(QString("%1 failures, listed above").arg(failures.size())));
    }
};

QTEST_MAIN(WindowKeysTest)
#include "window_keys_test.moc"
