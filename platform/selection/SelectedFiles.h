#pragma once

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "platform/reveal/FileManagerSource.h"

namespace kelvo {

/// What a file manager had selected: the paths in its order, folders ending in a separator,
/// and the file manager itself where known.
struct SelectedFiles {
    // Not explicit: a list of paths alone is a selection of unknown origin.
    SelectedFiles(std::vector<std::filesystem::path> paths = {},
                  std::optional<FileManagerSource> source = std::nullopt)
        : paths(std::move(paths)), source(std::move(source)) {}

    std::vector<std::filesystem::path> paths;
    std::optional<FileManagerSource> source;
};

}  // namespace kelvo
