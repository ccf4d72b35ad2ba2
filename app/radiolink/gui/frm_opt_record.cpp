/*
 * Shows the recordings in a grid and runs the exchanges with the radio, one at a time. A click or
 * double-click goes to StartTask, which opens the port, notes the task in CommTask and starts
 * Timer_Comm; the timer then calls the matching LinkEngine method. The engine reports back through
 * Hooks, and ExchangeOver frees the window for the next task. PlayModeState is -1 in normal mode,
 * 1 in play mode and 0 while a change between them is under way, and together with exchanging_ it
 * decides which buttons work.
 */
#include "radiolink/gui/frm_opt_record.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "datamodel/gui/form_language.h"
#include "datamodel/lang_text.h"
#include "datamodel/radio_recordings.h"
#include "platform/gui/twips.h"
#include "platform/message_box.h"
#include "radiolink/comm_port.h"
#include "radiolink/exchange_hooks.h"
#include "radiolink/gui/frm_x_record.h"
#include "radiolink/gui/qt_port_watcher.h"
#include "radiolink/link_engine.h"
#include "radiolink/link_state.h"
#include "radiolink/recording_service.h"

namespace vq {
namespace {

constexpr int kColumns = 10;
// In twips, one width per column; TwipsToPixels converts them where they are used.
constexpr double kColumnWidths[kColumns] = {600, 1200, 1500, 2500, 1500, 1500, 1000, 1500, 1500, 100};
constexpr double kHeaderHeight = 500;
// Captions of the recording grid: 10000 + 100 x its list type + the column.
constexpr int kCaptionKeys = 11400;

}  // namespace

// ---- The grid ----

int RecordGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kRecordingCount; }

// A valid parent is a cell, and cells of a flat table have no children, hence 0.
int RecordGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant RecordGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return {};
    // The model row is 0-based and indexes both the entries and their contents; only the number
    // shown in column 0 is 1-based.
    const auto i = static_cast<size_t>(index.row());
    if (index.column() == 0) return index.row() + 1;
    return QString::fromStdString(RecordingCellText(RadioRecordings()[i], RadioRecordingContents()[i], index.column()));
}

QVariant RecordGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    // The last column has no caption, so no text is looked up for it. Section 3 gives key 11403
    // and section 8 gives 11408.
    if (role != Qt::DisplayRole || section >= kColumns - 1) return {};
    return LangText(kCaptionKeys + section);
}

void RecordGridModel::ShowRow(int row) {
    if (row < 1 || row > kRecordingCount) return;
    // Row 5 of the grid is model row 4. Column 0 is left out, since a row's number does not
    // change.
    emit dataChanged(index(row - 1, 1), index(row - 1, kColumns - 1));
}

void RecordGridModel::ShowAll() {
    // A reset makes the view ask for everything again; it also drops the selection.
    beginResetModel();
    endResetModel();
}

// ---- The window ----

// The engine's calls into the window.
class Frm_Opt_Record::Hooks : public ExchangeHooks {
public:
    // Holds a plain reference, so the window must outlive this object; the window owns it through
    // hooks_.
    explicit Hooks(Frm_Opt_Record& window) : window_(window) {}
    void ShowRecordListByComm() override { window_.ShowDataByComm(); }
    void NotifyRecordPlayModeOver(bool error) override { window_.Command_PlayMode_Over(error); }
    void CloseTransferWindow() override { window_.ExchangeOver(); }

private:
    Frm_Opt_Record& window_;
};

