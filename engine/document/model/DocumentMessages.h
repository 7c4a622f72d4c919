/*
 * Wording for failed document conversions, in two forms: fixed strings, and functions that pair a
 * sentence holding %1 with the text to put there. QT_TRANSLATE_NOOP only marks a literal for the
 * translation tools and yields it unchanged, so what is kept here is the source text and the
 * lookup must happen later.
 */
#pragma once

// The sentences of document conversions.

#include <QtGlobal>
#include <string>

#include "engine/core/Sentence.h"
#include "engine/core/TextCase.h"

namespace kelvo::DocumentMessages {

inline const std::string empty = QT_TRANSLATE_NOOP("Kelvo", "This document is empty");
inline const std::string noPdf = QT_TRANSLATE_NOOP("Kelvo", "I couldn't make the PDF");
inline const std::string textTooLong =
    QT_TRANSLATE_NOOP("Kelvo", "This text is too long to convert");
inline const std::string pageTooLarge =
    QT_TRANSLATE_NOOP("Kelvo", "This document is too large to open: it holds more than 64 MB");

// The option id is put in capitals for display, so "pdf" fills %1 as "PDF".
inline Sentence cannotTurnInto(const std::string& optionId) {
    return {QT_TRANSLATE_NOOP("Kelvo", "I can't turn this document into %1"),
            {upperCased(optionId)}};
}

inline Sentence cannotWrite(const std::string& optionId) {
    return {QT_TRANSLATE_NOOP("Kelvo", "I can't write %1 files"), {upperCased(optionId)}};
}

// The file name goes in as given, since changing its case would name another file.
inline Sentence notUtf8(const std::string& fileName) {
    return {QT_TRANSLATE_NOOP("Kelvo", "I couldn't read %1 because it isn't UTF-8 text"),
            {fileName}};
}

inline Sentence notText(const std::string& fileName) {
    return {QT_TRANSLATE_NOOP("Kelvo", "I couldn't read %1 because it isn't text"), {fileName}};
}

}  // namespace kelvo::DocumentMessages
