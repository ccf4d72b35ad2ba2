// The main window: the navigation tree on the left, one list grid per list
// type on the right (one shown at a time), menus, tool bar and status bar.
// Its members are defined by what they do: frm_main.cpp (making, loading and
// closing the window), frm_main_menus.cpp (menus and tool bar),
// frm_main_file_commands.cpp, frm_main_radio_commands.cpp,
// frm_main_tool_commands.cpp (the other menu commands), frm_main_grid_keys.cpp
// (the grids' keys, pop-up menu and row moves), frm_main_tree.cpp (the tree
// and the grid shown) and frm_main_layout.cpp (placement and splitter).
#pragma once

#include <QList>
#include <QMainWindow>
#include <QRect>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "lists/list_state.h"

class QAction;
class QComboBox;
class QFrame;
class QLineEdit;
class QMenu;
class QStatusBar;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace vq {

class ListGridView;
class WritePacking;

class FrmMain;

// Opens the editor of a list type on grid row `row` (CurrentRowByList holds
// it too), modally through FrmMain::RunModal. The main window repaints the
// row afterwards.
using ListEditorOpener = std::function<void(FrmMain& main, int32_t row)>;

class FrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmMain(QWidget* parent = nullptr);
    ~FrmMain() override;

    // ---- Members other parts of the program use ----
    // The caption and every row of every grid.
    void ShowListByData();
    // Every row of one grid.
    void ReShow_GridData(int rGrid);
    // The file dialog's filter and the navigation tree.
    void LoadShowTree();
    // Texts, grids, tree and lists again in the current language.
    void Form_ReLoad();
    // Shows grid n and makes it the current list.
    void SelectGrid(int n);
    // Lays out tree, splitter and grids for a splitter at x twips; x comes
    // back clamped.
    void SizeControls(double& x);
    void UpdateCaption();

    ListGridView* Grid(int listType) const { return MSFlexGrid1[static_cast<size_t>(listType)]; }
    // The rows visible from the top of the shown channel or zone grid.
    int VisibleRowCount = 0;
    // The splitter position in twips.
    double SplitterLeft() const { return splitterLeft_; }

    // Runs a modal dialog; tests replace it so that nothing blocks. The
    // dialogs of a radio exchange (transfer window, password, embedded
    // information) go through it too.
    std::function<int(QDialog&)> RunModal;
    // Ask for the name of a file to save or to open, starting from `current`;
    // an empty text when cancelled. Tests replace them.
    std::function<QString(const QString& current)> ChooseSaveFile;
    std::function<QString(const QString& current)> ChooseOpenFile;
    // The available areas of the screens (without panels and docks), the
    // primary screen's first; where the window's first place and a kept place
    // that no screen shows are fitted. Tests replace it before the window is
    // made.
    static std::function<QList<QRect>()> AvailableScreenAreas;
    // The file dialog's file name, kept between uses.
    QString DialogFileName;
    // True only while the reset to defaults runs New: no confirmation.
    bool ResetToDefaultsMode = false;

    // ---- Grid editing ----
    // The editor a double-click or Enter opens on a row of the list type
    // (see list_editors.cpp, which registers them all); a list type without
    // one only has its row repainted. An empty opener removes it.
    void SetListEditor(int listType, ListEditorOpener opener);
    // Double-click or Enter on grid `index`: opens the row's editor, then
    // repaints CurrentRowByList(index).
    void MSFlexGrid1_DblClick(int index);
    // The list-edit keys of grid `index`; false leaves the key to the grid.
    bool MSFlexGrid1_KeyDown(int index, int key, Qt::KeyboardModifiers modifiers);
    // The right button on grid row `row` (1-based), column `col`: the row
    // becomes current and the list-edit pop-up opens at `globalPos`.
    void MSFlexGrid1_MouseDown(int index, int32_t row, int32_t col, const QPoint& globalPos);
    // Enables the pop-up's five entries for a row of the list type.
    void UpdateListEditMenu(int listType, int32_t row);
    // Exchanges two channels or zones (0-based) and the references to them.
    void SwapListEntries(int32_t a, int32_t b, int listType);
    // The current channel or zone row changes place with its neighbour.
    void MoveRowUp();
    void MoveRowDown();
    // Scrolls the current grid so that its current row is about in the middle.
    void ScrollRowIntoView();

