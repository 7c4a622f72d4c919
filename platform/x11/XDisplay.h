#pragma once

namespace kelvo {

/// True when the X display that DISPLAY names accepts a connection.
bool xDisplayReachable();

}  // namespace kelvo
