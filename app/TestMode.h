#pragma once

// The command-line test mode: "--convert-test PATH OPTION" runs one conversion and prints it.

#include <filesystem>
#include <string>

#include "engine/ConvertEngine.h"

namespace kelvo {

inline constexpr const char* testModeSwitch = "--convert-test";

/// The path and option id of a test-mode command line.
struct TestRequest {
    std::string path;
    std::string optionId;
};

/// A path as a "made:" line shows it: a line feed as `\n` and a backslash as `\\`, so that
/// every path takes exactly one line and reads back unambiguously.
std::string printedPath(const std::string& path);

/// What the test mode prints for a result, every line ending in a line feed, and its status.
struct TestReport {
    std::string output;
    int exitStatus = 0;
};
TestReport reportOf(const ConvertResult& result);

/// `result` with a converter's refusal of the option completed by what `file` can become
/// ("I can't write PNG files. photo.jpg can become: png, heic, …"); any other result as it is.
ConvertResult namingChoices(const ConvertResult& result, const std::filesystem::path& file);

/// Makes the application object the file's converters need (with the translations), runs the
/// request in the background while the Qt event loop serves the main thread, prints the report
/// and ends the process with its status. A file that no converter can take is refused before
/// any is loaded. Never returns.
[[noreturn]] void runTestMode(const TestRequest& request, int& argc, char** argv);

}  // namespace kelvo
