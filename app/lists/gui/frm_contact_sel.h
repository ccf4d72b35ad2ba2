// The contact picker: the named contacts in use as a grid of six columns in
// name order, the current one marked with its ID and call type. A double
// click or Enter on a filled cell hands the contact back through the
// handshake of lists/contact_picker.h; Escape or the close box leave without
// a choice. Callers fill the handshake, show it modally and read it back.
#pragma once

#include <QDialog>
#include <vector>

#include "lists/contact_picker.h"

class QTableWidget;

namespace vq {

class Frm_Contact_Sel : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Contact_Sel(QWidget* parent = nullptr);

    QTableWidget* MSFlexGrid1 = nullptr;
    // The cell (row x 6 + column) showing the long text; -1 none.
    int MarkedCell() const { return marked_; }
    const std::vector<ContactChoice>& Choices() const { return choices_; }

public slots:
    void Form_Load();
    void MSFlexGrid1_SelChange();
    // Picks the current cell when it holds a choice.
    void MSFlexGrid1_DblClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowContactGrid();
    void ShowCell(int k, const QString& text);

    std::vector<ContactChoice> choices_;
    int marked_ = -1;
};

}  // namespace vq
