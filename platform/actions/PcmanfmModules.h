#pragma once

#include <filesystem>
#include <vector>

namespace kelvo {

/// The libfm module that shows file-manager actions in PCManFM's menus, from Debian's
/// libfm-modules package, as found under a library folder.
inline constexpr const char* pcmanfmActionsModule = "libfm/modules/gtk-menu-actions.so";

/// True when PCManFM is installed (`pcmanfmInstalled`) but none of `libraryFolders` holds the
/// module it needs to show our entry, so that the entry is written in vain.
bool pcmanfmMissesActions(bool pcmanfmInstalled,
                          const std::vector<std::filesystem::path>& libraryFolders);

/// The same for this system: pcmanfm on the PATH, the module in the usual library folders.
bool pcmanfmMissesActions();

}  // namespace kelvo
