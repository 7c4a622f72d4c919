#pragma once

#include <filesystem>
#include <vector>

namespace kelvo {

/// Shows these files selected in the file manager (org.freedesktop.FileManager1.ShowItems on the
/// session bus); where no file manager answers, opens the folder of each. Main thread; it
/// returns at once and never waits for the file manager.
void revealFiles(const std::vector<std::filesystem::path>& files);

/// The folders that hold these files, once each, in order of first appearance.
std::vector<std::filesystem::path> foldersOf(const std::vector<std::filesystem::path>& files);

}  // namespace kelvo
