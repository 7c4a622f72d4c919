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

/// The top-left corner of the wheel's square canvas, `side` points wide (480 unless the wheel
/// is drawn smaller), for a pointer at `pointer` (global Qt coordinates, y down): centred on
/// the pointer, kept inside the usable area of the screen under it (or of the primary screen
/// when the pointer is on none). An area smaller than the canvas aligns it with the area's
/// right and top edges. The panel adds the room for the shadow around it.
QPoint panelOrigin(QPoint pointer, const std::vector<ScreenArea>& screens, int primary,
                   int side = 480);

/// The usable area of the screen under `point`, or of the primary screen when it is on none or
/// unknown; an empty rectangle when there is no screen.
QRect usableAreaAt(std::optional<QPoint> point, const std::vector<ScreenArea>& screens,
                   int primary);

/// The smallest canvas the wheel is drawn on, in points: its labels stay readable.
inline constexpr double smallestWheelSide = 320;

/// How much smaller than its 480 points the wheel is drawn on a usable area: 1 where the
/// canvas fits, the share that fits where it does not, never below `smallestWheelSide`. An
/// empty area (no screen known) draws it whole.
double wheelScale(const QRect& available);

/// Where the wheel opens: on the pointer when its position is known; otherwise (the pointer is
/// over a Wayland window, where this X11 client cannot see it) the centre of the usable area
/// of the screen that holds the last known position, or of the primary screen when there is
/// no such position or it lies on no screen.
QPoint wheelCentre(std::optional<QPoint> pointer, const std::vector<ScreenArea>& screens,
                   int primary, std::optional<QPoint> lastKnown);

}  // namespace kelvo
