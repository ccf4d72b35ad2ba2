// The group list editor's window over GroupListForm: the name box and two
// item views, the group-call contacts available and the members, whose rows
// carry the contact's index as data (Qt::UserRole of column 0).
#pragma once

#include <array>
#include <vector>

#include "editors/group_list_form.h"
#include "editors/gui/record_editor.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace vq {

class Frm_X_GCall : public RecordEditor {
    Q_OBJECT
public:
    // Opens on CurrentRowByList[15].
    explicit Frm_X_GCall(QWidget* parent = nullptr, ModalRunner runModal = {});

    GroupListForm& GroupList() const { return static_cast<GroupListForm&>(Form()); }

    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    std::array<QLabel*, 2> Label3{};
    std::array<QTreeWidget*, 2> ListView1{};  // 0 available, 1 members
    QPushButton* CommandIn = nullptr;
    QPushButton* CommandOut = nullptr;

public slots:
    void CommandIn_Click();
    void CommandOut_Click();

protected:
    void ShowCaptions() override;
    void ShowForm() override;
    void ReadControls() override;
    void FocusBox(int box) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    // Brings a view in line with the form's rows, touching only the rows
    // that changed, then selects the form's row.
    void ShowRows(int view, const std::vector<int32_t>& rows, int selected);

    std::array<std::vector<int32_t>, 2> shown_;
    bool showing_ = false;
};

}  // namespace vq
