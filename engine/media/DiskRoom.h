#pragma once

// Telling a full disk from other write failures, for writers that give no error code.

#include <filesystem>

#include "engine/core/ConvertError.h"

namespace kelvo {

/// True when the disk holding `folder` has (next to) no room left: what stops a writer there.
bool noRoomLeft(const std::filesystem::path& folder);

/// "There is no room left on the disk for NAME", NAME being the source's file name.
ConvertError noRoomFor(const std::filesystem::path& source);

}  // namespace kelvo
