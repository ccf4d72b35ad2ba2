/*
 * Creates, captions and reads the controls of the two transfer windows. The list kind ties
 * everything together: it is the index into both arrays, the number in the object names and the
 * offset of the caption key. Build has to run first, because SetCaptions and Boxes use the
 * pointers it stores.
 */
#include "listio/gui/list_file_rows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "datamodel/gui/form_language.h"
#include "platform/gui/twips.h"

namespace vq {

void ListFileRows::Build(QWidget* window, const char* transferName) {
    // Two columns of nine lists.
    constexpr int kRowsPerColumn = kListPortKindCount / 2;
    auto* grid = new QGridLayout;
    for (int i = 0; i < kListPortKindCount; ++i) {
        QPushButton* button = new QPushButton(window);
        button->setObjectName(QStringLiteral("CommandIn_%1").arg(i));
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter in a file box
        // would then click one of them.
        button->setAutoDefault(false);
        QLineEdit* box = new QLineEdit(window);
        box->setObjectName(QStringLiteral("Text_File_%1").arg(i));
        box->setMinimumWidth(TwipsToPixels(3600));
        // Integer division picks the pair of grid columns. With nine rows, kind 10 gives 10 / 9 *
        // 2 = 2 and row 1: its button goes to column 2 and its box to column 3.
        const int column = i / kRowsPerColumn * 2;
        grid->addWidget(button, i % kRowsPerColumn, column);
        grid->addWidget(box, i % kRowsPerColumn, column + 1);
        CommandIn[static_cast<size_t>(i)] = button;
        Text_File[static_cast<size_t>(i)] = box;
    }
    auto makeButton = [window](const char* name) {
        auto* b = new QPushButton(window);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    Command_List = makeButton("Command_List");
    transfer = makeButton(transferName);
    Command_Close = makeButton("Command_Close");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command_List);
    buttons->addWidget(transfer);
    buttons->addWidget(Command_Close);
    // Installs itself as the layout of the window, which must not have one yet.
    auto* layout = new QVBoxLayout(window);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

void ListFileRows::SetCaptions(int listKey, int transferKey, int closeKey) {
    for (int i = 0; i < kListPortKindCount; ++i) CommandIn[static_cast<size_t>(i)]->setText(LangText(29110 + i));
    Command_List->setText(LangText(listKey));
    transfer->setText(LangText(transferKey));
    Command_Close->setText(LangText(closeKey));
}

// Entry i is the text of kind i's box as UTF-8; an empty box gives an empty string, so later kinds
// keep their places.
ListFileBoxes ListFileRows::Boxes() const {
    ListFileBoxes boxes;
    for (size_t i = 0; i < boxes.size(); ++i) boxes[i] = Text_File[i]->text().toStdString();
    return boxes;
}

}  // namespace vq
