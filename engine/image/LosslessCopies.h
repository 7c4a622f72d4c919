#pragma once

#include <optional>
#include <string>

#include "ImageSource.h"

namespace kelvo {

/// The bytes of a metadata-free copy of `source`, upright and, when `quarterTurn`, turned a
/// quarter turn clockwise, made without decoding and encoding its pixels again: a JPEG's
/// DCT blocks are turned and its metadata segments dropped, a PNG's image data is copied
/// and its metadata chunks dropped. None when that cannot be done losslessly (another format,
/// a PNG that would have to turn, a JPEG whose edge blocks are partial in the direction it
/// turns, damaged data): the caller then decodes and encodes as for any other image.
std::optional<std::string> losslessCopy(const ImageSource& source, bool quarterTurn);

}  // namespace kelvo
