/*
 * Shows the state of a FriendForm and passes clicks on to it; the window decides nothing about
 * friends itself. The Search, Add and Del slots call the form's method of the same name and then
 * ShowForm(), which copies the result back into the widgets. The selected row travels the other
 * way, from the list into the form, except while ShowForm() is running. The search texts reach the
 * form only when Search is pressed.
 */
#include "editors/gui/frm_friend.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "datamodel/gui/form_language.h"
#include "datamodel/gui/list_helpers.h"

namespace vq {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

Frm_Friend::Frm_Friend(QWidget* parent) : QDialog(parent) {
    setObjectName("Frm_Friend");
    // The controls come first because SetTexts() and ShowForm() use their pointers, and the form
    // is loaded before it is shown.
    BuildControls();
    SetTexts();
    form_.Load();
    ShowForm();
}

void Frm_Friend::BuildControls() {
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName("Frame1");
    Frame1->setGeometry(12, 8, 300, 300);
    // These limits count characters, not bytes: an accented letter takes one place here but two
    // bytes in the UTF-8 text handed to the form.
    const int maxLengths[2] = {8, 16};
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(Frame1);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        label->setGeometry(12, 30 + 36 * i, 70, 24);
        Label1[static_cast<size_t>(i)] = label;
        // No key rule: the search takes the texts as they are.
        auto* box = new QLineEdit(Frame1);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        box->setGeometry(90, 30 + 36 * i, 196, 24);
        box->setMaxLength(maxLengths[i]);
        Text1[static_cast<size_t>(i)] = box;
    }
    Command_Search = new QPushButton(Frame1);
    Command_Search->setObjectName("Command_Search");
    Command_Search->setGeometry(186, 102, 100, 28);
    Text2 = new QPlainTextEdit(Frame1);
    Text2->setObjectName("Text2");
    Text2->setReadOnly(true);
    Text2->setGeometry(12, 140, 274, 100);
    CommandIn = new QPushButton(Frame1);
    CommandIn->setObjectName("CommandIn");
    CommandIn->setGeometry(186, 252, 100, 28);

    Label3 = new QLabel(this);
    Label3->setObjectName("Label3_1");
    Label3->setGeometry(326, 8, 300, 20);
    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName("ListView1_0");
    SetupListView(ListView1);
    ListView1->setUniformRowHeights(true);
    ListView1->setGeometry(326, 30, 330, 278);
    ListView1->setColumnWidth(0, 70);
    ListView1->setColumnWidth(1, 140);
    CommandOut = new QPushButton(this);
    CommandOut->setObjectName("CommandOut");
    CommandOut->setGeometry(556, 316, 100, 28);

    CommandOK = new QPushButton(this);
    CommandOK->setObjectName("CommandOK");
    CommandOK->setGeometry(446, 360, 100, 28);
    CommandCancel = new QPushButton(this);
    CommandCancel->setObjectName("CommandCancel");
    CommandCancel->setGeometry(556, 360, 100, 28);
    // Keeps Enter in a search box from pressing one of these buttons.
    for (QPushButton* b : {Command_Search, CommandIn, CommandOut, CommandOK, CommandCancel}) b->setAutoDefault(false);
    setFixedSize(668, 400);

    connect(Command_Search, &QPushButton::clicked, this, &Frm_Friend::Command_Search_Click);
    connect(CommandIn, &QPushButton::clicked, this, &Frm_Friend::CommandIn_Click);
    connect(CommandOut, &QPushButton::clicked, this, &Frm_Friend::CommandOut_Click);
    connect(CommandOK, &QPushButton::clicked, this, &Frm_Friend::CommandOK_Click);
    // Cancel closes the dialog without running the form's CommandOK_Click().
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Records the row the user picks, or -1 when no row is current. Changes that ShowForm() causes
    // are ignored, since they come from the form in the first place.
    connect(ListView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!showing_) form_.Selected = item ? ListView1->indexOfTopLevelItem(item) : -1;
    });
}

void Frm_Friend::SetTexts() {
    setWindowTitle(LangText(30900));
    Frame1->setTitle(LangText(30910));
    Command_Search->setText(LangText(30920));
    Label3->setText(LangText(30911));
    // "DMR ID" reads the same in every language; the name is the contact's.
    Label1[0]->setText(QStringLiteral("DMR ID"));
    Label1[1]->setText(LangText(10503));
    CommandIn->setText(LangText(97606));
    CommandOut->setText(LangText(97607));
    ListView1->setHeaderLabels({LangText(10500), LangText(10503), LangText(10501)});
    SetOkCancelCaptions(this);
}

void Frm_Friend::ShowForm() {
    // Raised before the list is touched: clear() drops the current row, and the handler would then
    // set Selected to -1 before it is used below.
    showing_ = true;
    // Each CR LF pair becomes a single LF for the text box.
    Text2->setPlainText(Q(form_.Text2).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    CommandIn->setEnabled(form_.CommandInEnabled);
    // Unchanged rows keep their items, so a search does not rebuild the list. On the first call
    // both sides may be empty, which fits the still empty list.
    if (shownRows_ != form_.Rows) {
        ListView1->clear();
        QList<QTreeWidgetItem*> items;
        items.reserve(static_cast<qsizetype>(form_.Rows.size()));
        for (const FriendEntry& r : form_.Rows) {
            // The stored index counts from 0 and the shown number from 1: index 0 shows as 1 and
            // gets the keys N1, C1 and S1.
            const QString n = QString::number(r.index + 1);
            auto* item = new QTreeWidgetItem({n, Q(r.name), QString::number(r.radioId)});
            // The keys of the list: "N", "C" and "S" followed by the number.
            item->setData(0, Qt::UserRole, QStringLiteral("N") + n);
            item->setData(1, Qt::UserRole, QStringLiteral("C") + n);
            item->setData(2, Qt::UserRole, QStringLiteral("S") + n);
            items << item;
        }
        // The list owns the items from here on and deletes them in clear().
        ListView1->addTopLevelItems(items);
        shownRows_ = form_.Rows;
    }
    // Selected is a row position in the list, not a contact index; with -1 no row is made current.
    ListView1->setCurrentItem(form_.Selected >= 0 ? ListView1->topLevelItem(form_.Selected) : nullptr);
    showing_ = false;
}

void Frm_Friend::Command_Search_Click() {
    // Both texts are taken together, whichever one the user filled in.
    form_.Text1 = {Text1[0]->text().toStdString(), Text1[1]->text().toStdString()};
    form_.Command_Search_Click();
    ShowForm();
}

void Frm_Friend::CommandIn_Click() {
    form_.CommandIn_Click();
    ShowForm();
}

void Frm_Friend::CommandOut_Click() {
    form_.CommandOut_Click();
    ShowForm();
}

void Frm_Friend::CommandOK_Click() {
    // The form finishes its work before accept() closes the dialog, so a caller waiting on the
    // dialog finds it done.
    form_.CommandOK_Click();
    accept();
}

}  // namespace vq
