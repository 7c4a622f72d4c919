#pragma once

// The user's language. Sentences are written in English and marked where they are defined,
// QT_TRANSLATE_NOOP("Kelvo", "…") for lupdate, and translated where they are shown, so that the
// engine's sentences travel as they are and reach the user in the user's language.

#include <QCoreApplication>
#include <QString>
#include <string>

namespace kelvo {

inline constexpr const char* translationContext = "Kelvo";

/// `english` in the user's language where a translation of it is loaded; else as it is.
inline QString translated(const QString& english) {
    return QCoreApplication::translate(translationContext, english.toUtf8().constData());
}

inline std::string translated(const std::string& english) {
    return QCoreApplication::translate(translationContext, english.c_str()).toStdString();
}

}  // namespace kelvo
