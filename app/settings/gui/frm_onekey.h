// The one-touch keys window over OneKeyForm: three grids on three pages
// (quick calls, status messages, keys), each edited in place. A double-click
// (or Enter) lays the cell's editor over the cell; what it holds is stored
// into the form when the focus next comes to a grid, the tab strip, OK or
// Cancel, and the row is shown again. Cells that do not apply are drawn in
// the palette's button and disabled-text colours and do not open.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "settings/onekey_form.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace vq {

class Frm_OneKey : public QDialog {
    Q_OBJECT
public:
    // Loads from WorkingData at once.
    explicit Frm_OneKey(QWidget* parent = nullptr);
    ~Frm_OneKey() override;

    OneKeyForm& Form() { return form_; }
    // Runs the contact picker; the main window hands in its modal runner.
    std::function<int(QDialog&)> RunModal;

    QTabWidget* SSTab1 = nullptr;
    std::array<QTableWidget*, kOneKeyGridCount> MSFlexGrid1{};
    // Combo1(0) quick-call type, (1) code; (2) key kind, (3) function,
    // (4) call mode, (5) quick-call target, (7) message; (6) is the never
    // shown full action list and has no widget here.
    std::array<QComboBox*, 8> Combo1{};
    QComboBox* Combo2 = nullptr;  // actions
    QLineEdit* Text1 = nullptr;
    QPushButton* Command_Contact = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

    // The editor laid over a cell at present, or nullptr.
    QWidget* OpenEditorWidget() const;

public slots:
    // Opens the editor of cell (row, col) of a grid (1-based, as the form).
    void MSFlexGrid1_DblClick(int grid, int row, int col);
    void CommandOK_Click();
    void Command_Contact_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    // The window and page captions and the button texts.
    void ShowOneKeyCaptions();
    void ShowGrid(int grid);
    void HideCellEditors();
    void ReadEditor();
    void StoreCellEdit();
    void FocusChanged(QWidget* now);

    OneKeyForm form_;
    QMetaObject::Connection focusWatch_;
};

}  // namespace vq
