#pragma once

// The arguments of "--open [--] FILE…", with which file managers' actions hand their selection
// to the running application, and the paths its Open method receives.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kelvo {

inline constexpr const char* openSwitch = "--open";

/// The arguments after the first "--open" (the executable's own path included in the scan),
/// without the "--" that may end the options right after it; none when the switch is missing.
std::optional<std::vector<std::string>> findOpenArguments(
    const std::vector<std::string>& arguments);

/// One argument as an absolute, normalised path: a file URI gives its local path, a relative
/// path is taken against `workingFolder`. None for a URI of another scheme, and for a relative
/// path when there is no working folder to take it against.
std::optional<std::filesystem::path> pathOfArgument(const std::string& argument,
                                                    const std::filesystem::path& workingFolder);

/// The file URI of an absolute path, every byte of the path that is not an unreserved ASCII
/// character or a slash percent-encoded: the form in which a name of any bytes (not UTF-8, a
/// line feed) travels in a D-Bus string and comes back whole through pathOfArgument.
std::string fileUriOf(const std::filesystem::path& file);

/// What "--open" was given: the files on this computer, and the URIs of files elsewhere
/// ("sftp://", "smb://", "trash:/"), which cannot be converted.
struct OpenedFiles {
    std::vector<std::filesystem::path> files;
    std::vector<std::string> elsewhere;

    bool operator==(const OpenedFiles&) const = default;
};

/// Every argument that gives a path, in order, and every URI that gives none.
OpenedFiles filesOfArguments(const std::vector<std::string>& arguments,
                             const std::filesystem::path& workingFolder);

}  // namespace kelvo
