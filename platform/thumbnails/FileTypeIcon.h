#pragma once

#include <QImage>
#include <QString>
#include <filesystem>

namespace kelvo {

/// The icon-theme name shown for the file's type where it has no thumbnail, as file managers
/// show it: the first that an installed theme holds of the MIME type's own icon, its generic
/// icon ("audio-x-generic", "x-office-document", ...), the generic icon of its kind and
/// "text-x-generic". Empty when no installed theme holds any of them. Main thread.
QString fileTypeIconName(const std::filesystem::path& file);

/// The icon named by `fileTypeIconName`, `pixels` square; the widget style's file icon when
/// no theme has one. Main thread.
QImage fileTypeIcon(const std::filesystem::path& file, int pixels);

}  // namespace kelvo
