#pragma once

// The sentences of the PDF converter, shown to the user as they stand; %1 is a file name or
// an option id.

#include <QtGlobal>

namespace kelvo {

inline constexpr char pdfCouldNotOpen[] = QT_TRANSLATE_NOOP("Kelvo", "I couldn't open %1");
inline constexpr char pdfLocked[] = "This PDF is locked with a password";
inline constexpr char pdfHasNoPages[] = "This PDF has no pages";
inline constexpr char pdfTooManyPagesForImages[] =
    "This PDF has more pages than I turn into images: at most 10,000";
inline constexpr char pdfTooManyPagesToRead[] =
    "This PDF has more pages than I read as scans: at most 10,000";
inline constexpr char pdfUnknownTarget[] = QT_TRANSLATE_NOOP("Kelvo", "I can't turn a PDF into %1");
inline constexpr char pdfCouldNotDrawPage[] = "I couldn't draw the page";
inline constexpr char pdfCouldNotDrawAnyPage[] = "I couldn't draw any page of this PDF";
inline constexpr char pdfFoundNoText[] = "I found no text in this PDF";
inline constexpr char pdfNoLiftableText[] =
    "This PDF has no text I can lift out. Try TXT, which reads scans";

}  // namespace kelvo
