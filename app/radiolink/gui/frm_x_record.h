// One recording of the radio's list: its information, whether its data was
// downloaded and their first bytes in hexadecimal; downloading the data from
// the radio and exporting the recording to a file. The window works on a copy
// of the list's entry (SelectedRow) that only OK carries back. While a
// download runs, its commands are off and it does not close.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

#include "radiolink/port_driver.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vq {

class LinkEngine;
class QtPortWatcher;

class Frm_X_Record : public QDialog {
    Q_OBJECT
public:
    explicit Frm_X_Record(QWidget* parent = nullptr);
    ~Frm_X_Record() override;

    std::array<QLabel*, 6> Label1{};
    // Text1(0) to (3) and (5); Text1(4), the several-line content, is
    // Text1Content.
    std::array<QLineEdit*, 6> Text1{};
    QPlainTextEdit* Text1Content;
    std::array<QLabel*, 3> Label2{};
    std::array<QComboBox*, 3> Combo1{};
    QPushButton* Command3;
    QPushButton* Command2;
    QPushButton* CommandOK;
    QPushButton* CommandCancel;

    // Asks for the export file's name starting from `current`; "" when
    // cancelled. Tests replace it.
    std::function<QString(const QString& current)> ChooseExportFile;
    QString DialogFileName;

    // The text of Text1(index), Text1(4) included.
    QString TextOf(int index) const;
    // Refreshes the window after a download.
    void ShowDataByComm();
    bool Downloading() const { return downloading_; }

public slots:
    void Form_Load();
    void Command3_Click();
    void Command2_Click();
    void CommandOK_Click();
    void CommandCancel_Click();
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    class Hooks;

    void ApplyRecordViewTexts();
    void FillRecordViewCombos();
    void ShowRecordView();
    void DownloadOver();
    void SetCommandsEnabled(bool on);
    // Closing waits while an exchange is marked.
    bool MayClose() const;

    PortDriver driver_;
    std::unique_ptr<Hooks> hooks_;
    std::unique_ptr<QtPortWatcher> watcher_;
    std::unique_ptr<LinkEngine> engine_;
    bool downloading_ = false;
};

}  // namespace vq
