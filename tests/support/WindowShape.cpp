/*
 * Asks the X server for a window's bounding shape over a connection of its own and copies it into
 * Qt rectangles.
 */
#include "WindowShape.h"

#include "engine/core/FreeWith.h"

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

namespace kelvo::test {

std::vector<QRect> boundingShape(unsigned long window) {
    const Owned<Display, XCloseDisplay> display(XOpenDisplay(nullptr));
    if (!display) {
        return {};
    }
    int count = 0;
    int ordering = 0;
    // Xlib allocates this array, so it is released with XFree once the rectangles are copied.
    const Owned<XRectangle, XFree> rectangles(
        XShapeGetRectangles(display.get(), window, ShapeBounding, &count, &ordering));
    std::vector<QRect> shape;
    for (int i = 0; i < count; ++i) {
        const XRectangle& each = rectangles.get()[i];
        shape.emplace_back(each.x, each.y, each.width, each.height);
    }
    return shape;
}

}  // namespace kelvo::test
