#pragma once

// Temporaries that a process ended by force (a power cut, SIGKILL) left behind, and their
// removal the next time the tray application writes in their folder.

#include <chrono>
#include <filesystem>
#include <string_view>

namespace kelvo {

/// Whether `name` is exactly a pending output's temporary name: ".kelvo-", six letters or
/// digits, then nothing (a folder) or "." and a lower-case extension of letters and digits.
bool isTemporaryName(std::string_view name);

/// Removes from `folder` the regular files with a temporary's name that were last changed
/// more than `age` before `now`. Symbolic links are neither followed nor removed, and folders
/// are left alone. Failures are ignored: leftovers are only tidied, never needed.
void removeLeftovers(const std::filesystem::path& folder, std::chrono::system_clock::time_point now,
                     std::chrono::seconds age);

/// Switches on the removal of day-old leftovers from every folder an output is written to
/// (off by default: the test mode leaves the folders as they are).
void removeLeftoversWhenWriting(bool on);

/// Called before an output is written in `folder`: removes its day-old leftovers when that is
/// switched on, at most once an hour for each folder.
void tidyBeforeWriting(const std::filesystem::path& folder);

}  // namespace kelvo
