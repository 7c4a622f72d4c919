#pragma once

namespace kelvo {

/// How the wheel's backdrop is drawn on this desktop, so that nothing behind the window shows
/// through its labels.
struct WheelBackdrop {
    /// Opacity of the black disc behind the rings; 1 draws one opaque dark grey disc instead,
    /// without a shadow.
    double alpha = 0.55;
    /// Ask the compositor to blur what lies behind the disc.
    bool blur = true;
    /// Cut the window to the disc: nothing would blend its translucent corners.
    bool roundMask = false;

    bool operator==(const WheelBackdrop&) const = default;

    /// The backdrop for a desktop with or without a compositing manager, and with or without a
    /// blur-behind effect on offer. Only a blurred background lets the thin black layer stand;
    /// over plain translucency the disc is nearly opaque.
    static WheelBackdrop forDesktop(bool compositor, bool blurOffered);
};

}  // namespace kelvo
