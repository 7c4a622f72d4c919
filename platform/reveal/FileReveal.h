#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "FileManagerSource.h"

namespace kelvo {

/// Shows these files in the file manager that held their originals where it is known (by its
/// own D-Bus name, or by leaving a folder it shows alone), else selected by the owner of
/// org.freedesktop.FileManager1, else opens the folder of each. Main thread; it returns at once
/// and never waits for the file manager.
void revealFiles(const std::vector<std::filesystem::path>& files,
                 const std::optional<FileManagerSource>& source = std::nullopt);

}  // namespace kelvo
