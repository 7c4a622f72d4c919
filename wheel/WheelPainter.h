#pragma once

#include <QPainter>

#include "WheelScene.h"

namespace kelvo {

/// Draws one frame of the wheel on a 480 x 480 canvas: backdrop, both rings with their labels,
/// and the hub.
class WheelPainter {
  public:
    /// Size of the rounded wedge corners.
    static constexpr double corner = 9;

    static void paint(QPainter& painter, const WheelScene& scene);
};

}  // namespace kelvo
