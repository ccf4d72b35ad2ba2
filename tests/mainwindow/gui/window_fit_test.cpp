// Every window and dialog of the program, in each of its three languages, on
// a screen whose available area ctest gives through the offscreen platform's
// screen file and QT_SCALE_FACTOR (1366x768 at 1; 1920x1080 at 2, which
// leaves 960x540 device-independent pixels): it lies inside the area, its
// OK and Cancel are reachable, nothing lies over anything else and every
// caption shows its text whole. The document holds texts at their full
// widths where the windows show them.
#include "support/gui/window_fit.h"

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "datamodel/codeplug.h"
#include "datamodel/extended_switches.h"
#include "datamodel/gui/frm_language.h"
#include "datamodel/gui/frm_model.h"
#include "datamodel/gui/frm_show_progress.h"
#include "datamodel/lang_text.h"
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
#include "listio/gui/frm_conflict.h"
#include "listio/gui/frm_export.h"
#include "listio/gui/frm_import.h"
#include "lists/contact_picker.h"
#include "lists/gui/frm_contact_sel.h"
#include "lists/list_selection.h"
#include "mainwindow/gui/frm_about.h"
#include "mainwindow/gui/frm_extended.h"
#include "mainwindow/gui/frm_main.h"
#include "mainwindow/gui/frm_normal.h"
#include "mainwindow/gui/frm_tool_mode.h"
#include "mainwindow/startup.h"
#include "radioimage/gui/frm_auto_test.h"
#include "radioimage/gui/frm_progress.h"
#include "radiolink/gui/frm_com_set.h"
#include "radiolink/gui/frm_comm_obj.h"
#include "radiolink/gui/frm_emg.h"
#include "radiolink/gui/frm_opt_record.h"
#include "radiolink/gui/frm_pass_word.h"
#include "radiolink/gui/frm_pic.h"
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
#include "support/gui/program_environment.h"

using namespace vq;

