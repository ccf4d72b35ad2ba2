// The five-tone editor window: the five-tone options and own ID, the PTT-ID
// codes, the 100-entry code grid with its in-cell editors, the information
// codes and the tone-standard information box. Every control is bound to the
// Qt-free FiveToneForm, which holds the edit copy; only OK writes it back.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "signalling/five_tone_form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vq {

class FiveToneGridView;

class Frm5Tone : public QDialog {
    Q_OBJECT
public:
    // Shows a child dialog modally; tests replace it so that nothing blocks.
    using ModalRunner = std::function<int(QDialog&)>;

    explicit Frm5Tone(QWidget* parent = nullptr, ModalRunner runModal = {}, Codeplug& target = WorkingData());
    ~Frm5Tone() override;

    FiveToneForm& Form() { return form_; }

    // ---- Controls (index 0 of Combo1 and Label1 is the own ID's label slot) ----
    QLineEdit* Text2 = nullptr;
    std::array<QLabel*, kOptionLists> Label1{};
    std::array<QComboBox*, kOptionLists> Combo1{};
    QCheckBox* Check1 = nullptr;
    std::array<QGroupBox*, 2> Frame1{};
    std::array<QLabel*, 2> Label2{};
    std::array<QLineEdit*, 2> Text4{};
    std::array<QComboBox*, 2> Combo4{};
    std::array<QComboBox*, 2> Combo5{};
    QGroupBox* Frame2 = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* Combo6 = nullptr;
    QGroupBox* Frame3 = nullptr;
    std::array<QLabel*, 4> Label4{};
    std::array<QComboBox*, 2> Combo7{};
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text7 = nullptr;
    FiveToneGridView* MSHFlexGrid1 = nullptr;
    QLineEdit* Text3 = nullptr;
    QComboBox* Combo2 = nullptr;
    QComboBox* Combo3 = nullptr;
    QLineEdit* Text6 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

public slots:
    void CommandOK_Click();
    void CommandCancel_Click();
    // Special call for the grid's current row, the PTT-ID begin and end boxes.
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    // The user tone set.
    void Command4_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // No button answers Enter.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void BuildGrid();
    void SetTexts();
    void FillLists();
    // Every control from the form, with their signals held.
    void ShowForm();
    void ShowEditors();
    void OpenSpecialCall(int target);
    int RunModal(QDialog& dialog);
    // A Return or Enter key press.
    static bool IsEnter(QEvent* event);

    FiveToneForm form_;
    ModalRunner runModal_;
    // While the window moves the grid itself, the grid's own signals are not
    // the user's.
    bool syncingGrid_ = false;
};

}  // namespace vq
