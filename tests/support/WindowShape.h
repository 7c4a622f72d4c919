#pragma once

#include <QRect>
#include <vector>

namespace kelvo::test {

/// The rectangles of an X window's bounding shape on DISPLAY, in device pixels from the
/// window's corner: one covering the whole window when it is not cut, none when the window or
/// the display cannot be found.
std::vector<QRect> boundingShape(unsigned long window);

}  // namespace kelvo::test