Frm_Opt_Record::Frm_Opt_Record(QWidget* parent) : QDialog(parent) {
    setObjectName("Frm_Opt_Record");
    GridModel = new RecordGridModel(this);
    MSFlexGrid1 = new QTableView(this);
    MSFlexGrid1->setObjectName("MSFlexGrid1");
    MSFlexGrid1->setModel(GridModel);
    MSFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->verticalHeader()->hide();
    CommandRead = new QPushButton(this);
    CommandRead->setObjectName("CommandRead");
    // Without this, Enter in the dialog could press the button and start an exchange.
    CommandRead->setAutoDefault(false);
    Command_PlayMode = new QPushButton(this);
    Command_PlayMode->setObjectName("Command_PlayMode");
    Command_PlayMode->setAutoDefault(false);
    Timer_Comm = new QTimer(this);
    Timer_Comm->setObjectName("Timer_Comm");
    Timer_Comm->setSingleShot(true);
    Timer_Comm->setInterval(100);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandRead);
    buttons->addWidget(Command_PlayMode);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MSFlexGrid1);
    layout->addLayout(buttons);

    connect(CommandRead, &QPushButton::clicked, this, &Frm_Opt_Record::CommandRead_Click);
    connect(Command_PlayMode, &QPushButton::clicked, this, &Frm_Opt_Record::Command_PlayMode_Click);
    connect(MSFlexGrid1, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { MSFlexGrid1_DblClick(index.row() + 1); });
    connect(Timer_Comm, &QTimer::timeout, this, &Frm_Opt_Record::Timer_Comm_Timer);

    RunModal = [](QDialog& d) { return d.exec(); };
    // The engine is handed the driver and the hooks, so the hooks must exist before it is built.
    hooks_ = std::make_unique<Hooks>(*this);
    watcher_ = std::make_unique<QtPortWatcher>(driver_);
    engine_ = std::make_unique<LinkEngine>(driver_, *hooks_);

    SetupRecordGrid();
    ApplyRecordListTexts();
    ShowRecordList();
    int width = 0;
    for (double w : kColumnWidths) width += TwipsToPixels(w);
    resize(width + 60, 480);
}

Frm_Opt_Record::~Frm_Opt_Record() {
    // Closed while an exchange still held the port: it ends here, quietly.
    if (exchanging_ && PortHandle != 0) {
        driver_.Shutdown();
        LinkState = StateIdle;
        SessionKind = SessionIdle;
    }
    // The engine goes before the hooks and the driver it was given. Those are members and are
    // destroyed after this body, driver_ last because it is declared before the others.
    engine_.reset();
    watcher_.reset();
}

void Frm_Opt_Record::SetupRecordGrid() {
    for (int c = 0; c < kColumns; ++c) MSFlexGrid1->setColumnWidth(c, TwipsToPixels(kColumnWidths[c]));
    MSFlexGrid1->horizontalHeader()->setMinimumHeight(TwipsToPixels(kHeaderHeight));
}

// The caption of Command_PlayMode also serves as state: the click and its outcome read from it
// whether play mode is being entered or left. Setting it to text 30402 must therefore go together
// with PlayModeState = -1.
void Frm_Opt_Record::ApplyRecordListTexts() {
    setWindowTitle(LangText(30400));
    CommandRead->setText(LangText(30401));
    Command_PlayMode->setText(LangText(30402));
    // These three live outside the window, so values from an earlier window would otherwise carry
    // over.
    PlayModeState = -1;
    PlayingIndex = -1;
    PendingRow = -1;
    UpdateCommands();
}

void Frm_Opt_Record::ShowRecordRow(int row) { GridModel->ShowRow(row); }

void Frm_Opt_Record::ShowRecordList() { GridModel->ShowAll(); }

int Frm_Opt_Record::CountValidRecordings() const {
    int n = 0;
    for (const RecordingEntry& e : RadioRecordings()) n += e.Valid > 0;
    return n;
}

void Frm_Opt_Record::ShowDataByComm() {
    ShowRecordList();
    // Only ever set, never cleared here: a later read that finds an empty list leaves the play
    // mode on offer.
    if (CountValidRecordings() > 0) playModeOffered_ = true;
    UpdateCommands();
}

void Frm_Opt_Record::UpdateCommands() {
    // With state 0 both buttons are off. In state -1 reading is on, and the play mode button too
    // once it was offered; in state 1 only the play mode button is on, so that the mode can be
    // left.
    const bool free = !exchanging_ && PlayModeState != 0;
    CommandRead->setEnabled(free && PlayModeState == -1);
    Command_PlayMode->setEnabled(free && (PlayModeState == 1 || playModeOffered_));
}

