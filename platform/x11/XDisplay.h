#pragma once

#include <optional>
#include <string>

namespace kelvo {

/// True when the X display that DISPLAY names accepts a connection.
bool xDisplayReachable();

/// The "Xft.dpi" resource of the X display that DISPLAY names (what desktops set for a scaled
/// screen, and from which Qt takes its scale), or none when it is unset or unreachable.
std::optional<double> xftDpi();

/// The value of "Xft.dpi" in X resources as XResourceManagerString gives them; none when
/// absent or not a positive number.
std::optional<double> xftDpiIn(const std::string& resources);

/// The QT_SCALE_FACTOR to use so that the display is scaled once: Qt multiplies a requested
/// factor with the one it takes from Xft.dpi (2 and 192 dpi would draw four times), so where
/// both ask for scaling the larger of the two stands alone. `requested` is the factor asked
/// for (1 when none), `dpi` the Xft.dpi resource.
double singleScaleFactor(double requested, std::optional<double> dpi);

}  // namespace kelvo