namespace {

// A window to check and what keeps it alive (the editor a child dialog
// writes into).
struct Opened {
    std::shared_ptr<QWidget> keep;
    QWidget* window = nullptr;
};
using Opener = std::function<Opened()>;

template <typename W, typename... Args>
Opened Make(Args&&... args) {
    auto w = std::make_shared<W>(std::forward<Args>(args)...);
    return {w, w.get()};
}

// Names at their fields' full widths where the windows show them: channels,
// contacts (group calls with 7-digit IDs), zones and scan lists.
void FillWideTexts(Codeplug& cp) {
    for (int i = 0; i < 4; ++i) {
        ChannelRecord& ch = cp.Channels[static_cast<size_t>(i)];
        ch.Valid = 1;
        ch.ID = static_cast<int16_t>(i + 1);
        ch.Name.Set("Q-EPq Mountain " + std::to_string(i) + "M");
        ContactRecord& c = cp.Contacts[static_cast<size_t>(i)];
        c.Valid = 1;
        c.Call_Type = 1;
        c.ID = 2845536 + i;
        c.Radio_ID = 2845536 + i;
        c.Name.Set("C" + std::to_string(i) + " Q-EPq Dispatch");
        ZoneRecord& z = cp.Zones[static_cast<size_t>(i)];
        z.Valid = 1;
        z.Name.Set("Zone Q-EPq West" + std::to_string(i));
        z.Member_Count = 1;
        z.Members[0] = static_cast<int16_t>(i);
        ScanListRecord& s = cp.ScanLists[static_cast<size_t>(i)];
        s.Valid = 1;
        s.Name.Set("Scan Q-EPq East" + std::to_string(i));
        s.Member_Count = 1;
        s.Members[0] = static_cast<int16_t>(i);
    }
    // One channel name in wide capitals, as the alarm window's emergency
    // channel lists show it.
    cp.Channels[3].Name.Set("EMERGENCY MOUNTN");
    // The second channel digital, its busy lock "Color Code Free".
    cp.Channels[1].CH_Type = 1;
    cp.Channels[1].RepLock = 2;
}

QRect AreaOfThisRun() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// Names that read the same in every language: signalling systems, radio
// standards and bands, units, key names, coordinate formats, the program's
// and the model's names, the untitled document's file name and the system's
// serial-port group. A caption shown in Chinese may hold these and no other
// Latin word.
const QStringList& NamesInEveryLanguage() {
    static const QStringList names = {"DTMF", "2Tone", "5Tone", "ANI",    "PTT",    "ID",      "DMR",
                                      "TDMA", "CTCSS", "DCS",   "APRS",   "SSID",   "GPS",     "UHF",
                                      "VHF",  "PF1",   "PF2",   "Hz",     "MHz",    "ms",      "Bin",
                                      "ddd",  "mm",    "ddddd", "VQ_RK8", "VQ-RK8", "new.rdt", "dialout"};
    return names;
}

// The Latin words of a caption beyond those names (a word: two letters or
// more, with any digits and underscores beside them); mnemonic markers left
// out.
QStringList EnglishWords(QString text) {
    static const QRegularExpression mnemonic(QStringLiteral("\\(&.\\)|&(?!&)"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z0-9_]+"));
    static const QRegularExpression letters(QStringLiteral("[A-Za-z].*[A-Za-z]"));
    text.remove(mnemonic);
    for (const QString& name : NamesInEveryLanguage())
        text.replace(QRegularExpression(
                         QStringLiteral("(?<![A-Za-z0-9_])%1(?![A-Za-z0-9_])").arg(QRegularExpression::escape(name))),
                     QStringLiteral(" "));
    QStringList found;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString w = it.next().captured();
        if (letters.match(w).hasMatch()) found << w;
    }
    return found;
}

// Controls whose caption shows the document's data rather than a text of the
// program: the channel editor's contact button names the chosen contact.
bool ShowsDocumentText(const QWidget* w) { return w->objectName() == QStringLiteral("Command_Contact"); }

// Every caption of a shown window that a person reads: its title, the texts
// of its visible labels, buttons, group boxes and tabs, and their tool tips.
QStringList ShownCaptions(const QWidget* window) {
    QStringList shown{QStringLiteral("title: ") + window->windowTitle()};
    auto add = [&](const QWidget* w, const QString& what, const QString& text) {
        if (!text.isEmpty()) shown << QStringLiteral("%1 %2: %3").arg(w->objectName(), what, text);
    };
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || ShowsDocumentText(w)) continue;
        add(w, QStringLiteral("tool tip"), w->toolTip());
        if (const auto* l = qobject_cast<const QLabel*>(w)) add(w, QStringLiteral("label"), l->text());
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) add(w, QStringLiteral("button"), b->text());
        if (const auto* g = qobject_cast<const QGroupBox*>(w)) add(w, QStringLiteral("group"), g->title());
        if (const auto* t = qobject_cast<const QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i) {
                add(w, QStringLiteral("tab %1").arg(i), t->tabText(i));
                add(w, QStringLiteral("tab %1 tool tip").arg(i), t->tabToolTip(i));
            }
    }
    return shown;
}

}  // namespace

class WindowFitTest : public QObject {
    Q_OBJECT
    std::map<QString, Opener> openers;
    std::unique_ptr<test::ProgramEnvironment> environment;
    FrmMain* main = nullptr;

