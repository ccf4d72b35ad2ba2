/*
 * Keeps three things in step: the combo's entries, its selected entry and PortID. Loading and
 * every timer tick both refill the list with FillPortCombo and, when a port was found, reselect
 * with SelectPort. Loading selects from comPort but the ticks select from PortID, so a pick not
 * yet confirmed survives the refresh. comPort changes only in CommandOK_Click, and closing through
 * done() stops the timer.
 */
#include "radiolink/gui/frm_com_set.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "datamodel/gui/form_language.h"
#include "platform/profile_file.h"
#include "platform/serial_port_list.h"
#include "radiolink/comm_port.h"
#include "radiolink/gui/one_line_dialog.h"

namespace vq {

FrmComSet::FrmComSet(QWidget* parent) : QDialog(parent) {
    setObjectName("FrmComSet");
    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    Combo1->setEditable(false);
    Combo1->setMinimumContentsLength(24);
    Combo1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto parts = LayOutOneLineDialog(this, Combo1);
    Label1 = parts.Label1;
    CommandOK = parts.CommandOK;
    CommandCancel = parts.CommandCancel;
    NoPortLabel = new QLabel(this);
    NoPortLabel->setObjectName("NoPortLabel");
    NoPortLabel->setWordWrap(true);
    NoPortLabel->hide();
    if (auto* column = qobject_cast<QVBoxLayout*>(layout())) column->insertWidget(1, NoPortLabel);
    ReShowComPortTimer = new QTimer(this);
    ReShowComPortTimer->setObjectName("ReShowComPortTimer");
    ReShowComPortTimer->setInterval(3000);

    // activated fires for picks by the user only, so the selections made in code never reach
    // Combo1_Click; SelectPort sets PortID itself.
    connect(Combo1, &QComboBox::activated, this, &FrmComSet::Combo1_Click);
    connect(CommandOK, &QPushButton::clicked, this, &FrmComSet::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &FrmComSet::CommandCancel_Click);
    connect(ReShowComPortTimer, &QTimer::timeout, this, &FrmComSet::ReShowComPortTimer_Timer);
    Form_Load();
}

void FrmComSet::ComSetShowByLanguage() {
    setWindowTitle(LangText(1401));
    Label1->setText(LangText(1402));
    SetOkCancelCaptions(this);
    NoPortLabel->setText(LangText(98271));
}

QString FrmComSet::FillPortCombo() {
    // Listeners on the combo see neither the emptying nor the first entry becoming current while
    // the list is rebuilt.
    QSignalBlocker block(Combo1);
    Combo1->clear();
    for (const std::string& port : ListSerialPorts()) Combo1->addItem(QString::fromStdString(port));
    // An empty list says why it may be empty.
    NoPortLabel->setVisible(Combo1->count() == 0);
    return Combo1->count() > 0 ? Combo1->itemText(0) : QString();
}

void FrmComSet::SelectPort(const QString& path) {
    QSignalBlocker block(Combo1);
    int index = Combo1->findText(path, Qt::MatchExactly);
    // Both callers come here only with a filled list, so entry 0 exists. With entries A and B and
    // a path C that has gone, findText gives -1 and A is selected.
    Combo1->setCurrentIndex(index >= 0 ? index : 0);
    // Read back from the combo, so PortID names the entry really selected. A port that vanished is
    // therefore forgotten and not reselected when it returns.
    PortID = Combo1->currentText();
}

void FrmComSet::Form_Load() {
    ComSetShowByLanguage();
    if (FillPortCombo().isEmpty()) {
        PortID.clear();
        Combo1->setCurrentIndex(-1);
    } else {
        SelectPort(QString::fromStdString(comPort));
    }
    ReShowComPortTimer->start();
}

void FrmComSet::ReShowComPortTimer_Timer() {
    if (FillPortCombo().isEmpty()) {
        PortID.clear();
        Combo1->setCurrentIndex(-1);
        return;
    }
    SelectPort(PortID);
}

void FrmComSet::Combo1_Click() { PortID = Combo1->currentIndex() >= 0 ? Combo1->currentText() : QString(); }

void FrmComSet::CommandOK_Click() {
    if (Combo1->currentIndex() < 0) {
        comPort.clear();  // for this run only: nothing is written
    } else {
        comPort = Combo1->currentText().toStdString();
        WriteProfileString("language", "comPort", comPort, SetupFilePath());
    }
    accept();
}

void FrmComSet::CommandCancel_Click() { reject(); }

void FrmComSet::Form_Unload() { ReShowComPortTimer->stop(); }

// accept(), reject() and the close box all end here, so this one place stops the timer.
void FrmComSet::done(int result) {
    Form_Unload();
    QDialog::done(result);
}

}  // namespace vq
