// The embedded-information window: shows RadioInfo as the last read from the
// radio left it. It only displays; nothing goes back to the radio.
#pragma once

#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vq {

class FrmEMG : public QDialog {
    Q_OBJECT
public:
    explicit FrmEMG(QWidget* parent = nullptr);

    QLabel* Label2;
    // Label1(0) to (7) and (10) to (13); the other places are empty.
    std::array<QLabel*, 14> Label1{};
    // Text1(0) to (3), (6) and (8) to (11); Text1(4), the several-line
    // maintenance text, is Text1Reason.
    std::array<QLineEdit*, 12> Text1{};
    QPlainTextEdit* Text1Reason;
    std::array<QComboBox*, 2> Combo1{};
    QPlainTextEdit* Text2;
    QGroupBox* Frame1;
    QPushButton* CommandClose;

    // The text of Text1(index), Text1(4) included.
    QString TextOf(int index) const;

public slots:
    void Form_Load();
    void ShowByData();
    void CommandClose_Click();

private:
    void ApplyEmbeddedInfoTexts();
    void ShowBandText();
};

}  // namespace vq