    void AddOpeners() {
        auto noModal = [](QDialog&) { return 0; };
        openers = {
            {"FrmMain",
             [] {
                 auto w = std::make_shared<FrmMain>();
                 w->RunModal = [](QDialog&) { return 0; };
                 return Opened{w, w.get()};
             }},
            {"FrmLanguage", [] { return Make<FrmLanguage>(); }},
            {"FrmModel", [] { return Make<FrmModel>(); }},
            {"Frm_ShowProgress", [] { return Make<Frm_ShowProgress>(); }},
            {"Frm_Friend", [] { return Make<Frm_Friend>(); }},
            {"Frm_X_CH", [=] { return Make<Frm_X_CH>(nullptr, noModal); }},
            {"Frm_X_CH digital",
             [=] {
                 CurrentRowByList[0] = 2;
                 return Make<Frm_X_CH>(nullptr, noModal);
             }},
            {"Frm_X_Person", [=] { return Make<Frm_X_Person>(nullptr, noModal); }},
            {"Frm_X_Zone", [=] { return Make<Frm_X_Zone>(nullptr, noModal); }},
            {"Frm_X_Scan", [=] { return Make<Frm_X_Scan>(nullptr, noModal); }},
            {"Frm_X_CB", [=] { return Make<Frm_X_CB>(nullptr, noModal); }},
            {"Frm_X_Contact 5", [=] { return Make<Frm_X_Contact>(5, nullptr, noModal); }},
            {"Frm_X_Contact 17", [=] { return Make<Frm_X_Contact>(17, nullptr, noModal); }},
            {"Frm_X_SMS 9", [=] { return Make<Frm_X_SMS>(9, nullptr, noModal); }},
            {"Frm_X_SMS 10", [=] { return Make<Frm_X_SMS>(10, nullptr, noModal); }},
            {"Frm_X_SMS 11", [=] { return Make<Frm_X_SMS>(11, nullptr, noModal); }},
            {"Frm_X_SMS 12", [=] { return Make<Frm_X_SMS>(12, nullptr, noModal); }},
            {"Frm_X_FM", [=] { return Make<Frm_X_FM>(nullptr, noModal); }},
            {"Frm_X_GCall", [=] { return Make<Frm_X_GCall>(nullptr, noModal); }},
            {"Frm_X_EMG_Code", [=] { return Make<Frm_X_EMG_Code>(nullptr, noModal); }},
            {"Frm_X_AutoRepFreq", [=] { return Make<Frm_X_AutoRepFreq>(nullptr, noModal); }},
            {"Frm_X_WanderCH", [=] { return Make<Frm_X_WanderCH>(nullptr, noModal); }},
            {"Frm_Conflict", [] { return Make<Frm_Conflict>(); }},
            {"Frm_Export", [] { return Make<Frm_Export>(); }},
            {"Frm_Import", [=] { return Make<Frm_Import>(nullptr, noModal); }},
            {"Frm_Contact_Sel",
             [] {
                 // The first contact chosen: its cell shows the long text.
                 const ContactChoice first = LoadContactChoices(false).at(0);
                 ContactPickName = first.name;
                 ContactPickId = first.id;
                 ContactPickCallType = first.callType;
                 return Make<Frm_Contact_Sel>();
             }},
            {"frmAbout", [] { return Make<frmAbout>(); }},
            {"Frm_Extended", [] { return Make<Frm_Extended>(); }},
            {"Frm_Annex", [] { return Make<Frm_Annex>(); }},
            {"Frm_Normal", [] { return Make<Frm_Normal>(); }},
            {"Frm_ToolMode", [] { return Make<Frm_ToolMode>(); }},
            {"Frm_AutoTest", [] { return Make<Frm_AutoTest>(); }},
            {"FrmProgress", [=] { return Make<FrmProgress>(nullptr, noModal); }},
            {"FrmComSet", [] { return Make<FrmComSet>(); }},
            {"Frm_Comm_Obj", [] { return Make<Frm_Comm_Obj>(); }},
            {"FrmEMG", [] { return Make<FrmEMG>(); }},
            {"Frm_Opt_Record", [] { return Make<Frm_Opt_Record>(); }},
            {"FrmPassWord", [] { return Make<FrmPassWord>(); }},
            {"Frm_Pic", [] { return Make<Frm_Pic>(); }},
            {"Frm_X_Record", [] { return Make<Frm_X_Record>(); }},
            {"FrmAlert", [] { return Make<FrmAlert>(); }},
            {"Frm_APRS", [] { return Make<Frm_APRS>(); }},
            {"Frm_OneKey", [] { return Make<Frm_OneKey>(); }},
            {"Frm_Opt", [] { return Make<Frm_Opt>(); }},
            {"Frm_Opt every switch",
             [] {
                 // GPS, Bluetooth and recording options shown too.
                 ExtendedSwitches.fill(1);
                 return Make<Frm_Opt>();
             }},
            {"FrmMain every switch",
             [] {
                 ExtendedSwitches.fill(1);
                 auto w = std::make_shared<FrmMain>();
                 w->RunModal = [](QDialog&) { return 0; };
                 return Opened{w, w.get()};
             }},
            {"Frm2Tone", [] { return Make<Frm2Tone>(); }},
            {"Frm5Tone", [=] { return Make<Frm5Tone>(nullptr, noModal); }},
            {"FrmSpecial",
             [=] {
                 auto editor = std::make_shared<Frm5Tone>(nullptr, noModal);
                 auto* dialog = new FrmSpecial(editor.get(), editor->Form());
                 dialog->setAttribute(Qt::WA_DeleteOnClose, false);
                 return Opened{editor, dialog};
             }},
            {"Frm5ToneDefTS",
             [=] {
                 auto editor = std::make_shared<Frm5Tone>(nullptr, noModal);
                 auto* dialog = new Frm5ToneDefTS(editor.get(), editor->Form().FiveToneEditCopy.User_Tones);
                 return Opened{editor, dialog};
             }},
            {"FrmDTMF", [=] { return Make<FrmDTMF>(nullptr, noModal); }},
            {"FrmDTMFSpecial",
             [=] {
                 auto editor = std::make_shared<FrmDTMF>(nullptr, noModal);
                 auto* dialog = new FrmDTMFSpecial(*editor);
                 return Opened{editor, dialog};
             }},
        };
    }

