#pragma once

// The visible numbers of list items, as word processors print them.

#include <QString>

namespace kelvo::ListMarkers {

/// `number` in the numbering format `format` ("decimal", "lowerLetter", "upperRoman", or the
/// OpenDocument "1", "a", "I" ...); decimal when the format is unknown.
QString numberText(int number, const QString& format);

}  // namespace kelvo::ListMarkers
