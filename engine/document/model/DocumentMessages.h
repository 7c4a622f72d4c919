#pragma once

// The sentences of document conversions.

#include <QtGlobal>
#include <string>

#include "engine/core/TextCase.h"

namespace kelvo::DocumentMessages {

inline const std::string empty = QT_TRANSLATE_NOOP("Kelvo", "This document is empty");
inline const std::string noPdf = QT_TRANSLATE_NOOP("Kelvo", "I couldn't make the PDF");
inline const std::string textTooLong =
    QT_TRANSLATE_NOOP("Kelvo", "This text is too long to convert");
inline const std::string pageTooLarge =
    QT_TRANSLATE_NOOP("Kelvo", "This document is too large to open: it holds more than 64 MB");

inline std::string cannotTurnInto(const std::string& optionId) {
    return "I can't turn this document into " + upperCased(optionId);
}

inline std::string cannotWrite(const std::string& optionId) {
    return "I can't write " + upperCased(optionId) + " files";
}

inline std::string notUtf8(const std::string& fileName) {
    return "I couldn't read " + fileName + " because it isn't UTF-8 text";
}

inline std::string notText(const std::string& fileName) {
    return "I couldn't read " + fileName + " because it isn't text";
}

}  // namespace kelvo::DocumentMessages
