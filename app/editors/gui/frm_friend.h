// The friends editor's window over FriendForm: the search part, the contact
// found, and the friends list with Add and Del; OK rewrites the friend marks.
#pragma once

#include <QDialog>
#include <array>

#include "editors/friend_form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace vq {

class Frm_Friend : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Friend(QWidget* parent = nullptr);

    FriendForm& Form() { return form_; }

    QGroupBox* Frame1 = nullptr;
    std::array<QLabel*, 2> Label1{};
    std::array<QLineEdit*, 2> Text1{};  // radio ID, name
    QPushButton* Command_Search = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    QPushButton* CommandIn = nullptr;
    QLabel* Label3 = nullptr;
    QTreeWidget* ListView1 = nullptr;
    QPushButton* CommandOut = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

public slots:
    void Command_Search_Click();
    void CommandIn_Click();
    void CommandOut_Click();
    void CommandOK_Click();

private:
    void BuildControls();
    void SetTexts();
    // The search result and the list from the form. The list is filled anew
    // only when its rows changed.
    void ShowForm();

    FriendForm form_;
    std::vector<FriendEntry> shownRows_;
    bool showing_ = false;
};

}  // namespace vq
