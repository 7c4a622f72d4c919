#pragma once

// List markers printed as text. Qt draws a list item's marker itself, but knows neither start
// values, nor numbers of several levels ("1.2."), nor the gap between marker and text; an item
// whose reader counted it (ListMarkers::markerText) leaves its Qt list on the printed copy and
// gets its marker as the first characters of a hanging indent instead.

#include <QTextDocument>

namespace kelvo::PrintedMarkers {

/// Writes the counted marker of every list item of `text` before its text: the marker starts
/// at the item's hanging indent and a tab (or a space) takes the text to its left indent.
/// Items without a counted marker keep Qt's drawing. Lengths stay in CSS pixels.
void drawAsText(QTextDocument& text);

}  // namespace kelvo::PrintedMarkers
