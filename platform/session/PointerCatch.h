#pragma once

#include <QPoint>
#include <QRect>
#include <chrono>
#include <optional>
#include <vector>

namespace kelvo {

/// How long the pointer may be looked for under XWayland before the wheel opens without it.
inline constexpr std::chrono::milliseconds pointerCatchLimit{150};

/// Where the pointer is while it lies over a Wayland window, which XWayland does not see: a
/// transparent window over the whole X screen, for at most `limit`, takes the pointer, and the
/// compositor tells XWayland its position (sway is asked to resend it, since it does not for a
/// window that appears under a still pointer). The position of the first pointer motion on
/// that window, in the X screen's device pixels; none without a display, without a 32-bit
/// visual to keep the window invisible, or when nothing came in time.
std::optional<QPoint> catchPointer(std::chrono::milliseconds limit);

/// One screen as Qt sees it: its frame in Qt's global coordinates and how many device pixels
/// make one of them.
struct ScreenPixels {
    QRect geometry;
    double devicePixelRatio = 1;
};

/// A point in the X screen's device pixels in Qt's global coordinates, as Qt maps them: each
/// screen keeps its origin and scales from it. A point on no screen maps by the first screen.
QPoint fromDevicePixels(QPoint native, const std::vector<ScreenPixels>& screens);

/// The same, over the screens this application has now.
QPoint fromDevicePixels(QPoint native);

/// Where the pointer is now, in Qt's global coordinates: where the X server knows it, else,
/// in a Wayland session, where catchPointer finds it within pointerCatchLimit; none when it
/// cannot be known. Main thread only.
std::optional<QPoint> currentPointer();

}  // namespace kelvo
