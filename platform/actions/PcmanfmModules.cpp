/*
 * Decides whether PCManFM is present without the libfm module that would show our entry. The
 * overload without arguments gathers the facts from this system and leaves the decision to the
 * other.
 */
#include "PcmanfmModules.h"

#include <QStandardPaths>
#include <algorithm>
#include <system_error>

namespace kelvo {

bool pcmanfmMissesActions(bool pcmanfmInstalled,
                          const std::vector<std::filesystem::path>& libraryFolders) {
    if (!pcmanfmInstalled) {
        return false;
    }
    return std::none_of(
        libraryFolders.begin(), libraryFolders.end(), [](const std::filesystem::path& folder) {
            // With an error_code, a folder that is missing counts as not holding the module
            // instead of throwing.
            std::error_code error;
            return std::filesystem::is_regular_file(folder / pcmanfmActionsModule, error);
        });
}

bool pcmanfmMissesActions() {
    const bool installed = !QStandardPaths::findExecutable("pcmanfm").isEmpty();
    // Debian keeps libfm's modules in the multiarch folder of the architecture built for.
    return pcmanfmMissesActions(
        installed, {std::filesystem::path("/usr/lib") / KELVO_LIBRARY_ARCHITECTURE, "/usr/lib",
                    "/usr/local/lib"});
}

}  // namespace kelvo
