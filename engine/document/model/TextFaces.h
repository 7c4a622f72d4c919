#pragma once

// The faces of styled text: named faces looked up by family, with the system's general and
// fixed fonts of the same size and weight standing in when a face is not installed.

#include <QFont>

namespace kelvo::TextFaces {

inline constexpr const char* proportionalFamily = "Helvetica Neue";
inline constexpr const char* monospacedFamily = "Menlo";

/// "Helvetica Neue" (bold or regular) at `points`, else the system's general font.
QFont proportional(double points, bool bold);

/// "Menlo" (bold or regular) at `points`, else the system's fixed font.
QFont monospaced(double points, bool bold);

/// The system's general font at `points`, regular weight.
QFont system(double points);

/// The italic variant of `font`, or `font` itself when its family has no italic style.
QFont italicOf(QFont font);

}  // namespace kelvo::TextFaces
