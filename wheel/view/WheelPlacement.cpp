#include "WheelPlacement.h"

#include <algorithm>

#include "WheelLayout.h"

namespace kelvo {

namespace {

/// The usable area of the screen under `point`, or of the primary screen when it is on none.
/// `screens` is not empty.
QRect areaAt(std::optional<QPoint> point, const std::vector<ScreenArea>& screens, int primary) {
    // QRect::contains holds the left and top edges and leaves out the right and bottom ones, so
    // a point on a shared edge belongs to one screen only.
    const auto under = std::find_if(screens.begin(), screens.end(), [&](const ScreenArea& screen) {
        return point && screen.frame.contains(*point);
    });
    if (under != screens.end()) {
        return under->available;
    }
    // The primary index clamped into the list, in the list's own size type.
    const std::size_t last = screens.size() - 1;
    return screens[primary < 0 ? 0 : std::min(static_cast<std::size_t>(primary), last)].available;
}

}  // namespace

QRect usableAreaAt(std::optional<QPoint> point, const std::vector<ScreenArea>& screens,
                   int primary) {
    return screens.empty() ? QRect() : areaAt(point, screens, primary);
}

double wheelScale(const QRect& available) {
    if (available.isEmpty()) {
        return 1;
    }
    const double room = std::min(available.width(), available.height());
    return std::clamp(room / WheelLayout::canvasSize, smallestWheelSide / WheelLayout::canvasSize,
                      1.0);
}

QPoint panelOrigin(QPoint pointer, const std::vector<ScreenArea>& screens, int primary, int side) {
    const int size = side;
    const QPoint centred = pointer - QPoint(size / 2, size / 2);
    if (screens.empty()) {
        return centred;
    }
    const QRect area = areaAt(pointer, screens, primary);
    const int x = std::min(std::max(centred.x(), area.left()), area.left() + area.width() - size);
    // Qt's y grows downwards: the upper bound goes last so that a low area keeps the top edge.
    const int y = std::max(std::min(centred.y(), area.top() + area.height() - size), area.top());
    return {x, y};
}

QPoint wheelCentre(std::optional<QPoint> pointer, const std::vector<ScreenArea>& screens,
                   int primary, std::optional<QPoint> lastKnown) {
    if (pointer) {
        return *pointer;
    }
    if (screens.empty()) {
        return lastKnown.value_or(QPoint());
    }
    // Not QRect::center, which is off by one towards the top left on even sizes.
    const QRect area = areaAt(lastKnown, screens, primary);
    return area.topLeft() + QPoint(area.width() / 2, area.height() / 2);
}

}  // namespace kelvo
