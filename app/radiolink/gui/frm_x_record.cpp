/*
 * Shows one recording, downloads its data from the radio and exports it to a file. Form_Load
 * copies the list entry at SelectedRow into RecordView and RecordViewContent, which the boxes and
 * the export then read. A download is started here but run by the engine over driver_, with the
 * watcher feeding it from the Qt event loop. It reports back through Hooks, first to free the
 * buttons and then, after a success, to redraw the boxes. The list keeps its old entry until OK
 * writes the copy back.
 */
#include "radiolink/gui/frm_x_record.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "datamodel/conversions.h"
#include "datamodel/edition.h"
#include "datamodel/file_fault_text.h"
#include "datamodel/gui/form_language.h"
#include "datamodel/lang_text.h"
#include "datamodel/radio_recordings.h"
#include "lists/value_formatters.h"
#include "platform/message_box.h"
#include "radiolink/comm_port.h"
#include "radiolink/exchange_hooks.h"
#include "radiolink/gui/qt_port_watcher.h"
#include "radiolink/link_engine.h"
#include "radiolink/link_state.h"
#include "radiolink/recording_service.h"

namespace vq {
namespace {

constexpr int kRecordingListType = 14;
// Sets both the length of the hex dump and the height of the box that shows it, so the two change
// together.
constexpr int kHexLines = 4;
constexpr int32_t kExportFailedText = 97204;
// The texts of each combo: first key and count.
constexpr std::array<std::pair<int, int>, 3> kComboTexts = {{{21450, 3}, {91000, 2}, {21460, 3}}};

QString Q(const std::string& s) { return QString::fromStdString(s); }

QLabel* RightAligned(QWidget* parent, const QString& name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// The entry at `index`, or none shown when the value has no text.
void ShowChoice(QComboBox* combo, int index) {
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

}  // namespace

// The engine's calls into the window.
class Frm_X_Record::Hooks : public ExchangeHooks {
public:
    explicit Hooks(Frm_X_Record& window) : window_(window) {}
    void ShowRecordByComm() override { window_.ShowDataByComm(); }
    // Called for a failed exchange as well as a finished one, so it must not assume that data
    // arrived.
    void CloseTransferWindow() override { window_.DownloadOver(); }

private:
    Frm_X_Record& window_;
};

Frm_X_Record::Frm_X_Record(QWidget* parent) : QDialog(parent) {
    setObjectName("Frm_X_Record");
    auto* grid = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        Label1[size_t(i)] = RightAligned(this, QStringLiteral("Label1_%1").arg(i));
        grid->addWidget(Label1[size_t(i)], i, 0);
        // Row 4 gets the several-line box instead of a line edit, so Text1[4] stays null and code
        // that walks Text1 has to allow for it.
        if (i == 4) {
            Text1Content = new QPlainTextEdit(this);
            Text1Content->setObjectName("Text1_4");
            Text1Content->setReadOnly(true);
            Text1Content->setLineWrapMode(QPlainTextEdit::NoWrap);
            Text1Content->setFont(QFont("Monospace"));
            // With four dump lines this is five line spacings plus 12 pixels.
            Text1Content->setFixedHeight(Text1Content->fontMetrics().lineSpacing() * (kHexLines + 1) + 12);
            grid->addWidget(Text1Content, i, 1);
            Label1[4]->setAlignment(Qt::AlignRight | Qt::AlignTop);
            continue;
        }
        auto* t = new QLineEdit(this);
        t->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1[size_t(i)] = t;
        grid->addWidget(t, i, 1);
    }
    for (int j = 0; j < 3; ++j) {
        Label2[size_t(j)] = RightAligned(this, QStringLiteral("Label2_%1").arg(j));
        Combo1[size_t(j)] = new QComboBox(this);
        Combo1[size_t(j)]->setObjectName(QStringLiteral("Combo1_%1").arg(j));
        grid->addWidget(Label2[size_t(j)], 6 + j, 0);
        grid->addWidget(Combo1[size_t(j)], 6 + j, 1);
    }
    Command3 = new QPushButton(QString::fromUtf8("读出录音(&R)"), this);
    Command3->setObjectName("Command3");
    // An auto-default button takes the Enter key while it has the focus; turning this off leaves
    // Enter to the dialog's default button.
    Command3->setAutoDefault(false);
    Command2 = new QPushButton(QString::fromUtf8("导出(&E)"), this);
    Command2->setObjectName("Command2");
    Command2->setAutoDefault(false);
    auto* commands = new QHBoxLayout;
    commands->addWidget(Command3);
    commands->addWidget(Command2);
    commands->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(commands);
    // Creates CommandOK and CommandCancel, so it has to run before the connections below use them.
    layout->addLayout(NewOkCancelRow(this, CommandOK, CommandCancel));

    connect(Command3, &QPushButton::clicked, this, &Frm_X_Record::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &Frm_X_Record::Command2_Click);
    connect(CommandOK, &QPushButton::clicked, this, &Frm_X_Record::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &Frm_X_Record::CommandCancel_Click);

    ChooseExportFile = [this](const QString& current) {
        return QFileDialog::getSaveFileName(this, QString(), current);
    };
    // The engine keeps a reference to the hooks and both the engine and the watcher keep one to
    // driver_, so the hooks are made first and must outlive the engine.
    hooks_ = std::make_unique<Hooks>(*this);
    watcher_ = std::make_unique<QtPortWatcher>(driver_);
    engine_ = std::make_unique<LinkEngine>(driver_, *hooks_);
    Form_Load();
}

Frm_X_Record::~Frm_X_Record() {
    // A window destroyed in the middle of a download closes the port and clears the session marks
    // itself, because the engine goes away without ending the exchange. Left set, SessionKind
    // would make MayClose refuse in the next window.
    if (downloading_ && PortHandle != 0) {
        driver_.Shutdown();
        LinkState = StateIdle;
        SessionKind = SessionIdle;
    }
    // Both take their handlers off driver_ as they go, which needs driver_ still alive.
    engine_.reset();
    watcher_.reset();
}

void Frm_X_Record::Form_Load() {
    ApplyRecordViewTexts();
    FillRecordViewCombos();
    // SelectedRow counts from 1 and the lists from 0, so row 5 reads entry 4. A row outside 1 to
    // kRecordingCount gets an empty copy instead of an index out of bounds.
    if (SelectedRow >= 1 && SelectedRow <= kRecordingCount) {
        const auto i = static_cast<size_t>(SelectedRow - 1);
        RecordView = RadioRecordings()[i];
        RecordViewContent = RadioRecordingContents()[i];
    } else {
        RecordView = {};
        RecordViewContent = {};
    }
    ShowRecordView();
}

void Frm_X_Record::ApplyRecordViewTexts() {
    setWindowTitle(LangText(21400) + "---" + Q(GetChannelNumberText(kRecordingListType, SelectedRow, 0)));
    for (int i = 0; i < 6; ++i) Label1[size_t(i)]->setText(LangText(21410 + i));
    for (int j = 0; j < 3; ++j) Label2[size_t(j)]->setText(LangText(21420 + j));
    SetOkCancelCaptions(this);
}

void Frm_X_Record::FillRecordViewCombos() {
    for (size_t j = 0; j < Combo1.size(); ++j) {
        Combo1[j]->clear();
        // The keys of a combo's texts follow one another: the first combo takes 21450 to 21452,
        // the second 91000 and 91001.
        for (int k = 0; k < kComboTexts[j].second; ++k) Combo1[j]->addItem(LangText(kComboTexts[j].first + k));
        Combo1[j]->setCurrentIndex(0);
    }
}

void Frm_X_Record::ShowRecordView() {
    // An entry not marked valid leaves the boxes as they are; it does not clear them.
    if (RecordView.Valid <= 0) return;
    Text1[0]->setText(QString::number(RecordView.Record_No));
    Text1[1]->setText(QString::number(RecordView.Data_Len));
    Text1[2]->setText(Q(RecordingTimeText(RecordView)));
    Text1[3]->setText(QString::number(RecordView.Duration));
    Text1Content->setPlainText(
        RecordViewContent.Loaded < 1
            ? QString()
            : Q(FormatHexDump(RecordViewContent.Data, kHexLines)).replace("\r\n", "\n").trimmed());
    Text1[5]->setText(Q(NumberOrBlank(RecordView.Call_ID)));
    ShowChoice(Combo1[0], RecordView.Direction);
    // Loaded doubles as the index into the second combo: 0 and 1 pick its two texts, and 2 would
    // show no choice.
    ShowChoice(Combo1[1], RecordViewContent.Loaded);
    ShowChoice(Combo1[2], RecordView.Call_Type);
}

QString Frm_X_Record::TextOf(int index) const {
    // Text1[4] is null, so index 4 is answered from the several-line box; an index outside 0 to 5
    // gives an empty string.
    if (index == 4) return Text1Content->toPlainText();
    return index >= 0 && index < 6 && Text1[size_t(index)] ? Text1[size_t(index)]->text() : QString();
}

void Frm_X_Record::ShowDataByComm() { ShowRecordView(); }

void Frm_X_Record::Command3_Click() {
    if (downloading_) return;
    // Nothing to download: say so rather than connect for nothing.
    if (!RecordingHasData(RecordView)) {
        MsgBox(GetLangText(98241));
        return;
    }
    if (MsgBox(GetLangText(99105), MsgButtons::OkCancel, MsgIcon::Question) != MsgResult::Ok) return;
    if (!BeginExchange(SessionReadRecording)) return;
    // Set before the engine starts, because StartExchange can abort at once and call DownloadOver
    // from inside the call. Setting the flag afterwards would leave the window locked with nothing
    // running.
    downloading_ = true;
    SetCommandsEnabled(false);
    engine_->StartExchange();
}

void Frm_X_Record::DownloadOver() {
    downloading_ = false;
    SetCommandsEnabled(true);
}

void Frm_X_Record::SetCommandsEnabled(bool on) {
    for (QPushButton* b : {Command3, Command2, CommandOK, CommandCancel}) b->setEnabled(on);
}

void Frm_X_Record::Command2_Click() {
    const QString path = ChooseExportFile(DialogFileName);
    if (path.isEmpty()) return;
    // Kept before the export is tried, so a failed one offers the same name again.
    DialogFileName = path;
    const std::string file = path.toStdString();
    if (std::string reason; !ExportRecording(file, RecordView, RecordViewContent, &reason))
        MsgBox(FileFailureText(kExportFailedText, file, reason));
}

void Frm_X_Record::CommandOK_Click() {
    if (!MayClose()) return;
    // Of the boxes only the first is read back, and only for being empty or not; the other values
    // stored are those of the copy.
    RecordView.Valid = Text1[0]->text().isEmpty() ? 0 : 1;
    if (SelectedRow >= 1 && SelectedRow <= kRecordingCount) {
        const auto i = static_cast<size_t>(SelectedRow - 1);
        RadioRecordings()[i] = RecordView;
        RadioRecordingContents()[i] = RecordViewContent;
    }
    accept();
}

void Frm_X_Record::CommandCancel_Click() { reject(); }

// Both tests are needed: at the end of an exchange the engine calls DownloadOver first and resets
// SessionKind last, after its message box, so the buttons are on again while the session is still
// marked.
bool Frm_X_Record::MayClose() const { return !downloading_ && SessionKind == SessionIdle; }

// Escape arrives here too, so it is held back during a download just like Cancel.
void Frm_X_Record::reject() {
    if (MayClose()) QDialog::reject();
}

void Frm_X_Record::closeEvent(QCloseEvent* event) {
    // The title bar's close button comes this way; ignoring the event keeps the window open.
    if (!MayClose()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

}  // namespace vq
