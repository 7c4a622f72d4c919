#pragma once

// The command-line test mode: "--convert-test PATH OPTION" runs one conversion and prints it.

#include <optional>
#include <string>
#include <vector>

#include "engine/ConvertEngine.h"

namespace kelvo {

inline constexpr const char* testModeSwitch = "--convert-test";

/// The path and option id of a test-mode command line.
struct TestRequest {
    std::string path;
    std::string optionId;
};

/// Finds the first "--convert-test" (the executable's own path included in the scan) and the
/// two arguments after it; none when the switch is missing or fewer than two follow it.
std::optional<TestRequest> findTestRequest(const std::vector<std::string>& arguments);

/// A path as a "made:" line shows it: a line feed as `\n` and a backslash as `\\`, so that
/// every path takes exactly one line and reads back unambiguously.
std::string printedPath(const std::string& path);

/// What the test mode prints for a result, every line ending in a line feed, and its status.
struct TestReport {
    std::string output;
    int exitStatus = 0;
};
TestReport reportOf(const ConvertResult& result);

/// Runs the request in the background while the Qt event loop serves the main thread, prints
/// the report and ends the process with its status. Never returns.
[[noreturn]] void runTestMode(const TestRequest& request);

}  // namespace kelvo
