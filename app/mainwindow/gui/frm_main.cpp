#include "mainwindow/gui/frm_main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>

#include "datafile/data_changed.h"
#include "datafile/data_file.h"
#include "datamodel/band.h"
#include "datamodel/channel_template.h"
#include "datamodel/defaults.h"
#include "datamodel/document_state.h"
#include "datamodel/edition.h"
#include "datamodel/extended_switches.h"
#include "datamodel/gui/form_language.h"
#include "datamodel/gui/frm_language.h"
#include "datamodel/gui/frm_model.h"
#include "datamodel/gui/frm_show_progress.h"
#include "datamodel/lang_text.h"
#include "datamodel/main_window_hooks.h"
#include "datamodel/progress.h"
#include "datamodel/text_helpers.h"
#include "editors/gui/frm_friend.h"
#include "editors/gui/frm_x_ch.h"
#include "listio/gui/frm_export.h"
#include "listio/gui/frm_import.h"
#include "lists/gui/list_grid_view.h"
#include "lists/list_edit.h"
#include "lists/list_grid.h"
#include "lists/list_selection.h"
#include "lists/row_painter.h"
#include "lists/value_formatters.h"
#include "mainwindow/grid_layout.h"
#include "mainwindow/grid_refill.h"
#include "mainwindow/gui/frm_about.h"
#include "mainwindow/gui/frm_extended.h"
#include "mainwindow/gui/frm_normal.h"
#include "mainwindow/gui/frm_tool_mode.h"
#include "mainwindow/gui/list_editors.h"
#include "mainwindow/nav_tree.h"
#include "mainwindow/neighbour_services.h"
#include "mainwindow/program_version.h"
#include "mainwindow/radio_commands.h"
#include "mainwindow/startup.h"
#include "mainwindow/window_placement.h"
#include "platform/gui/twips.h"
#include "platform/message_box.h"
#include "platform/profile_file.h"
#include "platform/program_folder.h"
#include "radioimage/block_pass_plan.h"
#include "radioimage/comm_data.h"
#include "radioimage/gui/frm_auto_test.h"
#include "radioimage/gui/frm_progress.h"
#include "radioimage/gui/window_exchange_hooks.h"
#include "radiolink/comm_port.h"
#include "radiolink/gui/frm_com_set.h"
#include "radiolink/gui/frm_comm_obj.h"
#include "radiolink/gui/frm_opt_record.h"
#include "radiolink/gui/frm_pic.h"
#include "radiolink/gui/qt_port_watcher.h"
#include "radiolink/link_engine.h"
#include "radiolink/link_state.h"
#include "radiolink/port_driver.h"
#include "settings/gui/frm_alert.h"
#include "settings/gui/frm_aprs.h"
#include "settings/gui/frm_onekey.h"
#include "settings/gui/frm_opt.h"
#include "signalling/gui/frm_2tone.h"
#include "signalling/gui/frm_5tone.h"
#include "signalling/gui/frm_dtmf.h"

namespace vq {
namespace {

constexpr double kSplitterMargin = 30;
constexpr double kGridGap = 40;
constexpr double kTrailingSlack = 350;
constexpr double kMinWindowWidth = 3000;
constexpr int kKeyRole = Qt::UserRole;

const char* const kSettingsGroup = "Settings";
const char* const kFirmwareUpdateTool = "Update/VQ_Firmware_Update";

// The navigation tree, which tells when the keyboard has chosen a node: moved
// onto it (arrows, Home, End, ...) or pressed Enter or Space on it.
class NavTreeWidget : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;
    std::function<void(QTreeWidgetItem* item, bool pressed)> KeyboardChoice;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        QTreeWidgetItem* before = currentItem();
        QTreeWidget::keyPressEvent(event);
        QTreeWidgetItem* now = currentItem();
        const int k = event->key();
        const bool pressed = k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space;
        if (now && KeyboardChoice && (pressed || now != before)) KeyboardChoice(now, pressed);
    }
};

// Whether the node of `key` shows a grid (a list or a page of the digital
// contact list) rather than opening a window or starting a radio exchange.
bool NodeShowsGrid(const QString& key) {
    bool numeric = false;
    const int n = key.mid(1).toInt(&numeric);
    return numeric && (key.startsWith('C') || (key.startsWith('N') && n >= 0 && n < kListTypeCount));
}

QSettings PlacementStore() { return QSettings(kProgramTitle, kProgramTitle); }

QList<QRect> ScreensAvailableAreas() {
    QList<QRect> areas;
    if (const QScreen* primary = QGuiApplication::primaryScreen()) areas << primary->availableGeometry();
    for (const QScreen* s : QGuiApplication::screens())
        if (s != QGuiApplication::primaryScreen()) areas << s->availableGeometry();
    return areas;
}

ScreenRect ToScreenRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

}  // namespace

// The embedded-information read runs on its own engine, without a window.
struct FrmMain::InfoExchange {
    InfoExchange(QWidget* parent, WindowExchangeHooks::ModalRunner runModal)
        : hooks(parent, std::move(runModal)), watcher(driver), engine(driver, plan, CommData(), hooks) {}
    PortDriver driver;
    BlockPassPlan plan;
    WindowExchangeHooks hooks;
    QtPortWatcher watcher;
    LinkEngine engine;
};

std::function<QList<QRect>()> FrmMain::AvailableScreenAreas = ScreensAvailableAreas;

