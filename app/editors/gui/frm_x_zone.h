// The zone editor's window over ZoneForm: the available channels and the
// members are list views, moved with ">>" and "<<" and ordered with the order
// buttons; the current-channel and sub-channel choices are refilled from the
// members after every change of them.
#pragma once

#include <array>

#include "editors/gui/editor_controls.h"
#include "editors/gui/record_editor.h"
#include "editors/zone_form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace vq {

class Frm_X_Zone : public RecordEditor {
    Q_OBJECT
public:
    using enum MemberOrderButton;

    // Opens on CurrentRowByList[2].
    explicit Frm_X_Zone(QWidget* parent = nullptr, ModalRunner runModal = {});

    ZoneForm& Zone() const { return static_cast<ZoneForm&>(Form()); }

    QLineEdit* Text1 = nullptr;  // the name (Text1(1))
    QLabel* Label1 = nullptr;
    std::array<QTreeWidget*, 2> ListView1{};  // available channels, members
    std::array<QLabel*, 2> Label3{};
    QPushButton* CommandIn = nullptr;
    QPushButton* CommandOut = nullptr;
    std::array<QPushButton*, 6> Command_Order{};
    QLabel* Label4 = nullptr;            // "Order By" of the members
    QLabel* Label5 = nullptr;            // "Order By" of the available channels
    std::array<QComboBox*, 3> Combo1{};  // 1 current channel, 2 sub-channel (0 unused)
    std::array<QLabel*, 3> Label2{};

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
    // The lists and choices of a freshly loaded row.
    void ShowLoadedRow();
    // Both choices from the members, each keeping its channel where it can.
    void RefillCurrentChoices();
    int shownLoad_ = -1;
};

}  // namespace vq
