#pragma once

// The command line, read by GNU conventions: which of the program's modes it asks for, or what
// is wrong with it.

#include <string>
#include <variant>
#include <vector>

#include "TestMode.h"
#include "engine/ConvertEngine.h"

namespace kelvo {

inline constexpr const char* optionsSwitch = "--options";

/// No arguments: the tray application.
struct StartTray {};
/// "--help" or "-h".
struct ShowHelp {};
/// "--version".
struct ShowVersion {};
/// "--options FILE…": what the wheel would offer for the files.
struct ListOptions {
    std::vector<std::string> files;
};
/// "--open [--] FILE…": every argument after the switch is a file for the running application.
struct OpenFiles {
    std::vector<std::string> files;
};
/// A command line that asks for nothing the program does: what is wrong, in one line.
struct UsageError {
    Sentence message;
};

using Command =
    std::variant<StartTray, ShowHelp, ShowVersion, ListOptions, TestRequest, OpenFiles, UsageError>;

/// Reads `arguments` (the program's own path first) from left to right. "--help" and
/// "--version" answer at once; "--convert-test" takes the next two arguments as they stand,
/// whatever they hold; "--" makes every argument after it a file; "--open" takes the rest.
/// Unknown options, missing or extra arguments and two modes at once are usage errors.
Command parseCommandLine(const std::vector<std::string>& arguments);

}  // namespace kelvo
