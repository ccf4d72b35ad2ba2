// The port dialog: the user picks the serial port of the programming cable
// from the ports the machine offers; OK keeps it in comPort and in
// "language/mysetup.ini". The list refreshes every three seconds, so an
// adapter plugged in or pulled out shows while the dialog is open.
#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace vq {

class FrmComSet : public QDialog {
    Q_OBJECT
public:
    explicit FrmComSet(QWidget* parent = nullptr);

    QComboBox* Combo1;
    QLabel* Label1;
    QPushButton* CommandOK;
    QPushButton* CommandCancel;
    // Shown while no port is found: text 98271, the usual causes.
    QLabel* NoPortLabel;
    QTimer* ReShowComPortTimer;
    // The device path of the selected entry; "" when none is selected.
    QString PortID;

public slots:
    void Form_Load();
    void Combo1_Click();
    void CommandOK_Click();
    void CommandCancel_Click();
    void Form_Unload();
    void ReShowComPortTimer_Timer();

protected:
    void done(int result) override;

private:
    void ComSetShowByLanguage();
    // Refills the list; the first port, or "" when there is none.
    QString FillPortCombo();
    // Selects the entry `path`, else the first; PortID follows.
    void SelectPort(const QString& path);
};

}  // namespace vq