FrmMain::FrmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmMain");
    RunModal = [](QDialog& d) { return d.exec(); };
    ChooseSaveFile = [this](const QString& current) {
        return QFileDialog::getSaveFileName(this, QString(), current, DialogFilter);
    };
    ChooseOpenFile = [this](const QString& current) {
        return QFileDialog::getOpenFileName(this, QString(), current, DialogFilter);
    };
    BuildMenus();
    BuildToolBar();
    sbStatusBar = new QStatusBar(this);
    sbStatusBar->setObjectName("sbStatusBar");
    setStatusBar(sbStatusBar);
    BuildCentralArea();

    MainWindow().ShowListByData = [this] { ShowListByData(); };
    MainWindow().UpdateCaption = [this] { UpdateCaption(); };
    MainWindow().ReShow_GridData = [this](int listType) { ReShow_GridData(listType); };
    FrmLanguage::SetMainReloadHandler([this] { Form_ReLoad(); });
    RegisterListEditors(*this);
    Form_Load();
}

FrmMain::~FrmMain() {
    infoExchange_.reset();
    MainWindow().ShowListByData = nullptr;
    MainWindow().UpdateCaption = nullptr;
    MainWindow().ReShow_GridData = nullptr;
    FrmLanguage::SetMainReloadHandler(nullptr);
}

// ---- Building the window ----

QMenu* FrmMain::AddMenu(const char* name, int key, bool onBar) {
    auto* menu = new QMenu(this);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    SetLangTag(menu->menuAction(), key);
    menu->setTitle(QString::number(key));
    if (onBar) menuBar()->addMenu(menu);
    return menu;
}

QAction* FrmMain::AddEntry(QMenu* menu, const char* name, int key, const char* shortcut) {
    QAction* a = menu->addAction(QString::number(key));
    a->setObjectName(name);
    SetLangTag(a, key);
    if (shortcut) a->setShortcut(QKeySequence(shortcut));
    // Entries whose command is not part of this build stay greyed.
    a->setEnabled(false);
    return a;
}

QAction* FrmMain::Menu(const QString& name) const {
    for (QAction* a : findChildren<QAction*>())
        if (a->objectName() == name) return a;
    return nullptr;
}

void FrmMain::BuildMenus() {
    menuBar()->setObjectName("menuBar");
    auto on = [](QAction* a, auto* receiver, auto slot) {
        a->setEnabled(true);
        QObject::connect(a, &QAction::triggered, receiver, slot);
        return a;
    };

    QMenu* file = AddMenu("mnuFile", 1000);
    on(AddEntry(file, "mnuFileNew", 1001, "Ctrl+N"), this, &FrmMain::mnuFileNew_Click);
    on(AddEntry(file, "mnuFileOpen", 1002, "Ctrl+O"), this, &FrmMain::mnuFileOpen_Click);
    on(AddEntry(file, "mnuFileSave", 1003, "Ctrl+S"), this, [this] { mnuFileSave_Click(); });
    on(AddEntry(file, "mnuFileSaveAs", 1004), this, [this] { mnuFileSaveAs_Click(); });
    file->addSeparator()->setObjectName("mnuFileBar1");
    on(AddEntry(file, "mnuFileExit", 1006), this, &FrmMain::mnuFileExit_Click);

    QMenu* model = AddMenu("MnuModel", 1060);
    on(AddEntry(model, "MnuModelInfo", 1061), this, &FrmMain::MnuModelInfo_Click);

    QMenu* set = AddMenu("MnuSet", 1030);
    on(AddEntry(set, "MnuSetCom", 1031), this, &FrmMain::MnuSetCom_Click);
    on(AddEntry(set, "MnuSetLanguage", 1032), this, &FrmMain::MnuSetLanguage_Click);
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
    bar->setCheckable(true);
    QAction* status = on(AddEntry(view, "MnuViewStatusBar", 1027), this, &FrmMain::MnuViewStatusBar_Click);
    status->setCheckable(true);

    QMenu* help = AddMenu("MnuHelp", 1050);
    on(AddEntry(help, "MnuHelpAbout", 1052), this, &FrmMain::MnuHelpAbout_Click);
    on(AddEntry(help, "MnuHelpAutoTest", 1053), this, &FrmMain::MnuHelpAutoTest_Click);

    // Never on the menu bar: the signalling view switches of "Setting.ini",
    // and the grids' pop-up menu.
    QMenu* edit = AddMenu("mnuEdit", 1010, false);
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
    auto listEntry = [&](const char* name, int key, const char* shortcut, auto slot) {
        QAction* a = AddEntry(listEditMenu_, name, key, shortcut);
        a->setShortcutContext(Qt::WidgetShortcut);
        QObject::connect(a, &QAction::triggered, this, slot);
    };
    listEntry("MnuLECopy", 29401, "Ctrl+C", &FrmMain::MnuLECopy_Click);
    listEntry("MnuLECut", 29402, "Ctrl+X", &FrmMain::MnuLECut_Click);
    listEntry("MnuLEPaste", 29403, "Ctrl+V", &FrmMain::MnuLEPaste_Click);
    listEntry("MnuLEInsert", 29405, "Ctrl+I", &FrmMain::MnuLEInsert_Click);
    listEntry("MnuLEDelete", 29404, "Delete", &FrmMain::MnuLEDelete_Click);
}

