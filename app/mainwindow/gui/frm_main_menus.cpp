// The main window's menus and tool bar, and the view menu's switches.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include "datamodel/gui/form_language.h"
#include "mainwindow/gui/frm_main.h"
#include "settings/gui/frm_alert.h"
#include "settings/gui/frm_opt.h"
#include "signalling/gui/frm_2tone.h"
#include "signalling/gui/frm_5tone.h"
#include "signalling/gui/frm_dtmf.h"

namespace vq {

// Creates the menus and the tool bar and connects their actions to the window's commands. Menus
// and entries get an object name, a language key and the key's number as their first text;
// AddEntry leaves an entry greyed until the local helper that connects a command enables it. The
// names matter beyond this point, since Menu() finds entries by them for the view switches and for
// the list-edit pop-up. BuildMenus and BuildToolBar must therefore have run before those handlers
// are used.
QMenu* FrmMain::AddMenu(const char* name, int key, bool onBar) {
    auto* menu = new QMenu(this);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    SetLangTag(menu->menuAction(), key);
    menu->setTitle(QString::number(key));
    if (onBar) menuBar()->addMenu(menu);
    return menu;
}

// The menu owns the entry. A null shortcut leaves it without one.
QAction* FrmMain::AddEntry(QMenu* menu, const char* name, int key, const char* shortcut) {
    QAction* a = menu->addAction(QString::number(key));
    a->setObjectName(name);
    SetLangTag(a, key);
    if (shortcut) a->setShortcut(QKeySequence(shortcut));
    // Entries whose command is not part of this build stay greyed.
    a->setEnabled(false);
    return a;
}

// The search goes down through the menus, which are children of the window, and the match is
// exact. An unknown name gives null, and callers such as UpdateListEditMenu use the result without
// a test, so an entry may be renamed only together with its lookups.
QAction* FrmMain::Menu(const QString& name) const {
    for (QAction* a : findChildren<QAction*>())
        if (a->objectName() == name) return a;
    return nullptr;
}

void FrmMain::BuildMenus() {
    menuBar()->setObjectName("menuBar");
    // Enables the action and connects it in one step, and returns it so that the caller can go on
    // setting it up.
    auto on = [](QAction* a, auto* receiver, auto slot) {
        a->setEnabled(true);
        QObject::connect(a, &QAction::triggered, receiver, slot);
        return a;
    };

    QMenu* file = AddMenu("mnuFile", 1000);
    on(AddEntry(file, "mnuFileNew", 1001, "Ctrl+N"), this, &FrmMain::mnuFileNew_Click);
    on(AddEntry(file, "mnuFileOpen", 1002, "Ctrl+O"), this, &FrmMain::mnuFileOpen_Click);
    // The result of the save is dropped here; it matters to AskToSaveChanges, which must know
    // whether it may go on.
    on(AddEntry(file, "mnuFileSave", 1003, "Ctrl+S"), this, [this] { mnuFileSave_Click(); });
    on(AddEntry(file, "mnuFileSaveAs", 1004), this, [this] { mnuFileSaveAs_Click(); });
    file->addSeparator()->setObjectName("mnuFileBar1");
    on(AddEntry(file, "mnuFileExit", 1006), this, &FrmMain::mnuFileExit_Click);

    QMenu* model = AddMenu("MnuModel", 1060);
    on(AddEntry(model, "MnuModelInfo", 1061), this, &FrmMain::MnuModelInfo_Click);

    QMenu* set = AddMenu("MnuSet", 1030);
    on(AddEntry(set, "MnuSetCom", 1031), this, &FrmMain::MnuSetCom_Click);
    on(AddEntry(set, "MnuSetLanguage", 1032), this, &FrmMain::MnuSetLanguage_Click);
    // Runs the New command with ResetToDefaultsMode set, so the question about unsaved changes
    // still comes but the second confirmation does not.
    on(AddEntry(set, "MnuSetInit", 1033), this, &FrmMain::MnuSetInit_Click);

    QMenu* pro = AddMenu("mnuPro", 1040);
    on(AddEntry(pro, "mnuProRead", 1041), this, &FrmMain::mnuProRead_Click);
    on(AddEntry(pro, "MnuProWrite", 1042), this, &FrmMain::MnuProWrite_Click);

    QMenu* tool = AddMenu("MnuTool", 29000);
    on(AddEntry(tool, "MnuToolRec", 29001), this, &FrmMain::MnuToolRec_Click);
    on(AddEntry(tool, "MnuToolIn", 29002), this, &FrmMain::MnuToolIn_Click);
    on(AddEntry(tool, "MnuToolOut", 29003), this, &FrmMain::MnuToolOut_Click);
    on(AddEntry(tool, "MnuToolMode", 29004), this, &FrmMain::MnuToolMode_Click);
    on(AddEntry(tool, "MnuToolExtended", 29005), this, &FrmMain::MnuToolExtended_Click);
    on(AddEntry(tool, "MnuToolUpdate", 29006), this, &FrmMain::MnuToolUpdate_Click);
    on(AddEntry(tool, "MnuToolBootImage", 29007), this, &FrmMain::MnuToolBootImage_Click);
    on(AddEntry(tool, "MnuToolDefaultCH", 29008), this, &FrmMain::MnuToolDefaultCH_Click);
    on(AddEntry(tool, "MnuToolAnnex", 29009), this, &FrmMain::MnuToolAnnex_Click);

    QMenu* view = AddMenu("MnuView", 1020);
    QAction* bar = on(AddEntry(view, "MnuViewToolBar", 1026), this, &FrmMain::MnuViewToolBar_Click);
    // Qt flips the check mark before it sends triggered, so the handler finds the new state in
    // isChecked(). The entry starts unchecked here.
    bar->setCheckable(true);
    QAction* status = on(AddEntry(view, "MnuViewStatusBar", 1027), this, &FrmMain::MnuViewStatusBar_Click);
    status->setCheckable(true);

    QMenu* help = AddMenu("MnuHelp", 1050);
    on(AddEntry(help, "MnuHelpAbout", 1052), this, &FrmMain::MnuHelpAbout_Click);
    on(AddEntry(help, "MnuHelpAutoTest", 1053), this, &FrmMain::MnuHelpAutoTest_Click);

    // Never on the menu bar: the signalling view switches of "Setting.ini",
    // and the grids' pop-up menu.
    QMenu* edit = AddMenu("mnuEdit", 1010, false);
    // The dialog is built anew for each use and destroyed when the command ends, so nothing kept
    // in the window object itself carries over to the next time.
    on(AddEntry(edit, "MnuViewSetMode", 12021), this, [this] {
        Frm_Opt dialog(this);
        ShowModal(dialog);
    });
    on(AddEntry(edit, "MnuView5Tone", 12022), this, [this] {
        Frm5Tone dialog(this, RunModal);
        ShowModal(dialog);
    });
    on(AddEntry(edit, "MnuView2Tone", 12023), this, [this] {
        Frm2Tone dialog(this);
        ShowModal(dialog);
    });
    on(AddEntry(edit, "MnuViewDTMF", 12024), this, [this] {
        FrmDTMF dialog(this, RunModal);
        ShowModal(dialog);
    });
    on(AddEntry(edit, "MnuViewAlert", 12026), this, [this] {
        FrmAlert dialog(this);
        ShowModal(dialog);
    });
    // The grid runs these keys itself; the entries only show them.
    listEditMenu_ = AddMenu("MnuListEdit", 29400, false);
    // Unlike the helper for the other menus, this one leaves the entry greyed: UpdateListEditMenu
    // sets the state for the clicked row before the menu is shown.
    auto listEntry = [&](const char* name, int key, const char* shortcut, auto slot) {
        QAction* a = AddEntry(listEditMenu_, name, key, shortcut);
        // The default context would make the shortcut active in the whole window, where it would
        // compete with the grid for the same key press.
        a->setShortcutContext(Qt::WidgetShortcut);
        QObject::connect(a, &QAction::triggered, this, slot);
    };
    listEntry("MnuLECopy", 29401, "Ctrl+C", &FrmMain::MnuLECopy_Click);
    listEntry("MnuLECut", 29402, "Ctrl+X", &FrmMain::MnuLECut_Click);
    listEntry("MnuLEPaste", 29403, "Ctrl+V", &FrmMain::MnuLEPaste_Click);
    // The order in the menu is the order of these calls, not that of the keys: Insert with 29405
    // stands before Delete with 29404.
    listEntry("MnuLEInsert", 29405, "Ctrl+I", &FrmMain::MnuLEInsert_Click);
    listEntry("MnuLEDelete", 29404, "Delete", &FrmMain::MnuLEDelete_Click);
}

void FrmMain::BuildToolBar() {
    tbToolBar = new QToolBar(this);
    tbToolBar->setObjectName("tbToolBar");
    tbToolBar->setMovable(false);
    addToolBar(Qt::TopToolBarArea, tbToolBar);
    QStyle* st = style();
    // Makes a greyed button without text. A tip key of 0 or less means no tool tip.
    auto button = [this](const char* key, const QIcon& icon, int tipKey) {
        QAction* a = tbToolBar->addAction(icon, QString());
        a->setObjectName(key);
        if (tipKey > 0) SetToolTipKey(a, tipKey);
        a->setEnabled(false);
        return a;
    };
    // A button that runs a command of the menus.
    auto command = [&](const char* key, QStyle::StandardPixmap icon, int tipKey, auto slot) {
        QAction* a = button(key, st->standardIcon(icon), tipKey);
        // The slot is the same command the menu entry runs, so its questions and checks apply from
        // both places.
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, slot);
    };
    tbToolBar->addSeparator();
    command("TNewFile", QStyle::SP_FileIcon, 1001, &FrmMain::mnuFileNew_Click);
    command("TOpenFile", QStyle::SP_DialogOpenButton, 1002, &FrmMain::mnuFileOpen_Click);
    command("TSaveFile", QStyle::SP_DialogSaveButton, 1003, [this] { mnuFileSave_Click(); });
    tbToolBar->addSeparator();
    command("TCommRead", QStyle::SP_ArrowDown, 1041, &FrmMain::mnuProRead_Click);
    // The port button tells what it is with the menu entry's words.
    command("TCommPort", QStyle::SP_DriveNetIcon, 1031, &FrmMain::MnuSetCom_Click);
    command("TCommWrite", QStyle::SP_ArrowUp, 1042, &FrmMain::MnuProWrite_Click);
    tbToolBar->addSeparator();
    command("TAbout", QStyle::SP_MessageBoxInformation, 1052, &FrmMain::MnuHelpAbout_Click);
    // The separator is kept with the two buttons, so the three can be handled as one group.
    rowMoveButtons_[0] = tbToolBar->addSeparator();
    rowMoveButtons_[1] = button("T_Up", st->standardIcon(QStyle::SP_ArrowUp), 97620);
    rowMoveButtons_[2] = button("T_Down", st->standardIcon(QStyle::SP_ArrowDown), 97621);
    // These stay enabled whatever row is current; MoveRowUp and MoveRowDown themselves turn down a
    // list or row that cannot move.
    for (QAction* a : {rowMoveButtons_[1], rowMoveButtons_[2]}) a->setEnabled(true);
    connect(rowMoveButtons_[1], &QAction::triggered, this, &FrmMain::MoveRowUp);
    connect(rowMoveButtons_[2], &QAction::triggered, this, &FrmMain::MoveRowDown);
}

void FrmMain::MnuViewToolBar_Click() {
    // Reads the state of the menu entry, so showing or hiding the bar by other means would leave
    // the check mark behind.
    tbToolBar->setVisible(Menu("MnuViewToolBar")->isChecked());
    // SizeControls writes its argument back, so it gets a copy of the kept position. It lays the
    // area out at once; the count of visible rows is renewed by Form_Resize when the central area
    // gets its resize event.
    double x = splitterLeft_;
    SizeControls(x);
}

void FrmMain::MnuViewStatusBar_Click() {
    // The status bar takes height from the central area, so the tree and the grids are laid out
    // again with the splitter where it was.
    sbStatusBar->setVisible(Menu("MnuViewStatusBar")->isChecked());
    double x = splitterLeft_;
    SizeControls(x);
}

}  // namespace vq