    // ---- Controls ----
    QTreeWidget* tvTreeView;
    std::array<ListGridView*, kListTypeCount> MSFlexGrid1{};
    QToolBar* tbToolBar;
    QStatusBar* sbStatusBar;
    QWidget* imgSplitter;
    QFrame* picSplitter;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QComboBox* Combo1;
    QComboBox* ComboRScan;
    QComboBox* ComboCTCSS;
    QComboBox* ComboDTMF;
    QComboBox* ComboDCS;
    // Menus and entries by name (mnuFile, mnuFileSave, MnuToolAnnex, ...).
    QAction* Menu(const QString& name) const;
    QString DialogFilter;

public slots:
    void tvTreeView_NodeClick(const QString& key);
    // New, after the save question and (unless resetting) the confirmation:
    // factory data, untitled.
    void mnuFileNew_Click();
    // Open, after the save question: the chosen file is loaded and becomes
    // "LastFile".
    void mnuFileOpen_Click();
    // Save asks for a name when the document is untitled, else confirms the
    // overwrite; true only when the data were stored.
    bool mnuFileSave_Click();
    bool mnuFileSaveAs_Click();
    void mnuFileExit_Click();
    // Reset to defaults: New without its confirmation.
    void MnuSetInit_Click();
    // Read from and write to the radio under the transfer window.
    void mnuProRead_Click();
    void MnuProWrite_Click();
    // The radio's embedded information, read without a window of its own.
    void MnuEMg_Click();
    void ReadRMGDataFromRadio();
    void MnuHelpAutoTest_Click();
    void MnuModelInfo_Click();
    void MnuSetCom_Click();
    void MnuSetLanguage_Click();
    void MnuToolExtended_Click();
    // The list import window (not modal) and the list export window.
    void MnuToolIn_Click();
    void MnuToolOut_Click();
    void MnuToolAnnex_Click();
    // The radio's recordings, the tool mode, the firmware-update tool, the
    // start-up picture and the template of new channels.
    void MnuToolRec_Click();
    void MnuToolMode_Click();
    void MnuToolUpdate_Click();
    void MnuToolBootImage_Click();
    void MnuToolDefaultCH_Click();
    void MnuViewToolBar_Click();
    void MnuViewStatusBar_Click();
    void MnuHelpAbout_Click();
    // The list-edit pop-up's entries, on the current row of the current grid.
    void MnuLECopy_Click();
    void MnuLECut_Click();
    void MnuLEPaste_Click();
    void MnuLEInsert_Click();
    void MnuLEDelete_Click();

    // The splitter drag, positions in twips relative to the splitter handle.
    void imgSplitter_MouseDown(double x, double y);
    void imgSplitter_MouseMove(double x, double y);
    void imgSplitter_MouseUp(double x, double y);

    // The close prompt: false keeps the window open.
    bool Form_QueryUnload();
    // The shut-down steps.
    void Form_Unload();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Form_Resize();
    void BuildMenus();
    void BuildToolBar();
    void BuildCentralArea();
    void SetupGrids();
    void LoadShowList();
    void ApplyPlacement();
    // Fits the frame into the screens' available areas; false while the
    // window manager has not told the frame's size yet.
    bool FitFrameOnScreens();
    void StorePlacement();
    bool SaveDataFile();
    bool OpenDataFile();
    void RememberLastFile(const std::string& path);
    // The save question of New, Open, Read and the close: false when the
    // command stops (Cancel, or Yes and the data were not saved).
    bool AskToSaveChanges(const std::string& question);
    // The target choice of Read and Write: false (after text 99022) when
    // nothing is to move.
    bool ChooseTransferTargets();
    // Runs the read or write the port was opened for under the transfer
    // window; a write sends `packing`, made before the port opened.
    void RunTransfer(WritePacking* packing = nullptr);
    int ShowModal(QDialog& dialog);
    QAction* AddEntry(QMenu* menu, const char* name, int key, const char* shortcut = nullptr);
    void ConnectGrid(ListGridView* grid);
    // The list-edit commands on a row, with the repaints they need; shared by
    // the keys and the pop-up menu.
    void CopyRow(int listType, int32_t row);
    void CutRow(int listType, int32_t row);
    void PasteRow(int listType, int32_t row);
    void DeleteRow(int listType, int32_t row);
    void InsertRow(int listType, int32_t row);
    int32_t CurrentRow() const;
    void ShowMovedRow(int listType, int32_t to, int32_t from);
    QMenu* AddMenu(const char* name, int key, bool onBar = true);

    QWidget* central_ = nullptr;
    double splitterLeft_ = 3600;
    bool splitterMoving_ = false;
    bool closing_ = false;
    // Until the frame around the window is known, its place is fitted again
    // whenever the window is shown, moved or resized.
    bool placementPending_ = true;
    // The first place, and a kept one that had to be brought back, stay
    // wholly inside the screen's available area once the frame is known.
    bool placeInside_ = false;
    std::array<QAction*, 3> rowMoveButtons_{};
    std::array<ListEditorOpener, kListTypeCount> listEditors_{};
    QMenu* listEditMenu_ = nullptr;
    // The embedded-information exchange: it has no window, so it lives here
    // until the next one starts.
    struct InfoExchange;
    std::unique_ptr<InfoExchange> infoExchange_;
};

}  // namespace vq