void FrmMain::BuildToolBar() {
    tbToolBar = new QToolBar(this);
    tbToolBar->setObjectName("tbToolBar");
    tbToolBar->setMovable(false);
    addToolBar(Qt::TopToolBarArea, tbToolBar);
    QStyle* st = style();
    auto button = [this](const char* key, const QIcon& icon, int tipKey, const char* tip = nullptr) {
        QAction* a = tbToolBar->addAction(icon, QString());
        a->setObjectName(key);
        if (tipKey > 0) SetToolTipKey(a, tipKey);
        if (tip) a->setToolTip(tip);
        a->setEnabled(false);
        return a;
    };
    // A button that runs a command of the menus.
    auto command = [&](const char* key, QStyle::StandardPixmap icon, int tipKey, auto slot) {
        QAction* a = button(key, st->standardIcon(icon), tipKey);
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
    rowMoveButtons_[0] = tbToolBar->addSeparator();
    rowMoveButtons_[1] = button("T_Up", st->standardIcon(QStyle::SP_ArrowUp), 0, "Up");
    rowMoveButtons_[2] = button("T_Down", st->standardIcon(QStyle::SP_ArrowDown), 0, "Down");
    for (QAction* a : {rowMoveButtons_[1], rowMoveButtons_[2]}) a->setEnabled(true);
    connect(rowMoveButtons_[1], &QAction::triggered, this, &FrmMain::MoveRowUp);
    connect(rowMoveButtons_[2], &QAction::triggered, this, &FrmMain::MoveRowDown);
}

void FrmMain::BuildCentralArea() {
    central_ = new QWidget(this);
    central_->setObjectName("centralArea");
    central_->installEventFilter(this);
    setCentralWidget(central_);

    auto* tree = new NavTreeWidget(central_);
    tvTreeView = tree;
    tvTreeView->setObjectName("tvTreeView");
    tvTreeView->setHeaderHidden(true);
    connect(tvTreeView, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { tvTreeView_NodeClick(item->data(0, kKeyRole).toString()); });
    // The keyboard runs the click's handler too: moving onto a node shows its
    // grid; a node that opens a window (or reads the radio) waits for Enter or
    // Space, so that walking the tree with the arrows opens nothing.
    tree->KeyboardChoice = [this](QTreeWidgetItem* item, bool pressed) {
        const QString key = item->data(0, kKeyRole).toString();
        if (pressed || NodeShowsGrid(key)) tvTreeView_NodeClick(key);
    };

    for (int t = 0; t < kListTypeCount; ++t) {
        MSFlexGrid1[static_cast<size_t>(t)] = new ListGridView(t, MainGrid(t), central_);
        MSFlexGrid1[static_cast<size_t>(t)]->hide();
        ConnectGrid(MSFlexGrid1[static_cast<size_t>(t)]);
    }

    imgSplitter = new QWidget(central_);
    imgSplitter->setObjectName("imgSplitter");
    imgSplitter->setCursor(Qt::SplitHCursor);
    imgSplitter->installEventFilter(this);
    picSplitter = new QFrame(central_);
    picSplitter->setObjectName("picSplitter");
    picSplitter->setFrameShape(QFrame::VLine);
    picSplitter->setAutoFillBackground(true);
    picSplitter->setBackgroundRole(QPalette::Dark);
    picSplitter->hide();

    // In-grid editors: kept hidden; a click on the tree abandons any edit.
    Text1 = new QLineEdit(central_);
    Text1->setObjectName("Text1");
    Text2 = new QLineEdit(central_);
    Text2->setObjectName("Text2");
    Combo1 = new QComboBox(central_);
    Combo1->setObjectName("Combo1");
    ComboRScan = new QComboBox(central_);
    ComboRScan->setObjectName("ComboRScan");
    ComboRScan->addItems({QString(), QString()});
    ComboCTCSS = new QComboBox(central_);
    ComboCTCSS->setObjectName("ComboCTCSS");
    for (const char* tone : kCtcssToneTexts) ComboCTCSS->addItem(tone);
    ComboCTCSS->addItem(kCtcssDefineText);
    ComboDTMF = new QComboBox(central_);
    ComboDTMF->setObjectName("ComboDTMF");
    ComboDCS = new QComboBox(central_);
    ComboDCS->setObjectName("ComboDCS");
}

// ---- Load ----

void FrmMain::Form_Load() {
    PrepareImageFlagsAtLoad();

    Menu("MnuToolAnnex")->setVisible(true);
    Menu("MnuToolRec")->setVisible(true);
    Menu("MnuHelpAutoTest")->setVisible(FactoryTestMode);
    Menu("MnuToolIn")->setVisible(!CountryVariant);
    Menu("MnuToolOut")->setVisible(!CountryVariant);
    Menu("MnuToolMode")->setVisible(!CountryVariant);
    Menu("MnuSetLanguage")->setVisible(CountryVariant);
    Menu("MnuView5Tone")->setVisible(MenuSwitches[0] != 0);
    Menu("MnuView2Tone")->setVisible(MenuSwitches[1] != 0);
    Menu("MnuViewDTMF")->setVisible(MenuSwitches[2] != 0);

    picSplitter->raise();
    ApplyFormLanguage(this);
    Menu("MnuViewToolBar")->setChecked(true);
    Menu("MnuViewStatusBar")->setChecked(true);
    ApplyPlacement();

    for (QWidget* w : std::initializer_list<QWidget*>{ComboCTCSS, ComboDTMF, ComboDCS, ComboRScan}) w->hide();
    SetupGrids();
    LoadShowTree();
    ShowListByData();
    SelectGrid(0);
}

void FrmMain::Form_ReLoad() {
    ApplyFormLanguage(this);
    SetupGrids();
    LoadShowTree();
    ShowListByData();
    // The shown grid and the contact page stay as they were.
}

void FrmMain::SetupGrids() {
    vq::SetupGrids();
    LoadShowList();
    double x = splitterLeft_;
    SizeControls(x);
}

void FrmMain::LoadShowList() {
    Text1->hide();
    Text2->hide();
    Combo1->hide();
    ComboRScan->setItemText(0, LangText(1144));
    ComboRScan->setItemText(1, LangText(1145));
}

void FrmMain::ApplyPlacement() {
    QSettings store = PlacementStore();
    store.beginGroup(kSettingsGroup);
    // The first place fills the primary screen's available area, so that the
    // whole window, status bar included, shows beside the desktop's panels.
    const QList<QRect> areas = AvailableScreenAreas ? AvailableScreenAreas() : QList<QRect>();
    const QRect first = areas.isEmpty() ? QRect(0, 0, 1024, 768) : areas.front();
    const double left = store.value("MainLeft", PixelsToTwips(first.x())).toDouble();
    const double top = store.value("MainTop", PixelsToTwips(first.y())).toDouble();
    const double width = store.value("MainWidth", PixelsToTwips(first.width())).toDouble();
    const double height = store.value("MainHeight", PixelsToTwips(first.height())).toDouble();
    setMinimumWidth(TwipsToPixels(kMinWindowWidth));
    move(TwipsToPixels(left), TwipsToPixels(top));
    resize(TwipsToPixels(width), TwipsToPixels(height));
    placementPending_ = true;
    placeInside_ = !store.contains("MainLeft");
    FitFrameOnScreens();
}

bool FrmMain::FitFrameOnScreens() {
    // move() places the frame, resize() sizes the inside: the frame adds the
    // decorations, known once the window manager has framed the window.
    const QRect frame = frameGeometry();
    const QMargins decorations(geometry().left() - frame.left(), geometry().top() - frame.top(),
                               frame.right() - geometry().right(), frame.bottom() - geometry().bottom());
    std::vector<ScreenRect> areas;
    if (AvailableScreenAreas)
        for (const QRect& r : AvailableScreenAreas()) areas.push_back(ToScreenRect(r));
    const ScreenRect fitted = FitWindowFrame(ToScreenRect(frame), areas, placeInside_);
    if (fitted.left != frame.left() || fitted.top != frame.top()) placeInside_ = true;
    if (!(fitted == ToScreenRect(frame))) {
        move(fitted.left, fitted.top);
        resize(std::max(fitted.width - decorations.left() - decorations.right(), 1),
               std::max(fitted.height - decorations.top() - decorations.bottom(), 1));
    }
    return !decorations.isNull();
}

void FrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (placementPending_ && FitFrameOnScreens()) placementPending_ = false;
}

