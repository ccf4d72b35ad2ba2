// The model dialog: shows the model and lets the user pick the band variant;
// confirming another variant resets the document to factory data for it.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vq {

class FrmModel : public QDialog {
    Q_OBJECT
public:
    explicit FrmModel(QWidget* parent = nullptr);

    // Control arrays: index 0 the model, index 1 the band variant (object
    // names "Combo1_0", "Combo1_1", "Label1_0", "Label1_1").
    QComboBox* Combo1[2];
    QLabel* Label1[2];
    QPlainTextEdit* Text1;
    QPushButton* CommandOK;
    QPushButton* CommandCancel;

public slots:
    void Form_Load();
    void Combo1_Click(int index);
    void CommandOK_Click();
    void CommandCancel_Click();
};

}  // namespace vq
