#include "WheelPlacement.h"

#include <algorithm>

#include "WheelLayout.h"

namespace kelvo {

QPoint panelOrigin(QPoint pointer, const std::vector<ScreenArea>& screens, int primary) {
    const int size = static_cast<int>(WheelLayout::canvasSize);
    const QPoint centred = pointer - QPoint(size / 2, size / 2);
    if (screens.empty()) {
        return centred;
    }
    // QRect::contains holds the left and top edges and leaves out the right and bottom ones, so
    // a point on a shared edge belongs to one screen only.
    const auto under = std::find_if(screens.begin(), screens.end(), [&](const ScreenArea& screen) {
        return screen.frame.contains(pointer);
    });
    const QRect area = under != screens.end()
                           ? under->available
                           : screens[std::clamp<int>(primary, 0, screens.size() - 1)].available;
    const int x = std::min(std::max(centred.x(), area.left()), area.left() + area.width() - size);
    // Qt's y grows downwards: the upper bound goes last so that a low area keeps the top edge.
    const int y = std::max(std::min(centred.y(), area.top() + area.height() - size), area.top());
    return {x, y};
}

}  // namespace kelvo
