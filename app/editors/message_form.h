// The message editor without its window. It shows a message of the three
// received and sent lists (9 to 11), which it only views, and edits the preset
// messages (12). The text is held as stored: lines end in CR LF.
#pragma once

#include <string>
#include <vector>

#include "datamodel/records.h"
#include "editors/record_form.h"

namespace vq {

class MessageForm : public RecordForm {
public:
    static constexpr int kTextBytes = 200;

    // Shows CurrentRowByList[listType] of list 9, 10, 11 or 12.
    explicit MessageForm(int listType);

    // ---- State ----
    MessageRecord EditBuffer;
    std::string Text1;                // the text, CR LF line ends
    std::vector<std::string> Combo1;  // status entries
    int Combo1Index = 0;
    bool StatusVisible = false;  // lists 9 and 10
    bool ViewOnly = false;       // lists 9 to 11: locked, Close only

    // Every change of the text, typed or pasted: cut to 200 bytes of the
    // system code page once trimmed.
    void Text1_Change(const std::string& text);

    // Lists that are only viewed move without storing.
    StoreOutcome SaveEntry(EditMode mode) override;

protected:
    EntryBefore NoteBefore() const override;
    bool IsEmptied() const override;
    void Free() override;
    std::optional<StoreRefusal> Check() override { return std::nullopt; }
    void WriteBack() override;
    void InitChoiceLists() override;
    void ShowEntry() override;
};

}  // namespace vq