void FrmMain::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (placementPending_ && isVisible() && FitFrameOnScreens()) placementPending_ = false;
}

void FrmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (placementPending_ && isVisible() && FitFrameOnScreens()) placementPending_ = false;
}

void FrmMain::StorePlacement() {
    if (isMinimized()) return;
    QSettings store = PlacementStore();
    store.beginGroup(kSettingsGroup);
    // The position of the frame and the size of the window, as move() and
    // resize() take them back.
    store.setValue("MainLeft", QString::number(std::lround(PixelsToTwips(x()))));
    store.setValue("MainTop", QString::number(std::lround(PixelsToTwips(y()))));
    store.setValue("MainWidth", QString::number(std::lround(PixelsToTwips(width()))));
    store.setValue("MainHeight", QString::number(std::lround(PixelsToTwips(height()))));
}

// ---- Tree and grids ----

void FrmMain::LoadShowTree() {
    DialogFilter = LangText(99116) + " (*.rdt)";
    tvTreeView->clear();
    QHash<QString, QTreeWidgetItem*> byKey;
    QList<QTreeWidgetItem*> expanded;
    for (const TreeNode& n : BuildTreeNodes()) {
        QTreeWidgetItem* parent = byKey.value(QString::fromStdString(n.parent));
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tvTreeView);
        item->setText(0, QString::fromStdString(n.text));
        item->setData(0, kKeyRole, QString::fromStdString(n.key));
        byKey.insert(QString::fromStdString(n.key), item);
        if (n.expanded) expanded << item;
    }
    // Expanded once their children are in place.
    for (QTreeWidgetItem* item : expanded) item->setExpanded(true);
}

void FrmMain::tvTreeView_NodeClick(const QString& key) {
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text2, Combo1, ComboRScan}) w->hide();
    if (ProgressShown) {
        if (Frm_ShowProgress* p = ProgressWindow()) p->activateWindow();
        return;
    }
    const QString k = key.mid(1);
    bool numeric = false;
    if (k.size() < 3) {
        const int n = k.toInt(&numeric);
        if (!numeric) return;
        if (n >= 0 && n < kListTypeCount) {
            SelectGrid(n);
            ReShow_GridData(n);
        } else if (n == 20) {
            Frm_Normal dialog(this);
            ShowModal(dialog);
        } else if (n == 21) {
            Frm_Opt dialog(this);
            ShowModal(dialog);
        } else if (n == 22) {
            Frm5Tone dialog(this, RunModal);
            ShowModal(dialog);
        } else if (n == 23) {
            Frm2Tone dialog(this);
            ShowModal(dialog);
        } else if (n == 24) {
            FrmDTMF dialog(this, RunModal);
            ShowModal(dialog);
        } else if (n == 26) {
            FrmAlert dialog(this);
            ShowModal(dialog);
        } else if (n == 27) {
            MnuEMg_Click();
        } else if (n == 28) {
            Frm_OneKey dialog(this);
            dialog.RunModal = RunModal;
            ShowModal(dialog);
        } else if (n == 29) {
            Frm_APRS dialog(this);
            ShowModal(dialog);
        } else if (n == 30) {
            Frm_Friend dialog(this);
            ShowModal(dialog);
        }
        // The settings and signalling windows (21-30) open here once they
        // are built.
        return;
    }
    const int page = k.mid(2).toInt(&numeric);
    if (!numeric) return;
    SelectGrid(17);
    ShowContactPage(page);
}

