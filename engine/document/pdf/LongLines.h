#pragma once

// Paragraphs cut to a length that Qt lays out in linear time.

#include <QTextDocument>

namespace kelvo::LongLines {

/// The most characters one paragraph keeps for layout: the cost of laying out a paragraph
/// grows with the square of its length, and a paragraph this long already fills a page.
inline constexpr int maxBlockLength = 2000;

/// Splits every paragraph of `text` longer than maxBlockLength into paragraphs of at most that
/// length, each with the same formats, at a space where one lies near the end of a piece.
void breakForLayout(QTextDocument& text);

}  // namespace kelvo::LongLines
