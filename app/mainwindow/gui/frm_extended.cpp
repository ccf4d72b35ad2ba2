/*
 * Shows switch bytes as check boxes and writes back only those whose state was changed.
 * SwitchDialog makes the boxes and moves the bytes: LoadBoxes remembers each byte it shows, and
 * StoreBoxes compares against that memory. Frm_Extended covers bytes 0 to 5 and Frm_Annex bytes 5
 * to 8, so both hold byte 5, the GPS switch. OK stores the boxes and then saves; Cancel leaves
 * ExtendedSwitches untouched.
 */
#include "mainwindow/gui/frm_extended.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "datamodel/extended_switches.h"
#include "datamodel/gui/form_language.h"

namespace vq {
namespace {

// Any byte other than 0 and 2 shows as checked, so 1 and 7 look the same.
Qt::CheckState StateOf(uint8_t b) {
    if (b == 0) return Qt::Unchecked;
    if (b == 2) return Qt::PartiallyChecked;
    return Qt::Checked;
}

// Reverses StateOf only for 0, 1 and 2: a 7 shown as checked would come back as 1.
uint8_t ByteOf(Qt::CheckState s) {
    switch (s) {
        case Qt::Unchecked: return 0;
        case Qt::PartiallyChecked: return 2;
        default: return 1;
    }
}

}  // namespace

// count may be at most 6, the size of Check1 and loaded_.
SwitchDialog::SwitchDialog(QWidget* parent, const char* name, int firstByte, int count)
    : QDialog(parent), firstByte_(firstByte), count_(count) {
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    layout->addWidget(Label1);
    for (int i = 0; i < count_; ++i) {
        Check1[static_cast<size_t>(i)] = new QCheckBox(this);
        Check1[static_cast<size_t>(i)]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        layout->addWidget(Check1[static_cast<size_t>(i)]);
    }
    layout->addLayout(NewOkCancelRow(this, CommandOK, CommandCancel));
    setMinimumWidth(300);
}

void SwitchDialog::LoadBoxes() {
    for (int i = 0; i < count_; ++i) {
        const uint8_t b = ExtendedSwitches[static_cast<size_t>(firstByte_ + i)];
        loaded_[static_cast<size_t>(i)] = b;
        QCheckBox* box = Check1[static_cast<size_t>(i)];
        // Only a box loaded with 2 offers the grey state; clicking a box loaded with 0 or 1
        // switches between off and on.
        box->setTristate(b == 2);
        box->setCheckState(StateOf(b));
    }
}

void SwitchDialog::StoreBoxes() {
    for (int i = 0; i < count_; ++i) {
        const uint8_t was = loaded_[static_cast<size_t>(i)];
        const Qt::CheckState now = Check1[static_cast<size_t>(i)]->checkState();
        // States are compared, not bytes: a loaded 7 stays 7 while its box is checked, even after
        // two clicks, and becomes 0 once it is cleared.
        if (now != StateOf(was)) ExtendedSwitches[static_cast<size_t>(firstByte_ + i)] = ByteOf(now);
    }
}

Frm_Extended::Frm_Extended(QWidget* parent) : SwitchDialog(parent, "Frm_Extended", 0, 6) {
    Check1[5]->hide();  // GPS: set in the annex dialog, carried here
    connect(CommandOK, &QPushButton::clicked, this, &Frm_Extended::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &Frm_Extended::CommandCancel_Click);
    Form_Load();
}

void Frm_Extended::Form_Load() {
    setWindowTitle(LangText(29300));
    Label1->setText(LangText(12005));
    // In the order of switch bytes 0 to 4; box 5 has a fixed text.
    static constexpr int kCaptions[] = {10504, 10506, 10507, 10508, 10509};
    for (int i = 0; i < 5; ++i) Check1[static_cast<size_t>(i)]->setText(LangText(kCaptions[i]));
    Check1[5]->setText("GPS");
    SetOkCancelCaptions(this);
    LoadBoxes();
}

void Frm_Extended::CommandOK_Click() {
    StoreBoxes();
    SaveExtendedSwitches();
    accept();
}

void Frm_Extended::CommandCancel_Click() { reject(); }

Frm_Annex::Frm_Annex(QWidget* parent) : SwitchDialog(parent, "Frm_Annex", 5, 4) {
    Label1->hide();
    static constexpr const char* kCaptions[] = {"GPS", "Bluetooth", "500 Hours Record", "APRS"};
    for (int i = 0; i < 4; ++i) Check1[static_cast<size_t>(i)]->setText(kCaptions[i]);
    // The hidden boxes stand for bytes 6 to 8; they are still loaded, and as nobody can click them
    // their bytes stay.
    for (int i = 1; i < 4; ++i) Check1[static_cast<size_t>(i)]->hide();
    connect(CommandOK, &QPushButton::clicked, this, &Frm_Annex::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &Frm_Annex::CommandCancel_Click);
    Form_Load();
}

void Frm_Annex::Form_Load() {
    // Cleared at loading and set only by OK, so it is false after Cancel.
    AnnexSaved = false;
    setWindowTitle(LangText(29310));
    SetOkCancelCaptions(this);
    LoadBoxes();
}

void Frm_Annex::CommandOK_Click() {
    StoreBoxes();
    SaveExtendedSwitches();
    AnnexSaved = true;
    accept();
}

void Frm_Annex::CommandCancel_Click() { reject(); }

}  // namespace vq
