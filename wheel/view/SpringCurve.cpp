/*
 * Evaluates a damped spring's step response in closed form, with no state kept between calls.
 */
#include "SpringCurve.h"

#include <cmath>
#include <numbers>

namespace kelvo {

namespace {
constexpr double restTolerance = 0.001;
}

double SpringCurve::settleTime() const {
    const double natural = 2 * std::numbers::pi / response;
    // The decay factor exp(-damping * natural * t) equals restTolerance here: about 0.39 seconds
    // with the default response and damping.
    return -std::log(restTolerance) / (damping * natural);
}

double SpringCurve::valueAt(double seconds) const {
    const double natural = 2 * std::numbers::pi / response;
    const double decay = damping * natural;
    // At damping 1 `ringing` would be 0 and divide below.
    if (damping >= 1) {
        return 1 - std::exp(-natural * seconds) * (1 + natural * seconds);
    }
    const double ringing = natural * std::sqrt(1 - damping * damping);
    return 1 - std::exp(-decay * seconds) *
                   (std::cos(ringing * seconds) + decay / ringing * std::sin(ringing * seconds));
}

}  // namespace kelvo
