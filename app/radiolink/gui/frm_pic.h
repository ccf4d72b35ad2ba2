// The start-up picture window: the picture of the run in a 128 x 160 preview,
// built from a BMP or JPEG file, loaded from or saved to a ".bin" file, read
// from or written to the radio. A transfer runs inside the window with its
// bar at the bottom; meanwhile the window's commands are off and it does not
// close.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "radiolink/port_driver.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace vq {

class LinkEngine;
class QtPortWatcher;

class Frm_Pic : public QDialog {
    Q_OBJECT
public:
    // Asks for a file to open (save false) or save (save true) with a Qt
    // file filter such as "Pictures (*.bmp *.jpg)"; "" when cancelled.
    using FileChooser = std::function<QString(bool save, const QString& filter, const QString& current)>;

    explicit Frm_Pic(QWidget* parent = nullptr);
    ~Frm_Pic() override;

    QLabel* Picture1;
    QPushButton* Command_OpenPic;
    QPushButton* Command_OpenBin;
    QPushButton* Command_SaveBin;
    QPushButton* Command_Read;
    QPushButton* Command_Write;
    QProgressBar* ProgressBar1;
    QTimer* Timer_Comm;

    // The file dialog; tests replace it.
    FileChooser ChooseFile;
    // The file name last chosen, offered again while the window is open.
    QString DialogFileName;

    // The bar, 0 to 100.
    void SetProgressValue(int rPer);
    // Draws the picture of the run into the preview.
    void ReShowBin_Pic();
    // A transfer holds the window.
    bool Transferring() const { return transferring_; }

public slots:
    void Form_Load();
    void Command_OpenPic_Click();
    void Command_OpenBin_Click();
    void Command_SaveBin_Click();
    void Command_Read_Click();
    void Command_Write_Click();
    void Timer_Comm_Timer();
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    class Hooks;

    void PicShowByLanguage();
    void ShowPreview();
    // Opens the port for a read or write after its question and starts it
    // from the timer.
    void StartTransfer(int kind, int questionKey);
    void TransferOver();
    void SetCommandsEnabled(bool on);

    PortDriver driver_;
    std::unique_ptr<Hooks> hooks_;
    std::unique_ptr<QtPortWatcher> watcher_;
    std::unique_ptr<LinkEngine> engine_;
    bool transferring_ = false;
};

}  // namespace vq
