// The read/write-objects window: what a read or a write moves, the "Digital
// Contact List", the "Other Data" or both. OK keeps the choice in
// TransferTargets for the rest of the run and accepts; closing it otherwise
// (its close box or Escape) rejects, keeping the previous choice, and the
// read or write that asked does not run.
#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QPushButton;

namespace vq {

class Frm_Comm_Obj : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Comm_Obj(QWidget* parent = nullptr);

    // Check1(0) "Digital Contact List", Check1(1) "Other Data".
    std::array<QCheckBox*, 2> Check1{};
    QPushButton* CommandOK;

public slots:
    void Form_Load();
    void CommandOK_Click();

private:
    void ShowTransferTargets();
};

}  // namespace vq
