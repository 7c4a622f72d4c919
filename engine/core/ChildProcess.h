#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kelvo {

/// Runs `executable` with exactly `arguments` (no shell, each one argument whatever it holds),
/// standard input empty and its output discarded, and waits for it to end.
/// Returns its exit status; a process killed by a signal counts as status -1.
/// Throws ConvertError when it cannot be started.
int runChildProcess(const std::filesystem::path& executable,
                    const std::vector<std::string>& arguments);

}  // namespace kelvo
