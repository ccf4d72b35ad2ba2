// The two switch dialogs over ExtendedSwitches: the extended switches (the
// optional contact columns) and the annex switches (GPS, Bluetooth, long
// recording, APRS). Both save the whole block on OK.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

class QCheckBox;
class QLabel;
class QPushButton;

namespace vq {

// Check boxes bound to consecutive switch bytes. A box shows its byte as a
// check-box state (0 off, 1 on, 2 grey); OK writes back the boxes the user
// changed and keeps the loaded byte of every other (hidden boxes included).
class SwitchDialog : public QDialog {
    Q_OBJECT
public:
    QLabel* Label1 = nullptr;
    std::array<QCheckBox*, 6> Check1{};
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

protected:
    SwitchDialog(QWidget* parent, const char* name, int firstByte, int count);
    void LoadBoxes();
    void StoreBoxes();

private:
    int firstByte_;
    int count_;
    std::array<uint8_t, 6> loaded_{};
};

class Frm_Extended : public SwitchDialog {
    Q_OBJECT
public:
    explicit Frm_Extended(QWidget* parent = nullptr);

public slots:
    void Form_Load();
    void CommandOK_Click();
    void CommandCancel_Click();
};

class Frm_Annex : public SwitchDialog {
    Q_OBJECT
public:
    explicit Frm_Annex(QWidget* parent = nullptr);

public slots:
    void Form_Load();
    void CommandOK_Click();
    void CommandCancel_Click();
};

}  // namespace vq