void FrmMain::SelectGrid(int n) {
    if (n < 0 || n >= kListTypeCount) return;
    CurrentListType = static_cast<int16_t>(n);
    for (int i = 0; i < kListTypeCount; ++i) MSFlexGrid1[static_cast<size_t>(i)]->setVisible(i == n);
    const bool rowMoves = n == 0 || n == 2;
    for (QAction* a : rowMoveButtons_) a->setVisible(rowMoves);
    if (rowMoves) {
        ListGridView* g = Grid(n);
        g->SelectRowFrom(std::max(g->CurrentGridRow(), 1), g->CurrentGridCol());
        VisibleRowCount = g->CountVisibleRows();
    }
}

void FrmMain::ReShow_GridData(int rGrid) { vq::ReShow_GridData(rGrid); }

void FrmMain::ShowListByData() {
    UpdateCaption();
    RefillAllGrids();
}

void FrmMain::UpdateCaption() {
    setWindowTitle(QStringLiteral("%1[%2:%3][%4:%5]")
                       .arg(kProgramTitle, QString::fromStdString(ModelName), QString::fromStdString(BandText),
                            LangText(2012), QString::fromStdString(DataFilePath)));
}

// ---- Layout ----

void FrmMain::SizeControls(double& x) {
    // Before the window is first shown the area has no size yet to clamp to.
    if (central_->isVisible()) {
        const double width = PixelsToTwips(central_->width());
        if (x > width - kSplitterMargin) x = width - kSplitterMargin;
        if (x < kSplitterMargin) x = kSplitterMargin;
    }
    splitterLeft_ = x;

    const int treeWidth = TwipsToPixels(x);
    const int gridLeft = TwipsToPixels(x + kGridGap);
    const int gridWidth = std::max(central_->width() - gridLeft, 0);
    const int treeHeight = central_->height();
    tvTreeView->setGeometry(0, 0, treeWidth, treeHeight);
    imgSplitter->setGeometry(treeWidth, 0, std::max(gridLeft - treeWidth, 2), treeHeight);
    const int gridHeight = std::max(treeHeight - TwipsToPixels(30), 0);
    for (ListGridView* g : MSFlexGrid1) {
        g->setGeometry(gridLeft, 0, gridWidth, gridHeight);
        const int fixed = g->FixedColumnsWidth();
        g->SetTrailingColumnWidth(gridWidth < fixed ? 0
                                                    : std::max(gridWidth - fixed - TwipsToPixels(kTrailingSlack), 0));
    }
}

void FrmMain::Form_Resize() {
    double x = splitterLeft_;
    SizeControls(x);
    if (CurrentListType == 0 || CurrentListType == 2) VisibleRowCount = Grid(CurrentListType)->CountVisibleRows();
}

void FrmMain::imgSplitter_MouseDown(double, double) {
    const QRect h = imgSplitter->geometry();
    picSplitter->setGeometry(h.x(), h.y(), std::max(h.width() / 2, 2), std::max(h.height() - TwipsToPixels(20), 0));
    picSplitter->show();
    picSplitter->raise();
    splitterMoving_ = true;
}

void FrmMain::imgSplitter_MouseMove(double x, double) {
    if (!splitterMoving_) return;
    const double half = PixelsToTwips(central_->width()) / 2;
    double p = PixelsToTwips(imgSplitter->x()) + x;
    if (p < kSplitterMargin) p = kSplitterMargin;
    if (p > half) p = half;
    picSplitter->move(TwipsToPixels(p), picSplitter->y());
}

void FrmMain::imgSplitter_MouseUp(double, double) {
    if (!splitterMoving_) return;
    double x = PixelsToTwips(picSplitter->x());
    SizeControls(x);
    picSplitter->hide();
    splitterMoving_ = false;
}

