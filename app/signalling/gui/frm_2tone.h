// The two-tone editor's window over TwoToneForm: page 0 the timings and the
// code grid, page 1 the single decode pair (switched off), page 2 the decode
// table. Each grid has one hidden editor per kind of cell, laid over the cell
// it edits; what the user types reaches the form's edit copies when the
// editor commits, and only OK writes the copies into the data.
#pragma once

#include <QDialog>
#include <array>

#include "signalling/two_tone_form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vq {

class ListGridView;

class Frm2Tone : public QDialog {
    Q_OBJECT
public:
    explicit Frm2Tone(QWidget* parent = nullptr);
    ~Frm2Tone() override;

    TwoToneForm& Form() { return form_; }

    QTabWidget* SSTab1 = nullptr;
    std::array<QWidget*, 3> Pages{};
    std::array<QLabel*, 5> Label1{};
    std::array<QComboBox*, 5> Combo1{};
    QCheckBox* Check1 = nullptr;
    ListGridView* MSHFlexGrid1 = nullptr;
    QLineEdit* Text1 = nullptr;  // code tones
    QLineEdit* Text3 = nullptr;  // code name
    std::array<QLineEdit*, 4> Text2{};
    std::array<QLabel*, 2> Label3{};
    std::array<QComboBox*, 2> Combo2{};
    std::array<QLabel*, 1> Label2{};
    ListGridView* MSHFlexGrid2 = nullptr;
    QLineEdit* Text4 = nullptr;  // decode name
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

public slots:
    void CommandOK_Click();
    void CommandCancel_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // No button answers Enter; Escape closes as Cancel does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void ApplyTwoToneTexts();
    void SetUpTwoToneGrids();
    void ShowSettings();

    void MSHFlexGrid1_EnterCell();
    void MoveCodeCell(GridCell to);
    void CommitDecodeCell();
    void MSHFlexGrid2_DblClick();
    // Shows the form's open editors over their cells and hides the others.
    void ShowCodeEditors();
    void ShowDecodeEditors();
    void PlaceEditor(QWidget* editor, ListGridView* grid, int row, int col, bool cellHeight);
    // Enter in an in-cell editor.
    void EditorEnter(QObject* editor);

    TwoToneForm form_;
    QMetaObject::Connection focusWatch_;
};

}  // namespace vq
