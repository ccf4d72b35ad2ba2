// Fills windows with the texts of the current language: the keys a window and
// its controls carry (their "tag" and tool-tip keys) become texts.
#pragma once

class QHBoxLayout;
class QObject;
class QPushButton;
class QWidget;
class QTabBar;
class QString;

namespace vq {

// The key a control carries, as the "tag" property (a form's tag is its caption
// key; a label's, a button's, a menu entry's the key of its text).
void SetLangTag(QObject* control, int key);
// The key of a control's tool tip. Kept apart from the shown tool tip so every
// later pass translates it again.
void SetToolTipKey(QObject* control, int key);
// Caption and tool-tip keys of one tab of a tab strip.
void SetTabKeys(QTabBar* tabs, int index, int captionKey, int toolTipKey);

// Sets the window's caption, font (keys 20 and 21) and every control text from
// the keys they carry. A step that cannot be done is skipped.
void ApplyFormLanguage(QWidget* form);

// Captions of the shared buttons found by object name: CommandOK 90000,
// CommandCancel 90001, CommandClose 90002, CommandHelp 90003.
void SetOkCancelCaptions(QWidget* form);
void SetCloseCaption(QWidget* form);
void SetHelpCaption(QWidget* form);
void SetCloseHelpCaptions(QWidget* form);

// Creates the window's CommandOK (the default button) and CommandCancel and
// returns them in a right-aligned row for its layout.
QHBoxLayout* NewOkCancelRow(QWidget* form, QPushButton*& ok, QPushButton*& cancel);

// Language text `key` of section OTHER as a QString.
QString LangText(int key);

}  // namespace vq
