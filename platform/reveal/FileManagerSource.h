#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kelvo {

/// The file manager that held the files: the window the selection was copied from, or the
/// program whose action ran `--open`. New files are revealed in it.
struct FileManagerSource {
    /// Its name as the desktop knows it: a part of its window's WM_CLASS ("org.gnome.Nautilus",
    /// "Thunar") or its executable's name or path ("nemo", "/usr/bin/dolphin"); any case.
    std::string name;
    /// Its process id where known (the window's _NET_WM_PID, or the caller's parent process):
    /// Dolphin's D-Bus name holds it.
    std::optional<std::int64_t> pid;
    /// The folders it was showing the files in: those of the files it handed over.
    std::vector<std::filesystem::path> folders;

    /// The source that handed over `files`, showing their folders.
    static FileManagerSource holding(std::string name, std::optional<std::int64_t> pid,
                                     const std::vector<std::filesystem::path>& files);

    bool operator==(const FileManagerSource&) const = default;
};

/// The folders of `files`, each once, in the order of the files; a folder (of page images)
/// counts by its parent, like a file.
std::vector<std::filesystem::path> foldersOf(const std::vector<std::filesystem::path>& files);

}  // namespace kelvo
