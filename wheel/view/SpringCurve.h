#pragma once

namespace kelvo {

/// A damped spring released from 0 towards 1 (mass 1, critically scaled by `response` seconds
/// and `damping` fraction), as the platform's spring animations define it.
struct SpringCurve {
    double response = 0.28;
    double damping = 0.78;

    /// Seconds until the spring stays within a thousandth of its rest.
    double settleTime() const;
    /// The spring's value `seconds` after release.
    double valueAt(double seconds) const;
};

}  // namespace kelvo
