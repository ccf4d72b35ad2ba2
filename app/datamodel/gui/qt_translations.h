// Qt's own texts (the standard buttons of message boxes, the file dialogs)
// follow the program's language: Qt's translations for Simplified or
// Traditional Chinese, none for English.
#pragma once

namespace vq {

// Installs Qt's translations for LanguageIndex in place of those installed
// before. Languages whose translations are not installed keep Qt's English.
void ApplyQtTranslations();
// From now on Qt's translations follow every change of language, the first
// choice at start-up included, so no window or message box shown after it
// carries another language's buttons.
void FollowLanguageWithQtTranslations();

}  // namespace vq
