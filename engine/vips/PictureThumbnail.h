#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/BoundedReader.h"
#include "engine/core/Thumbnail.h"

namespace kelvo {

/// Which libvips loader must read content that starts with the given bytes (the stem of its
/// nickname, "jpegload"); empty when none may.
using LoaderChoice = std::function<std::string_view(std::string_view firstBytes)>;

/// An image, or the first page of a PDF, read through `reader` and shrunk to at most `pixels`
/// on its longer side, its orientation applied; none when libvips cannot read it in the
/// reader's budget, or would read it with another loader than the one `loaderFor` names for
/// its first `signatureBytes` bytes.
std::optional<Thumbnail> pictureThumbnail(BoundedReader& reader, int pixels,
                                          const LoaderChoice& loaderFor,
                                          std::size_t signatureBytes);

}  // namespace kelvo
