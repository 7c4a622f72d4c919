#pragma once

// Pictures of movies and sound files for the wheel's hub, decoded in process from the bytes of
// a bounded reader, through the same probe and demuxer lists as their converters.

#include <optional>

#include "engine/core/BoundedReader.h"
#include "engine/core/Thumbnail.h"

namespace kelvo::av {

/// The movie's first frame, upright, scaled to fit `pixels` on its longer side; none when the
/// file is no movie of ours or no frame decodes within the reader's budget.
std::optional<Thumbnail> movieThumbnail(BoundedReader& reader, int pixels);

/// The cover picture a sound file carries, scaled to fit `pixels`; none when it has none.
std::optional<Thumbnail> coverThumbnail(BoundedReader& reader, int pixels);

}  // namespace kelvo::av
