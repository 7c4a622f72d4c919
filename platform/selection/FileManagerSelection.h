#pragma once

#include <QByteArray>
#include <filesystem>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/ConvertEngine.h"

#include "SelectedFiles.h"
#include "platform/input/FileManagerClasses.h"

namespace kelvo {

/// What the file manager had selected, or the failure.
using FileSelection = std::variant<SelectedFiles, ConvertError>;

/// Asks the most recently active file-manager window to copy its selection and reads it from
/// the clipboard, which then gets its previous contents back. Waits first until the user has
/// let go of every key. Never sends a keystroke to a window that is not a known file manager:
/// with none on screen the selection is empty, or in a Wayland session a failure that says how
/// to convert from a Wayland file manager. The selection names the window's file manager
/// (its WM_CLASS and _NET_WM_PID) and the folders it showed. Blocks for up to a few seconds; call
/// it away from the main thread, which must keep serving its event loop (it puts the clipboard
/// back).
FileSelection fileManagerSelection();

/// The local paths of a text/uri-list, in order; folders that exist get a trailing separator,
/// comments and other schemes are left out.
std::vector<std::filesystem::path> pathsFromUriList(const QByteArray& uriList);

}  // namespace kelvo
