#pragma once

#include <QPainter>

#include "WheelScene.h"

namespace kelvo {

/// Draws one frame of the wheel on a 480 x 480 canvas: backdrop, both rings with their labels,
/// and the hub. The backdrop's shadow falls up to `shadowRoom` beyond the canvas.
class WheelPainter {
  public:
    /// Size of the rounded wedge corners.
    static constexpr double corner = 9;
    /// Room the window leaves around the 480 x 480 canvas for the backdrop's shadow, which
    /// reaches beyond the canvas's edges.
    static constexpr int shadowRoom = 24;

    static void paint(QPainter& painter, const WheelScene& scene);
};

}  // namespace kelvo
