#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace kelvo {

/// New files or folders that a conversion made.
struct MadeFiles {
    std::vector<std::filesystem::path> files;
};

/// Text meant for the clipboard, with a short note that says what was copied.
struct CopiedText {
    std::string text;
    std::string note;
};

/// What a successful conversion yields.
using ConvertOutcome = std::variant<MadeFiles, CopiedText>;

}  // namespace kelvo
