// The frame every record editor shares, without windows: which list and row
// it edits, its caption, when Previous and Next can be used, and the one store
// step behind Previous, Next and OK (leave checks, freeing an emptied entry,
// checks whose first failure is shown and writes nothing, write-back, the
// reference upkeep of the list, then the repaint and the move).
//
// An editor's form model derives from RecordForm and fills in the steps; its
// dialog (editors/gui/record_editor.h) binds widgets to it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "datamodel/fixed_text.h"

namespace vq {

// What the buttons ask of the store step (the editors' EditMode and
// StoreMode).
enum class EditMode : int16_t { Close = 0, Previous = 1, Next = 2 };

// When the store step frees an entry instead of storing it.
enum class EmptyRule {
    Name,                  // the name is empty (VFO channels are never freed)
    Number,                // the number is empty
    NameOrNumber,          // contacts: either is empty
    NameOrNoMembers,       // zones, scan lists
    NoMembers,             // group lists
    BlankText,             // messages: nothing but blanks once line breaks are gone
    Frequency,             // FM channels: empty frequency, except on the FM VFO
    Never,                 // encryption codes
    OffsetBelowMinimum,    // repeater offsets: below 0.00001 MHz (stored as 0)
    BothFrequenciesEmpty,  // roaming channels
};

// The reference upkeep that follows a store of the list.
enum class ListUpkeep {
    None,
    ChannelRefs,
    RadioIdRefs,
    ZoneRefs,
    ContactRefs,
    ScanListRefs,
    GroupListRefs,  // with the channel grid repainted
    FmRefs,
    AutoRepeaterRefs,
};

// One row of the editors' table: the list type, the caption key, the last
// row (the list's capacity; a page of 20,000 rows for the digital contact
// list), the emptying rule and the upkeep.
struct EditorList {
    int listType;
    int captionKey;
    int32_t lastRow;
    EmptyRule emptied;
    ListUpkeep upkeep;
};

// The table row of a list type; nullptr for lists no editor edits.
const EditorList* FindEditorList(int listType);

// What the reference upkeep needs of the entry as it was before the store.
struct EntryBefore {
    int16_t used = 0;
    int16_t callType = 0;  // contacts
};

// Runs the list's upkeep for entry `number` (1-based in its list).
void RunListUpkeep(ListUpkeep upkeep, int32_t number, const EntryBefore& before);

// A refused store: the message (language text of section OTHER) and the box
// to put the focus on (-1 none; the index is the editor's own).
struct StoreRefusal {
    int textKey;
    int box = -1;
};

enum class StoreOutcome {
    Refused,  // a check failed: its message was shown, nothing was written
    Closed,   // stored; the window closes
    Moved,    // stored; the form shows the neighbouring row
};

// A text field written as the editors write them: the text without trailing
// blanks, one NUL, then blanks; a text filling the field carries no NUL.
template <std::size_t N>
void StoreFixedText(FixedText<N>& field, std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    field.Set(std::string(text) + '\0');
}

class RecordForm {
public:
    // The form edits the row CurrentRowByList[listType] of the list.
    explicit RecordForm(int listType);
    virtual ~RecordForm() = default;
    RecordForm(const RecordForm&) = delete;
    RecordForm& operator=(const RecordForm&) = delete;

    int ListType() const { return list_->listType; }
    const EditorList& List() const { return *list_; }
    // The 1-based grid row being edited.
    int32_t Row() const;
    // The 0-based index of the entry in its list (the page counted in for
    // the digital contact list).
    int32_t RecordIndex() const;

    // Caption key text, "---", the row's label.
    virtual std::string Caption() const;
    bool PrevEnabled() const;
    bool NextEnabled() const;

    // The load sequence on the current row (also after every move): the
    // choice lists, then the entry.
    void Load() {
        InitChoiceLists();
        ShowEntry();
    }

    // The store step of Previous (1), Next (2) and OK (0). A refusal shows
    // its message box (OK only) and keeps everything as it was.
    virtual StoreOutcome SaveEntry(EditMode mode);
    // The last refusal of SaveEntry.
    const std::optional<StoreRefusal>& LastRefusal() const { return refusal_; }
    EditMode Mode() const { return mode_; }

protected:
    // The entry as the upkeep needs it, before anything is written.
    virtual EntryBefore NoteBefore() const = 0;
    // The leave rules of boxes whose value the store reads.
    virtual void RunLeaveChecks() {}
    // Checks that come before the freeing (a contact that must stay).
    virtual std::optional<StoreRefusal> CheckBeforeFreeing() { return std::nullopt; }
    // Whether the entry is to be freed rather than stored.
    virtual bool IsEmptied() const = 0;
    // Frees the entry (its used flag 0; nothing else changes).
    virtual void Free() = 0;
    // The editor's checks in order; the first failure.
    virtual std::optional<StoreRefusal> Check() = 0;
    // Writes every field back with the used flag set.
    virtual void WriteBack() = 0;
    // Fills the form's choice lists; they are set by position, so a reload
    // does not grow them.
    virtual void InitChoiceLists() {}
    // Copies the entry of the current row into the edit copy and the boxes.
    virtual void ShowEntry() = 0;

    // The move after a store: Close, or the row repainted, the neighbouring
    // row made current and shown. Lists that are only viewed move without
    // storing.
    StoreOutcome Move(EditMode mode);
    // Shows the refusal's message and keeps it.
    StoreOutcome Refuse(const StoreRefusal& refusal);

private:
    const EditorList* list_;
    EditMode mode_ = EditMode::Close;
    std::optional<StoreRefusal> refusal_;
};

}  // namespace vq
