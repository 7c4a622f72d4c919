#pragma once

#include <string>

namespace kelvo {

/// The program that asked for the wheel, when it is known: the file manager whose action ran
/// `kelvo-convert --open`, or the process that called the D-Bus service directly. Reveal uses it
/// to show the new files in the file manager that holds them.
struct SourceFileManager {
    /// Its executable's name as the kernel keeps it (/proc/PID/comm: at most 15 characters),
    /// for example "nautilus", "pcmanfm" or "dolphin".
    std::string program;
    /// Its process id; 0 when only the name is known.
    int processId = 0;

    bool operator==(const SourceFileManager&) const = default;
};

}  // namespace kelvo