bool FrmMain::eventFilter(QObject* watched, QEvent* event) {
    // The grid area changes with the window and with the tool and status bars.
    if (watched == central_ && event->type() == QEvent::Resize) Form_Resize();
    if (watched == imgSplitter) {
        auto* m = dynamic_cast<QMouseEvent*>(event);
        if (m && m->button() == Qt::LeftButton && event->type() == QEvent::MouseButtonPress) {
            imgSplitter_MouseDown(PixelsToTwips(m->position().x()), PixelsToTwips(m->position().y()));
            return true;
        }
        if (m && event->type() == QEvent::MouseMove) {
            imgSplitter_MouseMove(PixelsToTwips(m->position().x()), PixelsToTwips(m->position().y()));
            return true;
        }
        if (m && m->button() == Qt::LeftButton && event->type() == QEvent::MouseButtonRelease) {
            imgSplitter_MouseUp(PixelsToTwips(m->position().x()), PixelsToTwips(m->position().y()));
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void FrmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // While a long refill runs, its progress window keeps the focus.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && ProgressShown)
        if (Frm_ShowProgress* p = ProgressWindow()) p->activateWindow();
}

// ---- Menu commands ----

int FrmMain::ShowModal(QDialog& dialog) { return RunModal(dialog); }

bool FrmMain::AskToSaveChanges(const std::string& question) {
    if (!IsDataChanged()) return true;
    switch (MsgBox(question, MsgButtons::YesNoCancel, MsgIcon::Exclamation)) {
        // Going on after a save that did not happen would lose the changes
        // the user just asked to keep.
        case MsgResult::Yes: return mnuFileSave_Click();
        case MsgResult::No: return true;
        default: return false;
    }
}

void FrmMain::mnuFileNew_Click() {
    if (!AskToSaveChanges(GetLangText(9001, "MSG"))) return;
    if (!ResetToDefaultsMode && MsgBox(GetLangText(99112), MsgButtons::OkCancel, MsgIcon::Exclamation) != MsgResult::Ok)
        return;
    NewData();
}

void FrmMain::MnuSetInit_Click() {
    ResetToDefaultsMode = true;
    mnuFileNew_Click();
    ResetToDefaultsMode = false;
}

void FrmMain::mnuFileOpen_Click() {
    if (!AskToSaveChanges(GetLangText(99115))) return;
    OpenDataFile();
}

bool FrmMain::OpenDataFile() {
    const QString chosen = ChooseOpenFile(DialogFileName);
    if (chosen.isEmpty()) return false;
    DialogFileName = chosen;
    // A load that fails has said why and changed nothing, the file name
    // included.
    if (!LoadDataFile(chosen.toStdString(), false)) return false;
    RememberLastFile(DataFilePath);
    return true;
}

bool FrmMain::mnuFileSave_Click() {
    if (IsUntitled) return mnuFileSaveAs_Click();
    const std::string question = "\"" + FileNameOfPath(DataFilePath) + "\"" + GetLangText(99114);
    if (MsgBox(question, MsgButtons::OkCancel, MsgIcon::Question) != MsgResult::Ok) return false;
    return SaveDataFile();
}

bool FrmMain::mnuFileSaveAs_Click() {
    DialogFileName = QString::fromStdString(DataFilePath);
    const QString chosen = ChooseSaveFile(DialogFileName);
    if (chosen.isEmpty()) return false;
    DialogFileName = chosen;
    DataFilePath = chosen.toStdString();
    return SaveDataFile();
}

bool FrmMain::SaveDataFile() {
    const std::string path = DataFilePath;
    const bool saved = StoreDataFile();
    RememberLastFile(path);
    return saved;
}

// The file the next start opens.
void FrmMain::RememberLastFile(const std::string& path) {
    WriteProfileString("language", "LastFile", path, SettingsWritePath("language/mysetup.ini"));
}

void FrmMain::mnuFileExit_Click() { close(); }

// ---- Radio commands ----

bool FrmMain::ChooseTransferTargets() {
    if (CountryVariant) {
        TransferTargets = {0, 1};
        return true;
    }
    Frm_Comm_Obj dialog(this);
    ShowModal(dialog);
    if (AnyTransferTarget()) return true;
    MsgBox(GetLangText(99022));
    return false;
}

void FrmMain::RunTransfer() {
    ClearImage();
    FrmProgress window(this, RunModal);
    ShowModal(window);
}

// SessionKind is set only when the port opens (BeginExchange): an
// embedded-information read may still hold it while the questions are asked.
void FrmMain::mnuProRead_Click() {
    if (!AskToSaveChanges(GetLangText(9001, "MSG"))) return;
    if (MsgBox(GetLangText(99105), MsgButtons::OkCancel, MsgIcon::Question) != MsgResult::Ok) return;
    if (!ChooseTransferTargets()) return;
    if (!BeginExchange(SessionReadRadio)) return;
    RunTransfer();
}

void FrmMain::MnuProWrite_Click() {
    if (MsgBox(GetLangText(99106), MsgButtons::OkCancel, MsgIcon::Question) != MsgResult::Ok) return;
    if (!ChooseTransferTargets()) return;
    if (const std::string refusal = WriteRefusal(); !refusal.empty()) {
        MsgBox(refusal);
        return;
    }
    if (!BeginExchange(SessionWriteRadio)) return;
    RunTransfer();
}

void FrmMain::MnuEMg_Click() { ReadRMGDataFromRadio(); }

void FrmMain::ReadRMGDataFromRadio() {
    if (!BeginExchange(SessionReadEmbeddedInfo)) return;
    // The previous exchange has ended (the port was free), so its engine can go.
    infoExchange_ = std::make_unique<InfoExchange>(this, RunModal);
    infoExchange_->engine.StartExchange();
}

void FrmMain::MnuHelpAutoTest_Click() {
    Frm_AutoTest dialog(this);
    ShowModal(dialog);
}

void FrmMain::MnuModelInfo_Click() {
    FrmModel dialog(this);
    ShowModal(dialog);
}

void FrmMain::MnuSetCom_Click() {
    FrmComSet dialog(this);
    ShowModal(dialog);
}

void FrmMain::MnuSetLanguage_Click() {
    FrmLanguage dialog(this);
    ShowModal(dialog);
}

void FrmMain::MnuToolExtended_Click() {
    Frm_Extended dialog(this);
    ShowModal(dialog);
    ApplyContactColumnWidths(MainGrid(5));
    Grid(5)->ApplyColumnWidths();
    double x = splitterLeft_;
    SizeControls(x);
}

void FrmMain::MnuToolIn_Click() {
    // One import window at a time; it does not block the main window.
    for (Frm_Import* open : findChildren<Frm_Import*>())
        if (open->isVisible()) {
            open->raise();
            open->activateWindow();
            return;
        }
    auto* window = new Frm_Import(this, RunModal);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // An import may change every list and what the tree shows of them.
    window->Imported = [this] {
        ShowListByData();
        LoadShowTree();
    };
    window->show();
}

void FrmMain::MnuToolOut_Click() {
    Frm_Export dialog(this);
    ShowModal(dialog);
}

void FrmMain::MnuToolAnnex_Click() {
    Frm_Annex dialog(this);
    ShowModal(dialog);
    if (AnnexSaved) LoadShowTree();
}

void FrmMain::MnuToolRec_Click() {
    Frm_Opt_Record window(this);
    window.RunModal = RunModal;
    ShowModal(window);
}

void FrmMain::MnuToolMode_Click() {
    Frm_ToolMode dialog(this);
    ShowModal(dialog);
}

// The firmware-update tool is a program of its own beside this one: started
// directly (no shell, so blanks in the folder do no harm), not waited for.
void FrmMain::MnuToolUpdate_Click() {
    const QString tool = QString::fromStdString(ProgramPath(kFirmwareUpdateTool));
    const QFileInfo info(tool);
    if (!info.isFile() || !info.isExecutable() ||
        !QProcess::startDetached(tool, {}, QString::fromStdString(ProgramFolder())))
        MsgBox(GetLangText(98242));
}

void FrmMain::MnuToolBootImage_Click() {
    Frm_Pic window(this);
    ShowModal(window);
}

// The channel editor on the template of new channels ("Default.ini"), not on
// a channel, only while it is open.
void FrmMain::MnuToolDefaultCH_Click() {
    DefaultChannelMode = -1;
    struct ModeOff {
        ~ModeOff() { DefaultChannelMode = 0; }
    } modeOff;
    Frm_X_CH dialog(this, RunModal);
    ShowModal(dialog);
}

void FrmMain::MnuViewToolBar_Click() {
    tbToolBar->setVisible(Menu("MnuViewToolBar")->isChecked());
    double x = splitterLeft_;
    SizeControls(x);
}

void FrmMain::MnuViewStatusBar_Click() {
    sbStatusBar->setVisible(Menu("MnuViewStatusBar")->isChecked());
    double x = splitterLeft_;
    SizeControls(x);
}

void FrmMain::MnuHelpAbout_Click() {
    frmAbout dialog(this);
    ShowModal(dialog);
}

// ---- Close ----

bool FrmMain::Form_QueryUnload() { return AskToSaveChanges(GetLangText(9001, "MSG")); }

void FrmMain::Form_Unload() {
    CloseSerialPort();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible()) w->close();
    StorePlacement();
    WriteSettingFile();
}

void FrmMain::closeEvent(QCloseEvent* event) {
    if (closing_) {
        event->accept();
        return;
    }
    if (!Form_QueryUnload()) {
        event->ignore();
        return;
    }
    closing_ = true;
    Form_Unload();
    event->accept();
}

}  // namespace vq

