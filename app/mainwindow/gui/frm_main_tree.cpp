// The main window's navigation tree and the area it shares with the grids: building
// them, the tree's nodes and what choosing one opens, the grid shown, the caption.
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>

#include "datamodel/band.h"
#include "datamodel/document_state.h"
#include "datamodel/gui/form_language.h"
#include "datamodel/gui/frm_show_progress.h"
#include "datamodel/main_window_hooks.h"
#include "datamodel/progress.h"
#include "editors/gui/frm_friend.h"
#include "lists/gui/list_grid_view.h"
#include "lists/list_grid.h"
#include "lists/value_formatters.h"
#include "mainwindow/grid_refill.h"
#include "mainwindow/gui/frm_main.h"
#include "mainwindow/gui/frm_normal.h"
#include "mainwindow/nav_tree.h"
#include "mainwindow/program_version.h"
#include "radiolink/link_state.h"
#include "settings/gui/frm_alert.h"
#include "settings/gui/frm_aprs.h"
#include "settings/gui/frm_onekey.h"
#include "settings/gui/frm_opt.h"
#include "signalling/gui/frm_2tone.h"
#include "signalling/gui/frm_5tone.h"
#include "signalling/gui/frm_dtmf.h"

namespace vq {

namespace {

constexpr int kKeyRole = Qt::UserRole;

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

}  // namespace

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

}  // namespace vq
