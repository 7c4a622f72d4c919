#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kelvo::test {

/// What a program printed and how it ended.
struct ProgramRun {
    std::string standardOutput;
    std::string standardError;
    int exitStatus = -1;
};

/// Runs a program with exactly these arguments (no shell) in `workingFolder`, and waits.
ProgramRun runProgram(const std::filesystem::path& program,
                      const std::vector<std::string>& arguments,
                      const std::filesystem::path& workingFolder = {});

/// Runs the kelvo-convert executable.
ProgramRun runKelvo(const std::vector<std::string>& arguments,
                    const std::filesystem::path& workingFolder = {});

/// Output of ffprobe's "-show_entries" for the first audio stream, as key=value lines.
std::string probeAudio(const std::filesystem::path& file);

}  // namespace kelvo::test
