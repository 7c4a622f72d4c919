#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "FileManagerSource.h"

namespace kelvo {

/// One way of showing new files to the user.
struct RevealStep {
    enum class Kind {
        /// org.freedesktop.FileManager1.ShowItems on the D-Bus name `target`.
        showItems,
        /// The program `target` given the folders: a file manager without D-Bus.
        runProgram,
        /// The desktop's own handler for folders.
        openFolders,
        /// Nothing: the file manager shows the folder already, and with it the new files.
        nothing,
    };
    Kind kind;
    std::string target;

    bool operator==(const RevealStep&) const = default;
};

/// The steps to try in order until one works. `busNames` are the names on the session bus
/// (none without a bus); `folderShown` says that the source still shows the files' folders.
/// The file manager that held the files comes first, by its own D-Bus name, so that another
/// file manager owning org.freedesktop.FileManager1 never takes its place; a file manager
/// without D-Bus that shows the folder already is left alone.
std::vector<RevealStep> revealPlan(const std::optional<FileManagerSource>& source,
                                   const std::vector<std::string>& busNames, bool folderShown);

/// True when the source was showing every folder that holds these files.
bool showsFoldersOf(const std::optional<FileManagerSource>& source,
                    const std::vector<std::filesystem::path>& files);

}  // namespace kelvo
