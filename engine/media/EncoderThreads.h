#pragma once

namespace kelvo {

/// The "threads" to give x264 for a run with thread budget `budget` (0: none) on `cores`
/// usable cores: 0, x264's own choice of one and a half frame threads a core, unless the
/// budget allows fewer than that.
int x264Threads(unsigned budget, unsigned cores);

}  // namespace kelvo
