// The scan list editor's window over ScanListForm: the available channels and
// the members are list views, moved with ">>" and "<<" and ordered with the
// order buttons; the two priority-channel choices are built from the members,
// and the return-channel choices carry their codes as item data.
#pragma once

#include <array>

#include "editors/gui/editor_controls.h"
#include "editors/gui/record_editor.h"
#include "editors/scan_list_form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace vq {

class Frm_X_Scan : public RecordEditor {
    Q_OBJECT
public:
    using enum MemberOrderButton;

    // Opens on CurrentRowByList[3].
    explicit Frm_X_Scan(QWidget* parent = nullptr, ModalRunner runModal = {});

    ScanListForm& Scan() const { return static_cast<ScanListForm&>(Form()); }

    QLineEdit* Text1 = nullptr;  // the name
    QLabel* Label2 = nullptr;
    QWidget* Frame1 = nullptr;                // everything below the name
    std::array<QTreeWidget*, 2> ListView1{};  // available channels, members
    std::array<QLabel*, 2> Label3{};
    QPushButton* CommandIn = nullptr;
    QPushButton* CommandOut = nullptr;
    std::array<QPushButton*, 6> Command_Order{};
    QLabel* Label4 = nullptr;  // "Order By" of the members
    QLabel* Label5 = nullptr;  // "Order By" of the available channels
    std::array<QComboBox*, ScanListForm::kCombo1Count> Combo1{};
    std::array<QLabel*, ScanListForm::kCombo1Count> Label1{};
    QComboBox* Combo2 = nullptr;  // the return-channel texts by code, never shown

public slots:
    void CommandIn_Click();
    void CommandOut_Click();
    void Command_Order_Click(int index);

protected:
    void ShowCaptions() override;
    void ShowForm() override;
    void ReadControls() override;
    void FocusBox(int box) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowLoadedRow();
    // Both priority choices: none, the selected channel, then the members.
    void FillPriorityChoices();
    // The same, each choice keeping its entry while that member stays.
    void RefreshPriorityChoices();
    void ShowChoice(int index);
    int shownLoad_ = -1;
    int shownSettings_ = -1;
    std::array<int, ScanListForm::kCombo1Count> revisions_{};
    int combo2Revision_ = 0;
};

}  // namespace vq
