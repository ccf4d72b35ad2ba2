// The user tone set dialog: sixteen boxes, one per tone digit, in hertz. OK
// writes them into the five-tone editor's edit copy; Cancel writes nothing.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

#include "datamodel/settings_blocks.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vq {

class Frm5ToneDefTS : public QDialog {
    Q_OBJECT
public:
    Frm5ToneDefTS(QWidget* parent, int16_t (&userTones)[kUserToneCount]);

    std::array<QLineEdit*, kUserToneCount> Text1{};
    std::array<QLabel*, kUserToneCount> Label1{};
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

public slots:
    void CommandOK_Click();
    void CommandCancel_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetToneSetCaptions();
    void ShowUserFrequencies();
    void Text1_LostFocus(int index);
    int16_t (&tones_)[kUserToneCount];
};

}  // namespace vq
