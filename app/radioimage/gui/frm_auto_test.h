// The factory production window: which record kinds go into the production
// file's block map, and the export of the "*.EPM" file. While it is open,
// packing marks its own map instead of a write's transfer plan.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QCheckBox;
class QPushButton;

namespace vq {

class Frm_AutoTest : public QDialog {
    Q_OBJECT
public:
    static constexpr int kCheckCount = 18;

    explicit Frm_AutoTest(QWidget* parent = nullptr);
    ~Frm_AutoTest() override;

    // Check boxes by kind index (object names "Check1_0" to "Check1_17").
    QCheckBox* Check1[kCheckCount];
    QPushButton* Command1;
    QPushButton* Command2;
    // The save dialog (CommonDialog1): returns the chosen path, or an empty
    // text when cancelled. Tests replace it.
    std::function<QString()> CommonDialog1;

public slots:
    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    // Any close: packing marks a write's blocks again.
    void Form_QueryUnload();

protected:
    void done(int result) override;
};

}  // namespace vq
