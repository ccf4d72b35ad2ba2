// Puts a text rule (datamodel/text_filter.h) on an editor's text box: key
// presses go through FilterKey (a refused key is dropped, Enter moves the
// focus on in entry boxes), whatever enters the text (typed, pasted, dropped,
// composed) goes through FilterText, and after every change the byte check
// cuts the text to the rule's byte limit.
// A line edit neither filters nor cuts texts the program sets, so a stored
// value shows as it is; a multi-line box cannot tell them apart and filters
// and cuts every change.
#pragma once

#include "datamodel/text_filter.h"

class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;
class QString;

namespace vq {

// The code FilterKey judges for a key press; 0 for keys that type nothing
// (arrows, function keys), which always pass.
char32_t KeyCode(const QKeyEvent* e);

void BindTextRule(QLineEdit* box, const TextRule& rule);
// Multi-line boxes take the rule's characters and byte limit; their Enter
// breaks the line.
void BindTextRule(QPlainTextEdit* box, const TextRule& rule);

// Sets a box to a stored text whole, even one longer than the box's length
// limit `maxLength` (a line edit would cut it): the limit grows to the text
// and comes back once the user's edits bring the text within it. So a stored
// value the box cannot take shows as it is and stays until the user edits it.
void ShowStoredText(QLineEdit* box, const QString& text, int maxLength);

}  // namespace vq
