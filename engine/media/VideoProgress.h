#pragma once

#include <functional>

namespace kelvo {

/// Told how far a long conversion has come, as a fraction from 0 to 1; may be empty.
using VideoProgress = std::function<void(double fraction)>;

}  // namespace kelvo
