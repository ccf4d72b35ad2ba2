// The tool-mode dialog: whether contacts and channels may share names
// ("SameName"). OK stores the choice at once; closing by the frame stores
// nothing.
#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace vq {

class Frm_ToolMode : public QDialog {
    Q_OBJECT
public:
    explicit Frm_ToolMode(QWidget* parent = nullptr);

    QCheckBox* Check1;
    QPushButton* CommandOK;

public slots:
    void Form_Load();
    void CommandOK_Click();
};

}  // namespace vq
