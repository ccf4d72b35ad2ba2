// The APRS settings window over AprsForm: 19 lists, eleven boxes, the two
// pages of the fixed position ("ddd.mm.mm" and "ddd.ddddd"), OK and Cancel.
// Boxes are read into the form before a step that uses them and shown again
// after a step that changes them.
#pragma once

#include <QDialog>
#include <array>

#include "settings/aprs_form.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vq {

class Frm_APRS : public QDialog {
    Q_OBJECT
public:
    // Loads from WorkingData at once.
    explicit Frm_APRS(QWidget* parent = nullptr);

    AprsForm& Form() { return form_; }

    std::array<QComboBox*, kAprsListCount> Combo1{};
    std::array<QLabel*, kAprsListCount> Label1{};
    std::array<QLineEdit*, kAprsBoxCount> Text1{};
    std::array<QLabel*, kAprsBoxCount> Label2{};
    QTabWidget* SSTab1 = nullptr;
    std::array<QGroupBox*, 2> Frame1{};
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

public slots:
    void CommandOK_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void SetAprsCaptions();
    void LayOutMinutesPage();
    void ShowForm();
    void ShowBoxes();
    void ReadBoxes();

    AprsForm form_;
};

}  // namespace vq