    // One row per window and language.
    void AddRows(std::initializer_list<int> languages) {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("language");
        for (const auto& [name, open] : openers)
            for (int language : languages)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(name).arg(language))) << name << language;
    }

    // Opens the row's window in its language and fails with what `check`
    // finds on it and on every page of its tab controls (a switched-off tab
    // control's pages only with `disabledTabs`).
    void CheckEveryPage(bool disabledTabs, const std::function<QStringList(QWidget*)>& check) {
        QFETCH(QString, window);
        QFETCH(int, language);
        SelectLanguage(language);
        Opened opened = openers.at(window)();
        QWidget* w = opened.window;
        std::unique_ptr<QWidget> child(opened.keep.get() == w ? nullptr : w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QApplication::processEvents();
        QStringList problems = check(w);
        auto checkPage = [&](const QString& tabs, int page) {
            QApplication::processEvents();
            for (const QString& p : check(w)) problems << QStringLiteral("%1 page %2: %3").arg(tabs).arg(page).arg(p);
        };
        for (QTabWidget* tabs : w->findChildren<QTabWidget*>()) {
            if (!tabs->isEnabled() && !disabledTabs) continue;
            for (int page = 0; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                checkPage(tabs->objectName(), page);
            }
        }
        for (TwoRowTabs* tabs : w->findChildren<TwoRowTabs*>()) {
            for (int page = 0; page < tabs->Count(); ++page) {
                tabs->SetCurrentIndex(page);
                checkPage(tabs->objectName(), page);
            }
        }
        problems.removeDuplicates();
        w->hide();
        if (!problems.isEmpty()) QFAIL(qPrintable(problems.join(QStringLiteral("\n  "))));
    }

private slots:
    void initTestCase() {
        environment = std::make_unique<test::ProgramEnvironment>();
        RunStartup();
        AddOpeners();
        // ctest names the area it configured: a screen file that did not
        // take would check against Qt's default screen.
        const QString wanted = qEnvironmentVariable("VQ_WINDOW_FIT_AREA");
        const QRect area = AreaOfThisRun();
        if (!wanted.isEmpty()) QCOMPARE(QStringLiteral("%1x%2").arg(area.width()).arg(area.height()), wanted);
    }
    void init() {
        test::ClearLists(WorkingData());
        FillWideTexts(WorkingData());
        ResetListSelection();
        ExtendedSwitches.fill(0);
    }
    void cleanupTestCase() {
        test::ClearLists(WorkingData());
        ExtendedSwitches.fill(0);
        SelectLanguage(1);
        environment.reset();
    }

    void everyWindowFits_data() { AddRows({1, 2, 3}); }
    void everyWindowFits() {
        CheckEveryPage(false, [](QWidget* w) { return window_fit::Problems(w, AreaOfThisRun()); });
    }

    // In either Chinese, no caption of any window is left in English.
    void noEnglishCaptionInChinese_data() { AddRows({2, 3}); }
    void noEnglishCaptionInChinese() {
        CheckEveryPage(true, [](QWidget* w) {
            QStringList english;
            for (const QString& caption : ShownCaptions(w))
                if (!EnglishWords(caption.section(QStringLiteral(": "), 1)).isEmpty()) english << caption;
            return english;
        });
    }
};

QTEST_MAIN(WindowFitTest)
#include "window_fit_test.moc"
