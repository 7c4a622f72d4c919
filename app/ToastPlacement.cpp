#include "ToastPlacement.h"

#include <QWidget>
#include <algorithm>

namespace kelvo {

namespace {

/// The screen under the pointer, else the main one.
std::optional<ScreenArea> screenFor(QPoint pointer, const std::vector<ScreenArea>& screens,
                                    const std::optional<ScreenArea>& mainScreen) {
    for (const auto& candidate : screens) {
        if (candidate.frame.contains(pointer)) {
            return candidate;
        }
    }
    return mainScreen;
}

}  // namespace

int toastWidest(QPoint pointer, const std::vector<ScreenArea>& screens,
                const std::optional<ScreenArea>& mainScreen) {
    const std::optional<ScreenArea> screen = screenFor(pointer, screens, mainScreen);
    return screen ? screen->available.width() : QWIDGETSIZE_MAX;
}

QPoint toastOrigin(QPoint pointer, QSize size, const std::vector<ScreenArea>& screens,
                   const std::optional<ScreenArea>& mainScreen) {
    const int w = size.width();
    const int h = size.height();
    QPoint origin(pointer.x() - w / 2, pointer.y() - toastLift - h);

    const std::optional<ScreenArea> screen = screenFor(pointer, screens, mainScreen);
    if (!screen) {
        return origin;
    }
    // The right and the top edge are applied last, so they win on an area too small.
    const QRect area = screen->available;
    const int right = area.x() + area.width();
    const int bottom = area.y() + area.height();
    origin.setX(std::min(std::max(origin.x(), area.x()), right - w));
    origin.setY(std::max(std::min(origin.y(), bottom - h), area.y()));
    return origin;
}

}  // namespace kelvo