bool Frm_Opt_Record::StartTask(int kind, const QString& task) {
    // exchanging_ is tested first, so BeginExchange is not called while a task of this window
    // runs. When it fails, no member has changed yet.
    if (exchanging_ || !BeginExchange(kind)) return false;
    exchanging_ = true;
    CommTask = task;
    UpdateCommands();
    // The engine starts from the timer, not from here, so the click handler returns and the
    // disabled buttons can be painted first.
    Timer_Comm->start();
    return true;
}

void Frm_Opt_Record::ExchangeOver() {
    // PlayModeState is left alone. After a mode change the buttons need both this call and
    // Command_PlayMode_Over, and as each updates them, either may come last.
    exchanging_ = false;
    UpdateCommands();
}

void Frm_Opt_Record::CommandRead_Click() {
    if (exchanging_ || PlayModeState != -1) return;
    if (MsgBox(GetLangText(99105), MsgButtons::OkCancel, MsgIcon::Question) != MsgResult::Ok) return;
    StartTask(SessionReadRecordingList, "CommLink");
}

void Frm_Opt_Record::Command_PlayMode_Click() {
    if (exchanging_) return;
    const QString caption = Command_PlayMode->text();
    const bool entering = caption == LangText(30402);
    // A caption that is neither of the two texts starts nothing.
    if (!entering && caption != LangText(30403)) return;
    const int16_t before = PlayModeState;
    // Set before StartTask, whose UpdateCommands then already sees a change under way.
    PlayModeState = 0;
    // The port may not open: the buttons and the state go back as they were.
    if (!StartTask(SessionRecordPlayMode, entering ? "Comm_RecMode_In" : "Comm_RecMode_Out")) {
        PlayModeState = before;
        UpdateCommands();
    }
}

// The caption still tells which change was asked for, as it is switched only here and only on
// success. After a failed entry the state is -1 and the caption stays 30402, so the same click can
// be tried again.
void Frm_Opt_Record::Command_PlayMode_Over(bool error) {
    const QString caption = Command_PlayMode->text();
    if (caption == LangText(30402)) {
        // Entering: play mode on success, normal mode again on failure.
        PlayModeState = error ? -1 : 1;
        if (!error) Command_PlayMode->setText(LangText(30403));
    } else if (caption == LangText(30403)) {
        // Leaving: normal mode on success, still play mode on failure.
        PlayModeState = error ? 1 : -1;
        if (!error) Command_PlayMode->setText(LangText(30402));
    } else {
        return;
    }
    UpdateCommands();
}

void Frm_Opt_Record::MSFlexGrid1_DblClick(int row) {
    if (row < 1 || row > kRecordingCount || exchanging_) return;
    const auto i = static_cast<size_t>(row - 1);
    // An entry whose first text is empty counts as no recording, and a double-click on it does
    // nothing.
    if (RecordingCellText(RadioRecordings()[i], RadioRecordingContents()[i], 1).empty()) return;
    if (PlayModeState == -1) {
        // Set before the recording window is built; its constructor is given only the parent, not
        // the row.
        SelectedRow = row;
        Frm_X_Record window(this);
        RunModal(window);
        ShowRecordRow(row);
    } else if (PlayModeState == 1) {
        // Stored before StartTask, because the timer reads the row later. Playing leaves
        // PlayModeState at 1, so no outcome has to restore it.
        CommTaskRow = QString::number(row);
        StartTask(SessionRecordPlayMode, "Play_Record");
    }
}

void Frm_Opt_Record::Timer_Comm_Timer() {
    Timer_Comm->stop();
    // The exchange may have ended between the start of the timer and its tick; then nothing is
    // sent.
    if (!exchanging_) return;
    if (CommTask == "CommLink")
        engine_->StartExchange();
    else if (CommTask == "Comm_RecMode_In")
        engine_->EnterRecordPlayMode();
    else if (CommTask == "Comm_RecMode_Out")
        engine_->LeaveRecordPlayMode();
    else if (CommTask == "Play_Record")
        engine_->PlayRecord(CommTaskRow.toInt());
}

}  // namespace vq
