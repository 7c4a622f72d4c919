#pragma once

// The interactive start: the tray application, with the files "--open" brought where it
// brought some.

#include "TrayModule.h"

namespace kelvo {

/// Runs the tray application (for the files of `handOver`, when given); returns the exit
/// status.
int trayMain(int& argc, char** argv, const OpenHandOver* handOver);

}  // namespace kelvo
