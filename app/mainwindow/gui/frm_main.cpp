// The main window: making it, loading and reloading it, the modal runner and closing it.
#include "mainwindow/gui/frm_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QLineEdit>
#include <QStatusBar>

#include "datamodel/edition.h"
#include "datamodel/gui/form_language.h"
#include "datamodel/gui/frm_language.h"
#include "datamodel/gui/frm_show_progress.h"
#include "datamodel/lang_text.h"
#include "datamodel/main_window_hooks.h"
#include "datamodel/progress.h"
#include "mainwindow/grid_refill.h"
#include "mainwindow/gui/frm_main_info_exchange.h"
#include "mainwindow/gui/list_editors.h"
#include "mainwindow/neighbour_services.h"
#include "mainwindow/startup.h"

namespace vq {

FrmMain::FrmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmMain");
    RunModal = [](QDialog& d) { return d.exec(); };
    // DialogFilter is read at each call, so a filter set after construction is used.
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

    // These hooks capture this window, so the destructor has to clear them; a call after its end
    // would reach a destroyed object.
    MainWindow().ShowListByData = [this] { ShowListByData(); };
    MainWindow().UpdateCaption = [this] { UpdateCaption(); };
    MainWindow().ReShow_GridData = [this](int listType) { ReShow_GridData(listType); };
    FrmLanguage::SetMainReloadHandler([this] { Form_ReLoad(); });
    RegisterListEditors(*this);
    // Needs everything above: it looks up menu entries by name and uses the bars, the splitter and
    // the grids.
    Form_Load();
}

FrmMain::~FrmMain() {
    // Ends the exchange while the window's other members and the hooks still exist; left to member
    // destruction, it would go after the hooks were cleared.
    infoExchange_.reset();
    MainWindow().ShowListByData = nullptr;
    MainWindow().UpdateCaption = nullptr;
    MainWindow().ReShow_GridData = nullptr;
    FrmLanguage::SetMainReloadHandler(nullptr);
}

void FrmMain::Form_Load() {
    PrepareImageFlagsAtLoad();

    Menu("MnuToolAnnex")->setVisible(true);
    Menu("MnuToolRec")->setVisible(true);
    Menu("MnuHelpAutoTest")->setVisible(FactoryTestMode);
    // With CountryVariant set, import, export and the tool mode are hidden and the language entry
    // is shown; otherwise it is the other way round.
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
    // The grids get their sizes before the lists are shown, since a refill marks as many rows as a
    // grid has. Grid 0 is selected last, when all of them are set up.
    SetupGrids();
    LoadShowTree();
    ShowListByData();
    SelectGrid(0);
}

// Repeats the steps of Form_Load that depend on the language. The grids are laid out again because
// their captions are language texts; menu visibility and window placement are not touched.
void FrmMain::Form_ReLoad() {
    ApplyFormLanguage(this);
    SetupGrids();
    LoadShowTree();
    ShowListByData();
    // The shown grid and the contact page stay as they were.
}

void FrmMain::SetupGrids() {
    // The qualifier picks the free function; without it this method would call itself without end.
    vq::SetupGrids();
    LoadShowList();
    // SizeControls writes the clamped position back into its argument, so it gets a copy here and
    // not the member itself.
    double x = splitterLeft_;
    SizeControls(x);
}

void FrmMain::LoadShowList() {
    Text1->hide();
    Text2->hide();
    Combo1->hide();
    // Changes the text of an existing item and keeps the selection, so it can run again at each
    // reload.
    ComboRScan->setItemText(0, LangText(1144));
    ComboRScan->setItemText(1, LangText(1145));
}

void FrmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // While a long refill runs, its progress window keeps the focus.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && ProgressShown)
        if (Frm_ShowProgress* p = ProgressWindow()) p->activateWindow();
}

// Goes through the replaceable runner, so a substitute sees these dialogs too; the result is
// whatever the runner returns.
int FrmMain::ShowModal(QDialog& dialog) { return RunModal(dialog); }

bool FrmMain::Form_QueryUnload() { return AskToSaveChanges(GetLangText(9001, "MSG")); }

void FrmMain::Form_Unload() {
    CloseSerialPort();
    // topLevelWidgets returns its own list, so closing windows does not disturb the loop. Windows
    // that are not modal would otherwise stay open after the main window.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible()) w->close();
    // The placement is stored before the setting file is written, so that this write can include
    // it.
    StorePlacement();
    WriteSettingFile();
}

void FrmMain::closeEvent(QCloseEvent* event) {
    // A further close event after the shut-down has begun is accepted at once, without a second
    // question or a second run of Form_Unload.
    if (closing_) {
        event->accept();
        return;
    }
    if (!Form_QueryUnload()) {
        event->ignore();
        return;
    }
    // Set before Form_Unload, so that a close event arriving during the shut-down already takes
    // the short way above.
    closing_ = true;
    Form_Unload();
    event->accept();
}

}  // namespace vq
