// Entering a text box selects its whole text, so that typing replaces it,
// whether the box was entered by Tab or by a mouse click. A click would
// otherwise place the cursor right after the focus-in selected the text, and
// typing would append to it (or be dropped in a full box).
#pragma once

class QEvent;
class QLineEdit;

namespace vq {

// Call from a box's focus-in: selects the box's whole text, and when the focus
// came with a mouse press, that press (and its drag and release) leaves the
// selection alone. A later click into the box, once it has the focus, places
// the cursor as usual.
void SelectWholeText(QLineEdit* box, const QEvent* focusIn);

}  // namespace vq
