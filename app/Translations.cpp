/*
 * Loads two translators for the default locale, the program's own first and then Qt's, and
 * installs each one that loads.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace kelvo {

namespace {

constexpr const char* translationName = "kelvo-convert";
// Installed: <prefix>/share/kelvo-convert/translations beside <prefix>/bin. In the build tree
// the translations are made beside the program.
constexpr const char* installedFolder = "/../share/kelvo-convert/translations";

}  // namespace

Translations::Translations() {
    const QLocale locale;
    const QString programFolder = QCoreApplication::applicationDirPath();
    // The first folder with a match ends the search; if neither has one, the sentences stay in
    // English.
    for (const QString& folder : {programFolder + installedFolder, programFolder}) {
        if (ours_.load(locale, translationName, "_", folder)) {
            QCoreApplication::installTranslator(&ours_);
            break;
        }
    }
    if (qt_.load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt_);
    }
}

// Both are removed whether or not they loaded: removing a translator that was not installed does
// nothing.
Translations::~Translations() {
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&ours_);
}

}  // namespace kelvo
