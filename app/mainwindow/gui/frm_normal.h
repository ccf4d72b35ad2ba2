// The basic-information dialog: the model, band variant and data version of
// the current document, shown only.
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vq {

class Frm_Normal : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Normal(QWidget* parent = nullptr);

    // Index 0 the model, 1 the band variant (several lines), 2 the data
    // version ("Label1_0", "Text1_0", ...).
    QLabel* Label1[3];
    QPlainTextEdit* Text1[3];
    QPushButton* CommandClose;

public slots:
    void Form_Load();
    void CommandClose_Click();
};

}  // namespace vq
