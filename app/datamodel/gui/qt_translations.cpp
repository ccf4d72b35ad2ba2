/*
 * Keeps at most one Qt translator installed, matching LanguageIndex, and replaces it whenever the
 * language-changed hook runs.
 */
#include "datamodel/gui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "datamodel/lang_text.h"

namespace vq {

void ApplyQtTranslations() {
    static QTranslator* installed = nullptr;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    const char* locale = LanguageIndex == 2 ? "zh_CN" : LanguageIndex == 3 ? "zh_TW" : nullptr;
    if (!locale) return;
    // "qt_<locale>" gathers the catalogues of every Qt module.
    auto* translator = new QTranslator;
    // A failed load leaves no translator installed, as the previous one is already gone.
    if (!translator->load(QStringLiteral("qt_") + locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
}

void FollowLanguageWithQtTranslations() {
    SetLanguageChangedHook(ApplyQtTranslations);
    // The hook covers later changes; this call covers the language already in force.
    ApplyQtTranslations();
}

}  // namespace vq
