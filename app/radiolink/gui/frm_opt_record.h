// The window of the radio's voice recordings: a grid of the list last read
// from the radio (one row per entry, 50,000), reading the list, switching the
// radio into and out of its play mode, and a double-click on a recording's
// row: in normal mode the recording window opens on it, in play mode the
// radio plays it. Every exchange starts from the window's timer; while one
// runs the commands are off.
#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <functional>
#include <memory>

#include "radiolink/port_driver.h"

class QPushButton;
class QTableView;
class QTimer;

namespace vq {

class LinkEngine;
class QtPortWatcher;

// RadioRecordings as the grid's rows, painted on demand: column 0 the row
// number, 1 to 8 the entry's texts, 9 empty; captions 11400 to 11408.
class RecordGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Repaints one grid row (1-based) or all of them.
    void ShowRow(int row);
    void ShowAll();
};

class Frm_Opt_Record : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Opt_Record(QWidget* parent = nullptr);
    ~Frm_Opt_Record() override;

    QTableView* MSFlexGrid1;
    RecordGridModel* GridModel;
    QPushButton* CommandRead;
    QPushButton* Command_PlayMode;
    QTimer* Timer_Comm;
    // The task the timer runs next, and its grid row for "Play_Record".
    QString CommTask;
    QString CommTaskRow;

    // Shows the recording window modally; tests replace it so that nothing
    // blocks.
    std::function<int(QDialog&)> RunModal;

    // Repaints after a list read; the play mode is offered once a list with
    // a recording was shown.
    void ShowDataByComm();
    // A play-mode change has ended; `error` when the radio did not answer.
    void Command_PlayMode_Over(bool error);
    void ShowRecordRow(int row);
    void ShowRecordList();
    int CountValidRecordings() const;
    // An exchange of this window runs.
    bool Exchanging() const { return exchanging_; }

public slots:
    void CommandRead_Click();
    void Command_PlayMode_Click();
    // A double-click on grid row `row` (1-based).
    void MSFlexGrid1_DblClick(int row);
    void Timer_Comm_Timer();

private:
    class Hooks;

    void SetupRecordGrid();
    void ApplyRecordListTexts();
    // Opens the port for a task of the timer; false (port closed, nothing
    // started) when it cannot.
    bool StartTask(int kind, const QString& task);
    void ExchangeOver();
    // The buttons as the play state and a running exchange allow.
    void UpdateCommands();

    PortDriver driver_;
    std::unique_ptr<Hooks> hooks_;
    std::unique_ptr<QtPortWatcher> watcher_;
    std::unique_ptr<LinkEngine> engine_;
    bool exchanging_ = false;
    bool playModeOffered_ = false;
};

}  // namespace vq