namespace vq {

// ---- Grid editing ----

namespace {

constexpr int32_t kLastInsertRow = kMemoryChannelCount - 1;
constexpr int32_t kFmVfoRow = kFmChannelCount;

bool CtrlAlone(Qt::KeyboardModifiers m) { return (m & ~Qt::KeypadModifier) == Qt::ControlModifier; }

// The keys of the list-edit commands, whatever the pop-up menu offers.
bool IsListEditKey(int key, Qt::KeyboardModifiers m) {
    if (key == Qt::Key_Delete) return !CtrlAlone(m);
    return CtrlAlone(m) && (key == Qt::Key_C || key == Qt::Key_V || key == Qt::Key_X || key == Qt::Key_I);
}

template <typename List>
bool UsedAt(const List& list, int64_t i) {
    return i >= 0 && i < static_cast<int64_t>(list.size()) && IsUsed(list[static_cast<size_t>(i)].Valid);
}

}  // namespace

void FrmMain::ConnectGrid(ListGridView* grid) {
    const int t = grid->ListType();
    grid->IsOwnerKey = IsListEditKey;
    connect(grid, &ListGridView::rowDoubleClicked, this, [this, t] { MSFlexGrid1_DblClick(t); });
    connect(grid, &ListGridView::ownerKeyPressed, this,
            [this, t](int key, Qt::KeyboardModifiers m) { MSFlexGrid1_KeyDown(t, key, m); });
    connect(grid, &ListGridView::rightButtonPressed, this,
            [this, t](int32_t row, int32_t col, const QPoint& at) { MSFlexGrid1_MouseDown(t, row, col, at); });
}

void FrmMain::SetListEditor(int listType, ListEditorOpener opener) {
    if (listType < 0 || listType >= kListTypeCount) return;
    listEditors_[static_cast<size_t>(listType)] = std::move(opener);
}

void FrmMain::MSFlexGrid1_DblClick(int index) {
    if (index < 0 || index >= kListTypeCount) return;
    const ListGridView* grid = Grid(index);
    const size_t t = static_cast<size_t>(index);
    if (grid->CurrentGridRow() < 1) return;
    CurrentRowByList[t] = grid->CurrentGridRow();
    CurrentColByList[t] = grid->CurrentGridCol();
    if (listEditors_[t]) listEditors_[t](*this, CurrentRowByList[t]);
    // The editor may have moved on to other rows; the one it ended on is
    // repainted, whether it stored anything or not.
    RepaintListRow(index, CurrentRowByList[t]);
}

bool FrmMain::MSFlexGrid1_KeyDown(int index, int key, Qt::KeyboardModifiers modifiers) {
    if (index < 0 || index >= kListTypeCount || !IsListEditKey(key, modifiers)) return false;
    const int32_t row = Grid(index)->CurrentGridRow();
    if (row < 1) return true;
    switch (key) {
        case Qt::Key_C: CopyRow(index, row); break;
        case Qt::Key_V: PasteRow(index, row); break;
        case Qt::Key_X: CutRow(index, row); break;
        case Qt::Key_I: InsertRow(index, row); break;
        default: DeleteRow(index, row); break;
    }
    return true;
}

void FrmMain::MSFlexGrid1_MouseDown(int index, int32_t row, int32_t col, const QPoint& globalPos) {
    if (index < 0 || index >= kListTypeCount || row < 1) return;
    ListGridView* grid = Grid(index);
    grid->setFocus(Qt::MouseFocusReason);
    grid->setCurrentIndex(grid->model()->index(row - 1, col));
    UpdateListEditMenu(index, row);
    listEditMenu_->popup(globalPos);
}

void FrmMain::UpdateListEditMenu(int listType, int32_t row) {
    if (listType < 0 || listType >= kListTypeCount) return;
    const Codeplug& cp = WorkingData();
    const int32_t index = row - 1;
    auto flag = [](int t) { return ListClipboardFlags[static_cast<size_t>(t)] != 0; };
    bool copy = true, cut = true, del = true;
    bool insert = listType == 0;
    bool paste = listType >= 9 && listType <= 12 ? flag(9) || flag(10) || flag(11) || flag(12) : flag(listType);
    auto usedOnly = [&](bool used) { cut = del = used; };
    switch (listType) {
        case 0:
            if (row >= kMemoryChannelCount) insert = false;
            if (row > kMemoryChannelCount) paste = cut = del = false;
            if (!UsedAt(cp.Channels, index)) cut = del = false;
            break;
        case 1:
        case 4:
            copy = paste = cut = false;
            del = listType == 1 ? UsedAt(cp.RadioIds, index) : UsedAt(cp.AddressBook, index);
            break;
        case 2: usedOnly(UsedAt(cp.Zones, index)); break;
        case 3: usedOnly(UsedAt(cp.ScanLists, index)); break;
        case 12: usedOnly(UsedAt(cp.PresetMessages, index)); break;
        case 15: usedOnly(UsedAt(cp.GroupLists, index)); break;
        case 5:
            copy = paste = cut = false;
            del = UsedAt(cp.Contacts, index) && !IsLastType1Contact(index, cp);
            break;
        case 13:
            usedOnly(UsedAt(cp.FmChannels, index));
            if (row == kFmVfoRow) paste = cut = del = false;
            break;
        case 16:
        case 18:
        case 19: copy = paste = cut = del = insert = false; break;
        case 17:
            copy = paste = cut = false;
            del = row >= 1 && row <= kContactPageRows &&
                  UsedAt(cp.DigitalContactList, static_cast<int64_t>(ContactListPage) * kContactPageRows + index);
            break;
        default: break;
    }
    Menu("MnuLECopy")->setEnabled(copy);
    Menu("MnuLEPaste")->setEnabled(paste);
    Menu("MnuLECut")->setEnabled(cut);
    Menu("MnuLEDelete")->setEnabled(del);
    Menu("MnuLEInsert")->setEnabled(insert);
}

void FrmMain::CopyRow(int listType, int32_t row) { CopyListEntry(listType, row); }

void FrmMain::CutRow(int listType, int32_t row) {
    if (CutListEntry(listType, row)) RepaintListRow(listType, row);
}

void FrmMain::PasteRow(int listType, int32_t row) {
    if (PasteListEntry(listType, row)) RepaintListRow(listType, row);
}

void FrmMain::DeleteRow(int listType, int32_t row) {
    DeleteListEntry(listType, row);
    RepaintListRow(listType, row);
}

void FrmMain::InsertRow(int listType, int32_t row) {
    if (listType != 0 || row < 1 || row > kLastInsertRow || !InsertListEntry(listType, row)) return;
    for (int32_t r = row; r < MainGrid(listType).Rows(); ++r) RepaintListRow(listType, r);
}

int32_t FrmMain::CurrentRow() const { return Grid(CurrentListType)->CurrentGridRow(); }

void FrmMain::MnuLECopy_Click() { CopyRow(CurrentListType, CurrentRow()); }
void FrmMain::MnuLECut_Click() { CutRow(CurrentListType, CurrentRow()); }
void FrmMain::MnuLEPaste_Click() { PasteRow(CurrentListType, CurrentRow()); }
void FrmMain::MnuLEInsert_Click() { InsertRow(CurrentListType, CurrentRow()); }
void FrmMain::MnuLEDelete_Click() { DeleteRow(CurrentListType, CurrentRow()); }

void FrmMain::SwapListEntries(int32_t a, int32_t b, int listType) { vq::SwapListEntries(a, b, listType); }

void FrmMain::MoveRowUp() {
    const int t = CurrentListType;
    const int32_t r = CurrentRow();
    if ((t != 0 && t != 2) || r < 2 || (t == 0 && r > kMemoryChannelCount)) return;
    SwapListEntries(r - 2, r - 1, t);
    ShowMovedRow(t, r - 1, r);
}

void FrmMain::MoveRowDown() {
    const int t = CurrentListType;
    const int32_t r = CurrentRow();
    if ((t != 0 && t != 2) || r < 1) return;
    if (t == 0 ? r > kLastInsertRow : r >= MainGrid(t).Rows() - 1) return;
    SwapListEntries(r - 1, r, t);
    ShowMovedRow(t, r + 1, r);
}

// Repaints the two rows of a move and selects the moved one, from the current
// column to the last, scrolled into view when it left it.
void FrmMain::ShowMovedRow(int listType, int32_t to, int32_t from) {
    RepaintListRow(listType, from);
    RepaintListRow(listType, to);
    ListGridView* grid = Grid(listType);
    grid->SelectRowFrom(to, grid->CurrentGridCol());
    if (!grid->IsRowVisible(to)) ScrollRowIntoView();
}

void FrmMain::ScrollRowIntoView() {
    ListGridView* grid = Grid(CurrentListType);
    const int32_t rows = MainGrid(CurrentListType).Rows();
    const int32_t current = grid->CurrentGridRow();
    int32_t target = current + VisibleRowCount / 2;
    if (target >= rows) target = rows - 1;
    int32_t top = target - VisibleRowCount + 1;
    if (top < 1) top = 1;
    // With no count of visible rows (every row from the top on showed) the
    // row itself goes to the top, so that it is seen.
    grid->SetTopRow(std::min(top, current));
}

}  // namespace vq
