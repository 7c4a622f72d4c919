#pragma once

#include <filesystem>
#include <string>

namespace kelvo {

/// The MIME type GLib's shared-MIME-info database gives the first bytes of `file` (its name
/// is never consulted, no program is run); empty for anything but a readable regular file.
std::string contentTypeOf(const std::filesystem::path& file);

}  // namespace kelvo
