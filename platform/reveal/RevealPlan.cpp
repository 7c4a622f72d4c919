#include "RevealPlan.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "FileReveal.h"
#include "engine/core/TextCase.h"

namespace kelvo {

namespace {

constexpr std::string_view fileManagerOwner = "org.freedesktop.FileManager1";

/// A file manager the revealer knows by name. Each D-Bus name is owned by the file manager's
/// own connection, which also serves org.freedesktop.FileManager1 at its usual path whether or
/// not it won that name.
struct KnownFileManager {
    /// Lower-case WM_CLASS parts and executable names.
    std::array<std::string_view, 2> names;
    /// Its own D-Bus names; a name ending in '-' is completed with the process id.
    std::array<std::string_view, 2> busNames;
    /// What opens a folder in it, for those without D-Bus.
    std::string_view program;
    /// Whether its ShowItems selects the files in a window that already shows their folder;
    /// the others open one more window every time.
    bool selectsInPlace = false;
};

constexpr std::array<KnownFileManager, 8> knownFileManagers = {{
    {{"nautilus", "org.gnome.nautilus"}, {"org.gnome.Nautilus"}, "", true},
    {{"nemo"}, {"org.Nemo"}, ""},
    // Caja before 1.24 spelled its application id in lower case.
    {{"caja"}, {"org.mate.Caja", "org.mate.caja"}, ""},
    {{"thunar"}, {"org.xfce.Thunar"}, ""},
    {{"dolphin", "org.kde.dolphin"}, {"org.kde.dolphin-"}, "", true},
    {{"pcmanfm"}, {}, "pcmanfm"},
    {{"pcmanfm-qt"}, {}, "pcmanfm-qt"},
    {{"konqueror"}, {}, "konqueror"},
}};

const KnownFileManager* knownAs(const std::string& name) {
    // An executable may come as a path; a WM_CLASS part never holds a slash.
    const std::string key = lowerCased(std::filesystem::path(name).filename().string());
    const auto found = std::find_if(
        knownFileManagers.begin(), knownFileManagers.end(), [&](const KnownFileManager& known) {
            return std::find(known.names.begin(), known.names.end(), key) != known.names.end();
        });
    return found == knownFileManagers.end() ? nullptr : &*found;
}

bool present(const std::vector<std::string>& busNames, std::string_view name) {
    return std::find(busNames.begin(), busNames.end(), name) != busNames.end();
}

/// The source's own names that are on the bus, in the table's order.
std::vector<std::string> ownNamesPresent(const KnownFileManager& known,
                                         const FileManagerSource& source,
                                         const std::vector<std::string>& busNames) {
    std::vector<std::string> names;
    for (const std::string_view name : known.busNames) {
        if (name.empty()) {
            continue;
        }
        if (!name.ends_with('-')) {
            if (present(busNames, name)) {
                names.emplace_back(name);
            }
            continue;
        }
        // Without the process id any process of that file manager will do.
        for (const std::string& busName : busNames) {
            const bool ofThisProcess =
                source.pid ? busName == std::string(name) + std::to_string(*source.pid)
                           : busName.starts_with(name);
            if (ofThisProcess) {
                names.push_back(busName);
            }
        }
    }
    return names;
}

}  // namespace

std::vector<RevealStep> revealPlan(const std::optional<FileManagerSource>& source,
                                   const std::vector<std::string>& busNames, bool folderShown) {
    using Kind = RevealStep::Kind;
    std::vector<RevealStep> plan;
    const KnownFileManager* known = source ? knownAs(source->name) : nullptr;
    // A file manager without D-Bus is never handed over to the FileManager1 owner: that would
    // open another file manager beside the one the user works in.
    const bool withoutDBus = known && !known->program.empty();
    // One that cannot select in the window it already shows would only open another: the
    // window that shows the folder lists the new files by itself.
    if (known && !known->selectsInPlace && folderShown) {
        return {{Kind::nothing, {}}};
    }
    if (known) {
        for (std::string& name : ownNamesPresent(*known, *source, busNames)) {
            plan.push_back({Kind::showItems, std::move(name)});
        }
    }
    if (withoutDBus) {
        plan.push_back({Kind::runProgram, std::string(known->program)});
    } else if (present(busNames, fileManagerOwner)) {
        plan.push_back({Kind::showItems, std::string(fileManagerOwner)});
    }
    plan.push_back({Kind::openFolders, {}});
    return plan;
}

bool showsFoldersOf(const std::optional<FileManagerSource>& source,
                    const std::vector<std::filesystem::path>& files) {
    if (!source || source->folders.empty()) {
        return false;
    }
    const std::vector<std::filesystem::path> folders = foldersOf(files);
    return std::all_of(folders.begin(), folders.end(), [&](const std::filesystem::path& folder) {
        return std::find(source->folders.begin(), source->folders.end(), folder) !=
               source->folders.end();
    });
}

}  // namespace kelvo
