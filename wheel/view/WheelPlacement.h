#pragma once

#include <QPoint>
#include <QRect>
#include <optional>
#include <vector>

namespace kelvo {

/// One screen: its whole frame and the part not taken by panels and docks.
struct ScreenArea {
    QRect frame;
    QRect available;
};

/// The top-left corner of the wheel's 480 x 480 canvas for a pointer at `pointer` (global Qt
/// coordinates, y down): centred on the pointer, kept inside the usable area of the screen
/// under it (or of the primary screen when the pointer is on none). An area smaller than the
/// canvas aligns it with the area's right and top edges. The panel adds the room for the
/// shadow around it.
QPoint panelOrigin(QPoint pointer, const std::vector<ScreenArea>& screens, int primary);

/// Where the wheel opens: on the pointer when its position is known; otherwise (the pointer is
/// over a Wayland window, where this X11 client cannot see it) the centre of the usable area
/// of the screen that holds the last known position, or of the primary screen when there is
/// no such position or it lies on no screen.
QPoint wheelCentre(std::optional<QPoint> pointer, const std::vector<ScreenArea>& screens,
                   int primary, std::optional<QPoint> lastKnown);

}  // namespace kelvo
