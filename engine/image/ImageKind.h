#pragma once

#include "engine/core/KindEntry.h"

namespace kelvo {

/// The image kind: its extensions, choices, weight, look and converter.
const KindEntry& imageKind();

/// The movie formats an animated GIF becomes besides pictures ("mp4", "webm").
const std::vector<std::string>& animationFormats();

/// Whether `file` is an animated GIF: a GIF, by name or content, of more than one picture.
bool isAnimatedGif(const std::filesystem::path& file);

}  // namespace kelvo
