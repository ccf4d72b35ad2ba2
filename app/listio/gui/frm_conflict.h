// The list of the conflicts an import met, one line each under a header row;
// shown only.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QPushButton;
class QTableWidget;

namespace vq {

class Frm_Conflict : public QDialog {
    Q_OBJECT
public:
    // `lines` the conflict list of the run.
    explicit Frm_Conflict(std::vector<std::string> lines = {}, QWidget* parent = nullptr);

    // Row 0 is the header; row i + 1 shows conflict line i.
    QTableWidget* MSFlexGrid1 = nullptr;
    QPushButton* CommandClose = nullptr;

public slots:
    void Form_Load();
    void CommandClose_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowConflictTexts();
    void SetConflictColumn();
    void FillConflictGrid();

    std::vector<std::string> lines_;
};

}  // namespace vq
