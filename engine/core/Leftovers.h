#pragma once

// Temporaries that a process ended by force (a power cut, SIGKILL) left behind, and their
// removal the next time an output is written in their folder.

#include <chrono>
#include <filesystem>
#include <string_view>

namespace kelvo {

/// Whether `name` is exactly a pending output's temporary name: ".kelvo-", six letters or
/// digits, then nothing (a folder) or "." and a lower-case extension of letters and digits.
bool isTemporaryName(std::string_view name);

/// Removes from `folder` the entries with a temporary's name, owned by this user, that were
/// last changed more than `age` before `now`: regular files, and folders that hold only such
/// old regular files (the page images of a PDF). Symbolic links are neither followed nor
/// removed, and any other folder is left alone. Failures are ignored: leftovers are only
/// tidied, never needed.
void removeLeftovers(const std::filesystem::path& folder, std::chrono::system_clock::time_point now,
                     std::chrono::seconds age);

/// Switches on the removal of hour-old leftovers from every folder an output is written to
/// (off by default; the tray application and the test mode switch it on at their start).
void removeLeftoversWhenWriting(bool on);

/// Called before an output is written in `folder`: removes its hour-old leftovers when that is
/// switched on, at most once an hour for each folder.
void tidyBeforeWriting(const std::filesystem::path& folder);

}  // namespace kelvo
