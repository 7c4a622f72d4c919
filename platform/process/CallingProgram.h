#pragma once

// Which program asked: the first process up the parent chain that is neither this program nor
// a shell or launcher that merely ran it (a Nautilus script runs us from sh).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/reveal/FileManagerSource.h"

namespace kelvo {

/// One process as /proc/PID/stat gives it: its executable's name and its parent's id.
struct ProcessEntry {
    std::string name;
    int parent = 0;
};

/// Looks up one process; none when it has gone or cannot be read.
using ProcessLookup = std::function<std::optional<ProcessEntry>(int processId)>;

/// Reads /proc/PID/stat.
std::optional<ProcessEntry> procEntry(int processId);

/// The name and parent of /proc/PID/stat's text; none when it is malformed.
std::optional<ProcessEntry> parseProcStat(const std::string& text);

/// Starting at `processId` itself, the first process that is not a shell, a launcher or
/// kelvo-convert, as the file manager that handed over `files` (showing their folders); none
/// when the chain reaches the init process or cannot be read.
std::optional<FileManagerSource> callingProgram(int processId,
                                                const std::vector<std::filesystem::path>& files,
                                                const ProcessLookup& lookup = procEntry);

/// Looks up one environment variable; none when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

/// The file manager whose script ran us, told by the variables it sets for its scripts
/// (NAUTILUS_SCRIPT_*, CAJA_SCRIPT_*, NEMO_SCRIPT_*): "nautilus", "caja" or "nemo"; none
/// otherwise. Its launcher leaves the script no parent to follow, so this is the only sign.
std::optional<std::string> scriptRunner(const EnvironmentLookup& environment);

/// The process environment.
std::optional<std::string> processEnvironment(const char* name);

}  // namespace kelvo
