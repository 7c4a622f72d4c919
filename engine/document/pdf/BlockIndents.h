#pragma once

// Qt's text layout scales the lengths of styled text from CSS pixels to the device it lays
// out on, all but a block's left and right margins and its first-line indent, which it takes
// as the device's own pixels: at a PDF writer's 1200 dpi an inch of indent would print as
// 0.08 inch. Printing scales those three itself.

#include <QPaintDevice>
#include <QTextDocument>

namespace kelvo::BlockIndents {

/// Scales the left and right margins and the first-line indent of every block of `text`,
/// in tables and frames too, from CSS pixels to pixels of `device`. Once for a text: the
/// lengths are changed in place.
void scaleTo(QTextDocument& text, const QPaintDevice& device);

}  // namespace kelvo::BlockIndents
